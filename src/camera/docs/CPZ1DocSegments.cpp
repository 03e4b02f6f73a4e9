// The segment status bytes of the PZ cameras: parameter 1138 holds the
// segment count and one status byte per segment in hexadecimal, segment 1
// first; the document keeps a copy in its 64 status records.

#include "camera/docs/CPZ1Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "foundation/StringSplit.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int32_t kStatusListParam = 1138;

std::vector<std::string> Words(const std::string& list)
{
    std::vector<std::string> words;
    SplitCString(list, ' ', words, false);
    return words;
}

uint8_t HexByte(const std::string& word)
{
    return static_cast<uint8_t>(std::strtoul(word.c_str(), nullptr, 16) & 0xFF);
}

std::string HexWord(uint8_t value)
{
    return win::FormatString("%x", static_cast<unsigned>(value));
}

std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += word + " ";
    return TrimText(text);
}

} // namespace

bool CPZ1Doc::GetSegmentStatusList(int32_t& count, std::string& list)
{
    count = 0;
    list.clear();
    if (!IsConnected())
        return false;
    const std::string text = GetParamText(kStatusListParam);
    std::vector<std::string> parts;
    SplitCStringToArray(text, ',', parts);
    if (text.empty() || parts.size() != 2)
        return false;
    count = static_cast<int32_t>(std::strtol(parts[0].c_str(), nullptr, 10));
    list = parts[1];
    return true;
}

int CPZ1Doc::QueryCapability(int32_t& value, std::string& text)
{
    int32_t count = 0;
    value = GetSegmentStatusList(count, text) ? 1 : 0;
    return value;
}

int CPZ1Doc::RefreshSegmentStatus(const std::map<int32_t, int32_t>& changed)
{
    if (GetCapabilityFlag() == 0)
        return CBZ8Doc::RefreshSegmentStatus(changed);
    int32_t count = 0;
    std::string list;
    if (!GetSegmentStatusList(count, list))
        return 0;
    const std::vector<std::string> words = Words(list);
    if (count <= 0 || static_cast<int32_t>(words.size()) != count)
        return 0;
    // The records end at segment 64, whatever count the camera claims.
    const int32_t stored = std::min(count, kSegmentLimit);
    for (int32_t segment = 1; segment <= stored; ++segment)
        GetSegStatus(segment) = HexByte(words[static_cast<size_t>(segment - 1)]);
    return 1;
}

int CPZ1Doc::SetSegmentStatusBits(uint8_t mask, const std::map<int32_t, bool>& segments)
{
    int32_t count = 0;
    std::string list;
    if (!GetSegmentStatusList(count, list))
        return 0;
    std::vector<std::string> words = Words(list);
    if (words.size() < segments.size())
        return 0;
    for (const auto& [segment, set] : segments) {
        if (segment < 1 || segment > static_cast<int32_t>(words.size()))
            return 0;
        std::string& word = words[static_cast<size_t>(segment - 1)];
        const uint8_t value = HexByte(word);
        word = HexWord(set ? static_cast<uint8_t>(value | mask) : static_cast<uint8_t>(value & ~mask));
    }
    const int result = SetCamParam1138(count, Joined(words));
    RefreshSegmentStatus(std::map<int32_t, int32_t>(segments.begin(), segments.end()));
    return result;
}

namespace {

// Every word of the list with the mask set or cleared.
std::string ChangedEveryWord(const std::string& list, uint8_t mask, bool set)
{
    std::vector<std::string> words = Words(list);
    for (std::string& word : words) {
        const uint8_t value = HexByte(word);
        word = HexWord(set ? static_cast<uint8_t>(value | mask) : static_cast<uint8_t>(value & ~mask));
    }
    return Joined(words);
}

} // namespace

int CPZ1Doc::SetAllSegmentStatusBits(uint8_t mask)
{
    int32_t count = 0;
    std::string list;
    if (!GetSegmentStatusList(count, list))
        return 0;
    const int result = SetCamParam1138(count, ChangedEveryWord(list, mask, true));
    OnParam1138Change();
    return result;
}

int CPZ1Doc::ClearAllSegmentStatusBits(uint8_t mask)
{
    int32_t count = 0;
    std::string list;
    if (!GetSegmentStatusList(count, list))
        return 0;
    const int result = SetCamParam1138(count, ChangedEveryWord(list, mask, false));
    OnParam1138Change();
    return result;
}

bool CPZ1Doc::HasLockedSegment()
{
    const int count = GetSegmentCount();
    for (int32_t segment = 1; segment <= count; ++segment) {
        if ((GetSegStatus(segment) & kLockedBit) != 0)
            return true;
    }
    return false;
}

int32_t CPZ1Doc::GetSegmentStatusCode(int32_t segment)
{
    if (GetCapabilityFlag() == 0)
        return CBZ8Doc::GetSegmentStateText(segment);
    return Host().GetSegmentStatus(Pz1SegmentStatusKey(GetSegStatus(segment), segment == GetLiveSegment()));
}

int32_t CPZ1Doc::GetCurrentSegment()
{
    const int count = GetSegmentCount();
    for (int32_t segment = 1; segment <= count; ++segment) {
        if ((GetSegStatus(segment) & 0x0F) == 5)
            return segment;
    }
    return CBZ8Doc::GetCurrentSegment();
}
