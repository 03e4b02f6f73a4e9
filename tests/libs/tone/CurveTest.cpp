#include "libs/tone/RawGamma2.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using tone::CGamma;
using tone::RawGamma2;

namespace {

struct RampCase {
    const char* name;
    uint16_t lower;
    uint16_t upper;
    float coefficient;
    std::vector<std::pair<int, int>> entries; // index, value
};

class LutRamp : public testing::TestWithParam<RampCase> {};

TEST_P(LutRamp, GivesTheRampValuesAtItsKnotsAndEnds)
{
    const RampCase& c = GetParam();
    RawGamma2 curve(1.0f, 0, 255);
    curve.SelectCurve(1);
    curve.SetLevels(c.coefficient, c.lower, c.upper);
    ASSERT_TRUE(curve.Build());
    ASSERT_EQ(curve.Table().size(), 1024u);
    for (const auto& [index, value] : c.entries)
        EXPECT_EQ(curve.Table()[index], value) << "entry " << index;
    // The ramp stays within 1..254.
    for (int16_t v : curve.Table()) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 254);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LutRamp,
    testing::Values(
        RampCase{"Linear", 0, 255, 1.0f, {{0, 1}, {39, 40}, {128, 128}, {254, 253}, {255, 254}, {1023, 254}}},
        RampCase{"GammaTwo", 0, 255, 2.0f, {{0, 1}, {40, 7}, {128, 65}, {200, 157}, {255, 254}}},
        RampCase{"GammaHalf", 0, 255, 0.5f, {{0, 1}, {40, 101}, {128, 180}, {254, 254}}},
        RampCase{"Inverted", 255, 0, 1.0f, {{0, 254}, {128, 127}, {254, 2}, {255, 1}, {1023, 1}}},
        RampCase{"InvertedNarrow", 200, 40, 1.0f,
                 {{0, 254}, {39, 254}, {40, 254}, {41, 252}, {128, 115}, {199, 3}, {200, 1}}},
        RampCase{"NarrowGamma045", 40, 200, 0.45f, {{39, 1}, {40, 1}, {41, 27}, {128, 194}, {199, 253}, {200, 254}}},
        // Equal levels: the upper one moves up by one, or the lower one down
        // at the top of the table.
        RampCase{"EqualLevels", 100, 100, 1.0f, {{0, 1}, {99, 1}, {100, 1}, {101, 254}, {1023, 254}}},
        RampCase{"EqualLevelsAtTheTop", 1023, 1023, 1.0f, {{0, 1}, {1021, 1}, {1022, 1}, {1023, 254}}},
        RampCase{"WholeTable", 0, 1023, 1.0f, {{255, 64}, {511, 127}, {1022, 254}, {1023, 254}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LutRampBounds, LevelsBeyondTheTableNeverReachPastIt)
{
    RawGamma2 curve(1.0f, 60000, 100);
    ASSERT_TRUE(curve.Build());
    EXPECT_EQ(curve.Table().size(), 1024u);
    EXPECT_EQ(curve.Table()[99], 254);
    EXPECT_EQ(curve.Table()[1021], 2);
    EXPECT_EQ(curve.Table()[1023], 1);
}

TEST(LutRampBounds, NegativeCoefficientStaysDefined)
{
    RawGamma2 curve(-2.0f, 0, 255);
    ASSERT_TRUE(curve.Build());
    EXPECT_EQ(curve.Table()[0], 254);
    EXPECT_EQ(curve.Table()[300], 254);
}

struct GammaCase {
    int kind;
    std::vector<std::pair<int, int>> entries;
};

class GammaCurve : public testing::TestWithParam<GammaCase> {};

TEST_P(GammaCurve, GivesThePowerCurveWithToeAndExtension)
{
    const GammaCase& c = GetParam();
    RawGamma2 curve(1.0f, 0, 255);
    curve.SelectCurve(c.kind);
    EXPECT_EQ(curve.CurveType(), c.kind);
    EXPECT_EQ(curve.LastIndex(), 1023);
    ASSERT_EQ(curve.Table().size(), 1024u);
    for (const auto& [index, value] : c.entries)
        EXPECT_EQ(curve.Table()[index], value) << "entry " << index;
    for (int i = 255; i < 1024; ++i)
        ASSERT_EQ(curve.Table()[i], 255) << "extension entry " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GammaCurve,
    testing::Values(GammaCase{1, {{0, 0}, {1, 1}, {24, 24}, {25, 25}, {128, 128}, {254, 254}}},
                    GammaCase{2, {{0, 0}, {1, 2}, {10, 20}, {24, 48}, {25, 50}, {26, 52}, {64, 97}, {128, 157},
                                  {200, 215}, {254, 254}}},
                    GammaCase{3, {{0, 0}, {1, 4}, {10, 36}, {24, 86}, {25, 90}, {26, 91}, {64, 137}, {128, 187},
                                  {200, 229}, {254, 255}}}),
    [](const auto& info) { return "Kind" + std::to_string(info.param.kind); });

TEST(GammaBuild, RefusesAZeroExponentOrInputMaximumAndKeepsTheTable)
{
    CGamma gamma;
    gamma.SetExponent(0.0f);
    EXPECT_EQ(gamma.Exponent(), 0.0f);
    gamma.SetRanges(0, 255, 0, 255);
    EXPECT_FALSE(gamma.Build()); // no exponent yet

    gamma.SetExponent(0.5f);
    gamma.SetExponent(0.0f); // keeps 0.5
    EXPECT_EQ(gamma.Exponent(), 0.5f);
    ASSERT_TRUE(gamma.Build());
    const std::vector<int16_t> built = gamma.Table();
    EXPECT_EQ(built.size(), 256u); // last index taken from the input maximum

    gamma.SetRanges(0, 0, 0, 255);
    EXPECT_FALSE(gamma.Build());
    EXPECT_EQ(gamma.Table(), built);

    // A range past the last index or the clamp maximum is refused too.
    gamma.SetRanges(0, 300, 0, 255);
    gamma.SetExtension(0.0f, 255, 255);
    EXPECT_FALSE(gamma.Build());
    gamma.SetRanges(0, 255, 0, 300);
    EXPECT_FALSE(gamma.Build());
    EXPECT_EQ(gamma.Table(), built);
}

struct RawCase {
    int gammaKind;
    uint8_t knee;
    std::vector<std::pair<int, int>> entries;
};

class RawKnee : public testing::TestWithParam<RawCase> {};

TEST_P(RawKnee, Builds2048EntriesWithTheKneeAndAFlatTop)
{
    const RawCase& c = GetParam();
    CGamma gamma;
    gamma.SetExponent(1.0f);
    gamma.SetRanges(0, 255, 0, 255);
    gamma.SetRawMode(c.knee);
    gamma.SetCurveType(c.gammaKind);
    ASSERT_TRUE(gamma.Build());
    ASSERT_EQ(gamma.Table().size(), 2048u);
    for (const auto& [index, value] : c.entries)
        EXPECT_EQ(gamma.Table()[index], value) << "entry " << index;
    for (int i = 1008; i < 2048; ++i)
        ASSERT_EQ(gamma.Table()[i], gamma.Table()[1007]);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RawKnee,
    testing::Values(RawCase{1, 1, {{0, 49}, {344, 705}, {345, 706}, {511, 739}, {512, 739}, {1007, 1031}}},
                    RawCase{2, 2, {{0, 49}, {23, 136}, {24, 138}, {408, 712}, {409, 712}, {511, 767}}},
                    RawCase{3, 3, {{9, 126}, {10, 131}, {371, 708}, {372, 708}, {511, 778}, {1007, 1031}}}),
    [](const auto& info) {
        return "Kind" + std::to_string(info.param.gammaKind) + "Knee" + std::to_string(info.param.knee);
    });

TEST(RawKneeKinds, OutsideOneToThreeAreRefused)
{
    CGamma gamma;
    gamma.SetExponent(1.0f);
    gamma.SetRanges(0, 255, 0, 255);
    gamma.SetRawMode(4);
    gamma.SetCurveType(1);
    EXPECT_FALSE(gamma.Build());
    gamma.SetRawMode(1);
    gamma.SetCurveType(-1);
    EXPECT_FALSE(gamma.Build());
}

} // namespace
