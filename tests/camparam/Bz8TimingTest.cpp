// BZ8 sensor timing: rate checks, maximum rates and exposure ranges.

#include "camparam/Bz8RateLimits.h"
#include "camparam/Bz8Timing.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MaxRateCase {
    const char* name;
    int32_t width;
    int32_t height;
    int32_t normal;
    int32_t straddling;
    int32_t bz8Straddling;
};

class MaxRates : public testing::TestWithParam<MaxRateCase> {};

TEST_P(MaxRates, NormalStraddlingAndBz8Limit)
{
    const MaxRateCase& c = GetParam();
    EXPECT_EQ(MaxFrameRateNormal(c.width, c.height), c.normal);
    EXPECT_EQ(MaxFrameRateStraddling(c.width, c.height), c.straddling);
    EXPECT_EQ(Bz8MaxFrameRate(c.width, c.height, false), c.normal);
    EXPECT_EQ(Bz8MaxFrameRate(c.width, c.height, true), c.bz8Straddling);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MaxRates,
                         testing::Values(MaxRateCase{"Sxga", 1280, 1024, 2989, 1500, 2989},
                                         MaxRateCase{"Vga", 640, 480, 11191, 5602, 11191},
                                         MaxRateCase{"Square1024", 1024, 1024, 3632, 1821, 3632},
                                         // Twice the straddling maximum is the smaller one here.
                                         MaxRateCase{"Small128x16", 128, 16, 357142, 129870, 259740},
                                         MaxRateCase{"Smallest", 16, 4, 614035, 173697, 347394},
                                         // 70,000,000 / 125 frame clocks is exactly 560,000.
                                         MaxRateCase{"WholeLimitLessOne", 16, 8, 559999, 164705, 329410}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bz8Timing, UnalignedSizesAreRefusedEverywhere)
{
    int32_t mode = 7;
    uint32_t lo = 11;
    uint32_t hi = 12;
    EXPECT_FALSE(IsValidNormalTiming(1000, 1000, 480, mode));
    EXPECT_FALSE(IsValidNormalTiming(1000, 640, 1002, mode));
    EXPECT_FALSE(IsValidStraddlingTiming(1000, 1000, 480, mode));
    EXPECT_FALSE(CheckFrameSetting(1000, 640, 1002, false, mode));
    EXPECT_FALSE(ExposureRangeNs(lo, hi, 1000, 1000, 480, 0, false));
    EXPECT_FALSE(ExposureRangeNs(lo, hi, 1000, 640, 1002, 0, false));
    EXPECT_FALSE(ExposureRangeNs(lo, hi, 0, 640, 480, 0, false));
    EXPECT_EQ(mode, 7);
    EXPECT_EQ(lo, 11u);
    EXPECT_EQ(hi, 12u);
}

TEST(Bz8Timing, ModeFollowsTheParameterSetThatFits)
{
    struct Case {
        int32_t rate;
        int32_t width;
        int32_t height;
        bool valid;
        int32_t mode;
    };
    for (const Case c : {Case{1000, 640, 480, true, 1},     // fits the high-speed parameters
                         Case{200000, 640, 480, false, -1}, // beyond the size's maximum
                         Case{50000, 1280, 1024, false, -1},
                         Case{300000, 128, 16, true, 0}, // above the boundary: normal parameters only
                         Case{99999, 16, 4, true, 1}}) {
        int32_t mode = -1;
        EXPECT_EQ(IsValidNormalTiming(c.rate, c.width, c.height, mode), c.valid) << c.rate;
        EXPECT_EQ(mode, c.mode) << c.rate;
    }
}

TEST(Bz8Timing, StraddlingChecksHalfTheRate)
{
    int32_t mode = -1;
    // 11,000 fps is a straddling pair rate of 5,500, below the 5,602 maximum.
    EXPECT_TRUE(CheckFrameSetting(11000, 640, 480, true, mode));
    EXPECT_FALSE(CheckFrameSetting(11206, 640, 480, true, mode));
    // The odd rate loses its last bit: 11205 is checked as 5602.
    EXPECT_TRUE(CheckFrameSetting(11205, 640, 480, true, mode));
    // Widths are 16-bit: 640 + 65536 is 640.
    EXPECT_TRUE(CheckFrameSetting(11000, 640 + 65536, 480, true, mode));
}

TEST(Bz8Timing, ExposureRangeWithAndWithoutClamp)
{
    uint32_t lo = 0;
    uint32_t hi = 0;
    ASSERT_TRUE(ExposureRangeNs(lo, hi, 1000, 640, 480, 1, false));
    EXPECT_EQ(lo, 2143u);
    EXPECT_EQ(hi, 997857u);
    ASSERT_TRUE(ExposureRangeNs(lo, hi, 10, 640, 480, 0, true));
    EXPECT_EQ(hi, 9996000u);
    ASSERT_TRUE(ExposureRangeNs(lo, hi, 10, 640, 480, 0, false));
    EXPECT_GT(hi, 99000000u) << "without the clamp nearly the whole 100 ms period";

    ASSERT_TRUE(GetExposureRange(lo, hi, 1000, 640, 480, false, 0, true));
    EXPECT_EQ(lo, 500u);
    EXPECT_EQ(hi, 997857u);
}

TEST(Bz8Timing, StraddlingExposureLimits)
{
    EXPECT_EQ(StraddlingMinExposureNs(0), 1014);
    EXPECT_EQ(StraddlingMinExposureNs(1), 1514);
    EXPECT_EQ(StraddlingMaxExposureNs(1000, 640, 480, 1, 0), 1820500);
    EXPECT_EQ(StraddlingMaxExposureNs(1, 640, 480, 1, 0), 1514) << "no pair rate: the minimum";

    uint32_t lo = 0;
    uint32_t hi = 0;
    ASSERT_TRUE(GetExposureRange(lo, hi, 1000, 640, 480, true, 0, false));
    EXPECT_EQ(lo, 1514u);
    EXPECT_EQ(hi, 997857u) << "the smaller of the frame range and the straddling maximum";
}

TEST(Bz8Timing, PeriodShorterThanOverheadHasNoHugeMaximum)
{
    // 4,000,000 fps leaves 17 clocks per frame, less than the overhead and
    // two lines: the line count is negative and must not become a huge
    // unsigned time.
    uint32_t lo = 0;
    uint32_t hi = 12345;
    ASSERT_TRUE(ExposureRangeNs(lo, hi, 4000000, 16, 4, 0, false));
    EXPECT_EQ(hi, 0u);
    EXPECT_EQ(lo, 1257u);
}

TEST(Bz8Timing, ExtremeArgumentsStayDefined)
{
    int32_t mode = 0;
    EXPECT_FALSE(FitsNormalTiming(INT_MAX, INT_MAX, INT_MAX, 10, 68, 69));
    EXPECT_FALSE(IsValidNormalTiming(-5, 640, 480, mode));
    EXPECT_GE(MaxRateNormalTiming(0, 0, 0, 68, 69), 0);
    uint32_t lo = 0;
    uint32_t hi = 0;
    EXPECT_FALSE(ExposureRangeNs(lo, hi, 1000, 640, 480, 2, false)) << "only modes 0 and 1 exist";
}

TEST(Bz8RateLimits, PivRatesAndVgaRange)
{
    EXPECT_TRUE(IsValidPivRate(1000, 640, 480));
    EXPECT_FALSE(IsValidPivRate(1001, 640, 480));
    EXPECT_FALSE(IsValidPivRate(0, 640, 480));
    EXPECT_FALSE(IsValidPivRate(11206, 640, 480));

    EXPECT_TRUE(IsBz8RateInVgaRange(100, 640, 480));
    EXPECT_TRUE(IsBz8RateInVgaRange(11190, 1024, 1280));
    EXPECT_FALSE(IsBz8RateInVgaRange(11192, 640, 480));
    EXPECT_FALSE(IsBz8RateInVgaRange(101, 640, 480));
    EXPECT_FALSE(IsBz8RateInVgaRange(98, 640, 480));
    EXPECT_FALSE(IsBz8RateInVgaRange(1000, 1040, 480));
}

} // namespace
