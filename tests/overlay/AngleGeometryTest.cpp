#include "overlay/AngleGeometry.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

struct AngleCase {
    double degrees;
    double normalised;
};

class NormalisedAngle : public testing::TestWithParam<AngleCase> {};

TEST_P(NormalisedAngle, FallsIntoHalfTurnsEitherWay)
{
    EXPECT_DOUBLE_EQ(NormalizeAngle(GetParam().degrees), GetParam().normalised);
}

INSTANTIATE_TEST_SUITE_P(Angles, NormalisedAngle,
                         testing::Values(AngleCase{540, 180}, AngleCase{-540, -180}, AngleCase{190, -170},
                                         AngleCase{-190, 170}, AngleCase{360, 0}, AngleCase{720.5, 0.5},
                                         AngleCase{180, 180}, AngleCase{-180, -180}),
                         [](const testing::TestParamInfo<AngleCase>& info) {
                             return testing_support::CaseName(
                                 (info.param.degrees < 0 ? "minus " : "") +
                                 std::to_string(static_cast<int>(std::fabs(info.param.degrees * 10))) + " tenths");
                         });

TEST(Rounding, HalvesGoAwayFromZero)
{
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-2.5), -3);
    EXPECT_EQ(RoundHalfAway(-2.4), -2);
    EXPECT_EQ(RoundHalfAway(0.49), 0);
}

TEST(Directions, AreMeasuredClockwiseOnTheScreen)
{
    EXPECT_DOUBLE_EQ(DirectionAngle(0, 0, 0, 10), 90);
    EXPECT_DOUBLE_EQ(DirectionAngle(0, 0, -10, 0), 180);
    EXPECT_DOUBLE_EQ(PointDirectionAngle({5, 5}, {5, 0}), -90);
}

TEST(AngleAtVertex, ZeroRaysRightAnglesAndOppositeRays)
{
    EXPECT_EQ(AngleAtVertex(1, 1, 1, 1, 5, 5), 0);
    EXPECT_EQ(AngleAtVertex(1, 1, 5, 5, 1, 1), 0);
    EXPECT_DOUBLE_EQ(AngleAtVertex(0, 0, 1, 0, 0, 1), 90);
    EXPECT_DOUBLE_EQ(AngleAtVertex(0, 0, 1, 0, -3, 0), 180);
    // Rounding puts this cosine just beyond -1; the angle must still be a number.
    const double angle = AngleAtVertex(0, 0, 0.1, 0.7, -0.1, -0.7);
    EXPECT_FALSE(std::isnan(angle));
    EXPECT_NEAR(angle, 180, 1e-6);
    EXPECT_DOUBLE_EQ(AngleBetweenSegments(10, 10, 20, 10, 3, 3, 3, 9), 90);
}

TEST(ScaleLength, ZeroPixelLengthGivesZero)
{
    EXPECT_EQ(ScaleLength(5, 0, 10), 0);
    EXPECT_EQ(ScaleLength(5, 2, 10), 25);
}

TEST(RotatedFrame, ComesBackToThePoint)
{
    for (double angle : {0.0, 33.0, -120.0, 270.0}) {
        double u = 0, v = 0, x = 0, y = 0;
        ToRotatedFrame(12, -7, angle, 40, 25, u, v);
        FromRotatedFrame(12, -7, angle, u, v, x, y);
        EXPECT_NEAR(x, 40, 1e-9) << angle;
        EXPECT_NEAR(y, 25, 1e-9) << angle;
    }
    double u = 0, v = 0;
    ToRotatedFrame(0, 0, 90, 10, 0, u, v);
    EXPECT_NEAR(u, 0, 1e-9);
    EXPECT_NEAR(v, 10, 1e-9);
}

TEST(IntegerPoints, PolarPointTruncatesTheSumPolarOffsetTheOffset)
{
    EXPECT_EQ(PolarPoint({10, 10}, 5, 90), (win::POINT{10, 15}));
    EXPECT_EQ(PolarPoint({10, 10}, 1.5, 180), (win::POINT{8, 10}));
    EXPECT_EQ(PolarOffset({10, 10}, 1.5, 180), (win::POINT{9, 10}));
    EXPECT_EQ(PointDifference({3, 4}, {1, 10}), (win::POINT{-2, 6}));
}

TEST(IntegerPoints, ProjectionAndUnitVectors)
{
    EXPECT_EQ(ProjectPointOnLine({0, 0}, {10, 0}, {3, 7}), (win::POINT{3, 0}));
    EXPECT_EQ(ProjectPointOnLine({2, 0}, {2, 10}, {9, 6}), (win::POINT{2, 6}));
    // The foot is truncated: 4.9999... on the diagonal gives 4.
    EXPECT_EQ(ProjectPointOnLine({0, 0}, {10, 10}, {10, 0}), (win::POINT{4, 4}));
    // A line of no length has no direction: the foot is its point.
    EXPECT_EQ(ProjectPointOnLine({4, 4}, {4, 4}, {9, 1}), (win::POINT{4, 4}));
    EXPECT_EQ(IntUnitVector({0, -7}), (win::POINT{0, -1}));
    EXPECT_EQ(IntUnitVector({5, 5}), (win::POINT{0, 0}));
    EXPECT_EQ(IntUnitVector({0, 0}), (win::POINT{0, 0}));
}

TEST(IntegerPoints, CrossProductKeepsItsSignForFarCoordinates)
{
    EXPECT_EQ(CrossAt({0, 0}, {10, 0}, {0, 10}), 100);
    EXPECT_EQ(CrossAt({0, 0}, {0, 10}, {10, 0}), -100);
    // 32-bit arithmetic would wrap these products round to the other sign.
    EXPECT_GT(CrossAt({-2000000000, 0}, {2000000000, 0}, {0, 2000000000}), 0);
    EXPECT_LT(CrossAt({INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MIN + 1}) * -1, 0);
}

TEST(IntersectRects, DisjointRectanglesGiveAnInvertedOne)
{
    const GdiRect r = IntersectRects({0, 0, 10, 10}, {20, 5, 30, 15});
    EXPECT_EQ(r, (GdiRect{20, 5, 10, 10}));
    EXPECT_GT(r.left, r.right);
}

} // namespace
