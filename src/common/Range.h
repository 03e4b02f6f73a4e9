#pragma once

// A closed interval of numbers. A minimum above the maximum is refused with
// Range<T>::illegal, except the pair (0, -1), which callers use for "no
// range yet" and which is accepted as it stands.

#include <stdexcept>

template <class T>
class Range {
public:
    class illegal : public std::invalid_argument {
    public:
        illegal() : std::invalid_argument("range minimum above its maximum") {}
    };

    Range() = default;
    Range(T minimum, T maximum) : min_(minimum), max_(maximum)
    {
        if (minimum > maximum && !(minimum == T(0) && maximum == T(-1)))
            throw illegal();
    }

    T Min() const { return min_; }
    T Max() const { return max_; }
    bool Contains(T value) const { return value >= min_ && value <= max_; }

private:
    T min_ = T(0);
    T max_ = T(0);
};
