#include "camera/sdk/V7SearchRecords.h"

#include "platform/win/Format.h"

#include <cstring>

namespace camsdk {

namespace {

constexpr size_t kNameOffset = 72;
constexpr size_t kNameSize = 142;
constexpr size_t kUnitEntries = 256;

bool IsL5Unit(const std::string& typeCode)
{
    return typeCode == "l5v " || typeCode == "l5_ ";
}

std::span<const std::byte, kV7InfoRecordSize> InfoOf(const std::vector<std::byte>& value, bool extended)
{
    return std::span<const std::byte, kV7InfoRecordSize>(value.data() + (extended ? kV7InfoInExtended : 0),
                                                         kV7InfoRecordSize);
}

CSarnV7Device DeviceOf(const V7DeviceInformation& info, int32_t unit, int32_t unitKind, int32_t unitId)
{
    return CSarnV7Device(info.typeCode, info.DeviceNumber(), info.address, info.macText, unit, info.connected ? 1 : 0,
                         unitKind, unitId);
}

} // namespace

std::string V7DeviceInformation::FirstWord() const
{
    std::vector<std::string> words;
    SplitText(name, words, ' ');
    return words.empty() ? std::string() : words.front();
}

int16_t V7DeviceInformation::DeviceNumber() const
{
    return static_cast<int16_t>(win::ParseLeadingInt(FirstWord()));
}

V7DeviceInformation ReadV7DeviceInformation(std::span<const std::byte, kV7InfoRecordSize> record)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned>(record[i]); };
    V7DeviceInformation info;
    info.address = win::FormatString("%u.%u.%u.%u", byte(24), byte(25), byte(26), byte(27));
    info.typeCode.assign(reinterpret_cast<const char*>(record.data() + 68), 4);
    // The name is bounded by its field even when the object wrote no NUL.
    const char* name = reinterpret_cast<const char*>(record.data() + kNameOffset);
    info.name.assign(name, strnlen(name, kNameSize));
    info.macText = win::FormatString("%02X %02X %02X %02X %02X %02X", byte(10), byte(11), byte(12), byte(13),
                                     byte(14), byte(15));
    info.connected = byte(214) == 1;
    return info;
}

void AddV7SearchRecord(V7SearchMap& map, const std::string& adapterAddress, std::span<const std::byte> record,
                       bool extended)
{
    if (record.size() < (extended ? kV7ExtendedRecordSize : kV7InfoRecordSize))
        return;
    std::vector<std::byte> value(kV7ExtendedRecordSize, std::byte{0});
    std::copy(record.begin(), record.begin() + (extended ? kV7ExtendedRecordSize : kV7InfoRecordSize), value.begin());
    const V7DeviceInformation info = ReadV7DeviceInformation(InfoOf(value, extended));
    const std::string word = info.FirstWord();
    if (word.empty())
        return;
    map.emplace(adapterAddress + "," + info.typeCode + "," + word, std::move(value));
}

void AppendV7Devices(const V7SearchMap& map, std::vector<CSarnV7Device>& found)
{
    for (const auto& [key, value] : map) {
        const V7DeviceInformation info = ReadV7DeviceInformation(InfoOf(value, false));
        if (!IsL5Unit(info.typeCode)) {
            found.push_back(DeviceOf(info, -1, 1, -1));
            continue;
        }
        for (int32_t unit = 1; unit <= 4; ++unit)
            found.push_back(DeviceOf(info, unit, 2, 1000 + unit));
    }
}

void AppendV7DevicesEx(const V7SearchMap& map, int32_t mode, std::vector<CSarnV7Device>& found)
{
    for (const auto& [key, value] : map) {
        const V7DeviceInformation info = ReadV7DeviceInformation(InfoOf(value, true));
        if ((mode & 1) != 0 || !IsL5Unit(info.typeCode)) {
            found.push_back(DeviceOf(info, -1, 1, -1));
            continue;
        }
        bool any = false;
        for (size_t e = 0; e < 4; ++e) {
            const std::byte* entry = value.data() + kUnitEntries + 8 * e;
            if (entry[0] == std::byte{0})
                continue;
            uint16_t id = 0;
            std::memcpy(&id, entry + 2, 2);
            found.push_back(DeviceOf(info, static_cast<int32_t>(entry[4]), 2, id));
            any = true;
        }
        if (!any)
            found.push_back(DeviceOf(info, -1, 1, -1));
    }
}

int SplitText(const std::string& text, std::vector<std::string>& out, char separator)
{
    out.clear();
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (start < text.size())
        out.push_back(text.substr(start));
    return static_cast<int>(out.size());
}

} // namespace camsdk
