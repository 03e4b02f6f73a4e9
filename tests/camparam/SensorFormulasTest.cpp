// Closed-form sensor timing of the 50 MHz cameras and the two-path read-out.

#include "camparam/MaxRateTwoChannel.h"
#include "camparam/SensorFormulas.h"

#include <gtest/gtest.h>

namespace {

TEST(SensorFormulas, MaximumRatesOfSizes)
{
    EXPECT_EQ(Bz3MaxFrameRate(1280, 1024), 1678); // 1678.996 truncated
    EXPECT_EQ(Bz2MaxFrameRate(1280, 1024), 4308);
    EXPECT_EQ(Bz2MaxFrameRate(640, 480), 15923);
    EXPECT_EQ(Bz2MaxFrameRate(256, 64), 121654);
    EXPECT_EQ(PzLineLimitedRate(1024), 96153);
    EXPECT_EQ(PzAreaLimitedRate(1280, 1024), 2077);
    EXPECT_EQ(PzMaxFrameRate(1280, 1024), 2077);
    EXPECT_EQ(PzMaxFrameRate(640, 480), 7485);
    EXPECT_EQ(PzMaxFrameRateMode2(1280, 1024), 288);
    EXPECT_EQ(PzMaxFrameRateMode4(1280, 1024), 1114);
    EXPECT_EQ(Bz3MaxFrameRate(1280 + 65536, 1024), 1678) << "sizes are 16-bit";
}

TEST(SensorFormulas, LargestSizesOfRates)
{
    EXPECT_EQ(PzMaxSquareSize(1000), 1701);
    EXPECT_EQ(PzMaxSquareSize(10000), 475);
    EXPECT_EQ(PzMaxSquareSize(100000), 79);
    EXPECT_EQ(PzMaxSquareSize(700000), 16) << "no size fits: the smallest";
    EXPECT_EQ(PzMaxSquareSize(0), 16);
    EXPECT_EQ(PzMaxSizeMode2(1000), 596);
    EXPECT_EQ(PzMaxSizeMode4(1000), 1192);
    EXPECT_EQ(PzMaxSizeForRate(1000, "pz1", 2), 596);
    EXPECT_EQ(PzMaxSizeForRate(1000, "pz1", 4), 1192);
    EXPECT_EQ(PzMaxSizeForRate(1000, "pz1", 0), 1701);
}

TEST(SensorFormulas, ShutterRanges)
{
    int32_t lo = -1;
    int32_t hi = -1;
    EXPECT_FALSE(ShutterRangeA(lo, hi, 1000, 1024, 1000));
    EXPECT_FALSE(ShutterRangeA(lo, hi, 0, 1024, 1280));
    EXPECT_FALSE(ShutterRangeB(lo, hi, 1000, 1020, 1280));
    EXPECT_EQ(lo, -1);
    ASSERT_TRUE(ShutterRangeA(lo, hi, 1000, 1024, 1280));
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 994);
    ASSERT_TRUE(ShutterRangeB(lo, hi, 1000, 1024, 1280));
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 995);
    ASSERT_TRUE(ShutterRangeB(lo, hi, 10, 1024, 1280));
    EXPECT_EQ(hi, 9996) << "never above 9996 us";

    EXPECT_EQ(QuantizeShutterA(500, 1000, 1024, 1280), 500);
    EXPECT_EQ(QuantizeShutterA(0, 1000, 1024, 1280), 994);
    EXPECT_EQ(QuantizeShutterA(1, 1000, 1024, 1280), 5);
    EXPECT_EQ(QuantizeShutterA(5000, 1000, 1024, 1280), 994);
    EXPECT_EQ(QuantizeShutterA(500, 1000, 1024, 1000), 0);
    EXPECT_EQ(QuantizeShutterB(500, 1000, 1024, 1280), 500);
    EXPECT_EQ(MaxShutterUs(1, 1000, 1024, 1280), 994);
    EXPECT_EQ(MaxShutterUs(2, 1000, 1024, 1280), 995);
    EXPECT_EQ(MaxShutterUs(2, 10, 1024, 1280), 9996);
    EXPECT_EQ(MaxShutterUs(3, 1000, 1024, 1280), 0);
}

TEST(SensorFormulas, Alignment)
{
    struct Case {
        const char* name;
        int32_t value;
        const char* type;
        int32_t mode;
        bool width;
        int32_t aligned;
        int32_t remainder;
    };
    for (const Case c : {Case{"Bz8Width", 100, "bz8", 0, true, 96, 4}, Case{"PzWidthBelowStep", 10, "pz1", 4, true, 64, 10},
                         Case{"PzWidthMode2", 100, "pz1", 2, true, 96, 4}, Case{"PzWidth", 102, "pz1", 0, true, 100, 2},
                         Case{"Bz8Height", 102, "bz8", 0, false, 100, 2}, Case{"PzHeight", 100, "pz1", 0, false, 96, 4},
                         Case{"PzHeightMode4", 100, "pz1", 4, false, 96, 4}}) {
        int32_t v = c.value;
        const int32_t r = c.width ? AlignWidth(v, c.type, c.mode) : AlignHeight(v, c.type, c.mode);
        EXPECT_EQ(v, c.aligned) << c.name;
        EXPECT_EQ(r, c.remainder) << c.name;
    }

    int32_t w = 96;
    int32_t h = 96;
    EXPECT_TRUE(AlignFrameSize(w, h, "pz1", 0, 0, 0));
    w = 96;
    h = 100;
    EXPECT_FALSE(AlignFrameSize(w, h, "pz1", 0, 0, 0));
    EXPECT_EQ(h, 96);
    // A multi-channel mode needs an area that is a multiple of 512 pixels.
    // BZ8 heights step by 4, so 96 x 100 (9600) misses it: one side moves by 16.
    struct AreaCase {
        const char* name;
        int32_t previousWidth;
        int32_t previousHeight;
        int32_t width;
        int32_t height;
    };
    for (const AreaCase c : {AreaCase{"NewSizeShrinksWidth", 0, 0, 80, 100},
                             AreaCase{"SameSizeGrowsWidth", 96, 100, 112, 100},
                             AreaCase{"SameWidthShrinksHeight", 96, 0, 96, 84}}) {
        w = 96;
        h = 100;
        EXPECT_FALSE(AlignFrameSize(w, h, "bz8", 2, c.previousWidth, c.previousHeight)) << c.name;
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
    }
    w = 96;
    h = 96;
    EXPECT_TRUE(AlignFrameSize(w, h, "bz8", 2, 0, 0)) << "9216 is a multiple of 512";
}

TEST(SensorFormulas, RateByTypeAndMode)
{
    EXPECT_EQ(MaxFrameRateForType(1280, 1024, "bz3", 0, false, false), 1678);
    EXPECT_EQ(MaxFrameRateForType(1280, 1024, "bz8", 0, false, false), 2989);
    EXPECT_EQ(MaxFrameRateForType(1280, 1024, "bz2", 0, false, false), 4308);
    EXPECT_EQ(MaxFrameRateForType(1280, 1024, "pz1", 0, false, false), 2077);
    EXPECT_EQ(MaxFrameRateForType(1280, 1024, "pz1", 2, false, false), MaxRateTwoChannel(1280, 1024, 1));
    EXPECT_EQ(MaxFrameRateForType(1280, 1024, "pz1", 2, true, false), MaxRateTwoChannel(1280, 1024, 3));
    EXPECT_EQ(MaxFrameRateForType(1280, 1024, "pz1", 4, false, false), MaxRateTwoChannel(640, 512, 2));
}

TEST(SensorFormulas, FindFrameSizeForRate)
{
    int32_t w = 1280;
    int32_t h = 1024;
    EXPECT_TRUE(FindFrameSizeForRate("bz3", 0, false, 5000, 64, 64, 1280, 1024, 16, 16, false, w, h));
    EXPECT_GE(Bz3MaxFrameRate(w, h), 5000);
    EXPECT_EQ(w, h) << "the search walks down the square sizes";
    EXPECT_EQ(w % 16, 0);
    EXPECT_LT(Bz3MaxFrameRate(w + 16, h + 16), 5000) << "the next larger square misses the rate";

    w = 640;
    h = 480;
    EXPECT_TRUE(FindFrameSizeForRate("bz3", 0, false, 1000, 64, 64, 1280, 1024, 16, 16, false, w, h));
    EXPECT_EQ(w, 640) << "a size that reaches the rate stays";
    EXPECT_EQ(h, 480);

    w = 1280;
    h = 1024;
    EXPECT_TRUE(FindFrameSizeForRate("bz3", 0, false, 100000000, 64, 48, 1280, 1024, 16, 16, false, w, h));
    EXPECT_EQ(w, 64) << "no size reaches the rate: the minimum";
    EXPECT_EQ(h, 48);

    w = 1280;
    h = 1024;
    EXPECT_TRUE(FindFrameSizeForRate("bz3", 0, false, 100000000, 64, 48, 1280, 1024, 0, 0, false, w, h))
        << "a zero step still ends";
}

TEST(MaxRateTwoChannel, PathsAndStartingRate)
{
    struct Case {
        const char* name;
        int32_t width;
        int32_t height;
        int32_t paths;
        int32_t rate;
    };
    for (const Case c : {Case{"PathAOnlyAtItsRate", 1280, 1024, 1, 288}, Case{"PathALowered", 640, 480, 1, 1164},
                         Case{"BothPaths", 1280, 1024, 3, 287}, Case{"PathBOnly", 640, 512, 2, 1114},
                         Case{"SmallPathA", 64, 64, 1, 40064}, Case{"LargeBoth", 2048, 2048, 3, 91},
                         Case{"NoPath", 1280, 1024, 0, 0}}) {
        EXPECT_EQ(MaxRateTwoChannel(c.width, c.height, c.paths), c.rate) << c.name;
    }
    // Path A alone never exceeds its own rate.
    for (int32_t w = 64; w <= 2048; w += 192)
        for (int32_t h = 64; h <= 2048; h += 192)
            EXPECT_LE(MaxRateTwoChannel(w, h, 1), PzMaxFrameRateMode2(w, h)) << w << "x" << h;
}

} // namespace
