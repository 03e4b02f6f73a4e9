#include "overlay/EllipseFrame.h"
#include "overlay/PolygonFrame.h"
#include "overlay/SquareFrame.h"

#include "support/CaseName.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using win::POINT;
using win::RECT;

struct Step {
    ShapeEvent event;
    POINT p;
};

constexpr ShapeEvent kPress = ShapeEvent::Press;
constexpr ShapeEvent kMove = ShapeEvent::Move;
constexpr ShapeEvent kRelease = ShapeEvent::Release;

// A frame bounded by (0, 0) to (100, 100), armed, and either given a region
// or left to draw its first one.
std::unique_ptr<ShapeCtrl> MakeFrame(int type, std::optional<RECT> region)
{
    auto frame = CreateShapeFrame(type, {0, 0}, {100, 100});
    frame->Dispatch(ShapeEvent::Arm);
    if (region) {
        frame->SetState(ShapeState::Idle);
        frame->SetRect(*region);
    }
    return frame;
}

void Feed(ShapeCtrl& frame, const std::vector<Step>& steps)
{
    for (const Step& s : steps)
        frame.HandleEvent(s.event, s.p);
}

struct RectCase {
    std::string name;
    int type = 0;
    std::optional<RECT> region;
    std::vector<Step> steps;
    RECT expected;
    ShapeState state = ShapeState::Idle;
    int hitCode = -2; // -2: not checked
};

class RectangleEvents : public testing::TestWithParam<RectCase> {};

TEST_P(RectangleEvents, EndInTheRegionAndState)
{
    const RectCase& c = GetParam();
    auto frame = MakeFrame(c.type, c.region);
    Feed(*frame, c.steps);
    RECT r;
    frame->GetRect(r);
    EXPECT_EQ(r, c.expected);
    EXPECT_EQ(frame->state, c.state);
    if (c.hitCode != -2) {
        EXPECT_EQ(frame->hitCode, c.hitCode);
    }
}

const RECT kBox{20, 20, 60, 60};

INSTANTIATE_TEST_SUITE_P(
    Frames, RectangleEvents,
    testing::Values(
        RectCase{.name = "click without a drag leaves 2 by 2",
                 .region = std::nullopt,
                 .steps = {{kPress, {10, 10}}, {kMove, {10, 10}}, {kRelease, {10, 10}}},
                 .expected = {10, 10, 12, 12}},
        RectCase{.name = "press on the left bound is ignored",
                 .region = std::nullopt,
                 .steps = {{kPress, {0, 30}}, {kPress, {10, 30}}, {kMove, {20, 40}}, {kRelease, {20, 40}}},
                 .expected = {10, 30, 20, 40}},
        RectCase{.name = "drawn past the bottom right stops at the bounds",
                 .region = std::nullopt,
                 .steps = {{kPress, {50, 50}}, {kMove, {50, 50}}, {kMove, {150, 130}}, {kRelease, {150, 130}}},
                 .expected = {50, 50, 100, 100}},
        RectCase{.name = "drawn past the left stops at the bound",
                 .region = std::nullopt,
                 .steps = {{kPress, {50, 50}}, {kMove, {50, 50}}, {kMove, {-20, 20}}, {kRelease, {-20, 20}}},
                 .expected = {0, 20, 50, 50}},
        RectCase{.name = "anchor beyond the right bound is not clamped",
                 .region = std::nullopt,
                 .steps = {{kPress, {150, 50}}, {kMove, {120, 60}}, {kRelease, {120, 60}}},
                 .expected = {120, 50, 150, 60}},
        RectCase{.name = "moved against the left bound waits for the grab point",
                 .region = kBox,
                 .steps = {{kMove, {30, 30}},
                           {kPress, {30, 30}},
                           {kMove, {0, 30}},
                           {kMove, {-50, 30}},
                           {kMove, {5, 30}},
                           {kMove, {15, 30}},
                           {kRelease, {15, 30}}},
                 .expected = {5, 20, 45, 60}},
        RectCase{.name = "held at the bound while the pointer is left of the grab point",
                 .region = kBox,
                 .steps = {{kMove, {30, 30}}, {kPress, {30, 30}}, {kMove, {0, 30}}, {kMove, {-50, 30}}, {kMove, {5, 30}},
                           {kRelease, {5, 30}}},
                 .expected = {0, 20, 40, 60}},
        RectCase{.name = "full width never moves sideways",
                 .region = RECT{0, 20, 100, 40},
                 .steps = {{kMove, {50, 30}}, {kPress, {50, 30}}, {kMove, {60, 35}}, {kRelease, {60, 35}}},
                 .expected = {0, 25, 100, 45}},
        RectCase{.name = "corner dragged across the fixed corner flips its code",
                 .region = kBox,
                 .steps = {{kMove, {60, 60}}, {kPress, {60, 60}}, {kMove, {10, 30}}},
                 .expected = {20, 20, 60, 60},
                 .state = ShapeState::Resizing,
                 .hitCode = 4},
        RectCase{.name = "corner never nearer than 2 to the fixed corner",
                 .region = kBox,
                 .steps = {{kMove, {60, 60}}, {kPress, {60, 60}}, {kMove, {21, 30}}, {kRelease, {21, 30}}},
                 .expected = {20, 20, 22, 30}},
        RectCase{.name = "corner drag stops at the bounds",
                 .region = kBox,
                 .steps = {{kMove, {60, 60}}, {kPress, {60, 60}}, {kMove, {140, 120}}, {kRelease, {140, 120}}},
                 .expected = {20, 20, 100, 100}},
        RectCase{.name = "side handle moves only its side",
                 .region = kBox,
                 .steps = {{kMove, {60, 40}}, {kPress, {60, 40}}, {kMove, {80, 10}}, {kRelease, {80, 10}}},
                 .expected = {20, 20, 80, 60},
                 .hitCode = 6},
        RectCase{.name = "small region is resized by its outward handle",
                 .region = RECT{40, 40, 50, 50},
                 .steps = {{kMove, {54, 54}}, {kPress, {54, 54}}, {kMove, {64, 64}}, {kRelease, {64, 64}}},
                 .expected = {40, 40, 60, 60}},
        RectCase{.name = "ellipse drawn past the bottom and right stops at both",
                 .type = 1,
                 .region = std::nullopt,
                 .steps = {{kPress, {50, 50}}, {kMove, {50, 50}}, {kMove, {130, 170}}, {kRelease, {130, 170}}},
                 .expected = {50, 50, 100, 100}},
        RectCase{.name = "ellipse click without a drag leaves 1 by 1",
                 .type = 2,
                 .region = std::nullopt,
                 .steps = {{kPress, {10, 10}}, {kMove, {10, 10}}, {kRelease, {10, 10}}},
                 .expected = {10, 10, 11, 11}},
        RectCase{.name = "ellipse right side stops one right of its left side",
                 .type = 1,
                 .region = std::nullopt,
                 .steps = {{kPress, {20, 20}}, {kMove, {60, 60}}, {kRelease, {60, 60}}, {kMove, {60, 40}},
                           {kPress, {60, 40}}, {kMove, {5, 40}}, {kRelease, {5, 40}}},
                 .expected = {20, 20, 21, 60}},
        RectCase{.name = "ellipse moved against the top bound",
                 .type = 1,
                 .region = std::nullopt,
                 .steps = {{kPress, {20, 20}}, {kMove, {60, 60}}, {kRelease, {60, 60}}, {kMove, {40, 30}},
                           {kPress, {40, 30}}, {kMove, {40, 0}}, {kRelease, {40, 0}}},
                 .expected = {20, 0, 60, 40}}),
    [](const testing::TestParamInfo<RectCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(RectangleFrame, GetRectKeepsTheRegionOfTheDragStartWhileDragRectIsLive)
{
    auto frame = MakeFrame(0, kBox);
    RECT r;
    frame->GetDragRect(r);
    EXPECT_EQ(r, (RECT{0, 0, 0, 0}));
    Feed(*frame, {{kMove, {30, 30}}, {kPress, {30, 30}}, {kMove, {35, 40}}});
    frame->GetRect(r);
    EXPECT_EQ(r, kBox);
    frame->GetDragRect(r);
    EXPECT_EQ(r, (RECT{25, 30, 65, 70}));
    EXPECT_TRUE(frame->IsDragging());
    EXPECT_TRUE(frame->HandleEvent(kMove, {36, 40}));
    frame->HandleEvent(kRelease, {36, 40});
    frame->GetRect(r);
    EXPECT_EQ(r, (RECT{26, 30, 66, 70}));
    EXPECT_FALSE(frame->HandleEvent(kMove, {90, 90}));
}

TEST(RectangleFrame, TwoPointsGiveTheirNormalisedRegionAndItsOutline)
{
    auto frame = MakeFrame(0, kBox);
    auto* square = dynamic_cast<SquareFrame*>(frame.get());
    ASSERT_NE(square, nullptr);
    square->changed = false;
    square->SetRectFromPoints({70, 60}, {30, 20});
    RECT r;
    square->GetRect(r);
    EXPECT_EQ(r, (RECT{30, 20, 70, 60}));
    EXPECT_TRUE(square->changed);
    const std::vector<POINT> outline = {{70, 20}, {70, 60}, {30, 60}, {30, 20}};
    EXPECT_EQ(square->OutlinePoints(), outline);
}

TEST(RectangleFrame, SideHandlesAreHitAtMinimumSideButDrawnOnlyAbove)
{
    const auto owner = MakeFrame(0, RECT{10, 10, 35, 60});
    auto& frame = dynamic_cast<SquareFrame&>(*owner);
    std::vector<POINT> shown;
    frame.GetVisibleHandles(shown);
    // Width 25: the top and bottom middles are hit but not drawn.
    EXPECT_EQ(frame.HitTest({22, 10}), 5);
    EXPECT_EQ(shown.size(), 6u);
    POINT p;
    EXPECT_FALSE(frame.GetHandlePoint(5, p));
    EXPECT_TRUE(frame.GetHandlePoint(6, p));
    frame.SetRect({10, 10, 36, 60});
    frame.GetVisibleHandles(shown);
    EXPECT_EQ(shown.size(), 8u);
    frame.SetRect({10, 10, 34, 60});
    EXPECT_EQ(frame.HitTest({22, 10}), 0);
}

TEST(RectangleFrame, SmallRegionsMoveTheirHitHandlesOutwardUnlessFixed)
{
    auto plain = MakeFrame(0, RECT{10, 10, 22, 22});
    auto fixed = MakeFrame(4, RECT{10, 10, 22, 22});
    EXPECT_EQ(plain->hitHandles[0], (POINT{6, 6}));
    EXPECT_EQ(plain->hitHandles[5], (POINT{26, 16}));
    EXPECT_TRUE(plain->HandlesOffset());
    EXPECT_EQ(fixed->hitHandles[0], (POINT{10, 10}));
    EXPECT_FALSE(fixed->HandlesOffset());
    auto large = MakeFrame(0, RECT{10, 10, 23, 23});
    EXPECT_EQ(large->hitHandles[0], (POINT{10, 10}));
}

TEST(RectangleFrame, WindowGeometryOnceWrittenDecidesTheHitTest)
{
    const auto owner = MakeFrame(0, kBox);
    auto& frame = dynamic_cast<SquareFrame&>(*owner);
    EXPECT_EQ(frame.HitTest({40, 40}), 0);
    EXPECT_TRUE(frame.IsOutside({90, 90}));
    frame.screenRect = {200, 200, 280, 280};
    frame.screenPoint = {240, 240};
    // The event's point is no longer looked at: the window point is inside.
    EXPECT_EQ(frame.HitTest({90, 90}), 0);
    frame.screenPoint = {90, 90};
    EXPECT_EQ(frame.HitTest({40, 40}), -1);
    frame.screenHandles = {{200, 200}};
    frame.screenPoint = {201, 199};
    EXPECT_EQ(frame.HitTest({40, 40}), 1);
}

TEST(RectangleFrame, FactoryTypes)
{
    EXPECT_NE(dynamic_cast<SquareFrame*>(CreateShapeFrame(0, {0, 0}, {9, 9}).get()), nullptr);
    EXPECT_NE(dynamic_cast<EllipseFrame*>(CreateShapeFrame(1, {0, 0}, {9, 9}).get()), nullptr);
    EXPECT_NE(dynamic_cast<EllipseFrame*>(CreateShapeFrame(2, {0, 0}, {9, 9}).get()), nullptr);
    EXPECT_NE(dynamic_cast<PolygonFrame*>(CreateShapeFrame(3, {0, 0}, {9, 9}).get()), nullptr);
    EXPECT_NE(dynamic_cast<SquareFrameEx*>(CreateShapeFrame(4, {0, 0}, {9, 9}).get()), nullptr);
    EXPECT_EQ(CreateShapeFrame(5, {0, 0}, {9, 9}), nullptr);
    EXPECT_EQ(CreateShapeFrame(-1, {0, 0}, {9, 9}), nullptr);
    RECT b;
    EXPECT_EQ(CreateShapeFrame(3, {1, 2}, {30, 40})->GetBounds(b), (RECT{1, 2, 30, 40}));
}

// ---- segments ----

struct SegmentCase {
    std::string name;
    POINT a, b, c, d;
    bool intersect;
    bool sameSlope;
    LineEquation line; // of a-b
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Equal, or both not a number, or apart by rounding only.
bool SameValue(double x, double y)
{
    return (std::isnan(x) && std::isnan(y)) || x == y || std::abs(x - y) <= 1e-12 * std::abs(y);
}

class Segments : public testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, DecidedExactly)
{
    const SegmentCase& s = GetParam();
    EXPECT_EQ(SegmentsIntersect(s.a, s.b, s.c, s.d), s.intersect);
    EXPECT_EQ(SegmentsIntersect(s.c, s.d, s.a, s.b), s.intersect);
    EXPECT_EQ(SameSlope(s.a, s.b, s.c, s.d), s.sameSlope);
    // The line's equation, whichever end comes first.
    for (const LineEquation line : {LineSlope(s.a, s.b), LineSlope(s.b, s.a)}) {
        EXPECT_TRUE(SameValue(line.slope, s.line.slope)) << line.slope;
        EXPECT_TRUE(SameValue(line.intercept, s.line.intercept)) << line.intercept;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Polygon, Segments,
    testing::Values(SegmentCase{"crossing", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, false, {1, 0}},
                    SegmentCase{"vertical crosses horizontal", {5, 0}, {5, 10}, {0, 5}, {10, 5}, true, false, {kInf, -kInf}},
                    SegmentCase{"vertical misses diagonal", {20, 0}, {20, 10}, {0, 0}, {10, 10}, false, false, {kInf, -kInf}},
                    SegmentCase{"two verticals apart", {0, 0}, {0, 10}, {3, 0}, {3, 10}, false, true, {kInf, kNaN}},
                    SegmentCase{"two verticals overlapping", {0, 0}, {0, 10}, {0, 5}, {0, 20}, true, true, {kInf, kNaN}},
                    SegmentCase{"parallel diagonals apart", {0, 0}, {10, 10}, {0, 1}, {10, 11}, false, true, {1, 0}},
                    SegmentCase{"collinear overlapping", {0, 0}, {10, 5}, {6, 3}, {20, 10}, true, true, {0.5, 0}},
                    SegmentCase{"collinear disjoint", {0, 0}, {4, 2}, {6, 3}, {20, 10}, false, true, {0.5, 0}},
                    SegmentCase{"touching at an end", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true, false, {0, 0}},
                    SegmentCase{"end on the other's middle", {0, 0}, {10, 0}, {5, 0}, {5, 7}, true, false, {0, 0}},
                    SegmentCase{"lines cross beyond the ends", {0, 0}, {2, 2}, {10, 0}, {8, 2}, false, false, {1, 0}},
                    SegmentCase{"far coordinates", {-2000000000, 0}, {2000000000, 1}, {0, -2000000000},
                                {1, 2000000000}, true, false, {1 / 4e9, 0.5}},
                    // A line falling to the right, given from its right end.
                    SegmentCase{"falling from the right", {10, 2}, {0, 7}, {0, 0}, {10, 10}, true, false, {-0.5, 7}}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return testing_support::CaseName(info.param.name); });

// ---- polygon placing and dragging ----

// Each vertex placed by a press at the previous rubber point, a move there
// and a release; the first press anchors the first vertex.
std::unique_ptr<PolygonFrame> PlacePolygon(const std::vector<POINT>& vertices)
{
    auto base = MakeFrame(3, std::nullopt);
    std::unique_ptr<PolygonFrame> frame(dynamic_cast<PolygonFrame*>(base.release()));
    frame->HandleEvent(kPress, vertices[0]);
    for (size_t i = 1; i < vertices.size(); ++i) {
        if (i > 1)
            frame->HandleEvent(kPress, vertices[i - 1]);
        frame->HandleEvent(kMove, vertices[i]);
        frame->HandleEvent(kRelease, vertices[i]);
    }
    return frame;
}

// Press at the last vertex, release near the first.
void Close(PolygonFrame& frame)
{
    frame.HandleEvent(kPress, frame.outline.back());
    frame.HandleEvent(kMove, {11, 11});
    frame.HandleEvent(kRelease, {11, 11});
}

TEST(PolygonFrame, PlacesVerticesWithARubberBandAndClosesNearTheFirst)
{
    auto frame = PlacePolygon({{10, 10}, {50, 10}, {50, 50}});
    EXPECT_EQ(frame->outline, (std::vector<POINT>{{10, 10}, {50, 10}, {50, 50}}));
    EXPECT_EQ(frame->state, ShapeState::PlacingValid);
    frame->HandleEvent(kPress, {50, 50});
    frame->HandleEvent(kMove, {30, 60});
    std::vector<POINT> outline;
    frame->GetOutline(outline);
    EXPECT_EQ(outline.back(), (POINT{30, 60}));
    // Exactly on the first vertex: the closing edge touches the first edge
    // only where they meet.
    frame->HandleEvent(kMove, {10, 10});
    EXPECT_EQ(frame->state, ShapeState::PlacingPressedValid);
    frame->HandleEvent(kRelease, {11, 12});
    EXPECT_TRUE(frame->closed);
    EXPECT_EQ(frame->state, ShapeState::Idle);
    outline.clear();
    frame->GetOutline(outline);
    EXPECT_EQ(outline, (std::vector<POINT>{{10, 10}, {50, 10}, {50, 50}, {10, 10}}));
}

struct PlacingCase {
    std::string name;
    std::vector<POINT> placed;
    POINT next;
    bool valid;
};

class PolygonPlacing : public testing::TestWithParam<PlacingCase> {};

TEST_P(PolygonPlacing, ReleaseAddsAVertexOnlyWhenValid)
{
    const PlacingCase& c = GetParam();
    auto frame = PlacePolygon(c.placed);
    ASSERT_EQ(frame->outline.size(), c.placed.size());
    frame->HandleEvent(kPress, c.placed.back());
    frame->HandleEvent(kMove, c.next);
    EXPECT_EQ(frame->vertexInvalid, !c.valid);
    frame->HandleEvent(kRelease, c.next);
    EXPECT_EQ(frame->outline.size(), c.placed.size() + (c.valid ? 1 : 0));
    EXPECT_FALSE(frame->closed);
}

INSTANTIATE_TEST_SUITE_P(
    Polygon, PolygonPlacing,
    testing::Values(PlacingCase{"new edge crosses the first", {{10, 10}, {50, 10}, {50, 50}, {30, 50}}, {30, 5}, false},
                    PlacingCase{"vertical new edge crosses", {{10, 30}, {50, 30}, {60, 60}, {20, 60}}, {20, 20}, false},
                    PlacingCase{"same slope as the last edge", {{10, 10}, {50, 10}, {50, 50}}, {50, 80}, false},
                    PlacingCase{"folds back over the last edge", {{10, 10}, {50, 10}, {50, 50}}, {50, 20}, false},
                    PlacingCase{"overlaps an earlier edge on its line", {{10, 10}, {50, 10}, {50, 50}, {70, 10}}, {30, 10},
                                false},
                    PlacingCase{"on an earlier edge's line beyond its end", {{10, 10}, {50, 10}, {50, 50}, {80, 40}},
                                {60, 10}, true},
                    PlacingCase{"near a vertex other than the first", {{10, 10}, {50, 10}, {50, 50}}, {52, 12}, false},
                    PlacingCase{"outside the bounds", {{10, 10}, {50, 10}, {50, 50}}, {120, 50}, false},
                    PlacingCase{"a plain new vertex", {{10, 10}, {50, 10}, {50, 50}}, {20, 60}, true},
                    PlacingCase{"vertical new edge clear of the others", {{10, 10}, {50, 10}, {50, 50}}, {10, 50},
                                true}),
    [](const testing::TestParamInfo<PlacingCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(PolygonFrame, VertexDraggedIntoACrossingGoesBackOnRelease)
{
    auto frame = PlacePolygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}});
    Close(*frame);
    ASSERT_TRUE(frame->closed);
    frame->HandleEvent(kMove, {52, 51});
    ASSERT_EQ(frame->state, ShapeState::OverHandle);
    frame->HandleEvent(kPress, {52, 51});
    // Past the opposite edge: the edges at the vertex cross the ring.
    frame->HandleEvent(kMove, {5, 30});
    frame->HandleEvent(kMove, {4, 30});
    EXPECT_TRUE(frame->vertexInvalid);
    frame->HandleEvent(kRelease, {4, 30});
    EXPECT_EQ(frame->outline[2], (POINT{50, 50}));
    EXPECT_FALSE(frame->vertexInvalid);
    EXPECT_EQ(frame->state, ShapeState::Idle);
    // A valid drag keeps the position of the last step before the release.
    frame->HandleEvent(kMove, {50, 50});
    frame->HandleEvent(kPress, {50, 50});
    frame->HandleEvent(kMove, {60, 70});
    frame->HandleEvent(kMove, {61, 70});
    frame->HandleEvent(kRelease, {61, 70});
    EXPECT_EQ(frame->outline[2], (POINT{60, 70}));
    RECT r;
    frame->GetRect(r);
    EXPECT_EQ(r, (RECT{10, 10, 60, 70}));
}

TEST(PolygonFrame, MovedAsAWholeStopsAtTheBounds)
{
    auto frame = PlacePolygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}});
    Close(*frame);
    frame->HandleEvent(kMove, {30, 30});
    ASSERT_EQ(frame->state, ShapeState::OverBody);
    frame->HandleEvent(kPress, {30, 30});
    frame->HandleEvent(kMove, {0, 35});
    frame->HandleEvent(kRelease, {0, 35});
    EXPECT_EQ(frame->outline, (std::vector<POINT>{{0, 15}, {40, 15}, {40, 55}, {0, 55}}));
}

TEST(PolygonFrame, FirstPressBeyondTheBoundsAddsNothing)
{
    auto base = MakeFrame(3, std::nullopt);
    auto& frame = dynamic_cast<PolygonFrame&>(*base);
    frame.HandleEvent(kPress, {150, 50});
    frame.HandleEvent(kMove, {60, 50});
    frame.HandleEvent(kRelease, {60, 50});
    EXPECT_TRUE(frame.outline.empty());
    EXPECT_EQ(frame.state, ShapeState::PlacingInvalid);
}

// ---- drawing ----

TEST(RegionFrameDrawing, OutlineCoversTheRightAndBottomEdgesAndHandlesAreShaded)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        SquareFrame::DrawOutline(painter, {5, 5, 15, 12}, Qt::SolidLine, 0x0000FF);
        ShapeCtrl::DrawHandle(painter, {30, 30}, Qt::SolidLine, 0x00FF00, 0x000000, 4);
        ShapeCtrl::DrawHandle(painter, kUnsetPoint, Qt::SolidLine, 0x00FF00, 0x000000, 4);
    }
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(image.pixel(5, 5), red);
    EXPECT_EQ(image.pixel(15, 12), red);
    EXPECT_EQ(image.pixel(15, 8), red);
    EXPECT_EQ(image.pixel(10, 12), red);
    EXPECT_EQ(image.pixel(10, 8), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(16, 12), qRgb(255, 255, 255));
    // A 9-pixel square: green inside, the right column and bottom row dark,
    // the left end of the bottom line not drawn past the square.
    EXPECT_EQ(image.pixel(26, 26), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(34, 26), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(30, 34), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(25, 34), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(35, 30), qRgb(255, 255, 255));
}

} // namespace
