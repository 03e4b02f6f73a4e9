#pragma once

// The remaining-time estimate of a running conversion: the average of the
// last frames' durations times the frames still to go, rounded up to whole
// seconds, and never more than the estimate shown before.

#include <cstdint>
#include <deque>
#include <string>

namespace conversion {

class RemainingTime {
public:
    explicit RemainingTime(size_t window = 16) : window_(window) {}

    // A frame took `ms`; `remaining` frames are left. Returns the seconds to show.
    int64_t Step(int64_t ms, int64_t remaining);
    // "%dmin %dsec remaining" of the seconds.
    static std::string Text(int64_t seconds);

private:
    size_t window_;
    std::deque<int64_t> recent_;
    int64_t sum_ = 0;
    int64_t shown_ = -1;
};

} // namespace conversion
