// Whether a frame carries a mark under the camera's status word, over a
// mark set and block list of the test's own.

#include "camera/docs/SarnV5FrameMarks.h"
#include "docview/FrameMarkSet.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SBILIST TwoBlocks(int32_t mode)
{
    SBILIST list;
    list.mode = mode;
    list.count = 2;
    for (int16_t number : {0, 1}) {
        SbiBlock block;
        block.number = number;
        block.first = 0;
        block.last = 9;
        block.rangeEnd = 9;
        list.blocks.push_back(block);
    }
    list.firstBlock = 0;
    list.lastBlock = 1;
    return list;
}

TEST(SarnV5FrameMarks, ByStatusWordAndRecordingKind)
{
    struct Case {
        const char* status;
        int32_t mode; // 1 burst, 2 several trigger blocks
        BlockFrame position;
        bool marked;
    } const cases[] = {
        {"READY", 2, {1, 5}, true},   {"READY", 2, {0, 5}, false}, {"READY", 1, {1, 5}, false},
        {"READY", 1, {0, 5}, false},  {"READY", 2, {1, 6}, false}, {"PLAY", 2, {1, 7}, true},
        {"LOOP", 2, {1, 7}, true},    {"PLAY", 2, {1, 4}, false},  {"PLAY", 1, {1, 7}, false},
        {"VIEW", 2, {1, 5}, false},   {"", 2, {1, 5}, false},      {"ready", 2, {1, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " mode " + std::to_string(c.mode) + " " +
                     std::to_string(c.position.block) + "," + std::to_string(c.position.frame));
        const SBILIST list = TwoBlocks(c.mode);
        FrameMarkSet marks;
        marks.Insert({1, 5});
        marks.SetLastPosition({1, 2});
        EXPECT_EQ(sarnv5marks::MarkedUnder(marks, list, 1, c.status, c.position), c.marked);
    }
}

TEST(SarnV5FrameMarks, BurstPositionsAreAskedInBlockZero)
{
    const SBILIST list = TwoBlocks(1);
    FrameMarkSet marks;
    marks.Insert({0, 5});
    EXPECT_TRUE(sarnv5marks::MarkedUnder(marks, list, 1, "READY", {3, 5}));
    marks.SetLastPosition({0, 2});
    EXPECT_TRUE(sarnv5marks::MarkedUnder(marks, list, 1, "PLAY", {3, 7}));
    EXPECT_EQ(marks.GetLastPosition(), (BlockFrame{0, 7})) << "the position asked is remembered in block 0";
}

TEST(SarnV5FrameMarks, OnlyPlayingRemembersThePositionAsked)
{
    const SBILIST list = TwoBlocks(2);
    for (const char* status : {"READY", "VIEW"}) {
        SCOPED_TRACE(status);
        FrameMarkSet marks;
        marks.Insert({1, 5});
        marks.SetLastPosition({1, 2});
        sarnv5marks::MarkedUnder(marks, list, 1, status, {1, 8});
        EXPECT_EQ(marks.GetLastPosition(), (BlockFrame{1, 2}));
    }
}

} // namespace
