#include "docview/ui/Drawing.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr win::COLORREF kRedRef = 0x0000FF;

class Canvas {
public:
    Canvas() : image(40, 40, QImage::Format_RGB32) { image.fill(Qt::black); }
    bool Red(int x, int y) const { return image.pixel(x, y) == kRed; }
    QImage image;
};

TEST(Drawing, FrameRectOutlinesTheRectangle)
{
    Canvas c;
    {
        QPainter p(&c.image);
        CDrawing::DrawFrameRect(p, {5, 5, 15, 12}, 1, kRedRef);
    }
    EXPECT_TRUE(c.Red(5, 5));
    EXPECT_TRUE(c.Red(14, 11));
    EXPECT_FALSE(c.Red(15, 12)); // right and bottom are outside
    EXPECT_FALSE(c.Red(10, 8));
}

TEST(Drawing, ThickLinesAreParallelOnePixelLines)
{
    Canvas c;
    {
        QPainter p(&c.image);
        CDrawing::DrawThickLine(p, {5, 20}, {30, 20}, Qt::SolidLine, 3, kRedRef);
    }
    // Offsets -1..+1 on both axes.
    EXPECT_TRUE(c.Red(10, 19));
    EXPECT_TRUE(c.Red(10, 20));
    EXPECT_TRUE(c.Red(10, 21));
    EXPECT_FALSE(c.Red(10, 22));
}

struct MarkerCase {
    const char* name;
    int kind;
    int x;
    int y;
    bool drawn;
};

class Markers : public testing::TestWithParam<MarkerCase> {};

TEST_P(Markers, DrawTheirShapeAroundTheCentre)
{
    const MarkerCase& m = GetParam();
    Canvas c;
    {
        QPainter p(&c.image);
        CDrawing::DrawMarker(p, {20, 20}, m.kind, 5, kRedRef);
    }
    EXPECT_EQ(c.Red(m.x, m.y), m.drawn);
    EXPECT_FALSE(c.Red(20, 20)); // outlines only
}

INSTANTIATE_TEST_SUITE_P(Cases, Markers,
                         testing::Values(MarkerCase{"CircleRadius", CDrawing::Circle, 25, 20, true},
                                         MarkerCase{"TriangleUpApex", CDrawing::TriangleUp, 20, 15, true},
                                         MarkerCase{"TriangleDownApex", CDrawing::TriangleDown, 20, 25, true},
                                         MarkerCase{"SquareCorner", CDrawing::Square, 15, 15, true},
                                         MarkerCase{"DiamondTip", CDrawing::Diamond, 25, 20, true},
                                         MarkerCase{"UnknownKindDrawsNothing", 7, 25, 20, false}),
                         [](const testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

} // namespace
