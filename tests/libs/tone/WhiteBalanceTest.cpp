#include "libs/tone/WhiteBalance.h"
#include "ToneImages.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

using namespace tone_test;

namespace {

tone::WhiteBalanceGains Frame(Bgr colour, int w = 4, int h = 3)
{
    const auto dib = MakeDib(w, h, [&](int, int) { return colour; });
    return tone::FrameWhiteBalance(tone::BottomUpRows(dib.data(), w), w, h);
}

struct FrameCase {
    const char* what;
    Bgr colour;
    int redSteps;  // red gain in 1/128
    int blueSteps; // blue gain in 1/128
    int iterations;
};

class FrameWhiteBalance : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameWhiteBalance, IteratesToTheExpectedGains)
{
    const FrameCase& c = GetParam();
    const tone::WhiteBalanceGains g = Frame(c.colour);
    EXPECT_EQ(g.iterations, c.iterations) << c.what;
    EXPECT_EQ(g.red, c.redSteps / 128.0) << c.what;
    EXPECT_EQ(g.blue, c.blueSteps / 128.0) << c.what;
    EXPECT_EQ(g.green, 1.0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Colours, FrameWhiteBalance,
    testing::Values(FrameCase{"black: nothing counts", {0, 0, 0}, 128, 128, 0},
                    FrameCase{"grey: stable after five", {100, 100, 100}, 128, 128, 5},
                    FrameCase{"green cast: both up, then stable", {60, 200, 60}, 194, 194, 9},
                    // Integer steps oscillate around the balance: the pass limit ends these.
                    FrameCase{"red cast", {80, 100, 160}, 91, 180, 100},
                    FrameCase{"blue cast", {160, 100, 80}, 182, 90, 100},
                    FrameCase{"dark red", {24, 24, 88}, 66, 245, 100}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

TEST(FrameWhiteBalanceLimits, GainsStayWithinTheirStepsOnAnyPicture)
{
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const auto dib = RandomDib(6, 5, seed);
        const tone::WhiteBalanceGains g = tone::FrameWhiteBalance(tone::BottomUpRows(dib.data(), 6), 6, 5);
        EXPECT_EQ(g.green, 1.0);
        EXPECT_GE(g.red, 0.5);
        EXPECT_LE(g.red, 255 / 128.0);
        EXPECT_GE(g.blue, 0.5);
        EXPECT_LE(g.blue, 255 / 128.0);
        EXPECT_LE(g.iterations, 100);
    }
}

TEST(AreaWhiteBalance, MakesTheRectangleGrey)
{
    // Left half reddish, right half neutral; rows counted from the bottom.
    const auto dib = MakeDib(8, 4, [](int x, int y) { return x < 4 && y < 2 ? Bgr{50, 100, 200} : Bgr{90, 90, 90}; });
    const tone::ConstDibRows rows = tone::BottomUpRows(dib.data(), 8);
    const tone::WhiteBalanceGains g = tone::AreaWhiteBalance(rows, 8, 4, 0, 0, 4, 2);
    EXPECT_DOUBLE_EQ(g.red, 0.5);
    EXPECT_DOUBLE_EQ(g.green, 1.0);
    EXPECT_DOUBLE_EQ(g.blue, 2.0);

    // The neutral part gives neutral gains.
    const tone::WhiteBalanceGains n = tone::AreaWhiteBalance(rows, 8, 4, 4, 2, 4, 2);
    EXPECT_DOUBLE_EQ(n.red, 1.0);
    EXPECT_DOUBLE_EQ(n.blue, 1.0);
}

TEST(AreaWhiteBalance, CountsOnlyThePartInsideThePicture)
{
    const auto dib = MakeDib(4, 4, [](int x, int) { return x == 0 ? Bgr{50, 100, 200} : Bgr{90, 90, 90}; });
    const tone::ConstDibRows rows = tone::BottomUpRows(dib.data(), 4);
    const tone::WhiteBalanceGains g = tone::AreaWhiteBalance(rows, 4, 4, -5, -3, 6, 100);
    EXPECT_DOUBLE_EQ(g.red, 0.5);
    EXPECT_DOUBLE_EQ(g.blue, 2.0);
}

struct EmptyCase {
    int left, row, width, height;
};

TEST(AreaWhiteBalance, EmptyOrOutsideRectanglesGiveNeutralGains)
{
    const auto dib = MakeDib(4, 4, [](int, int) { return Bgr{50, 100, 200}; });
    const tone::ConstDibRows rows = tone::BottomUpRows(dib.data(), 4);
    for (const EmptyCase& c : {EmptyCase{0, 0, 0, 2}, EmptyCase{0, 0, 2, 0}, EmptyCase{0, 0, -3, -3},
                               EmptyCase{4, 0, 2, 2}, EmptyCase{-10, 0, 5, 2}, EmptyCase{0, 9, 2, 2}}) {
        const tone::WhiteBalanceGains g = tone::AreaWhiteBalance(rows, 4, 4, c.left, c.row, c.width, c.height);
        EXPECT_EQ(g.red, 1.0) << c.left << "," << c.row << " " << c.width << "x" << c.height;
        EXPECT_EQ(g.green, 1.0);
        EXPECT_EQ(g.blue, 1.0);
    }
}

TEST(AreaWhiteBalance, AChannelWithoutSignalGivesNeutralGains)
{
    const auto dib = MakeDib(2, 1, [](int, int) { return Bgr{0, 255, 100}; });
    const tone::WhiteBalanceGains g = tone::AreaWhiteBalance(tone::BottomUpRows(dib.data(), 2), 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(g.red, 1.0);
    EXPECT_EQ(g.blue, 1.0);
}

TEST(AreaWhiteBalance, GainsAreLimitedToTheSettersRange)
{
    // Mean red of 1 (doubled samples 2 and 0) against mean green 510.
    const auto dib = MakeDib(2, 1, [](int x, int) { return Bgr{255, 255, static_cast<uint8_t>(x == 0 ? 1 : 0)}; });
    const tone::WhiteBalanceGains g = tone::AreaWhiteBalance(tone::BottomUpRows(dib.data(), 2), 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(g.red, 255.0);
    EXPECT_EQ(g.blue, 1.0);
}

} // namespace
