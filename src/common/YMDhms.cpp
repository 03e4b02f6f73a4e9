#include "common/YMDhms.h"

#include "common/DateTimeErrors.h"

namespace {

constexpr int kMonthDays[2][13] = {
    {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {366, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};
constexpr int kLastYear = 79;

} // namespace

int FullYear(int shortYear)
{
    return shortYear >= 80 ? shortYear + 1900 : shortYear + 2000;
}

int ShortYear(int fullYear)
{
    return fullYear < 2000 ? fullYear - 1900 : fullYear - 2000;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    if (month < 0 || month > 12)
        return 0;
    return kMonthDays[IsLeapYear(year) ? 1 : 0][month];
}

YMDhms::YMDhms(int y, int mo, int d, int h, int mi, int s)
    : year(y), month(mo), day(d), hour(h), minute(mi), second(s)
{
}

YMDhms::YMDhms(const YMDhms& other)
    : year(other.year), month(other.month), day(other.day), hour(other.hour), minute(other.minute),
      second(other.second)
{
    if (!other.IsValid())
        datetime_errors::Fail<Invalid_arg>(datetime_errors::kYmdCopy);
}

YMDhms& YMDhms::operator=(const YMDhms& other)
{
    if (!other.IsValid())
        datetime_errors::Fail<Invalid_arg>(datetime_errors::kYmdAssign);
    year = other.year;
    month = other.month;
    day = other.day;
    hour = other.hour;
    minute = other.minute;
    second = other.second;
    return *this;
}

bool YMDhms::IsValid() const
{
    if (year < 0 || year > 99 || month < 0 || month > 12)
        return false;
    if (day < 0 || day > DaysInMonth(year, month))
        return false;
    return hour >= 0 && hour <= 59 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

bool YMDhms::IsCalendarDate() const
{
    return IsValid() && month >= 1 && day >= 1;
}

uint32_t YMDhms::ToSeconds() const
{
    uint32_t days = 0;
    const int full = FullYear(year);
    for (int y = 1980; y < full && y < 2080; ++y)
        days += static_cast<uint32_t>(DaysInMonth(ShortYear(y), 0));
    for (int m = 1; m < month && m <= 11; ++m)
        days += static_cast<uint32_t>(DaysInMonth(year, m));
    days += static_cast<uint32_t>(day);
    return days * 86400u + static_cast<uint32_t>(hour) * 3600u + static_cast<uint32_t>(minute) * 60u +
           static_cast<uint32_t>(second);
}

YMDhms YMDhms::FromSeconds(uint32_t count)
{
    const int s = static_cast<int>(count % 60);
    const int mi = static_cast<int>(count / 60 % 60);
    const int h = static_cast<int>(count / 3600 % 24);
    int64_t days = count / 86400;
    int y = 80;
    while (y != kLastYear && days > DaysInMonth(y, 0)) {
        days -= DaysInMonth(y, 0);
        y = (y + 1) % 100;
    }
    int mo = 1;
    while (mo < 12 && days > DaysInMonth(y, mo)) {
        days -= DaysInMonth(y, mo);
        ++mo;
    }
    return YMDhms(y, mo, static_cast<int>(days), h, mi, s);
}

YMDhms YMDhms::SubtractDays(int32_t days) const
{
    int64_t count = static_cast<int64_t>(ToSeconds()) - static_cast<int64_t>(days) * 86400;
    if (count < 0)
        count = 0;
    if (count > UINT32_MAX)
        count = UINT32_MAX;
    return FromSeconds(static_cast<uint32_t>(count));
}
