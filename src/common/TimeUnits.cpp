#include "common/TimeUnits.h"

#include <algorithm>
#include <limits>

namespace {

int32_t Saturate(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

int32_t PhaseToMicroseconds(int64_t phase)
{
    return Saturate((phase * 100 + 42) / 84);
}

int32_t MicrosecondsToPhase(int64_t us)
{
    return Saturate((us * 84 + 50) / 100);
}

int64_t FramesToNanoseconds(int32_t rate, int64_t frames)
{
    if (rate <= 0)
        return 0;
    // 128-bit intermediate: frame counts times 10^9 leave the 64-bit range
    // long before the result does.
    const __int128 wide = (static_cast<__int128>(frames) * 1000000000 + rate / 2) / rate;
    if (wide > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (wide < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(wide);
}

int32_t PhasePerFrame(int32_t rate)
{
    return rate <= 0 ? 0 : kPhasePerMillisecond * 1000 / rate;
}

NanosecondParts SplitNanoseconds(int64_t ns)
{
    NanosecondParts p;
    p.seconds = ns / 1000000000;
    p.ms = static_cast<int32_t>(ns / 1000000 - p.seconds * 1000);
    p.us = static_cast<int32_t>(ns / 1000 - (ns / 1000000) * 1000);
    p.ns = static_cast<int32_t>(ns % 1000);
    return p;
}
