#pragma once

// A camera time stamp: a YMDhms plus milliseconds, microseconds, nanoseconds
// and the part below the millisecond as a phase in 1/840 ms. Both the
// microseconds and the phase are kept; the microsecond mode says which one
// the camera delivered.

#include "common/YMDhms.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

class AbsTime {
public:
    struct Invalid_arg : std::exception {
        const char* what() const noexcept override { return "AbsTime::Invalid_arg"; }
    };

    YMDhms date;
    int32_t ms = 0;
    int32_t us = 0;
    int32_t phase = 0;
    int32_t ns = 0;
    std::string text;
    bool microsecondMode = false;

    AbsTime() = default;
    // Reads "Y/M/D h:m:s ms sub ns": mode 0 with a two-digit year, mode 1 with
    // a four-digit one; sub is the microseconds in microsecond mode, else the
    // phase. Missing trailing fields are 0. Throws Invalid_arg for another
    // mode or an invalid result (YMDhms::Invalid_arg for an invalid date).
    AbsTime(std::string_view source, int mode, int layout, bool microsecondMode);
    // Copies without validation; assignment validates and throws Invalid_arg,
    // leaving the target unchanged.
    AbsTime(const AbsTime& other);
    AbsTime& operator=(const AbsTime& other);
    // The validating set from another stamp (its own error code).
    void Set(const AbsTime& other);

    // Mode 0 "Y/M/D hh:mm:ss.mmmuuunnn", mode 1 "YYYY/M/D hh:mm:ss mmmuuunnn".
    static AbsTime FromFracText(std::string_view source, int mode, int layout);
    // "YYMMDDhhmmss" and the fraction texts; a zero stamp when the date-time
    // text has 11 characters or fewer or the ms or sub text is empty.
    static AbsTime FromParts(std::string_view dateTime, std::string_view msText, std::string_view subText,
                             std::string_view nsText, int layout, bool microsecondMode);
    // The stamp `frames` frames (may be negative) after `base`. The date and
    // time move only when the base has a calendar date (month and day set);
    // otherwise they stay zero.
    static AbsTime AbsTimePlusFrames(const AbsTime& base, int32_t rate, int64_t frames, int layout);
    static AbsTime AbsTimePlusFrames(const YMDhms& base, int32_t rate, int64_t frames, int layout);

    // The date is valid and ms, us and ns are each 0-999.
    bool IsValid() const;
    bool IsSet() const { return IsValid() && date.IsSet(); }
    bool IsNull() const { return date.year == 0 || date.month == 0 || date.day == 0; }

    // On (seconds count, ms, us, ns); the phase is not compared.
    bool operator==(const AbsTime& other) const;
    bool operator<(const AbsTime& other) const;
    bool operator>(const AbsTime& other) const { return other < *this; }
    bool operator<=(const AbsTime& other) const { return !(other < *this); }
    bool operator>=(const AbsTime& other) const { return !(*this < other); }

    // Layouts 1-7 and the default; see the source for the texts.
    std::string Format(int layout) const;
    void SetText(int layout) { text = Format(layout); }
    std::string FormatCompact(bool withNs) const;

    // Rounds to a multiple of 10^n ns (half up; n is capped at 9, whole
    // seconds), carrying into the date by calendar arithmetic, never through
    // local time. The phase is kept. False, unchanged, for an invalid stamp.
    bool RoundTo(int n);
    std::string FormatShifted(int layout, int n) const;
};

std::string AbsTimePlusFramesText(const AbsTime& base, int32_t rate, int64_t frames, int layout);
std::string AbsTimePlusFramesText(const YMDhms& base, int32_t rate, int64_t frames, int layout);
