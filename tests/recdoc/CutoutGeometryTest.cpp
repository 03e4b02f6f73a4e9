#include "recdoc/CutoutGeometry.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const CutRect& r, std::ostream* os)
{
    *os << "(" << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << ")";
}

void PrintTo(const CutPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

CutoutSettings Image(int width, int height)
{
    CutoutSettings s;
    s.imageWidth = width;
    s.imageHeight = height;
    return s;
}

struct RotationCase {
    int16_t rotation;
    bool topBottom, leftRight;
    int16_t sent;
};

TEST(CutoutGeometry, MirroredImageTurnsTheOtherWay)
{
    const RotationCase cases[] = {
        {90, true, false, 270}, {90, false, true, 270}, {270, true, false, 90}, {90, true, true, 90},
        {270, false, false, 270}, {0, true, false, 0},  {180, false, true, 180},
    };
    for (const RotationCase& c : cases) {
        CutoutSettings s = Image(64, 48);
        s.rotation = c.rotation;
        s.flipTopBottom = c.topBottom;
        s.flipLeftRight = c.leftRight;
        EXPECT_EQ(GetConverterRotation(s), c.sent) << c.rotation << " " << c.topBottom << c.leftRight;
        const bool quarter = c.sent == 90 || c.sent == 270;
        EXPECT_EQ(GetOutputWidth(s), quarter ? 48 : 64);
        EXPECT_EQ(GetOutputHeight(s), quarter ? 64 : 48);
    }
}

TEST(CutoutGeometry, CentringInTheWindowStepsByFour)
{
    EXPECT_EQ(CenterInCutoutWindow(Image(641, 479)), (CutPoint{0, 0}));
    EXPECT_EQ(CenterInCutoutWindow(Image(636, 476)), (CutPoint{0, 0}));
    EXPECT_EQ(CenterInCutoutWindow(Image(600, 400)), (CutPoint{20, 40}));
    EXPECT_EQ(CenterInCutoutWindow(Image(800, 600)), (CutPoint{-80, -60}));
    EXPECT_EQ(CenterInCutoutWindow(Image(630, 470)), (CutPoint{4, 4})) << "5 reduces toward zero";
}

TEST(CutoutGeometry, AlignmentAndRotationOfRectangles)
{
    const CutoutSettings s = Image(64, 100);
    EXPECT_EQ(AlignRectTo4(s, {5, 6, 10, 11}), (CutRect{4, 4, 7, 11}));
    EXPECT_EQ(AlignRectTo4(s, {0, 0, 0, 0}), (CutRect{0, 0, 0, 0})) << "zero ends stay";
    EXPECT_EQ(AlignRectTo4(s, {-8, -1, 90, 120}), (CutRect{0, 0, 63, 99})) << "kept inside the image";
    EXPECT_EQ(RotateRect(s, 90, {0, 0, 9, 19}), (CutRect{0, 90, 19, 99}));
    EXPECT_EQ(RotateRect(s, 270, {0, 0, 9, 19}), (CutRect{44, 0, 63, 9}));
    EXPECT_EQ(RotateRect(s, 180, {0, 0, 9, 19}), (CutRect{54, 80, 63, 99}));
    EXPECT_EQ(RotateRect(s, 0, {1, 2, 3, 4}), (CutRect{1, 2, 3, 4}));
}

struct ClampCase {
    const char* name;
    int window;
    int image;
    int proposed;
    int kept;
};

void PrintTo(const ClampCase& c, std::ostream* os)
{
    *os << c.name;
}

class ClampOffsets : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampOffsets, ImageStaysInOrOverTheWindow)
{
    const ClampCase& c = GetParam();
    CutoutSettings s = Image(c.image, 10);
    s.windowWidth = c.window;
    s.windowHeight = 10;
    EXPECT_EQ(ClampCutoutOffset(s, {c.proposed, 0}).x, c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, ClampOffsets,
    ::testing::Values(ClampCase{"covering image stays", 640, 800, -100, -100},
                      ClampCase{"image inside stays", 640, 600, 20, 20},
                      ClampCase{"over the start snaps to it", 640, 600, -30, 0},
                      ClampCase{"over the end snaps to it", 640, 600, 60, 40},
                      ClampCase{"beyond the end snaps to the start", 640, 600, 700, 0},
                      ClampCase{"wholly before the start snaps to the end", 640, 600, -650, 40},
                      ClampCase{"large image leaving a gap snaps to the end", 640, 800, -170, -160}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(CutoutGeometry, CentredCutoutOfAnImageLargerThanTheWindow)
{
    CutoutSettings s = Image(1024, 1024);
    s.cutoutOn = true;
    const CenteredCutout c = CenterCutout(s);
    EXPECT_EQ(c.origin, (CutPoint{320 - 512, 240 - 512}));
    ASSERT_TRUE(c.hasRect);
    EXPECT_EQ(c.rect, (CutRect{192, 272, 831, 751}));
    EXPECT_EQ(c.rect.x1 - c.rect.x0 + 1, 640);
    EXPECT_EQ(c.rect.y1 - c.rect.y0 + 1, 480);
}

TEST(CutoutGeometry, CentredCutoutAtHalfZoomShowsTwiceTheWindow)
{
    CutoutSettings s = Image(2048, 2048);
    s.cutoutOn = true;
    s.zoomPercent = 50;
    const CenteredCutout c = CenterCutout(s);
    EXPECT_EQ(c.rect.x1 - c.rect.x0 + 1, 1280);
    EXPECT_EQ(c.rect.y1 - c.rect.y0 + 1, 960);
    EXPECT_EQ(c.rect.x0 % 4, 0);
}

TEST(CutoutGeometry, SmallImageIsShownWholeInTheWindow)
{
    CutoutSettings s = Image(64, 48);
    s.cutoutOn = true;
    const CenteredCutout c = CenterCutout(s);
    EXPECT_EQ(c.origin, (CutPoint{320 - 32, 240 - 24}));
    EXPECT_EQ(c.rect, (CutRect{0, 0, 63, 47}));
    s.cutoutOn = false;
    EXPECT_FALSE(CenterCutout(s).hasRect);
}

TEST(CutoutGeometry, TurnedCutoutIsInFileCoordinates)
{
    CutoutSettings s = Image(1024, 512);
    s.cutoutOn = true;
    s.rotation = 90;
    const CenteredCutout c = CenterCutout(s);
    // The turned image is 512 wide and 1024 high: the window's 480 rows run
    // along the file's width.
    EXPECT_EQ(c.rect.x1 - c.rect.x0 + 1, 480);
    EXPECT_EQ(c.rect.y1 - c.rect.y0 + 1, 512);
}

TEST(CutoutGeometry, BinningHalvesTheOrigin)
{
    CutoutSettings s = Image(64, 48);
    s.binningHalf = true;
    EXPECT_EQ(CenterCutout(s).origin, (CutPoint{(640 - 32) / 2, (480 - 24) / 2}));
}

TEST(CutoutGeometry, SavedWindowOnASmallImageSpansTheImage)
{
    const CutoutSettings s = Image(64, 48);
    EXPECT_EQ(GetConversionCutoutRect(s, 640, 480, {288, 216}, 100, false), (CutRect{0, 0, 63, 47}));
}

TEST(CutoutGeometry, SavedWindowOnALargeImage)
{
    CutoutSettings s = Image(1024, 1024);
    EXPECT_EQ(GetConversionCutoutRect(s, 640, 480, {-192, -272}, 100, false), (CutRect{192, 272, 831, 751}));
    s.flipLeftRight = true;
    const CutRect mirrored = GetConversionCutoutRect(s, 640, 480, {-192, -272}, 100, false);
    EXPECT_EQ(mirrored.x1 - mirrored.x0 + 1, 640);
    EXPECT_EQ(mirrored.x0, 1024 - 192 - 640) << "the window taken from the mirrored side";
}

} // namespace
