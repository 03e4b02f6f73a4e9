#include "docview/PlayGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A player at 1000 fps (1 ms a frame) telling 3 steps ahead.
constexpr double kIntervalMs = 1.0;
constexpr size_t kAhead = 3;

TEST(PlayGrid, WithoutAClockEveryFrameIsPlannedAhead)
{
    PlayGrid grid;
    grid.Start(0, 0.0, kAhead);
    EXPECT_EQ(grid.StepsAhead(), std::vector<int>(kAhead, 1));
    const PlayGrid::Step next = grid.Next(5, 5);
    EXPECT_EQ(next.frames, 1);
    EXPECT_EQ(next.waitMs, 0u);
    EXPECT_EQ(grid.StepsAhead(), std::vector<int>(kAhead, 1));
}

// Starts the grid at 0 and plays 20 steps of 6 ms each, waiting as told:
// `now` and `frame` follow the player.
void PlaySteps(PlayGrid& grid, uint32_t& now, int64_t& frame)
{
    grid.Start(0, kIntervalMs, kAhead);
    for (int i = 0; i < 20; ++i) {
        now += 6;
        const PlayGrid::Step step = grid.Next(now, 6);
        frame += step.frames;
        now += step.waitMs;
    }
}

// Steps that cost 6 ms each plan about 6 frames apart, and a frame takes
// about four of them (24 ms) from being planned to being shown. A step late
// by less than twice that keeps the frames told (a read-ahead is making
// them, and they are shown late rather than thrown away), even when it is
// late by more than the plan's length; one late by more than that is
// planned again from the frame due.
TEST(PlayGrid, ALateStepKeepsThePlanUnlessItFellBehindAllOfIt)
{
    struct Case {
        uint32_t lateMs;
        bool kept;
    };
    for (const Case c : {Case{4, true}, Case{30, true}, Case{60, false}}) {
        PlayGrid grid;
        uint32_t now = 0;
        int64_t frame = 1;
        PlaySteps(grid, now, frame);
        const std::vector<int> told = grid.StepsAhead();
        ASSERT_EQ(told.size(), kAhead);
        for (const int step : told)
            EXPECT_NEAR(step, 6, 1);
        now += 6 + c.lateMs;
        const PlayGrid::Step late = grid.Next(now, 6 + c.lateMs);
        if (c.kept)
            EXPECT_EQ(late.frames, told.front()) << "late by " << c.lateMs << " ms";
        else
            EXPECT_GT(late.frames, told.front() + told[1] + told[2]) << "late by " << c.lateMs << " ms";
    }
}

// A player fallen behind all of its plan starts again where it will be when
// the frame it asks for now can be on screen: frames planned take four
// steps of 6 ms from being planned to being shown (a read-ahead decoding
// them meanwhile), so the new frame lies about 24 ms on, not at the frame
// due when a step of 6 ms ends (which the player would pass while it is
// made).
TEST(PlayGrid, APlanMadeAnewStartsWhereThePlayerWillBeWhenItsFrameIsMade)
{
    PlayGrid grid;
    uint32_t now = 0;
    int64_t frame = 1;
    PlaySteps(grid, now, frame);
    // Held up 60 ms outside the step (the step itself cost as before).
    now += 66;
    frame += grid.Next(now, 6).frames;
    // The frame due at `now` is frame `now` (1 ms a frame from 0).
    EXPECT_GE(frame, int64_t{now} + 18);
    EXPECT_LE(frame, int64_t{now} + 30);
}

// A read-ahead's decoders join as the player waits for the frames told, so
// a play's first steps (12 ms each here) read their frames one at a time.
// The first step to find its frame made during a wait shows the frames told
// made side by side: the cost counts as its share of them (12 / 4 frames),
// and the frames after the next are planned again with it. Kept to the steps
// of one decoder, the player waited for the clock while the decoders idled.
// Late in a play the cost already counts every decoder: the same step
// shrinks the steps only slowly (CheapStepsAfterWaitsShrinkTheStepsSlowly).
TEST(PlayGrid, TheFirstFrameMadeAheadEarlyInAPlaySharesTheCostAmongTheFramesTold)
{
    struct Case {
        int stepsBefore; // of 12 ms, reading frames one at a time
        int least;       // frames of each step planned after the next
        int most;
    };
    for (const Case c : {Case{.stepsBefore = 2, .least = 1, .most = 3}, Case{.stepsBefore = 20, .least = 6, .most = 12}}) {
        PlayGrid grid;
        grid.Start(0, kIntervalMs, kAhead);
        uint32_t now = 0;
        for (int i = 0; i < c.stepsBefore; ++i) {
            now += 12;
            now += grid.Next(now, 12).waitMs;
        }
        // A frame made before its step (no wait before it), then one made
        // during the wait for the clock that step was given.
        const PlayGrid::Step first = grid.Next(now, 0);
        ASSERT_GT(first.waitMs, 0u);
        now += first.waitMs;
        now += grid.Next(now, 0).waitMs;
        for (const int step : grid.StepsAhead()) {
            EXPECT_GE(step, c.least) << "after " << c.stepsBefore << " steps";
            EXPECT_LE(step, c.most) << "after " << c.stepsBefore << " steps";
        }
    }
}

// The first frame of a play is read alone (12 ms here). A document whose
// frames are made side by side makes the frames told at once, each at its
// share of that cost, from the very first step: no more frames are shared
// than the player tells (3 steps after the next). One that makes them one
// at a time, or reads none ahead, plans at the whole cost until a frame
// comes made ahead (TheFirstFrameMadeAheadEarlyInAPlay...). The cost once
// shared already counts every decoder: a frame made during a later wait
// does not share it again.
TEST(PlayGrid, ADocumentMakingFramesSideBySideSharesTheFirstStepsCostFromTheStart)
{
    struct Case {
        const char* name;
        size_t sideBySide;
        bool thenMadeAhead; // a step of 2 ms, then one whose frame was made during its wait
        int least;          // frames of each step planned after the next
        int most;
    };
    const Case cases[] = {
        {.name = "none ahead", .sideBySide = 0, .thenMadeAhead = false, .least = 11, .most = 13},
        {.name = "one at a time", .sideBySide = 1, .thenMadeAhead = false, .least = 11, .most = 13},
        {.name = "four decoders", .sideBySide = 4, .thenMadeAhead = false, .least = 2, .most = 4},
        {.name = "more decoders than frames told", .sideBySide = 8, .thenMadeAhead = false, .least = 2, .most = 4},
        {.name = "four decoders, then a frame made ahead", .sideBySide = 4, .thenMadeAhead = true, .least = 2, .most = 4},
    };
    for (const Case& c : cases) {
        PlayGrid grid;
        grid.Start(0, kIntervalMs, kAhead, c.sideBySide);
        uint32_t now = 12;
        now += grid.Next(now, 12).waitMs;
        if (c.thenMadeAhead) {
            now += 2;
            const PlayGrid::Step step = grid.Next(now, 2);
            ASSERT_GT(step.waitMs, 0u) << c.name;
            now += step.waitMs;
            grid.Next(now, 0);
        }
        const std::vector<int> told = grid.StepsAhead();
        ASSERT_EQ(told.size(), kAhead) << c.name;
        for (const int step : told) {
            EXPECT_GE(step, c.least) << c.name;
            EXPECT_LE(step, c.most) << c.name;
        }
    }
}

// A grid after 20 steady steps of 6 ms.
class PlayGridAfterSteadySteps : public testing::Test {
protected:
    void SetUp() override { PlaySteps(grid, now, frame); }
    PlayGrid grid;
    uint32_t now = 0;
    int64_t frame = 1;
};

// Steps found their frame made during the wait before them (they cost
// nothing): they shrink the steps planned only slowly. Were each taken at
// its face value, a few of them would plan frames so close that they could
// not be made in time (the read-ahead made the last ones during the waits),
// and the player would fall behind its plan.
TEST_F(PlayGridAfterSteadySteps, CheapStepsAfterWaitsShrinkTheStepsSlowly)
{
    for (int i = 0; i < 4; ++i) {
        const PlayGrid::Step step = grid.Next(now, 0);
        ASSERT_GT(step.waitMs, 0u) << "step " << i << " waits for its frame to fall due";
        now += step.waitMs;
    }
    for (const int step : grid.StepsAhead())
        EXPECT_GE(step, 3);
}

// One step held up (the machine busy elsewhere) among steady ones of 6 ms
// moves the steps planned after it little; taken at its face value it
// would double them, and the player would show half the frames it can.
TEST_F(PlayGridAfterSteadySteps, OneHeldUpStepMovesTheStepsLittle)
{
    now += 30;
    now += grid.Next(now, 30).waitMs;
    // The next step catches up with the rate; the frame planned after it
    // lies a steady step on.
    now += 6;
    grid.Next(now, 6);
    EXPECT_LE(grid.StepsAhead().back(), 8);
}

// A frame shown other than the one planned (one made sooner, nearer the
// clock) moves the plan's start there: the frames planned after it stay
// told, counted from the frame shown; those it passed are dropped, and the
// next step goes to the first still planned.
TEST_F(PlayGridAfterSteadySteps, AFrameShownOffThePlanKeepsTheFramesPlannedPastIt)
{
    const std::vector<int> told = grid.StepsAhead();
    ASSERT_EQ(told.size(), kAhead);
    ASSERT_GT(told[0], 2);
    struct Case {
        int moved;
        std::vector<int> ahead; // the steps told after the move
        const char* why;
    };
    const Case cases[] = {
        {0, told, "shown as planned"},
        {-1, {told[0] + 1, told[1], told[2]}, "a frame before the one due"},
        {1, {told[0] - 1, told[1], told[2]}, "a frame between the one due and the next planned"},
        {told[0], {told[1], told[2]}, "the next planned frame itself"},
        {told[0] + 1, {told[1] - 1, told[2]}, "past the next planned frame"},
    };
    for (const Case& c : cases) {
        PlayGrid moved = grid;
        moved.Moved(c.moved);
        EXPECT_EQ(moved.StepsAhead(), c.ahead) << c.why;
        const PlayGrid::Step next = moved.Next(now + 6, 6);
        EXPECT_EQ(next.frames, c.ahead.front()) << c.why;
    }
}

} // namespace
