// The exposure scales' geometry: the threshold's key in the settings file,
// the marker hit test and the drag on the over-exposure scale (also on a
// scale narrower than its 255 values), and the legend's cells and tips.

#include "app/ExposureColorParam.h"
#include "app/ExposureScales.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using testing_support::CaseName;
using testing_support::TempDir;

struct ThresholdKeyCase {
    const char* name;
    const char* file;
    uint32_t threshold;
};

class ThresholdKeyTest : public testing::TestWithParam<ThresholdKeyCase> {};

TEST_P(ThresholdKeyTest, ValuesOutsideTheScaleAreIgnored)
{
    TempDir dir;
    const auto ini = dir.write("VARIR.ini", GetParam().file);
    EXPECT_EQ(ReadOverExposureThreshold(ini.string(), kDefaultOverExposureThreshold), GetParam().threshold);
}

INSTANTIATE_TEST_SUITE_P(Keys, ThresholdKeyTest,
                         testing::Values(ThresholdKeyCase{"missing key keeps 240", "[OPTION]\n", 240},
                                         ThresholdKeyCase{"100 is taken", "[OPTION]\nEXPOSURE_COLOR=100\n", 100},
                                         ThresholdKeyCase{"0 is taken", "[OPTION]\nEXPOSURE_COLOR=0\n", 0},
                                         ThresholdKeyCase{"300 is ignored", "[OPTION]\nEXPOSURE_COLOR=300\n", 240},
                                         ThresholdKeyCase{"minus 5 is ignored", "[OPTION]\nEXPOSURE_COLOR=-5\n", 240}),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(ThresholdKeyWriteTest, TheWrittenThresholdReadsBack)
{
    TempDir dir;
    const auto ini = dir.write("VARIR.ini", "[OPTION]\nBASIC_MODE=1\n");
    ASSERT_TRUE(WriteOverExposureThreshold(ini.string(), 100));
    EXPECT_EQ(ReadOverExposureThreshold(ini.string(), 240), 100u);
    EXPECT_NE(TempDir::read(ini).find("BASIC_MODE=1"), std::string::npos);
}

struct HitCase {
    const char* name;
    uint32_t threshold;
    int x;
    int hit;
};

class MarkerHitTest : public testing::TestWithParam<HitCase> {};

TEST_P(MarkerHitTest, TellsMarkerLeftAndRight)
{
    // 510 pixels: two pixels per value.
    const OverExposureScale scale{.width = 510, .maximum = 255, .threshold = GetParam().threshold};
    EXPECT_EQ(scale.HitTest(GetParam().x), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Points, MarkerHitTest,
                         testing::Values(HitCase{"on the marker", 100, 200, 1},
                                         HitCase{"marker's left edge", 100, 197, 1},
                                         HitCase{"left of the marker", 100, 196, 2},
                                         HitCase{"exactly on the right edge", 100, 203, 0},
                                         HitCase{"right of the marker", 100, 204, 3},
                                         HitCase{"threshold 0 marker starts at the edge", 0, 0, 1},
                                         HitCase{"threshold 0 right of marker", 0, 4, 3}),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(OverExposureDragTest, DragIsLimitedToTheScale)
{
    const OverExposureScale scale{.width = 510, .maximum = 255, .threshold = 100};
    EXPECT_EQ(scale.ValueAt(-40), 0u);
    EXPECT_EQ(scale.ValueAt(201), 100u);
    EXPECT_EQ(scale.ValueAt(509), 254u);
    EXPECT_EQ(scale.ValueAt(2000), 255u);
}

TEST(OverExposureDragTest, ANarrowScaleStillMapsEveryPosition)
{
    // Narrower than its values: no whole pixel per value.
    const OverExposureScale narrow{.width = 100, .maximum = 255, .threshold = 240};
    EXPECT_EQ(narrow.Step(), 0);
    EXPECT_EQ(narrow.ValueAt(50), 127u);
    EXPECT_EQ(narrow.ValueAt(100), 255u);
    EXPECT_EQ(narrow.XOf(255), 100);
    EXPECT_EQ(narrow.HitTest(narrow.XOf(240)), 1);
    const OverExposureScale empty{.width = 0, .maximum = 255, .threshold = 240};
    EXPECT_EQ(empty.ValueAt(10), 0u);
}

TEST(OverExposureDragTest, TheNumberSitsLeftOfTheMarkerAbove14)
{
    OverExposureScale scale{.width = 510, .maximum = 255, .threshold = 10};
    EXPECT_EQ(scale.NumberLeft(), 20 + 20);
    scale.threshold = 15;
    EXPECT_EQ(scale.NumberLeft(), 30 - 30);
}

TEST(LegendTest, DefaultBandsSpreadOverTheWidthWithTheirRanges)
{
    CExposureColorParam param;
    param.ReadIniFile("/nonexistent/VARIR.ini");
    const std::vector<LegendCell> cells = LayoutLegend(param, 510);
    ASSERT_EQ(cells.size(), 16u);
    EXPECT_EQ(cells[0].right, 30);
    EXPECT_EQ(cells.back().right, 510);
    EXPECT_EQ(cells[1].colour, 0x393C39u);
    std::string text;
    // Over the third band.
    ASSERT_TRUE(LegendTipText(cells, cells[1].right + 5, text));
    EXPECT_EQ(text, "32 To 47");
    EXPECT_FALSE(LegendTipText(cells, 511, text));
}

TEST(LegendTest, ALegendNarrowerThanThePartitionStillShowsEveryBand)
{
    CExposureColorParam param;
    param.ReadIniFile("/nonexistent/VARIR.ini");
    const std::vector<LegendCell> cells = LayoutLegend(param, 128);
    ASSERT_EQ(cells.size(), 16u);
    for (size_t i = 1; i < cells.size(); ++i)
        EXPECT_GT(cells[i].right, cells[i - 1].right) << i;
    EXPECT_EQ(cells.back().right, 128);
}

} // namespace
