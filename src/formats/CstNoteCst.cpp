#include "formats/CstNoteCst.h"

#include "formats/ByteOrder.h"
#include "formats/TagRecord.h"
#include "platform/app/MessageBox.h"

#include <algorithm>
#include <cstring>

namespace CstNote {

namespace {

// Bytes of the record starting at `data` up to and including its end record;
// none when it does not end inside the data.
std::optional<size_t> measureRecord(const uint8_t* data, size_t length)
{
    if (length < Cst::HeaderSize)
        return std::nullopt;
    size_t pos = Cst::HeaderSize;
    for (;;) {
        if (length - pos >= 8 && byteorder::le16(data + pos) == Cst::EndTag)
            return pos + 12 <= length ? std::optional<size_t>(pos + 12) : std::nullopt;
        TagRecordView tag;
        const TagRecordRead read = ReadTagRecord(data + pos, length - pos, tag);
        if (read == TagRecordRead::UnknownType) {
            ui::MessageBox("unknown tag type into CST.", ui::MB_OK);
            return std::nullopt;
        }
        if (read == TagRecordRead::Truncated)
            return std::nullopt;
        pos += tag.size();
    }
}

// Values of the first record with the tag, when it holds at least `bytes`.
const uint8_t* tagValues(const Bytes& record, uint16_t tag, size_t bytes)
{
    const std::optional<size_t> at = Cst::FindTag(record, tag);
    if (!at)
        return nullptr;
    TagRecordView view;
    if (ReadTagRecord(record.data() + *at, record.size() - *at, view) != TagRecordRead::Ok || view.valueBytes < bytes)
        return nullptr;
    return view.values;
}

bool getPair(const Bytes& record, uint16_t tag, int32_t& first, int32_t& second)
{
    const uint8_t* v = tagValues(record, tag, 8);
    if (v == nullptr)
        return false;
    first = static_cast<int32_t>(byteorder::le32(v));
    second = static_cast<int32_t>(byteorder::le32(v + 4));
    return true;
}

bool getShort(const Bytes& record, uint16_t tag, int16_t& value)
{
    const uint8_t* v = tagValues(record, tag, 2);
    if (v == nullptr)
        return false;
    value = static_cast<int16_t>(byteorder::le16(v));
    return true;
}

bool getInt(const Bytes& record, uint16_t tag, int32_t& value)
{
    const uint8_t* v = tagValues(record, tag, 4);
    if (v == nullptr)
        return false;
    value = static_cast<int32_t>(byteorder::le32(v));
    return true;
}

} // namespace

Cst::Cst(std::string text, int32_t v1, int32_t v2, int32_t v3, int32_t v4)
    : text_(std::move(text)), values_ {v1, v2, v3, v4}
{
}

Cst::Cst(const uint8_t* data, size_t length, int32_t count)
{
    Parse(data, length, count);
}

Cst::Cst(const Bytes& data, int32_t count)
{
    Parse(data.data(), data.size(), count);
}

size_t Cst::Parse(const uint8_t* data, size_t length, int32_t count)
{
    data_.assign(data, data + (data != nullptr ? length : 0));
    records_.clear();
    size_t pos = 0;
    for (int32_t i = 0; i < count; ++i) {
        const std::optional<size_t> size = measureRecord(data_.data() + pos, data_.size() - pos);
        if (!size)
            break;
        records_.emplace_back(data_.begin() + static_cast<std::ptrdiff_t>(pos),
                              data_.begin() + static_cast<std::ptrdiff_t>(pos + *size));
        pos += *size;
    }
    return pos;
}

std::optional<size_t> Cst::FindTag(const Bytes& record, uint16_t tag)
{
    size_t pos = HeaderSize;
    while (pos + 8 <= record.size()) {
        if (byteorder::le16(record.data() + pos) == EndTag)
            return tag == EndTag ? std::optional<size_t>(pos) : std::nullopt;
        TagRecordView view;
        if (ReadTagRecord(record.data() + pos, record.size() - pos, view) != TagRecordRead::Ok)
            return std::nullopt;
        if (view.tag == tag)
            return pos;
        pos += view.size();
    }
    return std::nullopt;
}

Bytes Cst::GetTagRecord(const Bytes& record, uint16_t tag)
{
    const std::optional<size_t> at = FindTag(record, tag);
    if (!at)
        return {};
    if (tag == EndTag)
        return Bytes(record.begin() + static_cast<std::ptrdiff_t>(*at),
                     record.begin() + static_cast<std::ptrdiff_t>(std::min(*at + 12, record.size())));
    TagRecordView view;
    ReadTagRecord(record.data() + *at, record.size() - *at, view);
    return Bytes(record.begin() + static_cast<std::ptrdiff_t>(*at),
                 record.begin() + static_cast<std::ptrdiff_t>(*at + view.size()));
}

bool Cst::GetHeader(const Bytes& record, Bytes& header)
{
    if (record.size() < HeaderSize)
        return false;
    header.assign(record.begin(), record.begin() + HeaderSize);
    return true;
}

bool Cst::GetText(const Bytes& record, std::string& text)
{
    const std::optional<size_t> at = FindTag(record, 1002);
    TagRecordView view;
    if (!at || ReadTagRecord(record.data() + *at, record.size() - *at, view) != TagRecordRead::Ok)
        return false;
    const char* chars = reinterpret_cast<const char*>(view.values);
    text.assign(chars, strnlen(chars, view.valueBytes));
    return true;
}

bool Cst::GetPair1003(const Bytes& record, int32_t& first, int32_t& second) { return getPair(record, 1003, first, second); }
bool Cst::GetPair1004(const Bytes& record, int32_t& first, int32_t& second) { return getPair(record, 1004, first, second); }
bool Cst::GetShort1005(const Bytes& record, int16_t& value) { return getShort(record, 1005, value); }
bool Cst::GetShort1006(const Bytes& record, int16_t& value) { return getShort(record, 1006, value); }
bool Cst::GetInt1007(const Bytes& record, int32_t& value) { return getInt(record, 1007, value); }
bool Cst::GetShort1008(const Bytes& record, int16_t& value) { return getShort(record, 1008, value); }
bool Cst::GetInt1009(const Bytes& record, int32_t& value) { return getInt(record, 1009, value); }

bool Cst::SetInt1009(Bytes& record, int32_t value)
{
    const std::optional<size_t> at = FindTag(record, 1009);
    TagRecordView view;
    if (!at || ReadTagRecord(record.data() + *at, record.size() - *at, view) != TagRecordRead::Ok || view.valueBytes < 4)
        return false;
    byteorder::putU32(record.data() + *at + 8, static_cast<uint32_t>(value), false);
    return true;
}

} // namespace CstNote
