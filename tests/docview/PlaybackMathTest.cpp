// Frame interval, step size under load, direction and the wait for the view.

#include "docview/PlaybackMath.h"

#include <gtest/gtest.h>

namespace {

struct IntervalCase {
    const char* name;
    int16_t numerator;
    int16_t denominator;
    int expected;
};

class PlayerInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(PlayerInterval, IsTheTruncatedMillisecondsPerFrame)
{
    EXPECT_EQ(PlayerIntervalMs(GetParam().numerator, GetParam().denominator), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerInterval,
                         ::testing::Values(IntervalCase{"Thirty", 30, 1, 33}, IntervalCase{"Reverse60", -60, 1, 16},
                                           IntervalCase{"Slow", 1, 10, 10000},
                                           IntervalCase{"TenThousandNeverWaits", 10000, 1, 0},
                                           IntervalCase{"ZeroNumerator", 0, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LoadCase {
    const char* name;
    float interval;
    uint32_t load;
    int step;
    int rest;
};

class StepForLoadTime : public ::testing::TestWithParam<LoadCase> {};

TEST_P(StepForLoadTime, SkipsFramesAndWaitsTheRest)
{
    const StepForLoad got = StepToRate(GetParam().interval, GetParam().load);
    EXPECT_EQ(got.step, GetParam().step);
    EXPECT_EQ(got.remainingMs, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepForLoadTime,
    ::testing::Values(LoadCase{"Instant", 10.0f, 0, 1, 10}, LoadCase{"TwoAndAHalfIntervals", 10.0f, 25, 3, 5},
                      LoadCase{"ExactlyOneInterval", 10.0f, 10, 2, 10},
                      LoadCase{"ThreeIntervalsAtThirtyFps", 1000.0f / 30, 100, 4, 33},
                      LoadCase{"TinyIntervalNeverWaits", 0.11f, 500, 1, 0}, LoadCase{"NoInterval", 0.0f, 5, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlaybackMath, DirectionFollowsTheNumeratorSign)
{
    EXPECT_EQ(PlayDirection(30), 1);
    EXPECT_EQ(PlayDirection(-30), -1);
    EXPECT_EQ(PlayDirection(0), -1);
}

TEST(PlaybackMath, TheWaitForTheViewIsAFewIntervalsWithinBounds)
{
    EXPECT_EQ(PresentWaitLimitMs(0), 100u);
    EXPECT_EQ(PresentWaitLimitMs(33), 132u);
    EXPECT_EQ(PresentWaitLimitMs(10000), 2000u);
    EXPECT_EQ(PresentWaitLimitMs(-5), 100u);
}

} // namespace
