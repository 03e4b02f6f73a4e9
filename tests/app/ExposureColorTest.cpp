// The exposure converter: pixels of a small fixture frame turned into the
// band colours and the over-exposure red, the bands read from the settings
// file, and the fast path that works in place on 24-bit frames.

#include "app/ExposureColorParam.h"
#include "formats/Bitmap.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using testing_support::CaseName;
using testing_support::TempDir;

using Rgb = std::array<uint8_t, 3>; // red, green, blue

Bitmap OnePixel(Rgb rgb)
{
    Bitmap bitmap(1, 1, 24);
    bitmap.row(0)[0] = rgb[2];
    bitmap.row(0)[1] = rgb[1];
    bitmap.row(0)[2] = rgb[0];
    return bitmap;
}

Rgb PixelAt(const Bitmap& bitmap, int x, int y)
{
    const uint8_t* p = bitmap.row(y) + static_cast<size_t>(x) * 3;
    return {p[2], p[1], p[0]};
}

// Built from a settings file that has no bands: the default ones.
CExposureColorParam DefaultConverter()
{
    CExposureColorParam param;
    param.ReadIniFile("/nonexistent/VARIR.ini");
    return param;
}

struct ColourCase {
    const char* name;
    Rgb in;
    Rgb out;
};

class FalseColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(FalseColourTest, DefaultBandsGiveTheBandColour)
{
    const CExposureColorParam param = DefaultConverter();
    Bitmap fast = OnePixel(GetParam().in);
    param.ConvertExposureColor_Fast(fast);
    EXPECT_EQ(PixelAt(fast, 0, 0), GetParam().out);
    const Bitmap copy = param.ConvertExposureColor(OnePixel(GetParam().in));
    EXPECT_EQ(PixelAt(copy, 0, 0), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, FalseColourTest,
    testing::Values(ColourCase{"black stays black", {0, 0, 0}, {0, 0, 0}},
                    ColourCase{"grey 15 is the first band", {15, 15, 15}, {0, 0, 0}},
                    ColourCase{"grey 16 starts the second band", {16, 16, 16}, {57, 60, 57}},
                    ColourCase{"grey 239 is the fifteenth band", {239, 239, 239}, {205, 205, 205}},
                    ColourCase{"grey 240 is white", {240, 240, 240}, {255, 255, 255}},
                    ColourCase{"white stays white", {255, 255, 255}, {255, 255, 255}},
                    ColourCase{"pure red has brightness 76", {255, 0, 0}, {8, 8, 131}},
                    ColourCase{"pure green has brightness 149", {0, 255, 0}, {180, 56, 57}},
                    ColourCase{"pure blue has brightness 29", {0, 0, 255}, {57, 60, 57}}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(BrightnessTest, WeightsOfRedGreenAndBlue)
{
    EXPECT_EQ(PixelBrightness(255, 0, 0), 76u);
    EXPECT_EQ(PixelBrightness(0, 255, 0), 149u);
    EXPECT_EQ(PixelBrightness(0, 0, 255), 29u);
    EXPECT_EQ(PixelBrightness(255, 255, 255), 255u);
}

struct OverCase {
    const char* name;
    uint32_t threshold;
    Rgb in;
    bool marked;
};

class OverExposureTest : public testing::TestWithParam<OverCase> {};

TEST_P(OverExposureTest, MarksPixelsAtOrAboveTheThreshold)
{
    const OverCase& c = GetParam();
    Bitmap bitmap = OnePixel(c.in);
    CExposureColorParam::ConvertOverExposure_Fast(bitmap, c.threshold);
    EXPECT_EQ(PixelAt(bitmap, 0, 0), c.marked ? (Rgb{255, 0, 0}) : c.in);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, OverExposureTest,
    testing::Values(OverCase{"240 marks grey 240", 240, {240, 240, 240}, true},
                    OverCase{"240 keeps grey 239", 240, {239, 239, 239}, false},
                    OverCase{"0 marks black", 0, {0, 0, 0}, true},
                    OverCase{"255 keeps grey 254", 255, {254, 254, 254}, false},
                    OverCase{"255 marks white", 255, {255, 255, 255}, true},
                    OverCase{"green 149 marked at 149", 149, {0, 255, 0}, true}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(ExposureFastPathTest, TwentyFourBitFramesConvertInPlaceAndKeepTheirRowPadding)
{
    const CExposureColorParam param = DefaultConverter();
    // Five pixels a row: one padding byte per row, which must stay as it is.
    Bitmap bitmap(5, 2, 24);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 5; ++x)
            bitmap.row(y)[x * 3] = bitmap.row(y)[x * 3 + 1] = bitmap.row(y)[x * 3 + 2] = static_cast<uint8_t>(x * 60);
        bitmap.row(y)[15] = 0xAB;
    }
    const uint8_t* before = bitmap.bits();
    param.ConvertExposureColor_Fast(bitmap);
    EXPECT_EQ(bitmap.bits(), before);
    EXPECT_EQ(PixelAt(bitmap, 1, 1), (Rgb{32, 121, 123})); // grey 60: band 4
    EXPECT_EQ(PixelAt(bitmap, 4, 0), (Rgb{255, 255, 255})); // grey 240
    EXPECT_EQ(bitmap.row(0)[15], 0xAB);
    EXPECT_EQ(bitmap.row(1)[15], 0xAB);
}

TEST(ExposureFastPathTest, OtherDepthsComeBackAsConvertedTwentyFourBitCopies)
{
    const CExposureColorParam param = DefaultConverter();
    Bitmap wide(2, 1, 32);
    wide.row(0)[0] = wide.row(0)[1] = wide.row(0)[2] = 16; // grey 16
    param.ConvertExposureColor_Fast(wide);
    ASSERT_EQ(wide.bitCount(), 24);
    EXPECT_EQ(PixelAt(wide, 0, 0), (Rgb{57, 60, 57}));

    Bitmap indexed(1, 1, 8);
    indexed.setPalette({0x00F0F0F0});
    indexed.row(0)[0] = 0;
    CExposureColorParam::ConvertOverExposure_Fast(indexed, 240);
    ASSERT_EQ(indexed.bitCount(), 24);
    EXPECT_EQ(PixelAt(indexed, 0, 0), (Rgb{255, 0, 0}));

    Bitmap none;
    param.ConvertExposureColor_Fast(none);
    EXPECT_TRUE(none.isNull());
}

TEST(ExposureTableTest, WithoutATableThePixelsStay)
{
    const CExposureColorParam fresh; // bands read from nowhere: no table yet
    EXPECT_TRUE(fresh.Table().empty());
    Bitmap bitmap = OnePixel({100, 100, 100});
    fresh.ConvertExposureColor_Fast(bitmap);
    EXPECT_EQ(PixelAt(bitmap, 0, 0), (Rgb{100, 100, 100}));
    const Bitmap copy = fresh.ConvertExposureColor(bitmap);
    EXPECT_EQ(PixelAt(copy, 0, 0), (Rgb{100, 100, 100}));
}

struct BandCase {
    const char* name;
    const char* section;
    uint32_t bands;            // after reading
    Rgb grey150;               // what grey 150 becomes
};

class BandReadTest : public testing::TestWithParam<BandCase> {};

TEST_P(BandReadTest, ReadsOnlyACompleteSetEndingAt255)
{
    TempDir dir;
    const auto ini = dir.write("VARIR.ini", std::string("[EXPOSURE_COLOR]\n") + GetParam().section);
    CExposureColorParam param;
    param.ReadIniFile(ini.string());
    EXPECT_EQ(param.BandCount(), GetParam().bands);
    Bitmap bitmap = OnePixel({150, 150, 150});
    param.ConvertExposureColor_Fast(bitmap);
    EXPECT_EQ(PixelAt(bitmap, 0, 0), GetParam().grey150);
}

// Grey 150 lies in default band 10 (144-159), colour 0x3938B4.
constexpr Rgb kDefault150 = {180, 56, 57};

INSTANTIATE_TEST_SUITE_P(
    Sections, BandReadTest,
    testing::Values(
        BandCase{"three bands", "TABLE=3\nExPosurePitch1=100\nExPosurePitch2=200\nExPosurePitch3=255\n"
                                "ExPosureColor1=0x0\nExPosureColor2=0xFF\nExPosureColor3=0xFFFFFF\n",
                 3, {255, 0, 0}},
        BandCase{"decimal colour 255 is red", "TABLE=2\nExPosurePitch1=100\nExPosurePitch2=255\n"
                                              "ExPosureColor1=0\nExPosureColor2=255\n",
                 2, {255, 0, 0}},
        BandCase{"upper case 0X reads as the decimal 0", "TABLE=2\nExPosurePitch1=100\nExPosurePitch2=255\n"
                                                         "ExPosureColor1=0\nExPosureColor2=0XFF\n",
                 2, {0, 0, 0}},
        BandCase{"last bound not 255 keeps the defaults",
                 "TABLE=3\nExPosurePitch1=100\nExPosurePitch2=200\nExPosurePitch3=250\n"
                 "ExPosureColor1=0x0\nExPosureColor2=0xFF\nExPosureColor3=0xFFFFFF\n",
                 16, kDefault150},
        BandCase{"a missing colour keeps the defaults",
                 "TABLE=3\nExPosurePitch1=100\nExPosurePitch2=200\nExPosurePitch3=255\n"
                 "ExPosureColor1=0x0\nExPosureColor3=0xFFFFFF\n",
                 16, kDefault150},
        BandCase{"fewer bounds than TABLE keeps the defaults",
                 "TABLE=3\nExPosurePitch1=100\nExPosurePitch3=255\n"
                 "ExPosureColor1=0x0\nExPosureColor2=0xFF\nExPosureColor3=0xFFFFFF\n",
                 16, kDefault150},
        BandCase{"decreasing bounds leave no table and the pixels as they are",
                 "TABLE=3\nExPosurePitch1=200\nExPosurePitch2=100\nExPosurePitch3=255\n"
                 "ExPosureColor1=0x0\nExPosureColor2=0xFF\nExPosureColor3=0xFFFFFF\n",
                 3, {150, 150, 150}}),
    [](const auto& info) { return CaseName(info.param.name); });

TEST(ExposureBandTest, BandsGiveTheirRangesAndSingleValueBandsNone)
{
    TempDir dir;
    const auto ini = dir.write("VARIR.ini", "[EXPOSURE_COLOR]\nTABLE=3\nExPosurePitch1=100\nExPosurePitch2=101\n"
                                            "ExPosurePitch3=255\nExPosureColor1=0x0\nExPosureColor2=0xFF\n"
                                            "ExPosureColor3=0xFF00\n");
    CExposureColorParam param;
    param.ReadIniFile(ini.string());
    uint32_t low = 0, high = 0;
    win::COLORREF colour = 0;
    ASSERT_TRUE(param.GetBand(0, low, high, colour));
    EXPECT_EQ(low, 0u);
    EXPECT_EQ(high, 100u);
    // Band 1 covers only brightness 101: converted, but no range to show.
    EXPECT_FALSE(param.GetBand(1, low, high, colour));
    Bitmap bitmap = OnePixel({101, 101, 101});
    param.ConvertExposureColor_Fast(bitmap);
    EXPECT_EQ(PixelAt(bitmap, 0, 0), (Rgb{255, 0, 0}));
    ASSERT_TRUE(param.GetBand(2, low, high, colour));
    EXPECT_EQ(low, 102u);
    EXPECT_EQ(high, 255u);
    EXPECT_EQ(colour, 0xFF00u);
    EXPECT_FALSE(param.GetBand(3, low, high, colour));
}

} // namespace

namespace {

// With 256 one-value bands whose colour is their brightness, the red byte
// of every converted pixel is the brightness the converter computed: every
// colour of 24 bits is checked against the formula, in frames wide enough
// for the converter's sixteen-pixel steps and with a row end left over.
TEST(ExposureExactnessTest, EveryColourGetsTheBrightnessOfTheFormula)
{
    std::string section = "[EXPOSURE_COLOR]\nTABLE=256\n";
    for (int n = 1; n <= 256; ++n)
        section += "ExPosurePitch" + std::to_string(n) + "=" + std::to_string(n - 1) + "\nExPosureColor" +
                   std::to_string(n) + "=" + std::to_string(n - 1) + "\n";
    TempDir dir;
    CExposureColorParam param;
    param.ReadIniFile(dir.write("VARIR.ini", section).string());
    ASSERT_EQ(param.Table().size(), 256u);

    // 256 x 257 pixels: green and blue run through every pair; one pixel
    // more per row than sixteen-pixel steps cover.
    constexpr int kWidth = 257;
    Bitmap frame(kWidth, 256, 24);
    int mismatches = 0;
    for (int red = 0; red < 256; ++red) {
        for (int y = 0; y < 256; ++y) {
            uint8_t* p = frame.row(y);
            for (int x = 0; x < kWidth; ++x, p += 3) {
                p[0] = static_cast<uint8_t>(x & 0xFF); // blue
                p[1] = static_cast<uint8_t>(y);        // green
                p[2] = static_cast<uint8_t>(red);
            }
        }
        param.ConvertExposureColor_Fast(frame);
        for (int y = 0; y < 256 && mismatches < 5; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint32_t expected = PixelBrightness(static_cast<uint32_t>(red), static_cast<uint32_t>(y),
                                                          static_cast<uint32_t>(x & 0xFF));
                const Rgb got = PixelAt(frame, x, y);
                if (got != Rgb{static_cast<uint8_t>(expected), 0, 0} && ++mismatches <= 5)
                    ADD_FAILURE() << "r" << red << " g" << y << " b" << (x & 0xFF) << " gave " << int(got[0]);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace

namespace {

// Every colour of 24 bits against the threshold 128, through the
// sixteen-pixel path and the row tail: marked red exactly when its
// brightness reaches the threshold, otherwise left as it was.
TEST(ExposureExactnessTest, EveryColourIsMarkedExactlyWhenItReachesTheThreshold)
{
    constexpr int kWidth = 257;
    constexpr uint32_t kThreshold = 128;
    Bitmap frame(kWidth, 256, 24);
    int mismatches = 0;
    for (int red = 0; red < 256; ++red) {
        for (int y = 0; y < 256; ++y) {
            uint8_t* p = frame.row(y);
            for (int x = 0; x < kWidth; ++x, p += 3) {
                p[0] = static_cast<uint8_t>(x & 0xFF);
                p[1] = static_cast<uint8_t>(y);
                p[2] = static_cast<uint8_t>(red);
            }
        }
        CExposureColorParam::ConvertOverExposure_Fast(frame, kThreshold);
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Rgb in = {static_cast<uint8_t>(red), static_cast<uint8_t>(y), static_cast<uint8_t>(x & 0xFF)};
                const bool over = PixelBrightness(in[0], in[1], in[2]) >= kThreshold;
                const Rgb got = PixelAt(frame, x, y);
                if (got != (over ? Rgb{255, 0, 0} : in) && ++mismatches <= 5)
                    ADD_FAILURE() << "r" << red << " g" << y << " b" << (x & 0xFF);
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
