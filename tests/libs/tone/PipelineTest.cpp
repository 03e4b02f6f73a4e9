#include "libs/tone/RawGamma2.h"
#include "libs/tone/TonePipeline.h"
#include "libs/tone/VectorKernels.h"
#include "ReferencePipeline.h"
#include "ToneImages.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <random>

using namespace tone_test;
using tone::ToneParams;
using tone::TonePipeline;

namespace {

// The handle's curve as it is after creation: gamma kind 1, then the ramp.
tone::RawGamma2 Curve(uint16_t lower = 0, uint16_t upper = 255, float coefficient = 1.0f)
{
    tone::RawGamma2 curve(coefficient, lower, upper);
    curve.SelectCurve(1);
    curve.Build();
    return curve;
}

TonePipeline PipelineFor(const ToneParams& p, const tone::RawGamma2& curve)
{
    return TonePipeline(p, curve.Table(), curve.InputMin(), curve.LastIndex());
}

std::vector<uint8_t> Convert(const ToneParams& p, const tone::RawGamma2& curve, std::vector<uint8_t> dib, int w, int h)
{
    PipelineFor(p, curve).Convert(tone::BottomUpRows(static_cast<const uint8_t*>(dib.data()), w),
                                  tone::BottomUpRows(dib.data(), w), w, h);
    return dib;
}

struct PixelCase {
    const char* what;
    Bgr in;
    Bgr out;
};

class NeutralPixels : public testing::TestWithParam<PixelCase> {};

TEST_P(NeutralPixels, MapThroughTheRampAndTheColourMatrix)
{
    const PixelCase& c = GetParam();
    const auto out = Convert(ToneParams{}, Curve(), MakeDib(1, 1, [&](int, int) { return c.in; }), 1, 1);
    const Bgr p = PixelAt(out, 1, 0, 0);
    EXPECT_EQ(p.b, c.out.b) << c.what;
    EXPECT_EQ(p.g, c.out.g) << c.what;
    EXPECT_EQ(p.r, c.out.r) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Ramp, NeutralPixels,
    testing::Values(PixelCase{"black lifts to 1", {0, 0, 0}, {1, 1, 1}},
                    PixelCase{"white drops to 254", {255, 255, 255}, {254, 254, 254}},
                    PixelCase{"mid grey stays", {128, 128, 128}, {128, 128, 128}},
                    // Y 76, Cb -43, Cr 126 in 1/1024 steps.
                    PixelCase{"pure red", {0, 0, 255}, {0, 0, 252}}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

// Both with the vector kernels the processor offers and without them.
class PipelineKernels : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { tone::SetVectorKernels(GetParam()); }
    void TearDown() override { tone::SetVectorKernels(true); }
};

TEST_P(PipelineKernels, MatchTheStageByStageConversion)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 60; ++round) {
        const int w = 6 + static_cast<int>(unit(rng) * 29);
        const int h = 2 + static_cast<int>(unit(rng) * 9);
        ToneParams p;
        tone::EnhanceColumn(round % 4, p.enhance);
        p.enhanceIndex = static_cast<int16_t>(round % 4);
        if (round % 3 != 0) {
            p.redGain = unit(rng) * 3;
            p.greenGain = unit(rng) * 3;
            p.blueGain = unit(rng) * 3;
        }
        if (round % 5 == 1)
            p.redGain = 255.0; // saturates the after-gain plane
        if (round % 2 == 1) {
            p.contrast = unit(rng) * 2.5;
            p.brightOffset = static_cast<int16_t>(unit(rng) * 200 - 100);
            p.chromaGain = unit(rng) * 2.5;
        }
        if (round % 4 == 2)
            p.hue = unit(rng) * 90 - 45;
        const uint16_t lower = static_cast<uint16_t>(unit(rng) * 300);
        const uint16_t upper = static_cast<uint16_t>(unit(rng) * 1023);
        const tone::RawGamma2 curve = round % 7 == 3 ? Curve() : Curve(lower, upper, static_cast<float>(0.3 + unit(rng) * 2));
        const std::vector<uint8_t> dib = RandomDib(w, h, 100 + round);
        const auto expected = ReferenceConvert(p, curve.Table(), curve.InputMin(), curve.LastIndex(), dib, w, h);
        ASSERT_EQ(Convert(p, curve, dib, w, h), expected) << "round " << round << " size " << w << "x" << h;
    }
}

TEST_P(PipelineKernels, SettingsWithoutColourChangesMatchTheStageByStageConversion)
{
    // The settings a player runs with most: only the curve and the gains
    // differ from neutral, so the colour matrix is the plain one. Widths
    // around 8 and 64 pixels take the vector kernels' block loops and their
    // remainders; the picture is converted in place.
    tone::RawGamma2 gamma = Curve();
    gamma.SelectCurve(2);
    ToneParams neutral;
    ToneParams gains;
    gains.redGain = 1.2;
    gains.blueGain = 0.85;
    struct Setting {
        const char* what;
        ToneParams params;
        tone::RawGamma2 curve;
    };
    const Setting settings[] = {{"defaults", neutral, Curve()},
                                {"steep ramp", neutral, Curve(20, 230, 0.8f)},
                                {"inverted ramp", neutral, Curve(230, 20, 1.5f)},
                                {"gains and gamma", gains, gamma}};
    for (const Setting& s : settings) {
        for (int w : {8, 15, 63, 64, 65, 128, 150}) {
            const int h = 3;
            const std::vector<uint8_t> dib = RandomDib(w, h, static_cast<uint32_t>(w));
            ASSERT_FALSE(PipelineFor(s.params, s.curve).EnhancementActive()) << s.what;
            EXPECT_EQ(Convert(s.params, s.curve, dib, w, h),
                      ReferenceConvert(s.params, s.curve.Table(), s.curve.InputMin(), s.curve.LastIndex(), dib, w, h))
                << s.what << ", width " << w;
        }
    }
}

TEST_P(PipelineKernels, CurvesBeyondByteValuesConvertAlike)
{
    // A table whose values pass 255 takes the wide path of the colour stage.
    std::vector<int16_t> table(1024);
    for (int i = 0; i < 1024; ++i)
        table[i] = static_cast<int16_t>(i * 600 / 1023);
    for (int index : {0, 2}) {
        ToneParams p;
        tone::EnhanceColumn(index, p.enhance);
        p.contrast = index == 0 ? 1.0 : 0.8;
        const std::vector<uint8_t> dib = RandomDib(21, 4, 77);
        std::vector<uint8_t> out = dib;
        TonePipeline(p, table, 0, 1023).Convert(tone::BottomUpRows(dib.data(), 21), tone::BottomUpRows(out.data(), 21), 21, 4);
        EXPECT_EQ(out, ReferenceConvert(p, table, 0, 1023, dib, 21, 4)) << index;
    }
}

TEST_P(PipelineKernels, AdjustedColourMatchesTheStageByStageConversion)
{
    // Contrast, brightness, chroma and coring without hue: the adjusting
    // vector kernel, whose colour differences may pass 16 bits, at widths
    // around its eight-pixel blocks.
    struct Setting {
        const char* what;
        double contrast;
        int16_t offset;
        double chroma;
        int16_t coring;
    };
    const Setting settings[] = {{"brighter and steeper", 1.2, 25, 1.0, 0},
                                {"flat and dark", 0.2, -80, 1.0, 0},
                                {"strongest chroma", 1.0, 0, 255.0, 0},
                                {"strongest contrast", 255.0, 0, 1.0, 0},
                                {"coring", 1.5, 10, 2.5, 40},
                                {"no chroma", 1.0, 0, 0.0, 3}};
    for (const Setting& s : settings) {
        ToneParams p;
        p.contrast = s.contrast;
        p.brightOffset = s.offset;
        p.chromaGain = s.chroma;
        p.cbCoring = s.coring;
        p.crCoring = static_cast<int16_t>(s.coring / 2);
        for (int w : {7, 8, 9, 16, 31, 64, 100}) {
            const int h = 3;
            const std::vector<uint8_t> dib = RandomDib(w, h, static_cast<uint32_t>(w + 11));
            const tone::RawGamma2 curve = Curve(10, 240, 1.3f);
            EXPECT_EQ(Convert(p, curve, dib, w, h),
                      ReferenceConvert(p, curve.Table(), curve.InputMin(), curve.LastIndex(), dib, w, h))
                << s.what << ", width " << w;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(VectorOrPlain, PipelineKernels, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "VectorKernels" : "PlainKernels"); });

TEST(Pipeline, UniformPictureGetsNoEnhancementAtAnyLevel)
{
    const auto dib = MakeDib(9, 5, [](int, int) { return Bgr{40, 90, 200}; });
    const auto plain = Convert(ToneParams{}, Curve(), dib, 9, 5);
    for (int index = 1; index <= 3; ++index) {
        ToneParams p;
        tone::EnhanceColumn(index, p.enhance);
        EXPECT_TRUE(PipelineFor(p, Curve()).EnhancementActive());
        EXPECT_EQ(Convert(p, Curve(), dib, 9, 5), plain) << "level index " << index;
    }
}

TEST(Pipeline, EnhancementSharpensAnEdge)
{
    const auto dib = MakeDib(12, 3, [](int x, int) { return x < 6 ? Bgr{60, 60, 60} : Bgr{180, 180, 180}; });
    ToneParams p;
    tone::EnhanceColumn(3, p.enhance);
    const auto out = Convert(p, Curve(), dib, 12, 3);
    const auto plain = Convert(ToneParams{}, Curve(), dib, 12, 3);
    EXPECT_LT(PixelAt(out, 12, 5, 1).g, PixelAt(plain, 12, 5, 1).g); // dark side darker
    EXPECT_GT(PixelAt(out, 12, 6, 1).g, PixelAt(plain, 12, 6, 1).g); // bright side brighter
    EXPECT_EQ(PixelAt(out, 12, 0, 1).g, PixelAt(plain, 12, 0, 1).g); // far from the edge: untouched
}

TEST(Pipeline, TinyPicturesTreatTheirEdgesAsMirrors)
{
    // Narrower than the enhancement kernel and a single row: every
    // neighbour is a mirror image of the picture itself.
    ToneParams p;
    tone::EnhanceColumn(3, p.enhance);
    for (auto [w, h] : {std::pair{1, 1}, {2, 1}, {3, 1}, {5, 4}, {1, 6}}) {
        const auto flat = MakeDib(w, h, [](int, int) { return Bgr{70, 130, 190}; });
        EXPECT_EQ(Convert(p, Curve(), flat, w, h), Convert(ToneParams{}, Curve(), flat, w, h)) << w << "x" << h;
        const auto noisy = RandomDib(w, h, 5);
        EXPECT_EQ(Convert(p, Curve(), noisy, w, h), Convert(p, Curve(), noisy, w, h));
    }
}

TEST(Pipeline, LeavesRowPaddingAlone)
{
    // Three pixels take 9 bytes; the 3 padding bytes of each row must keep
    // their marker.
    ToneParams p;
    tone::EnhanceColumn(2, p.enhance);
    p.hue = 30;
    const auto out = Convert(p, Curve(), RandomDib(3, 4, 11), 3, 4);
    for (int y = 0; y < 4; ++y)
        for (int i = 9; i < 12; ++i)
            EXPECT_EQ(out[y * 12 + i], padMarker) << "row " << y;
}

TEST(Pipeline, FullGainOnWhiteReachesTheTopOfTheCurve)
{
    ToneParams p;
    p.redGain = p.greenGain = p.blueGain = 255.0;
    // A ramp over the whole table: only an index at 1023 gives 254.
    const auto out = Convert(p, Curve(0, 1023), MakeDib(2, 2, [](int, int) { return Bgr{255, 255, 255}; }), 2, 2);
    const Bgr px = PixelAt(out, 2, 1, 1);
    EXPECT_EQ(px.b, 254);
    EXPECT_EQ(px.g, 254);
    EXPECT_EQ(px.r, 254);
}

TEST(Pipeline, HueOfZeroSkipsTheRotationAndFullTurnsDoNot)
{
    const auto dib = RandomDib(8, 3, 21);
    ToneParams rotated;
    rotated.hue = 360;
    const auto plain = Convert(ToneParams{}, Curve(), dib, 8, 3);
    EXPECT_EQ(Convert(ToneParams{}, Curve(), dib, 8, 3), ReferenceConvert(ToneParams{}, Curve().Table(), 0, 1023, dib, 8, 3));
    // 360 degrees with pi as 3.14159 and truncation: close, not identical.
    EXPECT_EQ(Convert(rotated, Curve(), dib, 8, 3), ReferenceConvert(rotated, Curve().Table(), 0, 1023, dib, 8, 3));
    EXPECT_NE(Convert(rotated, Curve(), dib, 8, 3), plain);
}

TEST(Pipeline, TopDownRowsConvertLikeBottomUpRows)
{
    const int w = 7;
    const int h = 5;
    ToneParams p;
    tone::EnhanceColumn(1, p.enhance);
    p.contrast = 1.4;
    const auto dib = RandomDib(w, h, 3);
    const auto expected = Convert(p, Curve(), dib, w, h);

    Bitmap src = ToBitmap(dib, w, h);
    Bitmap dst(w, h, 24);
    const tone::ConstDibRows from{src.row(h - 1), -static_cast<ptrdiff_t>(src.stride())};
    const tone::DibRows to{dst.row(h - 1), -static_cast<ptrdiff_t>(dst.stride())};
    PipelineFor(p, Curve()).Convert(from, to, w, h);
    const std::vector<uint8_t> back = dst.toBottomUp();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Bgr a = PixelAt(back, w, x, y);
            const Bgr b = PixelAt(expected, w, x, y);
            ASSERT_TRUE(a.b == b.b && a.g == b.g && a.r == b.r) << x << "," << y;
        }
}

TEST(Pipeline, IndexesBelowTheCurveMinimumTakeTheMinimum)
{
    // With lo above hi every index gives lo.
    std::vector<int16_t> table(1024);
    for (int i = 0; i < 1024; ++i)
        table[i] = static_cast<int16_t>(i % 256);
    const TonePipeline pipeline(ToneParams{}, table, 50, 20);
    auto dib = MakeDib(1, 1, [](int, int) { return Bgr{0, 128, 255}; });
    pipeline.Convert(tone::BottomUpRows(static_cast<const uint8_t*>(dib.data()), 1), tone::BottomUpRows(dib.data(), 1), 1, 1);
    const Bgr p = PixelAt(dib, 1, 0, 0);
    EXPECT_EQ(p.b, 50);
    EXPECT_EQ(p.g, 50);
    EXPECT_EQ(p.r, 50);
}

} // namespace

namespace {

// Bands of rows converted one by one, in an order of their own, give the
// bytes of the whole picture converted at once: with and without
// enhancement (which reads the rows next to each band), into another buffer.
struct BandSplit {
    const char* what;
    int enhanceLevel;
    std::vector<int> cuts; // first rows of the bands after the first
    bool backward;
};

class PipelineBands : public testing::TestWithParam<BandSplit> {};

TEST_P(PipelineBands, ConvertLikeTheWholePicture)
{
    const BandSplit& split = GetParam();
    const int w = 37;
    const int h = 23;
    ToneParams p;
    tone::EnhanceColumn(split.enhanceLevel, p.enhance);
    p.enhanceIndex = static_cast<int16_t>(split.enhanceLevel);
    p.contrast = 1.3;
    const tone::RawGamma2 curve = Curve(5, 250, 0.9f);
    const TonePipeline pipeline = PipelineFor(p, curve);
    const std::vector<uint8_t> dib = RandomDib(w, h, 5);
    std::vector<uint8_t> whole(dib.size(), 0);
    pipeline.Convert(tone::BottomUpRows(dib.data(), w), tone::BottomUpRows(whole.data(), w), w, h);

    std::vector<int> edges{0};
    edges.insert(edges.end(), split.cuts.begin(), split.cuts.end());
    edges.push_back(h);
    std::vector<uint8_t> banded(dib.size(), 0);
    const int bands = static_cast<int>(edges.size()) - 1;
    for (int k = 0; k < bands; ++k) {
        const int i = split.backward ? bands - 1 - k : k;
        pipeline.ConvertRows(tone::BottomUpRows(dib.data(), w), tone::BottomUpRows(banded.data(), w), w, h, edges[i],
                             edges[i + 1]);
    }
    EXPECT_EQ(banded, whole);
}

INSTANTIATE_TEST_SUITE_P(
    Splits, PipelineBands,
    testing::Values(BandSplit{"plain in halves", 0, {11}, false},
                    BandSplit{"plain in single rows backward", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                                    16, 17, 18, 19, 20, 21, 22},
                              true},
                    BandSplit{"enhanced in halves", 3, {12}, false},
                    BandSplit{"enhanced with a band of one row at each edge", 2, {1, 22}, true},
                    BandSplit{"enhanced in thirds backward", 1, {7, 15}, true}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

} // namespace
