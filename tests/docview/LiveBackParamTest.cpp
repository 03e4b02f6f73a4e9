#include "docview/LiveBackParam.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

LiveBackParam Laid(int32_t count, win::SIZE client, bool titles, std::array<win::SIZE, 4> images = {})
{
    LiveBackParam p;
    p.clientRect = {0, 0, client.cx, client.cy};
    p.showTitles = titles ? 1 : 0;
    p.Layout(count, images, 0, 0);
    return p;
}

struct CellCase {
    const char* name;
    int32_t count;
    bool titles;
    win::SIZE client;
    win::SIZE cell;
    int32_t pane;
    win::POINT origin;
};

class LayoutCells : public testing::TestWithParam<CellCase> {};

TEST_P(LayoutCells, DivideTheWorkRectangle)
{
    const CellCase& c = GetParam();
    const LiveBackParam p = Laid(c.count, c.client, c.titles);
    EXPECT_EQ(p.GetCellSize(), c.cell);
    EXPECT_EQ(p.GetCellOffset(c.pane), c.origin);
    EXPECT_EQ(p.GetCellRect(c.pane),
              (win::RECT{c.origin.x, c.origin.y, c.origin.x + c.cell.cx, c.origin.y + c.cell.cy}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutCells,
    testing::Values(CellCase{"OnePaneWithTitles", 1, true, {640, 480}, {640, 454}, 0, {0, 26}},
                    CellCase{"TwoPanesWithTitles", 2, true, {1001, 600}, {500, 574}, 1, {501, 26}},
                    CellCase{"FourPanesWithTitles", 4, true, {1001, 600}, {500, 274}, 3, {501, 326}},
                    CellCase{"FourPanesWithoutTitles", 4, false, {1001, 600}, {500, 299}, 2, {0, 301}},
                    CellCase{"ThreePanesHaveNoHeight", 3, true, {1001, 600}, {500, 0}, 0, {0, 26}},
                    CellCase{"TooSmallForTitles", 1, true, {10, 10}, {10, 0}, 0, {0, 26}}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST(LiveBackParam, TitleStripsSitAboveTheirCells)
{
    const LiveBackParam p = Laid(4, {1001, 600}, true);
    EXPECT_EQ(p.GetTitleRect(0), (win::RECT{-1, 0, 201, 26}));
    EXPECT_EQ(p.GetTitleRect(3), (win::RECT{500, 300, 702, 326}));
    EXPECT_EQ(p.GetCellRect(4), win::RECT{});
    EXPECT_EQ(p.GetCellRect(-1), win::RECT{});
}

TEST(LiveBackParam, ReservedBottomStripShrinksTheWorkArea)
{
    LiveBackParam p;
    p.clientRect = {0, 0, 640, 480};
    p.reserveBottom = true;
    p.Layout(1, {}, 100, 0);
    EXPECT_EQ(p.workRect, (win::RECT{0, 0, 640, 380}));
    EXPECT_EQ(p.GetCellSize(), (win::SIZE{640, 354}));
}

struct PaneCase {
    const char* name;
    int32_t mode;
    win::SIZE image;
    win::SIZE cell;
    PixelRect dest;
    PixelRect src;
    int32_t scrollMinX;
    int32_t scrollMaxX;
};

class PaneLayout : public testing::TestWithParam<PaneCase> {};

TEST_P(PaneLayout, PlacesTheImageInItsCell)
{
    const PaneCase& c = GetParam();
    LiveDrawCamParam pane(0);
    pane.mode = c.mode;
    pane.Layout(c.image, c.cell, 1);
    EXPECT_TRUE(pane.valid);
    EXPECT_FALSE(pane.dirty);
    EXPECT_EQ(pane.destRect, c.dest);
    EXPECT_EQ(pane.srcRect, c.src);
    EXPECT_EQ(pane.scrollMinX, c.scrollMinX);
    EXPECT_EQ(pane.scrollMaxX, c.scrollMaxX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PaneLayout,
    testing::Values(PaneCase{"FitWideImage", 0, {640, 480}, {320, 320}, {0, 40, 319, 279}, {0, 0, 639, 479}, 0, 0},
                    PaneCase{"FitTallImage", 0, {100, 200}, {500, 574}, {106, 0, 392, 573}, {0, 0, 99, 199}, 0, 0},
                    PaneCase{"ActualWiderThanCell", 1, {1000, 100}, {600, 300}, {0, 100, 599, 199},
                             {200, 0, 799, 99}, -200, 200},
                    PaneCase{"ActualSmallerIsCentred", 1, {100, 50}, {300, 300}, {100, 125, 199, 174},
                             {0, 0, 99, 49}, 0, 0}),
    [](const testing::TestParamInfo<PaneCase>& info) { return std::string(info.param.name); });

TEST(LiveBackParam, ThreePanesLeaveTheFirstTwoInvalidAndTheLastTwoAlone)
{
    LiveBackParam p;
    p.clientRect = {0, 0, 1001, 600};
    p.panes[2].destRect = {1, 2, 3, 4};
    p.Layout(3, {win::SIZE{640, 480}, win::SIZE{640, 480}, win::SIZE{640, 480}, win::SIZE{640, 480}}, 0, 0);
    EXPECT_FALSE(p.panes[0].valid);
    EXPECT_FALSE(p.panes[1].valid);
    EXPECT_TRUE(p.panes[2].dirty);
    EXPECT_EQ(p.panes[2].destRect, (PixelRect{1, 2, 3, 4}));
    EXPECT_EQ(p.HitTestImage({10, 30}), -1);
    EXPECT_EQ(p.HitTest(3, {10, 30}), -1); // cells of no height hold no point
}

TEST(LiveBackParam, AnImageOfNoSizeLeavesThePaneInvalid)
{
    LiveDrawCamParam pane(0);
    pane.Layout({0, 480}, {320, 320}, 1);
    EXPECT_FALSE(pane.valid);
}

TEST(LiveBackParam, HitTestsFindCellsAndImages)
{
    const LiveBackParam p = Laid(4, {1001, 600}, true,
                                 {win::SIZE{500, 274}, win::SIZE{500, 274}, win::SIZE{250, 274}, win::SIZE{500, 274}});
    EXPECT_EQ(p.HitTest(4, {0, 26}), 0);
    EXPECT_EQ(p.HitTest(4, {501, 326}), 3);
    EXPECT_EQ(p.HitTest(4, {500, 326}), -1); // the gap between columns
    EXPECT_EQ(p.HitTest(2, {501, 326}), -1);
    EXPECT_EQ(p.HitTestImage({501 + 499, 326 + 273}), 3); // the last image pixel
    EXPECT_EQ(p.HitTestImage({10, 326 + 5}), -1);        // beside pane 2's smaller picture
    EXPECT_EQ(p.PointInCell({510, 330}), (win::POINT{9, 4}));
}

TEST(LiveBackParam, PointsConvertBetweenViewAndImage)
{
    // 640 x 480 fitted into a 320 x 320 cell at (0, 26): drawn at (0, 40) to (319, 279).
    LiveBackParam p = Laid(1, {320, 346}, true, {win::SIZE{640, 480}});
    const ImagePointF image = p.ViewToImagePoint(0, {100, 26 + 40 + 60});
    EXPECT_DOUBLE_EQ(image.x, 200);
    EXPECT_DOUBLE_EQ(image.y, 120);
    EXPECT_DOUBLE_EQ(p.ViewToImagePointFlipped(0, {100, 26 + 40 + 60}).y, 360);
    EXPECT_EQ(p.ViewToItemImagePoint(0, {101, 126}), (win::POINT{202, 120}));
    EXPECT_EQ(p.ViewToImageIntPoint(0, {1, 1}), (win::POINT{2, 2}));
    const ImagePointF cell = p.ImageToCell(0, 200, 120);
    EXPECT_DOUBLE_EQ(cell.x, 100);
    EXPECT_DOUBLE_EQ(cell.y, 100);
    EXPECT_EQ(p.ImageToViewPoint(0, {201, 121}), (win::POINT{100, 100}));
    EXPECT_EQ(p.ImageRectToView(0, {0, 0, 640, 480}), (win::RECT{0, 66, 320, 306}));
    const LiveBackParam::Quad quad = p.ImageQuadToView(0, {win::POINT{0, 0}, {640, 0}, {640, 480}, {0, 480}});
    EXPECT_EQ(quad[2], (win::POINT{320, 306}));
    EXPECT_EQ(p.ImageOffsetToImage(4, 1, 1), ImagePointF{});
    EXPECT_EQ(p.ImageToCell(-1, 1, 1), ImagePointF{});
    EXPECT_EQ(p.ViewToImagePoint(-1, {1, 1}), ImagePointF{});
}

TEST(LiveBackParam, ImagesOfTwoPanesMoveTowardTheCentre)
{
    LiveBackParam p;
    p.clientRect = {0, 0, 1001, 600};
    p.Layout(2, {win::SIZE{100, 200}, win::SIZE{100, 200}}, 0, 1);
    EXPECT_EQ(p.panes[0].destRect, (PixelRect{212, 0, 498, 573}));
    EXPECT_EQ(p.panes[1].destRect, (PixelRect{0, 0, 286, 573}));

    LiveBackParam four;
    four.clientRect = {0, 0, 1001, 600};
    four.Layout(4, {win::SIZE{500, 100}, win::SIZE{500, 100}, win::SIZE{500, 100}, win::SIZE{500, 100}}, 0, 1);
    // Each picture fills its cell's width; 87 rows are free above and below.
    EXPECT_EQ(four.panes[0].destRect, (PixelRect{0, 174, 499, 273}));
    EXPECT_EQ(four.panes[3].destRect, (PixelRect{0, 0, 499, 99}));
}

TEST(LiveBackParam, ScrollingIsLimitedAndFitModeDoesNotScroll)
{
    LiveDrawCamParam pane(0);
    pane.Layout({640, 480}, {320, 320}, 1);
    EXPECT_EQ(pane.Scroll(10, 10), win::POINT{});
    EXPECT_EQ(pane.srcRect, (PixelRect{0, 0, 639, 479}));

    pane.mode = LiveDrawCamParam::Actual;
    pane.dirty = true;
    pane.Layout({1000, 100}, {600, 300}, 1);
    EXPECT_EQ(pane.Scroll(-50, 0), (win::POINT{50, 0}));
    EXPECT_EQ(pane.srcRect, (PixelRect{250, 0, 849, 99}));
    EXPECT_EQ(pane.Scroll(1000, 0), (win::POINT{-250, 0}));
    EXPECT_EQ(pane.srcRect, (PixelRect{0, 0, 599, 99}));
    EXPECT_EQ(pane.Scroll(0, -40), win::POINT{}); // the picture is not taller than its cell
}

TEST(LiveBackParam, ZoomAtAPointKeepsThatImagePixelUnderThePointer)
{
    LiveBackParam p = Laid(1, {320, 346}, true, {win::SIZE{640, 480}});
    const win::POINT view{200, 26 + 40 + 150}; // image pixel (400, 300)
    ASSERT_EQ(p.ViewToItemImagePoint(0, view), (win::POINT{400, 300}));
    for (const char* step : {"FromFit", "FromZoomed"}) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(p.ZoomInAt(view, 1));
        EXPECT_TRUE(p.dirty);
        p.Layout(1, {win::SIZE{640, 480}}, 0, 0);
        const ImagePointF cell = p.ImageToCell(0, 400, 300);
        const win::POINT expected = {view.x, view.y - 26};
        EXPECT_LE(std::abs(static_cast<int32_t>(cell.x) - expected.x), 2);
        EXPECT_LE(std::abs(static_cast<int32_t>(cell.y) - expected.y), 2);
    }
    EXPECT_EQ(p.panes[0].mode, LiveDrawCamParam::Zoomed);
    // 319/639 fits just under 1/2: the steps were 1/2, then 1/1.
    EXPECT_DOUBLE_EQ(p.panes[0].GetDisplayRatio(), 1.0);
    EXPECT_FALSE(p.ZoomInAt({5, 5}, 1)); // above the picture
}

TEST(LiveBackParam, FitActualAndZoomLimitsAtAPoint)
{
    LiveBackParam p = Laid(1, {320, 346}, true, {win::SIZE{640, 480}});
    const win::POINT view{100, 150};
    EXPECT_TRUE(p.IsFitAt(view));
    EXPECT_TRUE(p.SetActualAt(view));
    EXPECT_TRUE(p.IsActualAt(view));
    p.Layout(1, {win::SIZE{640, 480}}, 0, 0);
    p.panes[0].zoom.ZoomIn(30, 0);
    EXPECT_TRUE(p.IsAtMaxZoomAt(view));
    EXPECT_FALSE(p.ZoomInAt(view, 1));
    EXPECT_TRUE(p.ZoomOutAt(view, 1));
    EXPECT_FALSE(p.SetFitAt({-5, -5}));
    EXPECT_TRUE(p.SetFitAt(view));
    EXPECT_TRUE(p.IsFitAt(view));
}

TEST(LiveBackParam, LayoutRunsAgainOnlyWhenSomethingChanged)
{
    LiveBackParam p = Laid(1, {320, 346}, true, {win::SIZE{640, 480}});
    p.panes[0].destRect = {};
    p.Layout(1, {win::SIZE{640, 480}}, 0, 0);
    EXPECT_EQ(p.panes[0].destRect, PixelRect{}); // nothing changed, nothing done
    p.clientRect = {0, 0, 640, 346};
    p.Layout(1, {win::SIZE{640, 480}}, 0, 0);
    EXPECT_EQ(p.panes[0].destRect, (PixelRect{106, 0, 532, 319}));
}

TEST(LiveBackParam, CopiesKeepThePlacementButNotTheZoomState)
{
    LiveBackParam p = Laid(1, {320, 346}, true, {win::SIZE{640, 480}});
    p.panes[0].closeToCentre = 1;
    p.panes[0].zoom.ZoomIn(2, 0);
    p.panes[0].cellAnchor = {5, 6};
    const LiveBackParam copy = p;
    EXPECT_EQ(copy.panes[0].destRect, p.panes[0].destRect);
    EXPECT_EQ(copy.panes[0].srcRect, p.panes[0].srcRect);
    EXPECT_TRUE(copy.panes[0].valid);
    EXPECT_EQ(copy.panes[0].closeToCentre, 0);
    EXPECT_EQ(copy.panes[0].zoom.CurrentIndex(), 15);
    EXPECT_EQ(copy.panes[0].cellAnchor, win::POINT{});
    EXPECT_EQ(copy.panes[3].index, 3);
}

} // namespace
