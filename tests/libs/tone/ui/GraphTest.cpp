#include "libs/tone/graph/CustomLut.h"
#include "libs/tone/graph/GammaGraph.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace tone;

namespace {

TEST(GammaGraphLayout, InnerRectangleTicksAndValueMarks)
{
    GammaGraph graph;
    graph.Layout({0, 0, 256, 256}, {}, 0, 255);
    EXPECT_EQ(graph.Inner(), (win::RECT{2, 2, 254, 254}));
    ASSERT_EQ(graph.Axes().size(), 4u);
    const AxisParam& bottom = graph.Axes()[0];
    const AxisParam& left = graph.Axes()[1];
    const int ticks[5] = {2, 65, 128, 191, 254};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(bottom.ticks[k], (win::POINT{ticks[k], 256}));
        EXPECT_EQ(left.ticks[k], (win::POINT{0, ticks[k]}));
    }
    // The bottom and right axes lie just outside the client area; all ticks
    // point outward.
    EXPECT_EQ(bottom.start, (win::POINT{0, 256}));
    EXPECT_EQ(bottom.end, (win::POINT{257, 256}));
    EXPECT_EQ(graph.Axes()[3].start, (win::POINT{256, 256}));
    EXPECT_EQ(bottom.tickSide, AxisParam::Down);
    EXPECT_EQ(left.tickSide, AxisParam::Left);
    EXPECT_EQ(graph.Axes()[2].tickSide, AxisParam::Up);
    EXPECT_EQ(graph.Axes()[3].tickSide, AxisParam::Right);
    ASSERT_EQ(bottom.marks.size(), 3u);
    EXPECT_EQ(bottom.marks[0].value, 0);
    EXPECT_EQ(bottom.marks[1].value, 128);
    EXPECT_EQ(bottom.marks[2].value, 255);
    EXPECT_EQ(left.marks[1].value, 128);
    EXPECT_EQ(left.marks[2].y, 2);
    EXPECT_TRUE(graph.Axes()[2].marks.empty());

    graph.Layout({0, 0, 200, 100}, {}, 0, 1023);
    EXPECT_EQ(graph.Axes()[0].marks[1].value, 512);
    EXPECT_EQ(graph.Axes()[0].marks[2].value, 1023);
}

struct LutCase {
    const char* name;
    int white, black, gamma;
    bool wide;
    bool builds;
    int low, crossing, high;
};

class CustomLutBuild : public testing::TestWithParam<LutCase> {};

TEST_P(CustomLutBuild, GivesTheCurveAndWhereItCrosses128)
{
    const LutCase& c = GetParam();
    CustomLut lut;
    lut.whiteInput = c.white;
    lut.blackInput = c.black;
    lut.gamma = c.gamma;
    lut.wide = c.wide;
    ASSERT_EQ(lut.Build(), c.builds);
    if (!c.builds) {
        EXPECT_EQ(lut.Table(), nullptr);
        return;
    }
    EXPECT_EQ(lut.Low(), c.low);
    EXPECT_EQ(lut.High(), c.high);
    EXPECT_EQ(lut.Crossing(), c.crossing);
    const std::vector<int16_t>& t = *lut.Table();
    EXPECT_EQ(t.size(), c.wide ? 4096u : 256u);
    const bool inverted = c.white < c.black;
    EXPECT_EQ(t[c.white], 255);
    EXPECT_EQ(t[c.black], 0);
    EXPECT_EQ(t.front(), inverted ? 255 : 0);
    EXPECT_EQ(t.back(), inverted ? 0 : 255);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CustomLutBuild,
    testing::Values(LutCase{"Identity", 255, 0, 100, false, true, 0, 128, 255},
                    LutCase{"InvertedIdentity", 0, 255, 100, false, true, 0, 127, 255},
                    LutCase{"QuarterAboveBlack", 200, 40, 50, false, true, 40, 80, 200}, // 160 x 0.25 above black
                    LutCase{"OneStepWithout128", 41, 40, 100, false, true, 40, 40, 41},
                    LutCase{"WideIdentity", 1023, 0, 100, true, true, 0, 515, 1023},
                    LutCase{"PastANarrowTable", 300, 0, 100, false, false, 0, 0, 0},
                    LutCase{"WhiteEqualsBlack", 100, 100, 100, false, false, 0, 0, 0},
                    LutCase{"GammaZero", 255, 0, 0, false, false, 0, 0, 0},
                    LutCase{"GammaPastItsLimit", 255, 0, 1001, false, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CustomLutBuild, ARefusedBuildKeepsThePreviousCurve)
{
    CustomLut lut;
    lut.whiteInput = 255;
    lut.blackInput = 0;
    ASSERT_TRUE(lut.Build());
    lut.whiteInput = 600;
    EXPECT_FALSE(lut.Build());
    ASSERT_NE(lut.Table(), nullptr);
    EXPECT_EQ((*lut.Table())[128], 128);
    EXPECT_EQ(lut.High(), 255);
}

TEST(GammaGraphPaint, DrawsTheCurveAndPlacesTheHandles)
{
    GammaGraph graph;
    graph.Layout({0, 0, 256, 256}, {}, 0, 255);
    CustomLut lut;
    lut.whiteInput = 200;
    lut.blackInput = 40;
    lut.gamma = 100;
    ASSERT_TRUE(lut.Build());
    QImage image(260, 260, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        graph.Paint(p, lut);
    }
    // Inner width d = 253: x = 2 + v * 253 / 256; y = 254 - T * 253 / 256.
    EXPECT_EQ(graph.HandleCentre(GammaGraph::Start), (win::POINT{2 + 40 * 253 / 256, 254}));
    EXPECT_EQ(graph.HandleCentre(GammaGraph::End), (win::POINT{2 + 200 * 253 / 256, 254 - 255 * 253 / 256}));
    EXPECT_EQ(graph.HandleCentre(GammaGraph::Middle), (win::POINT{2 + 120 * 253 / 256, 254 - 253 / 2}));
    EXPECT_EQ(graph.HandleRect(GammaGraph::Start), (win::RECT{41 - 3, 254 - 3, 41 + 4, 254 + 4}));
    // Handles in red, the curve in blue, the axes in black.
    const win::POINT m = graph.HandleCentre(GammaGraph::Middle);
    EXPECT_EQ(image.pixel(m.x, m.y), qRgb(255, 0, 0));
    const int atLevel160 = (*lut.Table())[160];
    EXPECT_EQ(image.pixel(2 + 160 * 253 / 256, 254 - atLevel160 * 253 / 256), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(100, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(2, 254 - 4), qRgb(255, 255, 255)); // flat part below black is on the axis only
}

// Axes run from their start point up to, not including, their end point;
// ticks are 4 pixels long. The graph sits inside a larger image so that the
// pixels beyond both ends can be seen.
TEST(GammaGraphPaint, AxesAndTicksHaveTheirLengths)
{
    GammaGraph graph;
    graph.Layout({10, 10, 110, 110}, {}, 0, 255); // inner 12..108
    QImage image(130, 130, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        graph.Paint(p, CustomLut());
    }
    const auto black = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
    struct Case {
        const char* name;
        int x, y;
        bool inked;
    };
    const Case cases[] = {
        {"bottom axis start", 10, 110, true},
        {"bottom axis last pixel", 110, 110, true},
        {"bottom axis end point", 111, 110, false},
        {"left axis last pixel", 10, 10, true},
        {"left axis end point", 10, 9, false},
        {"right axis last pixel", 110, 10, true},
        {"bottom tick last pixel", 12 + 96 / 4, 113, true},
        {"bottom tick end point", 12 + 96 / 4, 114, false},
        {"left tick last pixel", 7, 12 + 96 / 4, true},
        {"left tick end point", 6, 12 + 96 / 4, false},
        {"top tick last pixel", 12 + 96 / 2, 7, true},
        {"top tick end point", 12 + 96 / 2, 6, false},
        {"right tick last pixel", 113, 12 + 96 / 2, true},
        {"right tick end point", 114, 12 + 96 / 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(black(c.x, c.y), c.inked) << c.name;
}

TEST(GammaGraphHitTest, GrownHandlesInOrderStartMiddleEnd)
{
    GammaGraph graph;
    graph.Layout({0, 0, 256, 256}, {}, 0, 255);
    CustomLut lut;
    lut.whiteInput = 60;
    lut.blackInput = 20;
    ASSERT_TRUE(lut.Build());
    QImage image(260, 260, QImage::Format_RGB32);
    QPainter p(&image);
    graph.Paint(p, lut);
    const win::RECT start = graph.HandleRect(GammaGraph::Start);
    const win::POINT middle = graph.HandleCentre(GammaGraph::Middle);
    const win::POINT end = graph.HandleCentre(GammaGraph::End);
    EXPECT_EQ(graph.HitTest({start.left - 20, start.top}, true), GammaGraph::Start);
    EXPECT_EQ(graph.HitTest({start.left - 21, start.top}, true), GammaGraph::None);
    // Start, middle and end lie close together: the earlier one wins.
    EXPECT_EQ(graph.HitTest({(start.left + middle.x) / 2, start.top}, true), GammaGraph::Start);
    EXPECT_EQ(graph.HitTest({middle.x, middle.y}, true), GammaGraph::Middle);
    EXPECT_EQ(graph.HitTest({end.x + 20, end.y}, true), GammaGraph::End);
    // Without all handles only the middle square itself counts.
    EXPECT_EQ(graph.HitTest(middle, false), GammaGraph::Middle);
    EXPECT_EQ(graph.HitTest({middle.x + 5, middle.y}, false), GammaGraph::None);
    EXPECT_EQ(graph.HitTest({start.left + 1, start.top + 1}, false), GammaGraph::None);
}

} // namespace
