#include "docview/PosInViewGeometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Ratio(uint32_t word)
{
    return std::to_string(ZoomNumerator(word)) + "/" + std::to_string(ZoomDenominator(word));
}

PosInViewGeometry View(win::SIZE image, win::SIZE client)
{
    PosInViewGeometry g;
    g.SetImageSize(image);
    g.SetClientSize(client);
    return g;
}

TEST(PosInViewGeometry, RatioListRunsFromSixteenfoldToOneSixteenth)
{
    const std::vector<uint32_t> list = PosInViewGeometry::DefaultZoomRatios();
    ASSERT_EQ(list.size(), 31u);
    EXPECT_EQ(Ratio(list[0]), "16/1");
    EXPECT_EQ(Ratio(list[14]), "2/1");
    EXPECT_EQ(Ratio(list[15]), "1/1");
    EXPECT_EQ(Ratio(list[16]), "1/2");
    EXPECT_EQ(Ratio(list[30]), "1/16");
    EXPECT_EQ(ZoomKey(MakeZoomWord(1, 3)), ZoomKey(MakeZoomWord(2, 6)));
    EXPECT_EQ(Ratio(PosInViewGeometry().Control().zoom), "1/1");
}

struct SetZoomCase {
    const char* name;
    int32_t num;
    int32_t den;
    bool result;
    const char* stored;
};

class SetZoomClamp : public testing::TestWithParam<SetZoomCase> {};

TEST_P(SetZoomClamp, KeepsTheZoomInsideTheList)
{
    const SetZoomCase& c = GetParam();
    PosInViewGeometry g = View({640, 480}, {400, 300});
    EXPECT_EQ(g.SetZoom(c.num, c.den), c.result);
    EXPECT_EQ(Ratio(g.Control().zoom), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetZoomClamp,
                         testing::Values(SetZoomCase{"BelowSmallest", 1, 32, false, "1/16"},
                                         SetZoomCase{"AboveLargest", 17, 1, false, "16/1"},
                                         SetZoomCase{"BetweenListRatios", 3, 2, true, "3/2"},
                                         SetZoomCase{"PercentageReduced", 150, 100, true, "3/2"},
                                         SetZoomCase{"HugePercentage", 40000, 100, false, "16/1"},
                                         SetZoomCase{"ZeroPercentage", 0, 100, false, "1/16"},
                                         SetZoomCase{"ExactlySmallest", 1, 16, true, "1/16"}),
                         [](const testing::TestParamInfo<SetZoomCase>& info) { return std::string(info.param.name); });

TEST(PosInViewGeometry, WithoutAnImageZoomOnlyReportsTheClamp)
{
    PosInViewGeometry g;
    g.SetClientSize({400, 300});
    EXPECT_FALSE(g.SetZoom(1, 32));
    EXPECT_TRUE(g.SetZoom(2, 1));
    EXPECT_EQ(Ratio(g.Control().zoom), "1/1");
    EXPECT_FALSE(g.ZoomInAt({0, 0}, true));
    EXPECT_FALSE(g.SetImageSize({0, 10})); // a size below 1 is no image
    EXPECT_FALSE(g.Control().hasBitmap);
}

TEST(PosInViewGeometry, ZoomStepsTakeTheNeighbouringListRatios)
{
    PosInViewGeometry g = View({640, 480}, {400, 300});
    EXPECT_EQ(Ratio(g.NextZoomIn()), "2/1");
    EXPECT_EQ(Ratio(g.NextZoomOut()), "1/2");
    g.SetZoom(3, 2); // not in the list
    EXPECT_EQ(Ratio(g.NextZoomIn()), "2/1");
    EXPECT_EQ(Ratio(g.NextZoomOut()), "1/1");

    g.SetZoom(16, 1);
    EXPECT_FALSE(g.ZoomInAt({10, 10}, true));
    EXPECT_EQ(Ratio(g.Control().zoom), "16/1");
    g.SetZoom(1, 16);
    EXPECT_FALSE(g.ZoomOutAt({10, 10}, true));
    EXPECT_EQ(Ratio(g.Control().zoom), "1/16");
    EXPECT_TRUE(g.ZoomInAt({10, 10}, true));
    EXPECT_EQ(Ratio(g.Control().zoom), "1/15");
}

TEST(PosInViewGeometry, ZoomAtAPointKeepsItUnderThePointerOrCentresIt)
{
    PosInViewGeometry g = View({1000, 1000}, {400, 300});
    g.UpdateScrollOrigin({200, 300});
    const win::POINT image{300, 350};
    const win::POINT client = g.Control().ImageToClient(image, true);
    ASSERT_TRUE(g.ZoomInAt(image, false));
    EXPECT_EQ(Ratio(g.Control().zoom), "2/1");
    EXPECT_EQ(g.Control().ImageToClient(image, true), client);

    PosInViewGeometry centring = View({1000, 1000}, {400, 300});
    ASSERT_TRUE(centring.ZoomInAt(image, true));
    EXPECT_EQ(centring.Control().ImageToClient(image, true), (win::POINT{200, 150}));
}

TEST(PosInViewGeometry, ChangingTheZoomKeepsTheViewCentre)
{
    PosInViewGeometry g = View({1000, 1000}, {400, 300});
    g.CenterOn({500, 600});
    EXPECT_EQ(g.GetViewCentre(), (win::POINT{500, 600}));
    g.SetZoom(4, 1);
    EXPECT_EQ(g.GetViewCentre(), (win::POINT{500, 600}));
    EXPECT_EQ(g.ScrollSize(), (win::SIZE{4000, 4000}));
    EXPECT_EQ(g.ScrollPosition(), (win::POINT{1800, 2252}));
}

TEST(PosInViewGeometry, ScrollOriginStaysInsideTheImage)
{
    PosInViewGeometry g = View({1000, 800}, {400, 300});
    g.UpdateScrollOrigin({900, 900});
    EXPECT_EQ(g.Control().imageOrigin, (win::POINT{600, 500}));
    g.UpdateScrollOrigin({-5, -5});
    EXPECT_EQ(g.Control().imageOrigin, (win::POINT{0, 0}));
    g.SetZoom(1, 4); // the whole picture fits: no scrolling
    g.UpdateScrollOrigin({100, 100});
    EXPECT_EQ(g.Control().imageOrigin, (win::POINT{0, 0}));

    // A picture smaller than the client area is centred and never scrolled.
    PosInViewGeometry small = View({100, 50}, {400, 300});
    small.CenterOn({90, 40});
    EXPECT_EQ(small.Control().imageOrigin, (win::POINT{0, 0}));
    win::RECT image;
    win::RECT client;
    small.Control().GetDisplayRects(image, client);
    EXPECT_EQ(client, (win::RECT{150, 125, 250, 175}));
}

TEST(PosInViewGeometry, ScrollBarsMoveTheOriginThroughTheZoom)
{
    PosInViewGeometry g = View({1000, 800}, {400, 300});
    g.SetZoom(3, 1);
    g.ScrollBarTo(PosInViewGeometry::Axis::Horizontal, 301, false);
    EXPECT_EQ(g.Control().imageOrigin.x, 100); // 100.33 rounded
    g.ScrollBarTo(PosInViewGeometry::Axis::Horizontal, 302, false);
    EXPECT_EQ(g.Control().imageOrigin.x, 101); // 100.67 rounded up
    g.ScrollBarTo(PosInViewGeometry::Axis::Vertical, 99999, false);
    EXPECT_EQ(g.Control().imageOrigin.y, 800 - 100);
    g.ScrollBarTo(PosInViewGeometry::Axis::Vertical, 10, true);
    EXPECT_EQ(g.Control().imageOrigin.y, 800 - 100);
    g.ScrollBarTo(PosInViewGeometry::Axis::Horizontal, -50, false);
    EXPECT_EQ(g.Control().imageOrigin.x, 0);
}

struct WheelCase {
    const char* name;
    win::SIZE image;
    int32_t delta;
    win::POINT start;
    win::POINT expected;
};

class WheelScroll : public testing::TestWithParam<WheelCase> {};

TEST_P(WheelScroll, MovesByWholeNotches)
{
    const WheelCase& c = GetParam();
    PosInViewGeometry g = View(c.image, {400, 300});
    g.UpdateScrollOrigin(c.start);
    g.Wheel(c.delta);
    EXPECT_EQ(g.Control().imageOrigin, c.expected);
}

// A 1000 x 1000 image at 1/1 scrolls 10 pixels a line.
INSTANTIATE_TEST_SUITE_P(
    Cases, WheelScroll,
    testing::Values(WheelCase{"HalfANotchScrollsNothing", {1000, 1000}, 60, {0, 500}, {0, 500}},
                    WheelCase{"TwoNotchesUpScrollTwoLines", {1000, 1000}, 240, {0, 500}, {0, 480}},
                    WheelCase{"OneNotchDown", {1000, 1000}, -120, {0, 500}, {0, 510}},
                    WheelCase{"TruncatedTowardZero", {1000, 1000}, -239, {0, 500}, {0, 510}},
                    WheelCase{"StopsAtTheTop", {1000, 1000}, 1200, {0, 50}, {0, 0}},
                    WheelCase{"StopsAtTheBottom", {1000, 1000}, -12000, {0, 500}, {0, 700}},
                    WheelCase{"WideImageScrollsSideways", {1000, 200}, -120, {100, 0}, {110, 0}},
                    WheelCase{"FittingImageDoesNotScroll", {300, 200}, -120, {0, 0}, {0, 0}}),
    [](const testing::TestParamInfo<WheelCase>& info) { return std::string(info.param.name); });

TEST(PosInViewGeometry, HandDragMovesTheOriginAgainstThePointer)
{
    PosInViewGeometry g = View({1000, 1000}, {400, 300});
    g.SetZoom(2, 1);
    g.UpdateScrollOrigin({100, 100});
    EXPECT_TRUE(g.HandDrag({200, 200}, {180, 210}));
    EXPECT_EQ(g.Control().imageOrigin, (win::POINT{110, 95}));
    // A one-pixel move at 2/1 is no whole image pixel: the drag keeps its start.
    EXPECT_FALSE(g.HandDrag({200, 200}, {201, 200}));
    EXPECT_TRUE(g.HandDrag({0, 0}, {4000, 4000}));
    EXPECT_EQ(g.Control().imageOrigin, (win::POINT{0, 0}));
    EXPECT_FALSE(g.HandDrag({0, 0}, {10, 10}));
}

struct RectZoomCase {
    const char* name;
    win::POINT from;
    win::POINT to;
    int32_t percent;
};

class RectangleZoom : public testing::TestWithParam<RectZoomCase> {};

TEST_P(RectangleZoom, FillsTheClientAreaWithTheRectangle)
{
    const RectZoomCase& c = GetParam();
    PosInViewGeometry g = View({1000, 1000}, {400, 300});
    EXPECT_EQ(g.ComputeRectZoom(c.from, c.to).percent, c.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectangleZoom,
    testing::Values(RectZoomCase{"FiftyPixelSquare", {10, 10}, {60, 60}, 600},
                    RectZoomCase{"DraggedBackwards", {60, 60}, {10, 10}, 600},
                    RectZoomCase{"WideRectangleLimitedByWidth", {0, 0}, {200, 10}, 200},
                    RectZoomCase{"FlatDragCountsOnePixel", {10, 10}, {210, 10}, 200},
                    RectZoomCase{"PointDragCountsOnePixel", {10, 10}, {10, 10}, 30000},
                    RectZoomCase{"CornersClampedToTheClient", {-100, -100}, {50, 50}, 600}),
    [](const testing::TestParamInfo<RectZoomCase>& info) { return std::string(info.param.name); });

TEST(PosInViewGeometry, RectangleZoomCentresTheRectangle)
{
    PosInViewGeometry g = View({1000, 1000}, {400, 300});
    g.UpdateScrollOrigin({100, 200});
    const PosInViewGeometry::RectZoom z = g.ComputeRectZoom({10, 10}, {60, 60});
    EXPECT_EQ(z, (PosInViewGeometry::RectZoom{600, {135, 235}}));
    g.ApplyRectZoom(z);
    EXPECT_EQ(Ratio(g.Control().zoom), "6/1");
    EXPECT_EQ(g.GetViewCentre(), (win::POINT{135, 235}));
}

TEST(PosInViewGeometry, FitChoosesTheSmallerAxisRatio)
{
    PosInViewGeometry g = View({1000, 500}, {400, 300});
    EXPECT_EQ(g.FitPercent({400, 300}), 40);
    EXPECT_EQ(g.FitPercent({2000, 2000}), 200);
    g.UpdateScrollOrigin({300, 100});
    EXPECT_TRUE(g.FitToWindow({400, 300}));
    EXPECT_EQ(Ratio(g.Control().zoom), "2/5");
    EXPECT_EQ(g.Control().imageOrigin, (win::POINT{0, 0}));
    EXPECT_FALSE(g.FitToWindow({400, 300}));
    EXPECT_TRUE(g.FitToWindow({10, 10})); // 1 % is below the list: 1/16
    EXPECT_EQ(Ratio(g.Control().zoom), "1/16");

    PosInViewGeometry window = View({1000, 500}, {400, 300});
    window.SetZoom(1, 2);
    window.UpdateScrollOrigin({200, 0});
    EXPECT_EQ(window.FitWindowSize(), (win::SIZE{400, 250}));
}

TEST(PosInViewGeometry, RegionPointsSnapToImagePixelsInsideThePicture)
{
    PosInViewGeometry g = View({100, 50}, {400, 300});
    g.SetZoom(2, 1); // picture at (100, 100) to (300, 200)
    EXPECT_EQ(g.ClientToImageClamped({151, 133}, {}), (win::POINT{150, 132}));
    EXPECT_EQ(g.ClientToImageClamped({10, 500}, {}), (win::POINT{100, 198}));
    EXPECT_EQ(g.ClientToImageClamped({290, 190}, {120, 120, 161, 141}), (win::POINT{160, 140}));
}

} // namespace
