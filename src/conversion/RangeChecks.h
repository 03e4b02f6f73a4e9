#pragma once

// How one conversion range fits the blocks of each job's recording: the
// report of a check, block by block, that the range warning shows.

#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

// A pair of times in seconds; valid when begin <= end, or exactly (0, -1).
struct TimePair {
    double begin = 0;
    double end = -1;
};

// One end of a range against one block: 0 it lies inside and stays, 1 it
// was moved to the block's edge, 2 the range does not reach the block.
struct PosChkSts {
    double value = 0;
    int32_t state = 0;

    virtual ~PosChkSts() = default;
    void init(double v, int32_t s)
    {
        value = v;
        state = s;
    }
};

struct RangeChkSts {
    int16_t blockNo = 0;
    double blockBegin = 0;
    double blockEnd = 0;
    PosChkSts beginCheck;
    PosChkSts endCheck;

    RangeChkSts() = default;
    explicit RangeChkSts(int16_t block) : blockNo(block) {}
    virtual ~RangeChkSts() = default;
};

struct SceneRangeSts {
    std::vector<RangeChkSts> entries;
    std::string name;

    virtual ~SceneRangeSts() = default;
};

bool IsValidTimePair(const TimePair& pair);
// a becomes the overlap of a and b when both are valid and they overlap.
bool IntersectTimeRange(TimePair& a, const TimePair& b);
// Fills rcs for the request against the block; true when the request
// covers the block without moving either end.
bool CheckBlockRange(const TimePair& request, const TimePair& block, RangeChkSts& rcs);

} // namespace conversion
