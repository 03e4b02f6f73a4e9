#include "filedocs/DisplayImage.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// A 3 x 2 picture whose pixels carry their own coordinates: blue x, green y.
Bitmap Coordinates()
{
    Bitmap b(3, 2, 24);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x) {
            b.row(y)[3 * x] = static_cast<uint8_t>(x);
            b.row(y)[3 * x + 1] = static_cast<uint8_t>(y);
            b.row(y)[3 * x + 2] = 9;
        }
    return b;
}

struct TurnCase {
    const char* name;
    int angle;
    bool leftRight;
    bool topBottom;
    // Where source pixel (0, 0) and (2, 1) land.
    int x00, y00, x21, y21;
};

class TurnAndMirrorTest : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnAndMirrorTest, CornersLandWhereTheScreenShowsThem)
{
    const TurnCase& c = GetParam();
    const Bitmap source = Coordinates();
    int32_t w = 0;
    int32_t h = 0;
    TurnedSize(c.angle, 3, 2, w, h);
    Bitmap out(w, h, 24);
    ASSERT_TRUE(TurnAndMirror(source, c.angle, c.leftRight, c.topBottom, out));
    auto at = [&](int x, int y) { return std::pair{int(out.row(y)[3 * x]), int(out.row(y)[3 * x + 1])}; };
    EXPECT_EQ(at(c.x00, c.y00), (std::pair{0, 0}));
    EXPECT_EQ(at(c.x21, c.y21), (std::pair{2, 1}));

    // A rectangle around the source pixel (2, 1) follows it.
    win::RECT r{2, 1, 3, 2};
    if (c.angle != 0)
        r = TurnRect(r, c.angle, 3, 2);
    if (c.topBottom)
        r = MirrorRectVertical(r, h);
    if (c.leftRight)
        r = MirrorRectHorizontal(r, w);
    EXPECT_EQ(r.left, c.x21);
    EXPECT_EQ(r.top, c.y21);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, TurnAndMirrorTest,
    testing::Values(TurnCase{"unchanged", 0, false, false, 0, 0, 2, 1}, TurnCase{"clockwise 90", 90, false, false, 1, 0, 0, 2},
                    TurnCase{"half turn", 180, false, false, 2, 1, 0, 0},
                    TurnCase{"anticlockwise 90", -90, false, false, 0, 2, 1, 0},
                    TurnCase{"mirrored left right", 0, true, false, 2, 0, 0, 1},
                    TurnCase{"mirrored top bottom", 0, false, true, 0, 1, 2, 0},
                    TurnCase{"turned then mirrored", 90, true, false, 0, 0, 1, 2}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_P(TurnAndMirrorTest, BandsOfRowsMakeTheWholePicture)
{
    // A picture larger than a copy tile, turned band by band in an order of
    // its own, equals the picture turned at once.
    const TurnCase& c = GetParam();
    Bitmap source(150, 70, 24);
    for (int32_t y = 0; y < source.height(); ++y)
        for (int32_t i = 0; i < 3 * source.width(); ++i)
            source.row(y)[i] = static_cast<uint8_t>(i * 7 + y * 13);
    int32_t w = 0;
    int32_t h = 0;
    TurnedSize(c.angle, source.width(), source.height(), w, h);
    Bitmap whole(w, h, 24);
    ASSERT_TRUE(TurnAndMirror(source, c.angle, c.leftRight, c.topBottom, whole));
    Bitmap banded(w, h, 24);
    const int32_t cuts[] = {h, h * 2 / 3, h / 3 + 1, 1, 0};
    for (size_t i = 0; i + 1 < std::size(cuts); ++i)
        ASSERT_TRUE(TurnAndMirrorRows(source, c.angle, c.leftRight, c.topBottom, banded, cuts[i + 1], cuts[i]));
    EXPECT_EQ(banded, whole);
    // Every pixel lies where the rectangle transforms put it.
    for (int32_t y = 0; y < source.height(); ++y)
        for (int32_t x = 0; x < source.width(); ++x) {
            win::RECT r{x, y, x + 1, y + 1};
            if (c.angle != 0)
                r = TurnRect(r, c.angle, source.width(), source.height());
            if (c.topBottom)
                r = MirrorRectVertical(r, h);
            if (c.leftRight)
                r = MirrorRectHorizontal(r, w);
            ASSERT_EQ(std::memcmp(whole.row(r.top) + 3 * r.left, source.row(y) + 3 * x, 3), 0) << x << "," << y;
        }
    // Rows outside the picture are refused.
    EXPECT_FALSE(TurnAndMirrorRows(source, c.angle, c.leftRight, c.topBottom, banded, 0, h + 1));
    EXPECT_FALSE(TurnAndMirrorRows(source, c.angle, c.leftRight, c.topBottom, banded, 2, 1));
}

TEST_P(TurnAndMirrorTest, StripsHoldTheRowsOfTheWholePicture)
{
    // Strips of a few rows, the last one shorter, each written from a row
    // of its own: the rows they hold are the whole picture's.
    const TurnCase& c = GetParam();
    Bitmap source(150, 70, 24);
    for (int32_t y = 0; y < source.height(); ++y)
        for (int32_t i = 0; i < 3 * source.width(); ++i)
            source.row(y)[i] = static_cast<uint8_t>(i * 5 + y * 11);
    int32_t w = 0;
    int32_t h = 0;
    TurnedSize(c.angle, source.width(), source.height(), w, h);
    Bitmap whole(w, h, 24);
    ASSERT_TRUE(TurnAndMirror(source, c.angle, c.leftRight, c.topBottom, whole));
    constexpr int32_t kRows = 33;
    constexpr int32_t kAt = 2;
    for (int32_t top = 0; top < h; top += kRows - kAt) {
        const int32_t rows = std::min(kRows - kAt, h - top);
        Bitmap strip(w, kRows, 24);
        ASSERT_TRUE(TurnAndMirrorStrip(source, c.angle, c.leftRight, c.topBottom, strip, kAt, top, top + rows));
        for (int32_t y = 0; y < rows; ++y)
            ASSERT_EQ(std::memcmp(strip.row(kAt + y), whole.row(top + y), 3 * static_cast<size_t>(w)), 0)
                << top + y;
        // The rows around the strip's own are left alone.
        EXPECT_EQ(strip.row(0)[0], 0);
        if (kAt + rows < kRows) {
            EXPECT_EQ(strip.row(kAt + rows)[3 * w - 1], 0);
        }
    }
    // A strip too short for its rows, of another width or depth, or rows
    // outside the picture are refused.
    Bitmap strip(w, 4, 24);
    EXPECT_FALSE(TurnAndMirrorStrip(source, c.angle, c.leftRight, c.topBottom, strip, 1, 0, 4));
    EXPECT_FALSE(TurnAndMirrorStrip(source, c.angle, c.leftRight, c.topBottom, strip, 0, h - 2, h + 1));
    Bitmap narrow(w - 1, 4, 24);
    EXPECT_FALSE(TurnAndMirrorStrip(source, c.angle, c.leftRight, c.topBottom, narrow, 0, 0, 4));
    Bitmap deep(w, 4, 32);
    EXPECT_FALSE(TurnAndMirrorStrip(source, c.angle, c.leftRight, c.topBottom, deep, 0, 0, 4));
}

TEST(DisplayImageTest, TurnAngleIsTheDifferenceBroughtIntoHalfCircles)
{
    EXPECT_EQ(DisplayTurnAngle(90, 90), 0);
    EXPECT_EQ(DisplayTurnAngle(270, 0), -90);
    EXPECT_EQ(DisplayTurnAngle(-270, 0), 90);
    EXPECT_EQ(DisplayTurnAngle(0, 90), -90);
    EXPECT_EQ(DisplayTurnAngle(540, 0), 180);
}

TEST(DisplayImageTest, EmptyTrimAreaKeepsTheWholePicture)
{
    // The whole picture, last row and column included.
    const win::RECT whole = TrimRectInImage({}, true, 641, 480);
    EXPECT_EQ(whole, (win::RECT{0, 0, 641, 480}));
    EXPECT_EQ(TrimRectInImage({10, 10, 20, 20}, false, 64, 48), (win::RECT{0, 0, 64, 48}));
    EXPECT_EQ(TrimRectInImage({-5, 10, 200, 20}, true, 64, 48), (win::RECT{0, 10, 64, 20}));
}

TEST(DisplayImageTest, CopyAreaTakesExactlyTheArea)
{
    const Bitmap source = Coordinates();
    Bitmap out(2, 1, 24);
    ASSERT_TRUE(CopyBitmapArea(source, {1, 1, 3, 2}, out));
    EXPECT_EQ(out.row(0)[0], 1);
    EXPECT_EQ(out.row(0)[1], 1);
    EXPECT_EQ(out.row(0)[3], 2);
    Bitmap wrong(3, 1, 24);
    EXPECT_FALSE(CopyBitmapArea(source, {1, 1, 3, 2}, wrong));
    EXPECT_FALSE(CopyBitmapArea(source, {1, 1, 4, 2}, out));
}

} // namespace
