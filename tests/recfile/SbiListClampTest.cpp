// A download range cut to the frames of the recorded blocks.

#include "recfile/SbiList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Blocks numbered from 0 in list order: (number, first, last).
SBILIST Blocks(int32_t mode, std::vector<std::tuple<int16_t, int32_t, int32_t>> items)
{
    SBILIST list;
    list.mode = mode;
    for (auto [number, first, last] : items) {
        SbiBlock b;
        b.number = number;
        b.first = first;
        b.last = last;
        list.blocks.push_back(b);
    }
    list.count = static_cast<int16_t>(list.blocks.size());
    return list;
}

using Ranges = std::vector<std::pair<int32_t, int32_t>>;

struct ClampCase {
    const char* name;
    SBILIST list;
    BlockFrame start;
    BlockFrame end;
    bool sameRange;
    bool result;
    BlockFrame clampedStart;
    BlockFrame clampedEnd;
    Ranges perBlock;
};

TEST(SbiListClamp, RangesCutToTheBlocks)
{
    const SBILIST three = Blocks(2, {{0, 0, 99}, {1, 10, 49}, {2, 5, 20}});
    const SBILIST burst = Blocks(1, {{0, 0, 49}, {1, 50, 99}});
    const ClampCase cases[] = {
        {"inside one block: unchanged", three, {1, 15}, {1, 40}, false, true, {1, 15}, {1, 40}, {{0, -1}, {15, 40}, {0, -1}}},
        {"start before its block's first frame", three, {1, 2}, {1, 40}, false, true, {1, 10}, {1, 40},
         {{0, -1}, {10, 40}, {0, -1}}},
        {"end past its block's last frame", three, {1, 20}, {1, 70}, false, true, {1, 20}, {1, 49},
         {{0, -1}, {20, 49}, {0, -1}}},
        {"over three blocks", three, {0, 90}, {2, 10}, false, true, {0, 90}, {2, 10}, {{90, 99}, {10, 49}, {5, 10}}},
        {"over blocks, end past the last frame", three, {0, 90}, {2, 80}, false, true, {0, 90}, {2, 20},
         {{90, 99}, {10, 49}, {5, 20}}},
        {"start after end in one block: nothing", three, {1, 40}, {1, 20}, false, false, {0, 0}, {0, -1},
         {{0, -1}, {0, -1}, {0, -1}}},
        {"the request misses the block: its nearest frame", three, {1, 60}, {1, 70}, false, true, {1, 49}, {1, 49},
         {{0, -1}, {49, 49}, {0, -1}}},
        {"same range in every block", three, {0, 12}, {0, 30}, true, true, {0, 12}, {0, 30},
         {{12, 30}, {12, 30}, {12, 20}}},
        {"burst list against the span of all blocks", burst, {0, 40}, {0, 60}, false, true, {0, 40}, {0, 60},
         {{40, 60}, {0, -1}}},
        {"burst list: end past the span", burst, {0, 40}, {0, 120}, false, true, {0, 40}, {0, 99},
         {{40, 99}, {0, -1}}},
        {"no block at all", SBILIST{}, {0, 0}, {0, 10}, false, false, {0, 0}, {0, -1}, {}},
    };
    for (const ClampCase& c : cases) {
        BlockFrame s;
        BlockFrame e;
        Ranges ranges;
        EXPECT_EQ(c.list.ClampRangeToBlocks(c.start, c.end, s, e, c.sameRange, &ranges), c.result) << c.name;
        EXPECT_EQ(s, c.clampedStart) << c.name;
        EXPECT_EQ(e, c.clampedEnd) << c.name;
        EXPECT_EQ(ranges, c.perBlock) << c.name;
    }
}

TEST(SbiListClamp, OutputsMayBeTheInputs)
{
    const SBILIST list = Blocks(2, {{0, 0, 9}, {1, 20, 29}});
    BlockFrame start{0, -5};
    BlockFrame end{1, 100};
    EXPECT_TRUE(list.ClampRangeToBlocks(start, end, start, end, false));
    EXPECT_EQ(start, (BlockFrame{0, 0}));
    EXPECT_EQ(end, (BlockFrame{1, 29}));
}

TEST(SbiListClamp, AnInvalidFirstBlockStartsTheRangesAtTheFirstValidOne)
{
    const SBILIST list = Blocks(2, {{0, 9, 0}, {1, 20, 29}, {2, 40, 49}});
    BlockFrame s;
    BlockFrame e;
    Ranges ranges;
    EXPECT_TRUE(list.ClampRangeToBlocks({0, 0}, {2, 100}, s, e, false, &ranges));
    EXPECT_EQ(ranges, (Ranges{{20, 29}, {40, 49}}));
    // The end lay past its block: the clamped end is the last frame taken,
    // numbered by its block, not by its place among the ranges.
    EXPECT_EQ(e, (BlockFrame{2, 49}));
}

} // namespace
