#pragma once

// A signed time span: an offset from the trigger, a difference of two stamps
// or the duration of a frame count at a frame rate. The magnitude is kept in
// parts (seconds, ms, us, ns and the phase in 1/840 ms) with a sign character.

#include "common/AbsTime.h"

#include <cstdint>
#include <string>

class RelTime {
public:
    std::string text;
    int32_t rate = 0;
    char sign = '+';
    int64_t seconds = 0;
    int32_t ms = 0;
    int32_t us = 0;
    int32_t ns = 0;
    int32_t phase = 0;

    RelTime() = default;
    // The duration of `frames` frames at `rate`, negative for a negative
    // count, with its text in `layout`.
    RelTime(int32_t rate, int64_t frames, int layout);

    // |seconds| truncated to whole nanoseconds; no text, phase 0.
    static RelTime RelTimeFromSeconds(int32_t rate, double seconds);
    // Seconds, ms and tenths of a millisecond; sign '+'.
    static RelTime FromTenths(int32_t rate, int64_t seconds, int32_t ms, int32_t tenths);
    // The same with a sign and no rate.
    static RelTime FromSignedTenths(char sign, int64_t seconds, int32_t ms, int32_t tenths);

    // a - b, borrowing through ns, us and ms; the phase is subtracted apart.
    static RelTime Difference(const AbsTime& a, const AbsTime& b);
    // a - b with the milliseconds borrowing through the phase and the
    // microseconds taken from the phase difference.
    static RelTime PhaseDifference(const AbsTime& a, const AbsTime& b);
    // Difference of the two stamps each rounded to 10^n ns first.
    static RelTime RoundedDifference(const AbsTime& a, const AbsTime& b, int n);
    // |x + y| and |x - y|, sign '+', the larger rate, no text.
    static RelTime Sum(const RelTime& x, const RelTime& y);
    static RelTime AbsDifference(const RelTime& x, const RelTime& y);

    int64_t TotalNanoseconds() const;
    int64_t TotalMicroseconds() const;
    int32_t TotalTenthsOfMs() const;
    double ToSeconds() const;
    double ToMilliseconds() const;
    // Frames at the rate, rounded half away from zero; the Up form rounds
    // any fraction away from zero.
    int64_t GetFrameCount() const;
    int64_t GetFrameCountUp() const;

    bool operator<(const RelTime& o) const { return TotalNanoseconds() < o.TotalNanoseconds(); }
    bool operator>(const RelTime& o) const { return TotalNanoseconds() > o.TotalNanoseconds(); }
    bool operator==(const RelTime& o) const { return TotalNanoseconds() == o.TotalNanoseconds(); }
    bool operator<=(const RelTime& o) const { return TotalNanoseconds() <= o.TotalNanoseconds(); }
    bool operator>=(const RelTime& o) const { return TotalNanoseconds() >= o.TotalNanoseconds(); }

    // Builds the text in one of layouts 0-54 (see RelTimeFormat.cpp), stores
    // it and returns it.
    const std::string& Format(int layout);
    // The text of a layout without storing it.
    std::string FormatText(int layout) const;
};

std::string RelTimeText(int32_t rate, int64_t frames, int layout);

// Frames in `seconds` at `rate`, rounded half away from zero (saturating).
int32_t SecondsToFrames(double seconds, int32_t rate);
