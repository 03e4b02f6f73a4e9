#include "camera/bar/ValueRanges.h"

#include <algorithm>
#include <cmath>

namespace {

// Widens range to take in other; an invalid range takes other whole. False
// when neither is valid.
template <class Range>
bool UnionInto(Range& range, const Range& other)
{
    if (!range.IsValid()) {
        if (!other.IsValid())
            return false;
        range = other;
        return true;
    }
    if (other.IsValid()) {
        range.low = std::min(range.low, other.low);
        range.high = std::max(range.high, other.high);
    }
    return true;
}

} // namespace

bool IntRange::Union(const IntRange& other) { return UnionInto(*this, other); }

bool DoubleRange::IsValid() const
{
    if (std::isnan(low) || std::isnan(high))
        return false;
    return (low == 0.0 && high == -1.0) || high >= low;
}

bool DoubleRange::Union(const DoubleRange& other) { return UnionInto(*this, other); }
