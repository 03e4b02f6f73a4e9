#include "libs/tone/SliderPositions.h"

#include <gtest/gtest.h>

using namespace tone;

namespace {

TEST(SliderPositions, NeutralParametersSitAtTheBasesInTheMiddle)
{
    const ToneSettings s;
    const SliderPositions p = PositionsOf(ToneParams{}, s);
    EXPECT_EQ(p, (SliderPositions{50, 50, 50, 50, 50, 50, 50, 0}));
    EXPECT_EQ(BasePositions(s), p);
    const SliderValues v = ValuesOf(p, s);
    EXPECT_EQ(v.red, 1.0);
    EXPECT_EQ(v.hue, 0.0);
    EXPECT_EQ(v.brightness, 0.0);
    EXPECT_EQ(v.enhanceLevel, 0);
}

TEST(SliderPositions, EndsMapOntoTheLimits)
{
    const ToneSettings s;
    SliderPositions p = BasePositions(s);
    p.hue = 100;
    p.brightness = 0;
    p.red = 100;
    p.contrast = 0;
    p.enhance = 3;
    SliderValues v = ValuesOf(p, s);
    EXPECT_EQ(v.hue, 45.0);
    EXPECT_EQ(v.brightness, -0.5);
    EXPECT_EQ(v.red, 2.0);
    EXPECT_EQ(v.contrast, 0.0);
    EXPECT_EQ(v.enhanceLevel, 6);
    p.hue = 0;
    p.enhance = 7;
    v = ValuesOf(p, s);
    EXPECT_EQ(v.hue, -45.0);
    EXPECT_EQ(v.enhanceLevel, 0);
}

TEST(SliderPositions, OffsetsCountFromTheBasePosition)
{
    // A base off the middle: the base's position still gives 0.
    ToneSettings s;
    s.hue = {-90.0, 30.0, 0.0}; // base at 75
    SliderPositions p;
    p.hue = 75;
    EXPECT_EQ(ValuesOf(p, s).hue, 0.0);
    p.hue = 100;
    EXPECT_EQ(ValuesOf(p, s).hue, 30.0);
    ToneParams params;
    params.hue = -30.6; // 49.5 rounds away from zero
    EXPECT_EQ(PositionsOf(params, s).hue, 50);
    EXPECT_EQ(HuePosition(-30.5, s), 50);
    params.brightOffset = 127;
    EXPECT_EQ(PositionsOf(params, ToneSettings{}).brightness, 99); // 127/255 of the way is 99.8
}

} // namespace
