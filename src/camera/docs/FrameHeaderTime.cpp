#include "camera/docs/FrameHeaderTime.h"

#include "platform/com/ComException.h"
#include "platform/win/Format.h"

#include <ctime>

namespace {

constexpr size_t kStamp1Offset = 4;
constexpr size_t kStamp2Offset = 8;
constexpr size_t kDateOffset = 20;
constexpr size_t kDigitsOffset = 30;

uint32_t BigEndian32(const FrameHeaderBytes& h, size_t at)
{
    return static_cast<uint32_t>(h[at]) << 24 | static_cast<uint32_t>(h[at + 1]) << 16 |
           static_cast<uint32_t>(h[at + 2]) << 8 | h[at + 3];
}

uint16_t BigEndian16(const FrameHeaderBytes& h, size_t at)
{
    return static_cast<uint16_t>(h[at] << 8 | h[at + 1]);
}

[[noreturn]] void Fail(com::HRESULT code)
{
    throw com::OleException(code);
}

// mktime of the fields with the daylight-saving state left to the library.
time_t LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    const time_t t = std::mktime(&fields);
    if (t == static_cast<time_t>(-1))
        Fail(com::E_INVALIDARG);
    return t;
}

struct Broken {
    int year = 0, month = 0, day = 0, hour = -1, minute = -1, second = -1;
};

Broken BreakDown(time_t t)
{
    std::tm fields{};
    if (!localtime_r(&t, &fields))
        return {};
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

} // namespace

HeaderStamp DecodeStampWord(uint32_t word)
{
    HeaderStamp s;
    s.minute = static_cast<uint8_t>(word >> 26 & 0x3F);
    s.second = static_cast<uint8_t>(word >> 20 & 0x3F);
    s.ms = static_cast<uint16_t>(word >> 10 & 0x3FF);
    s.us = static_cast<uint16_t>(word & 0x3FF);
    return s;
}

HeaderDate DecodeHeaderDate(const FrameHeaderBytes& header)
{
    const uint16_t word = BigEndian16(header, kDateOffset);
    return {static_cast<uint16_t>(word >> 5 & 0x1FF), static_cast<uint8_t>(word & 0x1F),
            static_cast<uint8_t>(word >> 14 & 0x3)};
}

uint16_t GetStampHundredNs(const FrameHeaderBytes& header, int n)
{
    const uint16_t digits = BigEndian16(header, kDigitsOffset);
    return static_cast<uint16_t>((n == 1 ? digits & 0xF : digits >> 4 & 0xF) * 100);
}

HeaderStamp DecodeHeaderStamp(const FrameHeaderBytes& header, int n)
{
    HeaderStamp s = DecodeStampWord(BigEndian32(header, n == 1 ? kStamp1Offset : kStamp2Offset));
    s.ns = GetStampHundredNs(header, n);
    return s;
}

int HourShiftKind(uint8_t value, uint8_t kind)
{
    if (kind <= 2)
        return 0;
    if (kind == 3)
        return value >= 45 && value <= 59 ? 0 : -1;
    return -2;
}

AbsTime FrameHeaderToAbsTime(const FrameHeaderBytes& header, int year, bool hundredNsText)
{
    const HeaderStamp stamp = DecodeHeaderStamp(header, 1);
    const HeaderDate date = DecodeHeaderDate(header);
    if (year < 1900)
        Fail(com::E_FAIL);
    const int day = date.day == 0 ? 1 : date.day;
    const time_t t1 = LocalSeconds(year, 1, 1, 0, 0, 0) + (static_cast<time_t>(day - 1) * 24 + date.hour) * 3600;
    const Broken b = BreakDown(t1);
    if (b.year < 1900 || b.month < 1 || b.month > 12 || b.day < 1 || b.day > 31 || b.hour < 0 || b.hour > 23 ||
        b.minute < 0 || b.minute >= 60 || b.second < 0 || b.second >= 60)
        Fail(com::E_FAIL);
    const time_t t2 = LocalSeconds(b.year, b.month, b.day, b.hour, b.minute, b.second) + stamp.minute * 60 +
                      stamp.second;
    const Broken r = BreakDown(t2);
    const std::string text = win::FormatString("%4d/%2d/%2d %d:%d:%d %d %d %d", r.year, r.month, r.day, r.hour,
                                               r.minute, r.second, stamp.ms, stamp.us, stamp.ns);
    return AbsTime(text, 1, hundredNsText ? 6 : 0, true);
}
