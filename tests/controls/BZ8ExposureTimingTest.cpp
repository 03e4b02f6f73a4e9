// Exposure limits of the BZ8 extended timing mode, against worked values.

#include "controls/BZ8ExposureTiming.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct GapCase {
    const char* name;
    int32_t given;
    uint16_t width;
    int mode;
    int32_t clocks;
};

class GapClocks : public testing::TestWithParam<GapCase> {};

TEST_P(GapClocks, GivenGapStandsAndZeroAsksForTheDefault)
{
    const GapCase& c = GetParam();
    EXPECT_EQ(BZ8ExGapClocks(c.given, c.width, c.mode), c.clocks);
}

INSTANTIATE_TEST_SUITE_P(Table, GapClocks,
                         testing::Values(GapCase{"given 14 wide", 14, 1280, 0, 14},
                                         GapCase{"given 14 narrow", 14, 16, 1, 14},
                                         GapCase{"negative given kept", -5, 1280, 0, -5},
                                         GapCase{"default 1280 mode 0", 0, 1280, 0, 182},
                                         GapCase{"default 1280 mode 1", 0, 1280, 1, 182},
                                         GapCase{"default width 0", 0, 0, 0, 22},
                                         GapCase{"default width rounds down", 0, 1295, 0, 182}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(BZ8ExMinExposure, RoundsTheExtendedBasePlusThreeClocks)
{
    EXPECT_EQ(BZ8ExMinExposureNs(0), 1014u);
    EXPECT_EQ(BZ8ExMinExposureNs(1), 1514u);
}

struct MaxCase {
    const char* name;
    int32_t rate;
    uint16_t width;
    uint16_t height;
    int mode;
    int32_t gap;
    uint32_t ns;
};

class MaxExposure : public testing::TestWithParam<MaxCase> {};

TEST_P(MaxExposure, MatchesTheCameraToTheLastClock)
{
    const MaxCase& c = GetParam();
    EXPECT_EQ(BZ8ExMaxExposureNs(c.rate, c.width, c.height, c.mode, c.gap), c.ns);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MaxExposure,
    testing::Values(MaxCase{"quotient just above a clock", 2000, 1280, 1024, 0, 14, 335029},
                    MaxCase{"same for mode 1", 2000, 1280, 1024, 1, 14, 335029},
                    MaxCase{"exact quotient drops a clock", 1000, 640, 480, 1, 14, 1823014},
                    MaxCase{"default gap", 2000, 1280, 1024, 0, 0, 330229},
                    MaxCase{"period shorter than readout", 200000, 1280, 1024, 0, 14, 1014},
                    MaxCase{"rate 1 mode 0", 1, 1280, 1024, 0, 14, 1014},
                    MaxCase{"rate 1 mode 1", 1, 64, 4, 1, 14, 1514},
                    MaxCase{"rate 0", 0, 640, 480, 1, 0, 1514}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace
