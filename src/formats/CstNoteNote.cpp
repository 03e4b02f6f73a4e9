#include "formats/CstNoteNote.h"

#include "formats/ByteOrder.h"
#include "formats/TagRecord.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"

#include <charconv>
#include <cstring>

namespace CstNote {

namespace {

enum : uint16_t {
    TagStart = 1107,
    TagCount = 1101,
    TagLabel = 1102,
    TagText = 1103,
    TagValue = 1104,
    TagEntryNumber = 1105,
    TagEnd = 1106,
    TagEntryMark = 1108,
};

// Leading blanks, an optional sign and digits, as atoi reads them; `fallback`
// when no digit follows.
int32_t decimal(const std::string& text, int32_t fallback = 0)
{
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return fallback;
    if (text[start] == '+')
        ++start;
    int32_t value = fallback;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : fallback;
}

void putSlong(std::vector<uint8_t>& out, uint16_t tag, int32_t value)
{
    uint8_t record[12];
    byteorder::putU16(record, tag, false);
    byteorder::putU16(record + 2, 9, false);
    byteorder::putU32(record + 4, 1, false);
    byteorder::putU32(record + 8, static_cast<uint32_t>(value), false);
    out.insert(out.end(), record, record + 12);
}

void putAscii(std::vector<uint8_t>& out, uint16_t tag, const std::string& text)
{
    uint8_t head[8];
    byteorder::putU16(head, tag, false);
    byteorder::putU16(head + 2, 2, false);
    byteorder::putU32(head + 4, static_cast<uint32_t>(text.size() + 1), false);
    out.insert(out.end(), head, head + 8);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

std::string asciiValue(const TagRecordView& record)
{
    const char* chars = reinterpret_cast<const char*>(record.values);
    return std::string(chars, strnlen(chars, record.valueBytes));
}

// A value outside its range becomes the lowest one; the text is the value
// zero-padded as the note's date and time fields are kept.
void setDatePart(int32_t& value, std::string& text, int32_t given, int32_t lowest, int32_t highest, const char* format)
{
    value = given < lowest || given > highest ? lowest : given;
    text = win::FormatString(format, value);
}

} // namespace

Note::Note()
{
    items_.assign(ItemCount, std::string());
}

void Note::Clear(int32_t count)
{
    entries_.assign(static_cast<size_t>(count), Entry());
    values_.assign(static_cast<size_t>(count), std::string());
    choices_.clear();
    items_.assign(ItemCount, std::string());
    title_.clear();
}

void Note::Reset()
{
    *this = Note();
    Clear(EntryCount);
}

bool Note::Parse(const uint8_t* data, size_t length)
{
    const std::vector<uint8_t> raw(data, data + (data != nullptr ? length : 0));
    if (length <= 20 || byteorder::le16(raw.data()) != TagStart) {
        Reset();
        raw_ = raw;
        return false;
    }
    // The count record's value ends at byte 24.
    if (length < 24) {
        Reset();
        raw_ = raw;
        return false;
    }
    int32_t count = static_cast<int32_t>(byteorder::le32(raw.data() + 20));
    if (count <= 0)
        count = EntryCount;
    // Every entry takes at least its 12-byte number record: a larger count
    // cannot be real and must not size the entry list.
    if (static_cast<size_t>(count) > length / 12) {
        Reset();
        raw_ = raw;
        return false;
    }
    Clear(count);

    bool ok = true;
    size_t pos = 24;
    for (;;) {
        if (length - pos < 8) {
            ok = false;
            break;
        }
        if (byteorder::le16(raw.data() + pos) == TagEnd)
            break;
        Entry entry;
        bool entryDone = false;
        while (!entryDone) {
            TagRecordView record;
            const TagRecordRead read = ReadTagRecord(raw.data() + pos, length - pos, record);
            if (read != TagRecordRead::Ok) {
                if (read == TagRecordRead::UnknownType)
                    ui::MessageBox("unknown tag type into NOTE.", ui::MB_OK);
                ok = false;
                break;
            }
            pos += record.size();
            switch (record.tag) {
            case TagLabel: entry.label = asciiValue(record); break;
            case TagText: entry.text = asciiValue(record); break;
            case TagValue: entry.value = asciiValue(record); break;
            case TagEnd:
            case TagEntryMark:
                break;
            case TagEntryNumber: {
                if (record.valueBytes < 4) {
                    ok = false;
                    break;
                }
                const auto e = static_cast<int32_t>(byteorder::le32(record.values));
                if (e >= 0 && e < count) {
                    if (e == 1 && entry.value.size() > 18)
                        entry.value.resize(18);
                    if (e == 3 && entry.value.size() > 10)
                        entry.value.resize(10);
                    entries_[e] = entry;
                    values_[e] = entry.value;
                }
                entryDone = true;
                break;
            }
            default:
                ui::MessageBox("unknown tag type into NOTE.", ui::MB_OK);
                ok = false;
                break;
            }
            if (!ok)
                break;
        }
        if (!ok)
            break;
    }
    if (!ok) {
        Reset();
        raw_ = raw;
        return false;
    }
    raw_ = raw;
    DeriveFields();
    return true;
}

void Note::DeriveFields()
{
    const auto has = [this](int i) { return static_cast<size_t>(i) < entries_.size(); };
    kind_ = "0";
    if (has(0) && !entries_[0].value.empty()) {
        const char c = entries_[0].value[0];
        if ((c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z'))
            kind_ = std::string(1, c);
        // Kept so that building the note again writes the same value.
        number_ = decimal(entries_[0].value);
    }
    if (has(2)) {
        // An empty value is how a note without selection is written.
        selection_ = decimal(entries_[2].value, -1);
        const std::string& text = entries_[2].text;
        const size_t combo = text.find("Combo:");
        if (combo != std::string::npos && text.size() - (combo + 6) >= 2) {
            const std::string rest = text.substr(combo + 6);
            size_t start = 0;
            for (size_t comma = rest.find(','); comma != std::string::npos; comma = rest.find(',', start)) {
                std::string item = rest.substr(start, comma - start);
                item.erase(0, item.find_first_not_of(' '));
                choices_.push_back(item);
                start = comma + 1;
            }
        }
    }
    if (has(5)) {
        const std::string& value = entries_[5].value;
        const size_t lineEnd = value.find("\r\n");
        title_ = value.substr(0, std::min<size_t>(lineEnd, 40));
        body_.clear();
        if (lineEnd != std::string::npos) {
            const std::string rest = value.substr(lineEnd + 2, 255);
            for (size_t i = 0; i < rest.size(); ++i) {
                if (rest[i] == '\r' || rest[i] == '\n') {
                    body_ += ' ';
                    if (rest[i] == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n')
                        ++i;
                } else {
                    body_ += rest[i];
                }
            }
        }
        for (size_t i = 0; i + 1 < body_.size(); ++i) {
            if (body_[i] != '#' || body_[i + 1] < '1' || body_[i + 1] > '9')
                continue;
            int item = body_[i + 1] - '0';
            size_t start = i + 2;
            if (item == 1 && start < body_.size() && body_[start] == '0') {
                item = 10;
                ++start;
            }
            const size_t end = body_.find(';', start);
            std::string text = body_.substr(start, end == std::string::npos ? std::string::npos : end - start);
            text.erase(0, text.find_first_not_of(' '));
            items_[item - 1] = text.substr(0, 18);
        }
    }
    int32_t year = 1998, month = 1, day = 1, hour = 0, minute = 0;
    if (has(7) && entries_[7].value.size() >= 16) {
        const std::string& v = entries_[7].value;
        year = decimal(v.substr(0, 4));
        month = decimal(v.substr(5, 2));
        day = decimal(v.substr(8, 2));
        hour = decimal(v.substr(11, 2));
        minute = decimal(v.substr(14, 2));
        if (year < 1990)
            year = 1998;
        if (month < 1 || month > 12)
            month = 1;
        if (day < 1 || day > 31)
            day = 1;
        if (hour > 23)
            hour = 0;
        if (minute > 59)
            minute = 0;
    }
    SetYear(year);
    SetMonth(month);
    SetDay(day);
    SetHour(hour);
    SetMinute(minute);
    SetFlag(has(8) && !entries_[8].value.empty() && entries_[8].value[0] == '0' ? 0 : 1);
}

std::vector<uint8_t> Note::Write(const std::vector<Entry>& entries)
{
    std::vector<uint8_t> out;
    putSlong(out, TagStart, 42);
    putSlong(out, TagCount, static_cast<int32_t>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        putAscii(out, TagLabel, entries[i].label);
        putAscii(out, TagText, entries[i].text);
        putAscii(out, TagValue, entries[i].value);
        putSlong(out, TagEntryMark, 128);
        putSlong(out, TagEntryNumber, static_cast<int32_t>(i));
    }
    putSlong(out, TagEnd, 9);
    return out;
}

std::vector<uint8_t> Note::Build()
{
    if (entries_.size() < EntryCount)
        entries_.resize(EntryCount);
    values_.resize(entries_.size());
    values_[0] = std::to_string(number_);
    values_[2] = selection_ >= 0 ? std::to_string(selection_) : std::string();
    values_[8] = std::to_string(flag_);
    values_[7] = win::FormatString("%04d.%02d.%02d.%02d:%02d", year_, month_, day_, hour_, minute_);
    body_.clear();
    for (int n = 1; n <= ItemCount; ++n)
        body_ += win::FormatString("#%d %s;", n, items_[n - 1].c_str());
    values_[5] = title_ + "\r\n" + body_;
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i].value = values_[i];
    raw_ = Write(entries_);
    return raw_;
}

std::string Note::GetValue(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < values_.size() ? values_[index] : std::string();
}

void Note::SetValue(int index, const std::string& text)
{
    if (index >= 0 && static_cast<size_t>(index) < values_.size())
        values_[index] = text;
}

void Note::SetItem(int index, const std::string& text)
{
    if (index >= 0 && index < ItemCount)
        items_[index] = text;
}

void Note::SetYear(int32_t year)
{
    setDatePart(year_, yearText_, year, 1990, 9999, "%04d");
}

void Note::SetMonth(int32_t month)
{
    setDatePart(month_, monthText_, month, 1, 12, "%02d");
}

void Note::SetDay(int32_t day)
{
    setDatePart(day_, dayText_, day, 1, 31, "%02d");
}

void Note::SetHour(int32_t hour)
{
    setDatePart(hour_, hourText_, hour, 0, 23, "%02d");
}

void Note::SetMinute(int32_t minute)
{
    setDatePart(minute_, minuteText_, minute, 0, 59, "%02d");
}

void Note::SetFlag(int32_t flag)
{
    flag_ = flag;
    flagText_ = flag == 0 ? "0" : "1";
}

} // namespace CstNote
