#pragma once

// The NOTE chunk of the camera family's AVI streams: little-endian tag records
// 1107 (42), 1101 (entry count), per entry 1102 label, 1103 text, 1104 value
// (ASCII), 1108 (128) and 1105 (entry number), then 1106 (9). The note's
// fields (kind, choice list, title and numbered items, date, flag) are read
// from and written to the values of particular entries.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace CstNote {

class Note {
public:
    struct Entry {
        std::string label;
        std::string text;
        std::string value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    static constexpr int EntryCount = 9;
    static constexpr int ItemCount = 10;

    Note();
    Note(const Note&) = default;
    Note& operator=(const Note&) = default;
    virtual ~Note() = default;

    // Parses a NOTE chunk. A chunk that does not start with tag 1107, is 20
    // bytes or shorter, holds an unknown tag or ends early leaves the note reset
    // and returns false; an unknown tag or type also shows the message box
    // "unknown tag type into NOTE.".
    bool Parse(const uint8_t* data, size_t length);
    // Writes the fields into the entries' values and returns the chunk, which
    // also becomes the raw data. A note with fewer than 9 entries is padded
    // with empty ones; one with more keeps them all (1101 holds the count).
    std::vector<uint8_t> Build();
    // The chunk of the given entries, as Build writes it.
    static std::vector<uint8_t> Write(const std::vector<Entry>& entries);
    void Reset();

    std::string GetValue(int index) const;
    void SetValue(int index, const std::string& text);

    void SetYear(int32_t year);
    void SetMonth(int32_t month);
    void SetDay(int32_t day);
    void SetHour(int32_t hour);
    void SetMinute(int32_t minute);
    int32_t GetYear() const { return year_; }
    int32_t GetMonth() const { return month_; }
    int32_t GetDay() const { return day_; }
    int32_t GetHour() const { return hour_; }
    int32_t GetMinute() const { return minute_; }
    const std::string& YearText() const { return yearText_; }
    const std::string& DayText() const { return dayText_; }
    const std::string& MinuteText() const { return minuteText_; }

    int32_t GetNumber() const { return number_; }
    void SetNumber(int32_t number) { number_ = number; }
    int32_t GetSelection() const { return selection_; }
    void SetSelection(int32_t selection) { selection_ = selection; }
    int32_t GetFlag() const { return flag_; }
    void SetFlag(int32_t flag);
    const std::string& FlagText() const { return flagText_; }

    const std::string& Kind() const { return kind_; }
    const std::vector<std::string>& Choices() const { return choices_; }
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    const std::string& Body() const { return body_; }
    // Items 1..10 at indexes 0..9.
    const std::vector<std::string>& Items() const { return items_; }
    void SetItem(int index, const std::string& text);
    const std::vector<Entry>& Entries() const { return entries_; }
    const std::vector<uint8_t>& RawData() const { return raw_; }

private:
    void Clear(int32_t count);
    void DeriveFields();

    std::vector<Entry> entries_;
    std::string kind_ = "0";
    int32_t number_ = 0;
    int32_t selection_ = -1;
    std::vector<std::string> choices_;
    std::string title_;
    std::vector<std::string> items_;
    std::string body_;
    std::string flagText_ = "1";
    int32_t flag_ = 1;
    std::vector<uint8_t> raw_;
    std::vector<std::string> values_;
    std::string yearText_ = "1998", monthText_ = "01", dayText_ = "01", hourText_ = "00", minuteText_ = "00";
    int32_t year_ = 1998, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0;
};

} // namespace CstNote
