#pragma once

// Floating-point values become integers by truncation toward zero. Values
// beyond the target type saturate and NaN reads as 0, so that a hand-edited
// file, a camera reply or an odd argument can never make the conversion
// undefined.

#include <cmath>
#include <cstdint>
#include <limits>

template <class Int>
Int TruncTo(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
    if (value <= lo)
        return std::numeric_limits<Int>::min();
    if (value >= hi)
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(value);
}
