#include "common/RelTime.h"

#include "common/TimeUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int64_t kNsPerSecond = 1000000000;

int64_t SaturateTo64(__int128 v)
{
    if (v > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (v < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

__int128 Magnitude(const RelTime& r)
{
    return static_cast<__int128>(r.seconds) * kNsPerSecond + static_cast<__int128>(r.ms) * 1000000 +
           static_cast<__int128>(r.us) * 1000 + r.ns;
}

// Sets the parts from a non-negative magnitude; the phase follows the us.
void SetMagnitude(RelTime& r, int64_t magnitude)
{
    const NanosecondParts p = SplitNanoseconds(magnitude);
    r.seconds = p.seconds;
    r.ms = p.ms;
    r.us = p.us;
    r.ns = p.ns;
    r.phase = MicrosecondsToPhase(r.us);
}

RelTime FromSignedTotal(char sign, __int128 total)
{
    RelTime r;
    if (total < 0) {
        sign = sign == '-' ? '+' : '-';
        total = -total;
    }
    r.sign = sign;
    SetMagnitude(r, SaturateTo64(total));
    return r;
}

RelTime CombinedMagnitude(const RelTime& x, const RelTime& y, int direction)
{
    __int128 total = static_cast<__int128>(x.TotalNanoseconds()) +
                     direction * static_cast<__int128>(y.TotalNanoseconds());
    RelTime r = FromSignedTotal('+', total < 0 ? -total : total);
    r.rate = std::max(x.rate, y.rate);
    return r;
}

int64_t FramesFromTotal(__int128 totalNs, int32_t rate, int64_t bias)
{
    const __int128 scaled = totalNs * rate;
    return SaturateTo64((scaled + (scaled < 0 ? -bias : bias)) / kNsPerSecond);
}

// a - b as the later minus the earlier stamp, with the sign of the order.
struct Ordered {
    const AbsTime& later;
    const AbsTime& earlier;
    char sign;
};

Ordered InOrder(const AbsTime& a, const AbsTime& b)
{
    if (a < b)
        return {b, a, '-'};
    return {a, b, '+'};
}

} // namespace

RelTime::RelTime(int32_t frameRate, int64_t frames, int layout) : rate(frameRate)
{
    sign = frames < 0 ? '-' : '+';
    frames = std::max(frames, -std::numeric_limits<int64_t>::max());
    SetMagnitude(*this, FramesToNanoseconds(frameRate, frames < 0 ? -frames : frames));
    Format(layout);
}

RelTime RelTime::RelTimeFromSeconds(int32_t frameRate, double secs)
{
    RelTime r;
    r.rate = frameRate;
    r.sign = secs < 0 ? '-' : '+';
    const double magnitude = std::fabs(secs * 1e9);
    int64_t whole = 0;
    if (magnitude >= 9.2e18)
        whole = std::numeric_limits<int64_t>::max();
    else if (magnitude >= 0) // false for NaN
        whole = static_cast<int64_t>(magnitude);
    SetMagnitude(r, whole);
    r.phase = 0;
    return r;
}

RelTime RelTime::FromTenths(int32_t frameRate, int64_t secs, int32_t millis, int32_t tenths)
{
    RelTime r = FromSignedTenths('+', secs, millis, tenths);
    r.rate = frameRate;
    return r;
}

RelTime RelTime::FromSignedTenths(char signChar, int64_t secs, int32_t millis, int32_t tenths)
{
    const __int128 total = static_cast<__int128>(secs) * kNsPerSecond + static_cast<__int128>(millis) * 1000000 +
                           static_cast<__int128>(tenths) * 100000;
    return FromSignedTotal(signChar == '-' ? '-' : '+', total);
}

RelTime RelTime::Difference(const AbsTime& a, const AbsTime& b)
{
    const auto [later, earlier, sign] = InOrder(a, b);
    RelTime r;
    r.sign = sign;

    r.phase = later.phase - earlier.phase;
    if (r.phase < 0)
        r.phase += kPhasePerMillisecond;
    else if (r.phase >= kPhasePerMillisecond)
        r.phase -= kPhasePerMillisecond;

    r.ns = later.ns - earlier.ns;
    r.us = later.us - earlier.us - (r.ns < 0 ? 1 : 0);
    r.ms = later.ms - earlier.ms - (r.us < 0 ? 1 : 0);
    r.seconds = static_cast<int64_t>(later.date.ToSeconds()) - static_cast<int64_t>(earlier.date.ToSeconds()) -
                (r.ms < 0 ? 1 : 0);
    for (int32_t* part : {&r.ns, &r.us, &r.ms})
        if (*part < 0)
            *part += 1000;
    return r;
}

RelTime RelTime::PhaseDifference(const AbsTime& a, const AbsTime& b)
{
    const auto [later, earlier, sign] = InOrder(a, b);
    RelTime r;
    r.sign = sign;

    r.ns = later.ns - earlier.ns;
    r.phase = later.phase - earlier.phase;
    if (r.ns < 0) {
        r.ns += 1000;
        r.phase -= 1;
    }
    r.ms = later.ms - earlier.ms - (r.phase < 0 ? 1 : 0);
    if (r.phase < 0)
        r.phase += kPhasePerMillisecond;
    r.seconds = static_cast<int64_t>(later.date.ToSeconds()) - static_cast<int64_t>(earlier.date.ToSeconds()) -
                (r.ms < 0 ? 1 : 0);
    if (r.ms < 0)
        r.ms += 1000;
    r.us = PhaseToMicroseconds(r.phase);
    return r;
}

RelTime RelTime::RoundedDifference(const AbsTime& a, const AbsTime& b, int n)
{
    AbsTime ra(a);
    AbsTime rb(b);
    ra.RoundTo(n);
    rb.RoundTo(n);
    return Difference(ra, rb);
}

RelTime RelTime::Sum(const RelTime& x, const RelTime& y)
{
    return CombinedMagnitude(x, y, 1);
}

RelTime RelTime::AbsDifference(const RelTime& x, const RelTime& y)
{
    return CombinedMagnitude(x, y, -1);
}

int64_t RelTime::TotalNanoseconds() const
{
    const int64_t m = SaturateTo64(Magnitude(*this));
    return sign == '-' ? -m : m;
}

int64_t RelTime::TotalMicroseconds() const
{
    const int64_t m = SaturateTo64(static_cast<__int128>(seconds) * 1000000 + static_cast<__int128>(ms) * 1000 + us);
    return sign == '-' ? -m : m;
}

int32_t RelTime::TotalTenthsOfMs() const
{
    const int64_t m = SaturateTo64(static_cast<__int128>(seconds) * 10000 + ms * 10 + us / 100);
    const int64_t v = sign == '-' ? -m : m;
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

double RelTime::ToSeconds() const
{
    const double m = static_cast<double>(seconds) + ms / 1e3 + us / 1e6 + ns / 1e9;
    return sign == '-' ? -m : m;
}

double RelTime::ToMilliseconds() const
{
    const double m = static_cast<double>(seconds) * 1e3 + ms + us / 1e3 + ns / 1e6;
    return sign == '-' ? -m : m;
}

int64_t RelTime::GetFrameCount() const
{
    return FramesFromTotal(TotalNanoseconds(), rate, 500000000);
}

int64_t RelTime::GetFrameCountUp() const
{
    return FramesFromTotal(TotalNanoseconds(), rate, 999999999);
}

const std::string& RelTime::Format(int layout)
{
    text = FormatText(layout);
    return text;
}

std::string RelTimeText(int32_t rate, int64_t frames, int layout)
{
    return RelTime(rate, frames, layout).text;
}

int32_t SecondsToFrames(double seconds, int32_t rate)
{
    RelTime span = RelTime::RelTimeFromSeconds(rate, seconds);
    const int64_t frames = span.GetFrameCount();
    return static_cast<int32_t>(std::clamp<int64_t>(frames, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
