#include "overlay/RectHelpers.h"

#include "overlay/GdiRect.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QRect>

namespace {

TEST(GdiRect, RightAndBottomAreExclusive)
{
    GdiRect r(0, 0, 10, 10);
    EXPECT_EQ(r.Width(), 10);
    EXPECT_TRUE(r.PtIn(0, 0));
    EXPECT_TRUE(r.PtIn(9, 9));
    EXPECT_FALSE(r.PtIn(10, 5));
    EXPECT_FALSE(r.PtIn(5, 10));
    // Qt's right() is the last pixel column, one left of ours.
    const QRect q = r.ToQRect();
    EXPECT_EQ(q.right(), 9);
    EXPECT_EQ(q.width(), 10);
    EXPECT_EQ(GdiRect::FromQRect(q), r);
    EXPECT_EQ(GdiRect::FromWin(r.ToWin()), r);
}

TEST(GdiRect, EmptyNormalizeIntersectOffsetInflate)
{
    GdiRect flipped(10, 10, 0, 0);
    EXPECT_TRUE(flipped.IsEmpty());
    flipped.Normalize();
    EXPECT_EQ(flipped, (GdiRect{0, 0, 10, 10}));
    GdiRect common;
    EXPECT_TRUE(common.Intersect({0, 0, 10, 10}, {5, 5, 20, 20}));
    EXPECT_EQ(common, (GdiRect{5, 5, 10, 10}));
    // Rectangles that only touch along an edge have nothing in common.
    EXPECT_FALSE(common.Intersect({0, 0, 10, 10}, {10, 0, 20, 10}));
    EXPECT_EQ(common, GdiRect());
    GdiRect moved(1, 2, 3, 4);
    moved.Offset(10, 20);
    moved.Inflate(1, 2);
    EXPECT_EQ(moved, (GdiRect{10, 20, 14, 26}));
}

struct ResizeCase {
    const char* words;
    GdiRect start;
    int code;
    win::POINT delta;
    int keepAspect;
    int noClamp;
    GdiRect result;
};

class RectResize : public testing::TestWithParam<ResizeCase> {};

TEST_P(RectResize, MovesTheDraggedEdges)
{
    const ResizeCase& c = GetParam();
    GdiRect r = c.start;
    ResizeRectByHandle(r, c.code, c.delta, c.keepAspect, c.noClamp);
    EXPECT_EQ(r, c.result) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

INSTANTIATE_TEST_SUITE_P(
    Handles, RectResize,
    testing::Values(
        ResizeCase{"centre does nothing", {10, 10, 50, 30}, 4, {5, 5}, 0, 0, {10, 10, 50, 30}},
        ResizeCase{"rotation code does nothing", {10, 10, 50, 30}, 10, {5, 5}, 0, 0, {10, 10, 50, 30}},
        ResizeCase{"body moves all", {10, 10, 50, 30}, 9, {5, -3}, 0, 0, {15, 7, 55, 27}},
        ResizeCase{"top left", {10, 10, 50, 30}, 0, {-5, -3}, 0, 0, {5, 7, 50, 30}},
        ResizeCase{"top left past the far corner stops", {10, 10, 50, 30}, 0, {100, 100}, 0, 0, {50, 30, 50, 30}},
        ResizeCase{"top left past the far corner unclamped", {10, 10, 50, 30}, 0, {100, 100}, 0, 1,
                   {110, 110, 50, 30}},
        ResizeCase{"top", {10, 10, 50, 30}, 1, {7, -4}, 0, 0, {10, 6, 50, 30}},
        ResizeCase{"top right", {10, 10, 50, 30}, 2, {5, 5}, 0, 0, {10, 15, 55, 30}},
        ResizeCase{"left", {10, 10, 50, 30}, 3, {-10, 9}, 0, 0, {0, 10, 50, 30}},
        ResizeCase{"right past the left edge stops", {10, 10, 50, 30}, 5, {-60, 0}, 0, 0, {10, 10, 10, 30}},
        ResizeCase{"bottom left", {10, 10, 50, 30}, 6, {2, 2}, 0, 0, {12, 10, 50, 32}},
        ResizeCase{"bottom above the top stops", {10, 10, 50, 30}, 7, {0, -40}, 0, 0, {10, 10, 50, 10}},
        ResizeCase{"bottom right", {10, 10, 50, 30}, 8, {10, 5}, 0, 0, {10, 10, 60, 35}},
        // Width 40 by height 20: ratio 2.
        ResizeCase{"top left keeping the aspect", {10, 10, 50, 30}, 0, {-10, 99}, 1, 0, {0, 5, 50, 30}},
        ResizeCase{"top keeping the aspect", {10, 10, 50, 30}, 1, {0, -10}, 1, 0, {10, 0, 70, 30}},
        ResizeCase{"right keeping the aspect", {10, 10, 50, 30}, 5, {20, 0}, 1, 0, {10, 10, 70, 40}},
        ResizeCase{"bottom keeping the aspect", {10, 10, 50, 30}, 7, {0, 5}, 1, 0, {10, 10, 60, 35}},
        ResizeCase{"bottom right keeping the aspect", {10, 10, 50, 30}, 8, {10, 99}, 1, 0, {10, 10, 60, 35}},
        ResizeCase{"flat rectangle keeps ratio one", {10, 10, 50, 10}, 8, {10, 0}, 1, 0, {10, 10, 60, 60}},
        ResizeCase{"rectangle without width keeps ratio one", {10, 10, 10, 40}, 5, {8, 0}, 1, 0,
                   {10, 10, 18, 18}}),
    [](const testing::TestParamInfo<ResizeCase>& info) { return testing_support::CaseName(info.param.words); });

TEST(RectHandles, SquaresSpanTenPixelsWithExclusiveFarEdges)
{
    const GdiRect r(100, 100, 200, 160);
    std::vector<win::POINT> points;
    RectHandlePoints(r, points);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points[1], (win::POINT{150, 100}));
    EXPECT_EQ(points[4], (win::POINT{150, 130}));
    EXPECT_EQ(points[8], (win::POINT{200, 160}));
    EXPECT_EQ(HitRectHandle(r, {95, 95}), 0);
    EXPECT_EQ(HitRectHandle(r, {104, 104}), 0);
    EXPECT_EQ(HitRectHandle(r, {105, 100}), -1);
    EXPECT_EQ(HitRectHandle(r, {100, 105}), -1);
    EXPECT_EQ(HitRectHandle(r, {205, 160}), -1);
    EXPECT_EQ(HitRectHandle(r, {195, 155}), 8);
    // Overlapping squares of a tiny rectangle answer the lowest code.
    EXPECT_EQ(HitRectHandle({0, 0, 2, 2}, {1, 1}), 0);
}

TEST(RectHelpers, AroundPointScaleClampAndIntersect)
{
    EXPECT_EQ(RectAroundPoint({50, 50}, {11, 11}), (GdiRect{45, 45, 55, 55}));
    EXPECT_EQ(RectAroundPoint({50, 50}, {4, 4}), (GdiRect{49, 49, 52, 52}));
    EXPECT_EQ(SquareAroundPoint({5, 5}, 5), (GdiRect{0, 0, 10, 10}));
    EXPECT_EQ(InflateRectCopy({5, 5, 10, 10}, -1), (GdiRect{6, 6, 9, 9}));
    EXPECT_EQ(ScaleRect({10, 20, 30, 40}, {0, 0, 99, 99}, {0, 0, 199, 49}), (GdiRect{20, 10, 60, 20}));
    EXPECT_EQ(ClampRectInto({-5, 10, 500, 20}, {0, 0, 100, 15}), (GdiRect{0, 10, 100, 15}));
    EXPECT_EQ(IntersectRectOrEmpty({0, 0, 10, 10}, {20, 20, 30, 30}), GdiRect());
    EXPECT_EQ(IntersectRectOrEmpty({0, 0, 10, 10}, {5, -5, 30, 8}), (GdiRect{5, 0, 10, 8}));
    EXPECT_FALSE(RectsIntersect({0, 0, 10, 10}, {10, 0, 20, 10}));
    EXPECT_TRUE(RectsIntersect({10, 10, 0, 0}, {5, 5, 6, 6}));
    EXPECT_TRUE(IsRectInside({0, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(IsRectInside({0, 0, 11, 10}, {0, 0, 10, 10}));
    EXPECT_TRUE(IsRectFlat({3, 0, 3, 10}));
    EXPECT_EQ(RectMinCorner({10, 20, 0, 5}), (win::POINT{0, 5}));
    EXPECT_EQ(RectMaxXMinY({10, 20, 0, 5}), (win::POINT{10, 5}));
    EXPECT_EQ(RectMinXMaxY({10, 20, 0, 5}), (win::POINT{0, 20}));
    EXPECT_EQ(RectMaxCorner({10, 20, 0, 5}), (win::POINT{10, 20}));
    EXPECT_EQ(RectTopRight({1, 2, 3, 4}), (win::POINT{3, 2}));
    EXPECT_EQ(RectBottomLeft({1, 2, 3, 4}), (win::POINT{1, 4}));
}

TEST(ImageTurns, PointsFollowQuarterAndHalfTurns)
{
    const GdiRect image(0, 0, 99, 49); // 100 by 50
    const auto turned = [&](double x, double y, int angle) {
        RotatePointInImage(x, y, image, angle);
        return std::pair(x, y);
    };
    EXPECT_EQ(turned(0, 0, 90), std::pair(50.0, 0.0));
    EXPECT_EQ(turned(10, 20, -90), std::pair(20.0, 90.0));
    EXPECT_EQ(turned(10, 20, 270), std::pair(20.0, 90.0));
    EXPECT_EQ(turned(10, 20, 180), std::pair(90.0, 30.0));
    EXPECT_EQ(turned(10, 20, -180), std::pair(90.0, 30.0));
    EXPECT_EQ(turned(10, 20, 45), std::pair(10.0, 20.0));
    int x = 30;
    MirrorXInImage(x, image);
    EXPECT_EQ(x, 70);
    double y = 10;
    MirrorYInImage(y, image);
    EXPECT_EQ(y, 40);
}

TEST(ImageTurns, RectanglesExchangeWidthAndHeightForAQuarterTurn)
{
    const GdiRect image(0, 0, 99, 49);
    GdiRect r(10, 20, 30, 25);
    RotateRectInImage(r, image, 90);
    EXPECT_EQ(r, (GdiRect{25, 10, 30, 30}));
    r = GdiRect(10, 20, 30, 25);
    RotateRectInImage(r, image, -90);
    EXPECT_EQ(r, (GdiRect{20, 70, 25, 90}));
    r = GdiRect(10, 20, 30, 25);
    RotateRectInImage(r, image, 180);
    EXPECT_EQ(r, (GdiRect{70, 25, 90, 30}));
    r = GdiRect(10, 20, 30, 25);
    RotateRectInImage(r, image, 30);
    EXPECT_EQ(r, (GdiRect{10, 20, 30, 25}));
    GdiRect a(10, 0, 20, 5);
    MirrorRectX(a, {0, 0, 100, 50});
    EXPECT_EQ(a, (GdiRect{80, 0, 90, 5}));
    MirrorRectY(a, {0, 0, 100, 50});
    // Centres are halved towards zero before the offset: (25 - 2) * 2.
    EXPECT_EQ(a, (GdiRect{80, 46, 90, 51}));
}

} // namespace
