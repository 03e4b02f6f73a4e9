#include "overlay/OverlayShape.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Corners = std::array<win::POINT, 4>;

TEST(ShapeCorners, FollowPositionSizeAndAngle)
{
    const OverlayShape plain({10, 20}, 30, 40, 0);
    EXPECT_EQ(plain.Corners(), (Corners{{{10, 20}, {40, 20}, {40, 60}, {10, 60}}}));
    // Turned a quarter counter-clockwise: the own x axis points up the screen.
    const OverlayShape turned({10, 20}, 30, 40, 90);
    EXPECT_EQ(turned.Corners(), (Corners{{{10, 20}, {10, -10}, {50, -10}, {50, 20}}}));
    EXPECT_EQ(plain.GetCentre(), (win::POINT{25, 40}));
    EXPECT_EQ(turned.GetCornerRect(), (GdiRect{10, 20, 50, -10}));
    EXPECT_EQ(turned.GetBoundingRect(), (GdiRect{10, -10, 50, 20}));
}

TEST(ShapeCorners, RectangleConstructorKeepsAReversedWidth)
{
    const OverlayShape s(GdiRect{50, 10, 20, 30});
    EXPECT_EQ(s.GetWidth(), -30);
    EXPECT_EQ(s.GetHeight(), 20);
    EXPECT_EQ(s.GetTopRight(), (win::POINT{20, 10}));
}

TEST(ShapeCorners, SizesReadBackFromCornersCarryTheirDirection)
{
    const OverlayShape same({1, 2}, {31, 2}, {31, 42}, {1, 42}, 0);
    EXPECT_EQ(same.GetPosition(), (win::POINT{1, 2}));
    EXPECT_DOUBLE_EQ(same.GetWidth(), 30);
    EXPECT_DOUBLE_EQ(same.GetHeight(), 40);
    const OverlayShape reversed({31, 42}, {1, 42}, {1, 2}, {31, 2}, 0);
    EXPECT_DOUBLE_EQ(reversed.GetWidth(), -30);
    EXPECT_DOUBLE_EQ(reversed.GetHeight(), -40);
}

TEST(ShapeCornerMoves, DraggingPastTheOppositeCornerGivesNegativeSizes)
{
    OverlayShape s({10, 20}, 30, 40, 0);
    s.MoveTopLeftTo({60, 80});
    EXPECT_EQ(s.GetTopLeft(), (win::POINT{60, 80}));
    EXPECT_EQ(s.GetBottomRight(), (win::POINT{40, 60}));
    EXPECT_EQ(s.GetTopRight(), (win::POINT{40, 80}));
    // The neighbours' offsets are truncated once: 49.99... gives 49.
    EXPECT_EQ(s.GetBottomLeft(), (win::POINT{59, 60}));
    EXPECT_DOUBLE_EQ(s.GetWidth(), -20);
    EXPECT_NEAR(s.GetHeight(), -20, 0.1);
    EXPECT_EQ(s.GetPosition(), (win::POINT{60, 80}));
    s.NormalizeWidth();
    s.NormalizeHeight();
    EXPECT_DOUBLE_EQ(s.GetWidth(), 20);
    EXPECT_NEAR(s.GetHeight(), 20, 0.1);
    EXPECT_EQ(s.GetPosition(), (win::POINT{40, 60}));
    EXPECT_EQ(s.GetBoundingRect(), (GdiRect{40, 60, 60, 80}));
}

TEST(ShapeCornerMoves, FlipsCoverTheSameArea)
{
    OverlayShape s({10, 20}, 30, 40, 0);
    s.FlipWidth();
    EXPECT_EQ(s.GetPosition(), (win::POINT{40, 20}));
    EXPECT_EQ(s.GetBoundingRect(), (GdiRect{10, 20, 40, 60}));
    s.FlipHeight();
    EXPECT_EQ(s.GetPosition(), (win::POINT{40, 60}));
    EXPECT_EQ(s.GetBoundingRect(), (GdiRect{10, 20, 40, 60}));
}

struct ResizeCase {
    const char* words;
    int code;
    win::POINT delta;
    int lockAspect;
    win::POINT position;
    double width;
    double height;
};

class ShapeResize : public testing::TestWithParam<ResizeCase> {};

// Every case starts from a shape at (10, 20) of 30 by 40 (ratio 0.75).
TEST_P(ShapeResize, FromTheDragOrigin)
{
    const ResizeCase& c = GetParam();
    OverlayShape s({10, 20}, 30, 40, 0);
    s.ResizeByHandle(c.code, c.delta, c.lockAspect);
    EXPECT_EQ(s.GetPosition(), c.position);
    EXPECT_NEAR(s.GetWidth(), c.width, 1e-9);
    EXPECT_NEAR(s.GetHeight(), c.height, 1e-9);
    EXPECT_EQ(s.GetCorner(0), s.GetPosition());
}

INSTANTIATE_TEST_SUITE_P(
    Handles, ShapeResize,
    testing::Values(
        ResizeCase{"no handle", -1, {9, 9}, 0, {10, 20}, 30, 40},
        ResizeCase{"rotation handle", 10, {9, 9}, 1, {10, 20}, 30, 40},
        ResizeCase{"centre moves", 4, {5, -3}, 0, {15, 17}, 30, 40},
        ResizeCase{"body moves", 9, {5, -3}, 1, {15, 17}, 30, 40},
        ResizeCase{"bottom right", 8, {10, 5}, 0, {10, 20}, 40, 45},
        ResizeCase{"bottom right locked", 8, {10, 5}, 1, {10, 20}, 40, 40 / 0.75},
        ResizeCase{"top left locked keeps the bottom right", 0, {-6, 0}, 1, {4, 12}, 36, 48},
        ResizeCase{"top takes only the part across the edge", 1, {7, -10}, 0, {10, 10}, 30, 50},
        ResizeCase{"top locked grows to the right", 1, {7, -10}, 1, {10, 10}, 37.5, 50},
        ResizeCase{"left takes only the part across the edge", 3, {-5, 13}, 0, {5, 20}, 35, 40},
        ResizeCase{"right locked", 5, {10, 0}, 1, {10, 20}, 40, 40 / 0.75},
        ResizeCase{"bottom locked", 7, {3, 10}, 1, {10, 20}, 37.5, 50},
        ResizeCase{"bottom left", 6, {-10, 10}, 0, {0, 20}, 40, 50},
        ResizeCase{"top right locked keeps the bottom left", 2, {10, -10}, 1, {10, 7}, 40, 40 / 0.75}),
    [](const testing::TestParamInfo<ResizeCase>& info) { return testing_support::CaseName(info.param.words); });

TEST(ShapeResizeEdges, FlatShapeKeepsRatioOne)
{
    OverlayShape s({0, 0}, 20, 0, 0);
    s.ResizeByHandle(8, {10, 10}, 1);
    EXPECT_DOUBLE_EQ(s.GetWidth(), 30);
    EXPECT_DOUBLE_EQ(s.GetHeight(), 30);
}

TEST(ShapeResizeEdges, TurnedShapeResizesAlongItsOwnAxes)
{
    // Turned a quarter: the own x axis points up, the own y axis right.
    OverlayShape s({100, 100}, 40, 20, 90);
    s.ResizeByHandle(8, {5, -10}, 0);
    EXPECT_EQ(s.GetPosition(), (win::POINT{100, 100}));
    EXPECT_DOUBLE_EQ(s.GetWidth(), 50);
    EXPECT_DOUBLE_EQ(s.GetHeight(), 25);
    EXPECT_EQ(s.GetBottomRight(), (win::POINT{125, 50}));
}

TEST(ShapeRotation, TurnsAboutTheCentre)
{
    OverlayShape s({0, 0}, 100, 50, 0);
    s.RotateAboutCentre(0);
    EXPECT_EQ(s.GetPosition(), (win::POINT{0, 0}));
    s.RotateAboutCentre(90);
    EXPECT_DOUBLE_EQ(s.GetAngle(), -90);
    EXPECT_EQ(s.GetTopLeft(), (win::POINT{75, -25}));
    EXPECT_EQ(s.GetTopRight(), (win::POINT{75, 75}));
    EXPECT_EQ(s.GetBottomLeft(), (win::POINT{25, -25}));
    EXPECT_DOUBLE_EQ(s.GetRotation(), 90);

    OverlayShape towards({0, 0}, 100, 50, 0);
    towards.RotateTowards({150, 25});
    EXPECT_EQ(towards.Corners(), s.Corners());
}

TEST(ShapeRotation, RotationIsNotNormalisedForNegativeSizes)
{
    EXPECT_DOUBLE_EQ(OverlayShape({100, 100}, -30, -40, 0).GetRotation(), 540);
    EXPECT_DOUBLE_EQ(OverlayShape({100, 100}, 30, 40, 0).GetRotation(), 0);
}

TEST(ShapeRotation, HandleSitsFortyPixelsOutsideTheTop)
{
    EXPECT_EQ(OverlayShape({10, 20}, 30, 40, 0).GetRotationHandlePoint(), (win::POINT{25, -20}));
    EXPECT_EQ(OverlayShape({10, 20}, 30, -40, 0).GetRotationHandlePoint(), (win::POINT{25, 60}));
    EXPECT_EQ(OverlayShape({100, 100}, 40, 20, 90).GetRotationHandlePoint(), (win::POINT{60, 80}));
}

struct HitCase {
    const char* words;
    win::POINT p;
    int handle;
    bool inside;
};

class ShapeHit : public testing::TestWithParam<HitCase> {};

// A shape at (100, 100) of 60 by 40: handles at x 100, 130, 160 and y 100,
// 120, 140, each a 10 by 10 square whose outline is outside.
TEST_P(ShapeHit, HandlesInCodeOrderAndStrictInside)
{
    const OverlayShape s({100, 100}, 60, 40, 0);
    EXPECT_EQ(s.HitHandle(GetParam().p), GetParam().handle);
    EXPECT_EQ(s.Contains(GetParam().p), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ShapeHit,
    testing::Values(HitCase{"top left corner", {100, 100}, 0, false}, HitCase{"inside its square", {104, 104}, 0, true},
                    HitCase{"on its square outline", {105, 100}, -1, false},
                    HitCase{"left of its square", {95, 100}, -1, false}, HitCase{"top", {130, 100}, 1, false},
                    HitCase{"top right", {160, 100}, 2, false}, HitCase{"left", {100, 120}, 3, false},
                    HitCase{"centre", {130, 120}, 4, true}, HitCase{"right", {160, 120}, 5, false},
                    HitCase{"bottom left", {101, 139}, 6, true}, HitCase{"bottom", {130, 144}, 7, false},
                    HitCase{"bottom right", {164, 144}, 8, false}, HitCase{"body", {115, 110}, -1, true},
                    HitCase{"on the top edge between handles", {115, 100}, -1, false},
                    HitCase{"outside", {200, 200}, -1, false}),
    [](const testing::TestParamInfo<HitCase>& info) { return testing_support::CaseName(info.param.words); });

TEST(ShapeHitEdges, FlatShapeHasHandlesAndOnlyItsOutlineInside)
{
    const OverlayShape flat({50, 50}, 0, 40, 0);
    // Handles 3, 4 and 5 coincide; the lowest code answers.
    EXPECT_EQ(flat.HitHandle({50, 70}), 3);
    EXPECT_TRUE(flat.Contains({50, 70}));
    EXPECT_FALSE(flat.Contains({51, 70}));
}

TEST(ShapeHitEdges, TurnedShapeTurnsItsSquares)
{
    const OverlayShape s({100, 100}, 60, 40, 45);
    const win::POINT corner = s.GetTopRight();
    EXPECT_EQ(s.HitHandle(corner), 2);
    // The unturned square would hold this point; the turned one does not.
    EXPECT_EQ(s.HitHandle({corner.x + 4, corner.y + 4}), -1);
    EXPECT_TRUE(s.HitRotationHandle(s.GetRotationHandlePoint()));
    EXPECT_FALSE(s.HitRotationHandle(s.GetCentre()));
}

TEST(ShapeGeometry, HandlesAndPolygonsNeedEnoughPoints)
{
    const std::array<win::POINT, 3> three{{{0, 0}, {10, 0}, {10, 10}}};
    EXPECT_TRUE(HandlePoints(three).empty());
    EXPECT_FALSE(PointInConvexPolygon(std::span(three).first(2), {1, 1}));
    EXPECT_TRUE(PointInConvexPolygon(three, {8, 2}));
    // A list that already ends at its first point is not closed twice.
    const std::array<win::POINT, 4> closed{{{0, 0}, {10, 0}, {10, 10}, {0, 0}}};
    EXPECT_TRUE(PointInConvexPolygon(closed, {8, 2}));
    EXPECT_FALSE(PointInConvexPolygon(closed, {2, 8}));
    EXPECT_EQ(HandleSquare({20, 20}, kHandleRadius, 0),
              (std::array<win::POINT, 4>{{{15, 25}, {25, 25}, {25, 15}, {15, 15}}}));
    EXPECT_EQ(Midpoint({-3, 3}, {0, 0}), (win::POINT{-1, 1}));
    EXPECT_EQ(BoundingRectOfPoints({}), GdiRect());
}

TEST(ShapeTransforms, InflateMirrorAndTurnInTheImage)
{
    const OverlayShape s({10, 20}, 30, 40, 0);
    EXPECT_TRUE(s.IntersectsRect({35, 55, 100, 100}));
    // Touching the bounding rectangle's edge is not overlapping it.
    EXPECT_FALSE(s.IntersectsRect({40, 0, 50, 100}));
    const OverlayShape grown = s.Inflated(2);
    EXPECT_EQ(grown.GetPosition(), (win::POINT{8, 18}));
    EXPECT_DOUBLE_EQ(grown.GetWidth(), 34);
    EXPECT_DOUBLE_EQ(grown.GetHeight(), 44);

    const GdiRect image(0, 0, 99, 49);
    OverlayShape mirrored = s;
    mirrored.MirrorCentreX(image);
    EXPECT_EQ(mirrored.GetPosition(), (win::POINT{58, 20}));
    mirrored = s;
    mirrored.MirrorCentreY(image);
    EXPECT_EQ(mirrored.GetPosition(), (win::POINT{10, -12}));

    const OverlayShape turned = OverlayShape({10, 20}, 30, 10, 0).RotateInImage(image, 90);
    EXPECT_EQ(turned.Corners(), (Corners{{{30, 10}, {30, 40}, {20, 40}, {20, 10}}}));
    EXPECT_DOUBLE_EQ(turned.GetAngle(), 90);
    EXPECT_DOUBLE_EQ(turned.GetWidth(), -30);
    EXPECT_DOUBLE_EQ(turned.GetHeight(), -10);
    OverlayShape recomputed = turned;
    recomputed.UpdateCorners();
    EXPECT_EQ(recomputed.Corners(), turned.Corners());
}

} // namespace
