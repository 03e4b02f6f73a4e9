#include "docview/CmdArg.h"
#include "docview/FrameMarkSet.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

namespace {

SBILIST SingleBlock(int32_t first, int32_t last)
{
    SBILIST list;
    list.SetSingleBlock(first, last, "", 0);
    return list;
}

TEST(FrameMarkSet, ParseListKeepsOrderAndDropsRepeats)
{
    FrameMarkSet set;
    set.ParseList(" 5 3  5 -2 ");
    const std::vector<BlockFrame> expected = {{0, -2}, {0, 3}, {0, 5}};
    EXPECT_EQ(std::vector<BlockFrame>(set.begin(), set.end()), expected);
    set.ParseList("   ");
    EXPECT_TRUE(set.IsEmpty());
    set.ParseList("x 4");
    EXPECT_TRUE(set.Contains({0, 0}));
    EXPECT_TRUE(set.Contains({0, 4}));
    EXPECT_FALSE(set.Contains({1, 4}));

    cmdarg args("  a  b ");
    EXPECT_EQ(args.count, 2);
    EXPECT_EQ(args.args, (std::vector<std::string>{"a", "b"}));
}

TEST(FrameMarkSet, PositionsOrderByBlockFirst)
{
    FrameMarkSet set;
    set.SetFromList({{1, 0}, {0, 500}, {1, -3}, {0, 500}});
    const std::vector<BlockFrame> expected = {{0, 500}, {1, -3}, {1, 0}};
    EXPECT_EQ(std::vector<BlockFrame>(set.begin(), set.end()), expected);
}

TEST(FrameMarkSet, FindNextAlongThePlaybackDirection)
{
    const SBILIST list = SingleBlock(0, 99);
    struct Case {
        const char* name;
        BlockFrame mark;
        BlockFrame from;
        BlockFrame to;
        int direction;
        bool found;
    };
    const Case cases[] = {
        {"forward reaches mark", {0, 20}, {0, 10}, {0, 20}, 1, true},
        {"forward start excluded", {0, 10}, {0, 10}, {0, 20}, 1, false},
        {"backward reaches mark", {0, 10}, {0, 20}, {0, 10}, -1, true},
        {"backward start excluded", {0, 20}, {0, 20}, {0, 10}, -1, false},
        {"loop wraps forward", {0, 2}, {0, 90}, {0, 5}, 1, true},
        {"loop wrap ignores marks outside selection", {0, 120}, {0, 90}, {0, 5}, 1, false},
        {"loop wraps backward", {0, 95}, {0, 5}, {0, 90}, -1, true},
        {"no direction", {0, 15}, {0, 10}, {0, 20}, 0, true},
    };
    for (const Case& c : cases) {
        FrameMarkSet set;
        set.Insert(c.mark);
        set.SetLastPosition(c.from);
        EXPECT_EQ(set.FindNext(c.to, list, c.direction), c.found) << c.name;
        EXPECT_EQ(set.GetLastPosition(), c.to) << c.name;
    }
}

TEST(FrameMarkSet, EmptySetStillStoresThePosition)
{
    FrameMarkSet set;
    EXPECT_FALSE(set.FindNext({0, 7}, SBILIST(), 1));
    EXPECT_EQ(set.GetLastPosition(), BlockFrame(0, 7));
}

TEST(FrameMarkSet, MultiTriggerMarksCountOnlyInsideTheirBlockRange)
{
    SBILIST list(0, "2/0 200101120000 000 000 0.9/1 200101120001 000 000 0.9", 1);
    list.GetBlock(1).rangeStart = 5;
    FrameMarkSet set;
    set.SetFromList({{1, 2}});
    set.SetLastPosition({0, 5});
    EXPECT_FALSE(set.FindNext({1, 8}, list, 1));
    set.SetFromList({{1, 6}});
    set.SetLastPosition({0, 5});
    EXPECT_TRUE(set.FindNext({1, 8}, list, 1));
    // Selection bounds name the blocks of a multi-trigger list.
    EXPECT_EQ(SelectionStartPosition(list), BlockFrame(0, 0));
    EXPECT_EQ(SelectionEndPosition(list), BlockFrame(1, 9));
    EXPECT_EQ(SelectionStartPosition(SBILIST()), BlockFrame(0, 0));
}

} // namespace
