#include "controls/SliderMath.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A channel from x = 10 to 210 with a 10-pixel thumb between y = 5 and 25.
TrackbarMetrics Metrics(int32_t min, int32_t max)
{
    return {.rangeMin = min, .rangeMax = max, .channelLeft = 10, .channelRight = 210, .thumbWidth = 10,
            .thumbTop = 5, .thumbBottom = 25};
}

struct PointCase {
    const char* name;
    int32_t min;
    int32_t max;
    win::POINT point;
    int32_t plain;
    int32_t attached;
};

class SliderPoint : public testing::TestWithParam<PointCase> {};

TEST_P(SliderPoint, MapsToAPosition)
{
    const PointCase& c = GetParam();
    EXPECT_EQ(SliderPosFromPoint(Metrics(c.min, c.max), c.point.x), c.plain);
    EXPECT_EQ(AttachSliderPosFromPoint(Metrics(c.min, c.max), c.point), c.attached);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliderPoint,
                         testing::Values(PointCase{"ChannelStart", 0, 190, {15, 10}, 0, 0},
                                         PointCase{"Middle", 0, 190, {110, 10}, 95, 95},
                                         PointCase{"ChannelEnd", 0, 190, {205, 10}, 190, 190},
                                         PointCase{"OffsetRange", -100, 90, {110, 10}, -5, -5},
                                         PointCase{"HalfStepsTruncate", 0, 95, {111, 10}, 48, 48},
                                         PointCase{"NoSpanGivesMinimum", 7, 7, {150, 10}, 7, 7},
                                         PointCase{"AboveTheThumb", 0, 190, {110, 4}, 95, -1},
                                         PointCase{"BelowTheThumb", 0, 190, {110, 25}, 95, -1},
                                         PointCase{"LeftOfTheChannel", 0, 190, {9, 10}, -6, -1}),
                         [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(SliderMath, AChannelNoWiderThanTheThumbGivesTheMinimum)
{
    TrackbarMetrics m = Metrics(0, 100);
    m.channelRight = m.channelLeft + m.thumbWidth;
    EXPECT_EQ(SliderPosFromPoint(m, 15), 0);
}

struct PaintCase {
    const char* name;
    int32_t min;
    int32_t max;
    int32_t selStart;
    int32_t pos;
    int32_t mark;
    ColorSliderPaint expected;
};

class ColorSliderChannel : public testing::TestWithParam<PaintCase> {};

TEST_P(ColorSliderChannel, PaintsBandSelectionAndMark)
{
    const PaintCase& c = GetParam();
    // Client 216 x 40: band from 8 to 208 (200 wide); channel 200 wide.
    EXPECT_EQ(ComputeColorSliderPaint({0, 0, 216, 40}, 200, c.min, c.max, c.selStart, c.pos, c.mark), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ColorSliderChannel,
    testing::Values(PaintCase{"SelectionToTheThumb", 0, 100, 20, 60, -1, {{8, 5, 208, 28}, false, 0, 48, 128}},
                    PaintCase{"MarkAtZero", 0, 100, 0, 0, 0, {{8, 5, 208, 28}, true, 8, 8, 8}},
                    PaintCase{"MarkAtTheEnd", 0, 100, 0, 0, 100, {{8, 5, 208, 28}, true, 208, 8, 8}},
                    PaintCase{"RangeMinimumSubtracted", 100, 200, 120, 160, 150, {{8, 5, 208, 28}, true, 108, 48, 128}},
                    PaintCase{"NoSpanNoMarkNoDivision", 0, 0, 0, 0, 0, {{8, 5, 208, 28}, false, 0, 8, 8}}),
    [](const testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

} // namespace
