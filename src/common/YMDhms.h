#pragma once

// A calendar date and time to the second with a two-digit year: 80 to 99 are
// 1980 to 1999, 0 to 79 are 2000 to 2079. All zero is the unset date.

#include <cstdint>
#include <exception>

int FullYear(int shortYear);
int ShortYear(int fullYear);
// The Gregorian rule; on the two-digit year field it is right for 1980-2079.
bool IsLeapYear(int year);
// Days of a month (1-12) of the two-digit year; month 0 gives the year's days.
int DaysInMonth(int year, int month);

class YMDhms {
public:
    struct Invalid_arg : std::exception {
        const char* what() const noexcept override { return "YMDhms::Invalid_arg"; }
    };

    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    YMDhms() = default;
    // Takes the fields as given; validity is checked when the value is copied.
    YMDhms(int year, int month, int day, int hour, int minute, int second);
    // Copying an invalid value reports it to the debug log and throws
    // Invalid_arg; a failed assignment leaves the target unchanged.
    YMDhms(const YMDhms& other);
    YMDhms& operator=(const YMDhms& other);

    // Year 0-99, month 0-12, day 0 to the month's length (month 0: the
    // year's), hour, minute and second 0-59 (the hour shares the bound, so
    // stored stamps with hours past 23 still read). The unset date is valid.
    bool IsValid() const;
    // Year, month and day all non-zero.
    bool IsSet() const { return year != 0 && month != 0 && day != 0; }
    // Month 1-12 and day 1 to the month's length: a date the calendar knows.
    bool IsCalendarDate() const;

    // Seconds since 1980-01-01 00:00:00 minus one day (the day counts
    // inclusively, so that moment is 86400).
    uint32_t ToSeconds() const;
    // The inverse of ToSeconds. Counts beyond 2079 leave the excess in the
    // day field, which makes the result invalid instead of wrapping to 1980.
    static YMDhms FromSeconds(uint32_t count);
    // Not earlier than the first representable moment.
    YMDhms SubtractDays(int32_t days) const;

    bool operator>(const YMDhms& other) const { return ToSeconds() > other.ToSeconds(); }
    bool operator>=(const YMDhms& other) const { return ToSeconds() >= other.ToSeconds(); }
};
