#pragma once

// Stamps for the date and time tests, built field by field: copying a YMDhms
// validates it, and the tests need stamps that are invalid on purpose.

#include "common/AbsTime.h"
#include "common/TimeUnits.h"

inline AbsTime StampWithPhase(const YMDhms& d, int ms, int us, int ns, int phase, bool microsecondMode = false)
{
    AbsTime t;
    t.date.year = d.year;
    t.date.month = d.month;
    t.date.day = d.day;
    t.date.hour = d.hour;
    t.date.minute = d.minute;
    t.date.second = d.second;
    t.ms = ms;
    t.us = us;
    t.ns = ns;
    t.phase = phase;
    t.microsecondMode = microsecondMode;
    return t;
}

// The phase is the one the microseconds convert to.
inline AbsTime Stamp(const YMDhms& d, int ms, int us, int ns, bool microsecondMode = true)
{
    return StampWithPhase(d, ms, us, ns, MicrosecondsToPhase(us), microsecondMode);
}
