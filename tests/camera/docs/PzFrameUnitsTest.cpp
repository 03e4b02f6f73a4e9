// The frame-size steps of the PZ bit depths, by readout and binning.

#include "camera/docs/PzFrameUnits.h"

#include <gtest/gtest.h>

namespace {

struct UnitCase {
    int32_t depth;
    bool binned;
    bool wide;
    int32_t width;
    int32_t height;
};

class PzDepthUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(PzDepthUnits, StepsOfTheDepthAtLeastTheBinningsUnit)
{
    const UnitCase& c = GetParam();
    // An unknown depth keeps what it is given: start above every unit.
    int32_t width = 256;
    int32_t height = 256;
    PzBitDepthUnits(width, height, c.depth, c.binned, c.wide);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, PzDepthUnits,
                         ::testing::Values(UnitCase{8, false, false, 64, 8}, UnitCase{8, false, true, 64, 64},
                                           UnitCase{8, true, false, 128, 16}, UnitCase{10, false, false, 64, 16},
                                           UnitCase{10, false, true, 128, 128}, UnitCase{12, false, true, 128, 64},
                                           UnitCase{12, true, false, 128, 16}, UnitCase{16, false, false, 256, 256},
                                           UnitCase{16, true, true, 256, 256}));

TEST(PzFrameUnits, UnknownDepthIsRaisedToThePlainUnit)
{
    int32_t width = 0;
    int32_t height = 0;
    PzBitDepthUnits(width, height, 16, true, false);
    EXPECT_EQ(width, 128);
    EXPECT_EQ(height, 16);
}

TEST(PzFrameUnits, FrameAreaUnitByReadout)
{
    struct Case {
        int32_t depth;
        int32_t narrow;
        int32_t wide;
    };
    for (const Case& c : {Case{8, 512, 4096}, {10, 1024, 16384}, {12, 512, 8192}, {16, 0, 0}, {0, 0, 0}}) {
        EXPECT_EQ(PzFrameAreaUnit(c.depth, false), c.narrow) << c.depth;
        EXPECT_EQ(PzFrameAreaUnit(c.depth, true), c.wide) << c.depth;
    }
}

TEST(PzFrameUnits, DepthStepsRaiseTheModelsUnitsButNeverLowerThem)
{
    struct Case {
        int32_t width;
        int32_t height; // the model's units before the depth
        int32_t depth;
        bool wide;
        int32_t raisedWidth;
        int32_t raisedHeight;
    };
    for (const Case& c : {Case{64, 96, 8, false, 64, 96}, {64, 24, 10, true, 128, 128}, {128, 80, 12, true, 128, 80},
                          {64, 8, 8, true, 64, 64}, {64, 24, 16, false, 64, 24}}) {
        int32_t width = c.width;
        int32_t height = c.height;
        PzRaiseToDepthUnits(width, height, c.depth, false, c.wide);
        EXPECT_EQ(width, c.raisedWidth) << c.width << "x" << c.height << " depth " << c.depth;
        EXPECT_EQ(height, c.raisedHeight) << c.width << "x" << c.height << " depth " << c.depth;
    }
}

} // namespace
