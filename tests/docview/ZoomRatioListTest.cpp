#include "docview/Zoom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Current(const Zoom& z)
{
    int n = 0;
    int d = 0;
    z.GetCurrent(n, d);
    return std::to_string(n) + "/" + std::to_string(d);
}

// Steps the list to the given index from 1/1 with plain steps.
Zoom At(int index)
{
    Zoom z;
    if (index > z.CurrentIndex())
        z.ZoomIn(index - z.CurrentIndex(), 0);
    else if (index < z.CurrentIndex())
        z.ZoomOut(z.CurrentIndex() - index, 0);
    return z;
}

TEST(ZoomRatioList, StartsAtOneToOneBetweenSixteenthAndSixteenfold)
{
    Zoom z;
    EXPECT_EQ(z.Count(), 31);
    EXPECT_EQ(z.CurrentIndex(), 15);
    EXPECT_DOUBLE_EQ(z.GetRatio(), 1.0);
    EXPECT_EQ(Current(z), "1/1");
    EXPECT_EQ(Current(At(0)), "1/16");
    EXPECT_EQ(Current(At(14)), "1/2");
    EXPECT_EQ(Current(At(16)), "2/1");
    EXPECT_EQ(Current(At(17)), "3/1"); // whole factors, not powers of two
    EXPECT_EQ(Current(At(30)), "16/1");
    EXPECT_TRUE(At(30).IsAtMax());
    EXPECT_TRUE(At(0).IsAtMin());
    Zoom reset = At(22);
    reset.Reset();
    EXPECT_EQ(Current(reset), "1/1");
}

struct StepCase {
    const char* name;
    int startIndex;
    bool in;
    int steps;
    double fit;
    const char* expected;
};

class ZoomStep : public testing::TestWithParam<StepCase> {};

TEST_P(ZoomStep, LandsOnTheExpectedRatio)
{
    const StepCase& c = GetParam();
    Zoom z = At(c.startIndex);
    const double ratio = c.in ? z.ZoomIn(c.steps, c.fit) : z.ZoomOut(c.steps, c.fit);
    EXPECT_EQ(Current(z), c.expected);
    EXPECT_DOUBLE_EQ(ratio, z.GetRatio());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoomStep,
    testing::Values(StepCase{"InFromOneToOne", 15, true, 1, 0, "2/1"},
                    StepCase{"OutFromOneToOne", 15, false, 1, 0, "1/2"},
                    StepCase{"ThreeStepsIn", 15, true, 3, 0, "4/1"},
                    StepCase{"InAtMaximumStays", 30, true, 1, 0, "16/1"},
                    StepCase{"OutAtMinimumStays", 0, false, 1, 0, "1/16"},
                    StepCase{"ManyStepsInStopAtMaximum", 28, true, 5, 0, "16/1"},
                    StepCase{"ManyStepsOutStopAtMinimum", 2, false, 5, 0, "1/16"},
                    StepCase{"InFromFitThreeTenths", 15, true, 1, 0.3, "1/3"},
                    StepCase{"OutFromFitThreeTenths", 15, false, 1, 0.3, "1/4"},
                    StepCase{"InFromFitExactlyOne", 15, true, 1, 1.0, "2/1"},
                    StepCase{"OutFromFitExactlyOne", 15, false, 1, 1.0, "1/2"},
                    StepCase{"TwoStepsInFromFit", 15, true, 2, 0.3, "1/2"},
                    StepCase{"InFromFitAboveEveryRatioKeepsCurrent", 20, true, 1, 20, "6/1"},
                    StepCase{"OutFromFitBelowEveryRatioGoesToSmallest", 15, false, 1, 0.05, "1/16"},
                    StepCase{"OutFromFitAtSmallestRatioGoesToSmallest", 15, false, 1, 1.0 / 16, "1/16"}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

} // namespace
