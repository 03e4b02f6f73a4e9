#include "docview/BmpDspControl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BmpDspControl Control(win::SIZE image, win::SIZE client, uint32_t zoom, win::POINT origin = {}, int32_t align = 0x22)
{
    BmpDspControl c;
    c.imageSize = image;
    c.clientSize = client;
    c.hasBitmap = true;
    c.zoom = zoom;
    c.imageOrigin = origin;
    c.alignFlags = align;
    return c;
}

struct RectsCase {
    const char* name;
    win::SIZE image;
    win::SIZE client;
    uint32_t zoom;
    win::POINT origin;
    int32_t align;
    win::RECT imageRect;
    win::RECT clientRect;
};

class DisplayRects : public testing::TestWithParam<RectsCase> {};

TEST_P(DisplayRects, PlaceTheVisiblePart)
{
    const RectsCase& c = GetParam();
    win::RECT image;
    win::RECT client;
    Control(c.image, c.client, c.zoom, c.origin, c.align).GetDisplayRects(image, client);
    EXPECT_EQ(image, c.imageRect);
    EXPECT_EQ(client, c.clientRect);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayRects,
    testing::Values(
        RectsCase{"SmallPictureCentred", {100, 50}, {400, 300}, MakeZoomWord(1, 1), {}, 0x22,
                  {0, 0, 100, 50}, {150, 125, 250, 175}},
        RectsCase{"SmallPictureTopLeft", {100, 50}, {400, 300}, MakeZoomWord(1, 1), {}, 0x88,
                  {0, 0, 100, 50}, {0, 0, 100, 50}},
        RectsCase{"SmallPictureBottomRight", {100, 50}, {400, 300}, MakeZoomWord(1, 1), {}, 0x44,
                  {0, 0, 100, 50}, {300, 250, 400, 300}},
        RectsCase{"FirstBitOfAGroupWins", {100, 50}, {400, 300}, MakeZoomWord(1, 1), {}, 0x80 | 0x04 | 0x20 | 0x40,
                  {0, 0, 100, 50}, {150, 0, 250, 50}},
        RectsCase{"NoPlacementKeepsTheOrigin", {100, 50}, {400, 300}, MakeZoomWord(1, 1), {}, 0x11,
                  {0, 0, 100, 50}, {0, 0, 100, 50}},
        RectsCase{"LargePictureScrolled", {1000, 800}, {400, 300}, MakeZoomWord(1, 1), {100, 200}, 0x22,
                  {100, 200, 500, 500}, {0, 0, 400, 300}},
        RectsCase{"ZoomedInShowsFewerPixels", {1000, 800}, {400, 300}, MakeZoomWord(2, 1), {10, 20}, 0x22,
                  {10, 20, 210, 170}, {0, 0, 400, 300}},
        RectsCase{"ZoomedOutCutAtTheLastColumn", {1000, 800}, {400, 300}, MakeZoomWord(1, 4), {}, 0x22,
                  {0, 0, 1000, 800}, {75, 50, 325, 250}},
        RectsCase{"ScrolledPastTheEndShrinksThePicture", {1000, 800}, {400, 300}, MakeZoomWord(1, 1), {800, 700},
                  0x88, {800, 700, 1000, 800}, {0, 0, 200, 100}}),
    [](const testing::TestParamInfo<RectsCase>& info) { return std::string(info.param.name); });

TEST(BmpDspControl, ClientAndImagePointsConvertThroughZoomAndPlacement)
{
    // A 100 x 50 picture at 2/1 in a 400 x 300 client: 200 x 100 centred at (100, 100).
    const BmpDspControl c = Control({100, 50}, {400, 300}, MakeZoomWord(2, 1));
    EXPECT_EQ(c.ClientToImage({100, 100}, true), (win::POINT{0, 0}));
    EXPECT_EQ(c.ClientToImage({299, 199}, true), (win::POINT{99, 49}));
    EXPECT_EQ(c.ClientToImage({100, 100}, false), (win::POINT{50, 50}));
    EXPECT_EQ(c.ImageToClient({10, 5}, true), (win::POINT{120, 110}));
    EXPECT_EQ(c.ImageToClient({10, 5}, false), (win::POINT{20, 10}));
    const ImagePointF f = c.ClientToImageF({101, 101}, true);
    EXPECT_DOUBLE_EQ(f.x, 0.5);
    EXPECT_DOUBLE_EQ(f.y, 0.5);
    EXPECT_EQ(c.ImageToClientF({10.75, 5.25}, true), (win::POINT{121, 110}));
    EXPECT_TRUE(c.PtInPicture({100, 100}));
    EXPECT_TRUE(c.PtInPicture({299, 199}));
    EXPECT_FALSE(c.PtInPicture({300, 199}));
    EXPECT_FALSE(c.PtInPicture({99, 150}));
}

TEST(BmpDspControl, ConversionsFollowTheScrollOrigin)
{
    const BmpDspControl c = Control({1000, 800}, {400, 300}, MakeZoomWord(1, 2), {0, 0});
    BmpDspControl scrolled = Control({2000, 1600}, {400, 300}, MakeZoomWord(1, 2), {300, 400});
    EXPECT_EQ(scrolled.ClientToImage({10, 20}, true), (win::POINT{320, 440}));
    EXPECT_EQ(scrolled.ImageToClient({320, 440}, true), (win::POINT{10, 20}));
    int32_t w = 0;
    int32_t h = 0;
    c.GetVisibleExtent(w, h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    Control({300, 200}, {400, 300}, MakeZoomWord(1, 2)).GetVisibleExtent(w, h);
    EXPECT_EQ(w, 300); // never more than the bitmap
    EXPECT_EQ(h, 200);
}

TEST(BmpDspControl, AZoomWordWithAZeroHalfDividesByNothing)
{
    BmpDspControl c = Control({100, 100}, {50, 50}, MakeZoomWord(0, 0));
    EXPECT_EQ(c.ClientToImage({10, 10}, false), (win::POINT{10, 10}));
}

} // namespace
