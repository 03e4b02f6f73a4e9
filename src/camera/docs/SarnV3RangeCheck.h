#pragma once

// A play range written to a third-generation camera end by end, then read
// back: only a camera whose range is then the one asked for counts as set.
// The camera may move or refuse an end without saying so, hence the read.

#include "foundation/BlockFrame.h"

#include <functional>

struct SarnV3RangeEnds {
    std::function<int(const BlockFrame&)> setStart;
    std::function<int(const BlockFrame&)> setEnd;
    // False when the camera's range cannot be read.
    std::function<bool(BlockFrame& start, BlockFrame& end)> read;
};

// 1 when the camera's range reads back as start..end, else 0 (also when it
// cannot be read).
int SetRangeAndCheck(const SarnV3RangeEnds& camera, const BlockFrame& start, const BlockFrame& end);
