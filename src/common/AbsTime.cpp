#include "common/AbsTime.h"

#include "common/DateTimeErrors.h"
#include "common/ScanInts.h"
#include "common/TimeUnits.h"
#include "platform/win/Format.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <tuple>

namespace {

using datetime_errors::Fail;

constexpr int64_t kNsPerSecond = 1000000000;

// Copies that skip YMDhms's validation: stamps are copied as they are and
// validated where the rules ask for it.
YMDhms RawCopy(const YMDhms& d)
{
    return YMDhms(d.year, d.month, d.day, d.hour, d.minute, d.second);
}

void AssignRaw(YMDhms& to, const YMDhms& from)
{
    to.year = from.year;
    to.month = from.month;
    to.day = from.day;
    to.hour = from.hour;
    to.minute = from.minute;
    to.second = from.second;
}

int32_t ToInt32(long long v)
{
    return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

// Moves the date and time forward by whole seconds. A calendar date moves
// through the seconds count; a stamp without one (the unset date) keeps its
// date fields and wraps the time within the day. False when the result would
// leave the representable years.
bool AdvanceSeconds(YMDhms& d, int64_t seconds)
{
    if (seconds == 0)
        return true;
    if (d.IsCalendarDate()) {
        const int64_t count = static_cast<int64_t>(d.ToSeconds()) + seconds;
        if (count < 0 || count > UINT32_MAX)
            return false;
        const YMDhms moved = YMDhms::FromSeconds(static_cast<uint32_t>(count));
        if (!moved.IsValid())
            return false;
        AssignRaw(d, moved);
        return true;
    }
    int64_t timeOfDay = (d.hour * 3600LL + d.minute * 60LL + d.second + seconds) % 86400;
    if (timeOfDay < 0)
        timeOfDay += 86400;
    d.hour = static_cast<int>(timeOfDay / 3600);
    d.minute = static_cast<int>(timeOfDay / 60 % 60);
    d.second = static_cast<int>(timeOfDay % 60);
    return true;
}

// Adds a non-negative number of nanoseconds with carries through us, ms and
// the seconds; the phase is not touched. `t` is unchanged on failure.
bool AdvanceNanoseconds(AbsTime& t, int64_t nanos)
{
    int64_t sub = t.ms * 1000000LL + t.us * 1000LL + t.ns + nanos;
    YMDhms d = RawCopy(t.date);
    if (!AdvanceSeconds(d, sub / kNsPerSecond))
        return false;
    sub %= kNsPerSecond;
    AssignRaw(t.date, d);
    t.ms = static_cast<int32_t>(sub / 1000000);
    t.us = static_cast<int32_t>(sub / 1000 % 1000);
    t.ns = static_cast<int32_t>(sub % 1000);
    return true;
}

void CopyFields(AbsTime& to, const AbsTime& from)
{
    AssignRaw(to.date, from.date);
    to.ms = from.ms;
    to.us = from.us;
    to.phase = from.phase;
    to.ns = from.ns;
    to.text = from.text;
    to.microsecondMode = from.microsecondMode;
}

void SetSub(AbsTime& t, int32_t sub, bool microsecondMode)
{
    if (microsecondMode) {
        t.us = sub;
        t.phase = MicrosecondsToPhase(sub);
    } else {
        t.phase = sub;
        t.us = PhaseToMicroseconds(sub);
    }
}

} // namespace

AbsTime::AbsTime(std::string_view source, int mode, int layout, bool usMode) : microsecondMode(usMode)
{
    if (mode != 0 && mode != 1)
        throw Invalid_arg();
    int f[9] = {};
    const int read = ScanInts(source, mode == 0 ? "%2d/%2d/%2d %d:%d:%d %d %d %d" : "%4d/%2d/%2d %d:%d:%d %d %d %d",
                              {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]});
    if (mode == 1 && read >= 1)
        f[0] = ShortYear(f[0]);
    date = YMDhms(f[0], f[1], f[2], f[3], f[4], f[5]);
    ms = f[6];
    SetSub(*this, f[7], usMode);
    ns = f[8];
    if (!IsValid())
        Fail<Invalid_arg>(datetime_errors::kFromText);
    SetText(layout);
}

AbsTime::AbsTime(const AbsTime& other)
    : date(RawCopy(other.date)), ms(other.ms), us(other.us), phase(other.phase), ns(other.ns), text(other.text),
      microsecondMode(other.microsecondMode)
{
}

AbsTime& AbsTime::operator=(const AbsTime& other)
{
    if (!other.IsValid())
        Fail<Invalid_arg>(datetime_errors::kAbsAssign);
    CopyFields(*this, other);
    return *this;
}

void AbsTime::Set(const AbsTime& other)
{
    if (!other.IsValid())
        Fail<Invalid_arg>(datetime_errors::kAbsSet);
    CopyFields(*this, other);
}

AbsTime AbsTime::FromFracText(std::string_view source, int mode, int layout)
{
    if (mode != 0 && mode != 1)
        throw Invalid_arg();
    int f[9] = {};
    const int read =
        ScanInts(source,
                 mode == 0 ? "%2d/%2d/%2d %02d:%02d:%02d.%3d%3d%3d" : "%4d/%2d/%2d %02d:%02d:%02d %3d%3d%3d",
                 {&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8]});
    if (mode == 1 && read >= 1)
        f[0] = ShortYear(f[0]);
    AbsTime t;
    AssignRaw(t.date, YMDhms(f[0], f[1], f[2], f[3], f[4], f[5]));
    t.ms = f[6];
    t.us = f[7];
    t.phase = MicrosecondsToPhase(f[7]);
    t.ns = std::clamp(f[8], 0, 999);
    if (!t.IsValid())
        Fail<Invalid_arg>(datetime_errors::kFromFracText);
    t.SetText(layout);
    return t;
}

AbsTime AbsTime::FromParts(std::string_view dateTime, std::string_view msText, std::string_view subText,
                           std::string_view nsText, int layout, bool usMode)
{
    AbsTime t;
    if (dateTime.size() <= 11 || msText.empty() || subText.empty())
        return t;
    auto field = [&](size_t at) { return ToInt32(win::ParseLeadingInt(dateTime.substr(at, 2))); };
    AssignRaw(t.date, YMDhms(field(0), field(2), field(4), field(6), field(8), field(10)));
    t.microsecondMode = usMode;
    t.ms = ToInt32(win::ParseLeadingInt(msText));
    SetSub(t, ToInt32(win::ParseLeadingInt(subText)), usMode);
    t.ns = ToInt32(win::ParseLeadingInt(nsText));
    if (!t.IsValid())
        Fail<Invalid_arg>(datetime_errors::kFromParts);
    t.SetText(layout);
    return t;
}

AbsTime AbsTime::AbsTimePlusFrames(const AbsTime& base, int32_t rate, int64_t frames, int layout)
{
    if (!base.IsValid())
        Fail<Invalid_arg>(datetime_errors::kPlusFramesBase);
    frames = std::max(frames, -INT64_MAX);

    AbsTime r;
    r.microsecondMode = base.microsecondMode;
    const int64_t magnitude = FramesToNanoseconds(rate, frames < 0 ? -frames : frames);
    const NanosecondParts span = SplitNanoseconds(frames < 0 ? -magnitude : magnitude);

    // Reduced before multiplying so that huge frame counts cannot overflow;
    // the remainder is the same.
    const int64_t framePhase = (frames % kPhasePerMillisecond) * PhasePerFrame(rate) % kPhasePerMillisecond;
    int32_t phase = base.phase + static_cast<int32_t>(framePhase);
    if (phase < 0)
        phase += kPhasePerMillisecond;
    else if (phase >= kPhasePerMillisecond)
        phase -= kPhasePerMillisecond;
    r.phase = phase;

    auto normalise = [](int32_t& v) {
        if (v < 0) {
            v += 1000;
            return -1;
        }
        if (v >= 1000) {
            v -= 1000;
            return 1;
        }
        return 0;
    };
    r.ns = base.ns + span.ns;
    const int carryNs = normalise(r.ns);
    r.us = base.us + span.us + carryNs;
    const int carryUs = normalise(r.us);
    r.ms = base.ms + span.ms + carryUs;
    const int carryMs = normalise(r.ms);

    // A calendar date moves; the unset date stays zero. Year field 0 (2000)
    // is a real year here, so a camera clock reset to 2000 keeps its time.
    if (base.date.IsCalendarDate()) {
        const int64_t count = static_cast<int64_t>(base.date.ToSeconds()) + span.seconds + carryMs;
        if (count < 0 || count > UINT32_MAX)
            throw Invalid_arg();
        const YMDhms moved = YMDhms::FromSeconds(static_cast<uint32_t>(count));
        if (!moved.IsValid())
            throw Invalid_arg();
        AssignRaw(r.date, moved);
    }
    r.SetText(layout);
    return r;
}

AbsTime AbsTime::AbsTimePlusFrames(const YMDhms& base, int32_t rate, int64_t frames, int layout)
{
    if (!base.IsValid())
        Fail<YMDhms::Invalid_arg>(datetime_errors::kYmdCopy);
    AbsTime t;
    AssignRaw(t.date, base);
    return AbsTimePlusFrames(t, rate, frames, layout);
}

bool AbsTime::IsValid() const
{
    return date.IsValid() && ms >= 0 && ms <= 999 && us >= 0 && us <= 999 && ns >= 0 && ns <= 999;
}

bool AbsTime::operator==(const AbsTime& other) const
{
    return std::make_tuple(date.ToSeconds(), ms, us, ns) ==
           std::make_tuple(other.date.ToSeconds(), other.ms, other.us, other.ns);
}

bool AbsTime::operator<(const AbsTime& other) const
{
    return std::make_tuple(date.ToSeconds(), ms, us, ns) <
           std::make_tuple(other.date.ToSeconds(), other.ms, other.us, other.ns);
}

std::string AbsTime::Format(int layout) const
{
    const YMDhms& d = date;
    switch (layout) {
    case 1:
        return win::FormatString("%02d/%02d/%02d %02d:%02d:%02d %03d;%03d", d.year, d.month, d.day, d.hour,
                                 d.minute, d.second, ms, phase);
    case 2:
        return win::FormatString("%02d/%02d/%02d %02d:%02d:%02d.%03d%03d", d.year, d.month, d.day, d.hour,
                                 d.minute, d.second, ms, us);
    case 3:
        return win::FormatString("%02d:%02d:%02d.%03d%03d", d.hour, d.minute, d.second, ms, us);
    case 4:
        return win::FormatString("%02d/%02d/%02d %02d:%02d:%02d.%03d%03d%03d", d.year, d.month, d.day, d.hour,
                                 d.minute, d.second, ms, us, ns);
    case 5:
        return win::FormatString("%02d:%02d:%02d.%03d%03d%03d", d.hour, d.minute, d.second, ms, us, ns);
    case 6:
    case 7: {
        // The tenth-of-a-microsecond digit is rounded; 950 ns and more carry
        // into the microseconds (and on up to the date) instead of printing
        // a two-digit "10".
        AbsTime r(*this);
        const int digit = IsValid() && AdvanceNanoseconds(r, 50) ? r.ns / 100 : ns / 100;
        const YMDhms& rd = r.date;
        if (layout == 6)
            return win::FormatString("%02d/%02d/%02d %02d:%02d:%02d.%03d%03d%01d", rd.year, rd.month, rd.day,
                                     rd.hour, rd.minute, rd.second, r.ms, r.us, digit);
        return win::FormatString("%02d:%02d:%02d.%03d%03d%01d", rd.hour, rd.minute, rd.second, r.ms, r.us, digit);
    }
    default:
        return win::FormatString("%02d/%02d/%02d %02d:%02d:%02d %03d.%1d", d.year, d.month, d.day, d.hour,
                                 d.minute, d.second, ms, phase / 84);
    }
}

std::string AbsTime::FormatCompact(bool withNs) const
{
    const YMDhms& d = date;
    const int32_t sub = microsecondMode ? us : MicrosecondsToPhase(us);
    if (withNs)
        return win::FormatString("%02d%02d%02d%02d%02d%02d %03d %03d %03d", d.year, d.month, d.day, d.hour,
                                 d.minute, d.second, ms, sub, ns);
    return win::FormatString("%02d%02d%02d%02d%02d%02d %03d %03d", d.year, d.month, d.day, d.hour, d.minute,
                             d.second, ms, sub);
}

bool AbsTime::RoundTo(int n)
{
    if (!IsValid())
        return false;
    int64_t unit = 0;
    for (int i = 0; i < std::min(n, 9); ++i)
        unit = unit == 0 ? 10 : unit * 10;
    AbsTime r(*this);
    if (unit != 0) {
        if (!AdvanceNanoseconds(r, unit / 2))
            return false;
        int64_t sub = r.ms * 1000000LL + r.us * 1000LL + r.ns;
        sub -= sub % unit;
        r.ms = static_cast<int32_t>(sub / 1000000);
        r.us = static_cast<int32_t>(sub / 1000 % 1000);
        r.ns = static_cast<int32_t>(sub % 1000);
    }
    CopyFields(*this, r);
    return true;
}

std::string AbsTime::FormatShifted(int layout, int n) const
{
    AbsTime r(*this);
    r.RoundTo(n);
    return r.Format(layout);
}

std::string AbsTimePlusFramesText(const AbsTime& base, int32_t rate, int64_t frames, int layout)
{
    return AbsTime::AbsTimePlusFrames(base, rate, frames, layout).text;
}

std::string AbsTimePlusFramesText(const YMDhms& base, int32_t rate, int64_t frames, int layout)
{
    return AbsTime::AbsTimePlusFrames(base, rate, frames, layout).text;
}
