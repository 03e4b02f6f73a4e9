// Where the step and trigger commands take a document: step targets through
// single, multi-trigger and burst lists, with the clamp of single recordings,
// and the cycle through the trigger and event marks.

#include "docview/FrameNavigation.h"

#include "docview/BlockLists.h"

#include <gtest/gtest.h>

namespace {

// 10 ms a frame, whatever the block.
double TimeOf(const BlockFrame& p) { return p.frame * 10.0; }

SBILIST BurstList()
{
    SBILIST list = MultiList({{0, 9}, {20, 29}});
    list.mode = 1;
    return list;
}

struct StepCase {
    const char* name;
    SBILIST list;
    StepInputs in;
    int direction;
    TimedPosition expected;
};

class StepTargetTest : public testing::TestWithParam<StepCase> {};

TEST_P(StepTargetTest, LandsWhereTheListSays)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(StepTarget(c.in, c.list, c.direction, TimeOf), c.expected);
}

const BlockFrame kFirst{0, 0};
const BlockFrame kLast{0, 99};

INSTANTIATE_TEST_SUITE_P(
    Steps, StepTargetTest,
    testing::Values(
        StepCase{"ForwardOneFrame", SingleList(0, 99), {.cur = {0, 50}, .first = kFirst, .last = kLast}, 1,
                 {{0, 51}, 510.0}},
        StepCase{"BackAtTheFirstStays", SingleList(0, 99), {.cur = kFirst, .first = kFirst, .last = kLast}, -1,
                 {kFirst, 0.0}},
        StepCase{"ForwardAtTheLastStays", SingleList(0, 99), {.cur = kLast, .first = kFirst, .last = kLast}, 1,
                 {kLast, 990.0}},
        StepCase{"BigStepPastTheEndIsClampedToTheLast", SingleList(0, 99),
                 {.cur = {0, 97}, .first = kFirst, .last = kLast, .stepSize = 5}, 1, {kLast, 990.0}},
        StepCase{"ExternalSyncIsNotClamped", SingleList(0, 99),
                 {.cur = {0, 97}, .first = kFirst, .last = kLast, .stepSize = 5, .estSyncOn = true}, 1,
                 {{0, 102}, 1020.0}},
        StepCase{"ForwardCrossesIntoTheNextTriggerBlock", MultiList({{0, 9}, {0, 9}}),
                 {.cur = {0, 9}, .first = {0, 0}, .last = {1, 9}}, 1, {{1, 0}, 0.0}},
        StepCase{"BackCrossesIntoThePreviousTriggerBlock", MultiList({{0, 9}, {0, 9}}),
                 {.cur = {1, 0}, .first = {0, 0}, .last = {1, 9}}, -1, {{0, 9}, 90.0}},
        StepCase{"BurstMovesTheFrameNumberIntoTheGap", BurstList(),
                 {.cur = {0, 9}, .first = {0, 0}, .last = {0, 29}}, 1, {{0, 10}, 100.0}},
        StepCase{"BurstBackAtTheFirstStillMoves", BurstList(), {.cur = {0, 0}, .first = {0, 0}, .last = {0, 29}},
                 -1, {{0, -1}, -10.0}},
        StepCase{"WaveStepIsTaken", SingleList(0, 99),
                 {.cur = {0, 50}, .first = kFirst, .last = kLast, .waveStep = TimedPosition{{0, 42}, 421.0}}, 1,
                 {{0, 42}, 421.0}},
        StepCase{"WaveStepBeyondTheRecordingIsClamped", SingleList(0, 99),
                 {.cur = {0, 50}, .first = kFirst, .last = kLast, .waveStep = TimedPosition{{0, 150}, 1500.0}}, 1,
                 {kLast, 990.0}}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// Runs the trigger command `times` times from state 0 and collects where it went.
std::vector<BlockFrame> Cycle(MarkSearch in, const SBILIST& list, int times)
{
    std::vector<BlockFrame> shown;
    for (int i = 0; i < times; ++i) {
        const MarkFound found = NextMarkFrame(in, list);
        shown.push_back(found.position);
        in.state = found.state;
    }
    return shown;
}

TEST(NextMarkFrame, CyclesThroughTheMarksWithinTheRecordingAndWraps)
{
    MarkSearch in{.first = kFirst, .last = kLast, .marks = {{0, 10}, {0, 50}, {0, 200}}};
    const std::vector<BlockFrame> expected{{0, 0}, {0, 10}, {0, 50}, {0, 0}, {0, 10}};
    EXPECT_EQ(Cycle(in, SingleList(0, 99), 5), expected);
}

TEST(NextMarkFrame, TheTriggerIsClampedIntoTheRecording)
{
    MarkSearch in{.first = {0, 20}, .last = {0, 120}, .marks = {{0, 30}}};
    const std::vector<BlockFrame> expected{{0, 20}, {0, 30}, {0, 20}};
    EXPECT_EQ(Cycle(in, SingleList(20, 120), 3), expected);
}

TEST(NextMarkFrame, MarksOutsideTheirOwnBlockAreSkipped)
{
    SBILIST list = MultiList({{0, 9}, {100, 109}});
    list.firstBlock = 0;
    MarkSearch in{.first = {0, 0}, .last = {1, 109}, .marks = {{1, 50}, {1, 105}}, .firstBlockTrigger = 5};
    const std::vector<BlockFrame> expected{{0, 5}, {1, 105}, {0, 5}};
    EXPECT_EQ(Cycle(in, list, 3), expected);
}

TEST(NextMarkFrame, BurstMarksBetweenBlocksCount)
{
    MarkSearch in{.first = {0, 0}, .last = {0, 29}, .marks = {{0, 15}}};
    const std::vector<BlockFrame> expected{{0, 0}, {0, 15}, {0, 0}};
    EXPECT_EQ(Cycle(in, BurstList(), 3), expected);
}

TEST(NextMarkFrame, TheStateWrapsToZeroAfterTheLastMark)
{
    MarkSearch in{.first = kFirst, .last = kLast, .marks = {{0, 10}}, .state = 1};
    EXPECT_EQ(NextMarkFrame(in, SingleList(0, 99)), (MarkFound{{0, 10}, 0}));
}

TEST(NextMarkFrame, AnInvalidListFindsOnlyTheTrigger)
{
    MarkSearch in{.first = kFirst, .last = kLast, .marks = {{0, 10}}, .state = 1};
    EXPECT_EQ(NextMarkFrame(in, SBILIST()), (MarkFound{{0, 0}, 0}));
}

} // namespace
