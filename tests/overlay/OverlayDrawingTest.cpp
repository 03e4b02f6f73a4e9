#include "overlay/OverlayDrawing.h"

#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureMarkDrawing.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayRect.h"
#include "overlay/PaneMapping.h"
#include "overlay/ShapeGeometry.h"

#include "FakeMeasureDocument.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>
#include <functional>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// A white canvas in the layout's pixel format.
QImage Canvas(int w = 100, int h = 100)
{
    QImage image(w, h, QImage::Format_BGR888);
    image.fill(Qt::white);
    return image;
}

win::COLORREF At(const QImage& image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return static_cast<win::COLORREF>(qRed(c)) | static_cast<win::COLORREF>(qGreen(c)) << 8 |
           static_cast<win::COLORREF>(qBlue(c)) << 16;
}

int CountNot(const QImage& image, QRgb colour, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) != colour;
    return n;
}

void Paint(QImage& image, const std::function<void(QPainter&)>& draw)
{
    QPainter painter(&image);
    draw(painter);
}

struct LineCase {
    const char* name;
    win::POINT a, b;
    win::POINT lastIn, endOut;
};

class GdiLine : public testing::TestWithParam<LineCase> {};

TEST_P(GdiLine, StopsBeforeItsEndPoint)
{
    const LineCase& c = GetParam();
    QImage image = Canvas();
    Paint(image, [&](QPainter& p) { DrawLine(p, c.a, c.b, 0x0000FF, 1); });
    EXPECT_EQ(At(image, c.a.x, c.a.y), 0x0000FFu);
    EXPECT_EQ(At(image, c.lastIn.x, c.lastIn.y), 0x0000FFu);
    EXPECT_EQ(At(image, c.endOut.x, c.endOut.y), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(Directions, GdiLine,
                         testing::Values(LineCase{"rightwards", {10, 10}, {20, 10}, {19, 10}, {20, 10}},
                                         LineCase{"leftwards", {20, 10}, {10, 10}, {11, 10}, {10, 10}},
                                         LineCase{"downwards", {10, 10}, {10, 20}, {10, 19}, {10, 20}},
                                         LineCase{"upwards", {10, 20}, {10, 10}, {10, 11}, {10, 10}},
                                         LineCase{"diagonal", {10, 10}, {20, 20}, {19, 19}, {20, 20}}),
                         [](const testing::TestParamInfo<LineCase>& info) {
                             return testing_support::CaseName(info.param.name);
                         });

TEST(GdiFrames, InsideFrameBordersAndRectanglesExcludeTheirFarEdges)
{
    QImage image = Canvas();
    Paint(image, [](QPainter& p) {
        FillFrameRect(p, GdiRect(30, 10, 10, 30), 0x0000FF, 0x00FF00, 2); // flipped: normalised
        FillFrameRect(p, GdiRect(50, 10, 60, 20), 0x0000FF, 0x00FF00, 0);
        DrawFrameRect(p, GdiRect(70, 10, 80, 20), 0xFF0000, 1);
    });
    EXPECT_EQ(At(image, 10, 10), 0x0000FFu);
    EXPECT_EQ(At(image, 11, 11), 0x0000FFu);
    EXPECT_EQ(At(image, 12, 12), 0x00FF00u);
    EXPECT_EQ(At(image, 29, 29), 0x0000FFu);
    EXPECT_EQ(At(image, 30, 30), 0xFFFFFFu);
    // Width 0: the border is the fill's colour.
    EXPECT_EQ(At(image, 50, 10), 0x00FF00u);
    EXPECT_EQ(At(image, 60, 10), 0xFFFFFFu);
    EXPECT_EQ(At(image, 79, 19), 0xFF0000u);
    EXPECT_EQ(At(image, 75, 15), 0xFFFFFFu);
    EXPECT_EQ(At(image, 80, 15), 0xFFFFFFu);
}

TEST(GdiFrames, ANormalisedRectangleKeepsThePaintersPenAndBrush)
{
    QImage image = Canvas();
    Paint(image, [](QPainter& p) {
        p.setPen(QColor(Qt::red));
        p.setBrush(QColor(Qt::green));
        DrawRectNormalized(p, GdiRect(30, 30, 10, 10)); // flipped: normalised
    });
    EXPECT_EQ(At(image, 10, 10), 0x0000FFu);
    EXPECT_EQ(At(image, 29, 29), 0x0000FFu);
    EXPECT_EQ(At(image, 20, 20), 0x00FF00u);
    EXPECT_EQ(At(image, 30, 30), 0xFFFFFFu);
}

TEST(GdiCross, FifteenPixelArmsClippedToTheRectangle)
{
    QImage image = Canvas();
    Paint(image, [](QPainter& p) {
        DrawCross15(p, {50, 50}, 0x0000FF, GdiRect(-1000, -1000, 1000, 1000));
        DrawCross15(p, {10, 80}, 0x0000FF, GdiRect(8, 0, 100, 100));
    });
    EXPECT_EQ(At(image, 43, 50), 0x0000FFu);
    EXPECT_EQ(At(image, 57, 50), 0x0000FFu);
    EXPECT_EQ(At(image, 42, 50), 0xFFFFFFu);
    EXPECT_EQ(At(image, 58, 50), 0xFFFFFFu);
    EXPECT_EQ(At(image, 50, 43), 0x0000FFu);
    EXPECT_EQ(At(image, 50, 58), 0xFFFFFFu);
    EXPECT_EQ(CountNot(image, kWhite, QRect(0, 0, 30, 30)), 0);
    // The left arm stops at the clip rectangle's left edge.
    EXPECT_EQ(At(image, 8, 80), 0x0000FFu);
    EXPECT_EQ(At(image, 7, 80), 0xFFFFFFu);
}

// The crosses the clipped one stands for: unclipped, it is the clipped cross
// inside a picture; at full alpha the blended cross is the same arms.
struct CrossCase {
    const char* name;
    std::function<void(QPainter&)> draw;
};

class GdiCrossKinds : public testing::TestWithParam<CrossCase> {};

TEST_P(GdiCrossKinds, DrawTheClippedCrossArms)
{
    QImage expected = Canvas();
    Paint(expected, [](QPainter& p) { DrawCross15(p, {50, 50}, 0x0000FF, GdiRect(-1000, -1000, 1000, 1000)); });
    QImage image = Canvas();
    Paint(image, GetParam().draw);
    EXPECT_EQ(image, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GdiCrossKinds,
    testing::Values(CrossCase{"unclipped", [](QPainter& p) { DrawCross15Unclipped(p, {50, 50}, 0x0000FF); }},
                    CrossCase{"alpha", [](QPainter& p) {
                                  DrawAlphaCross(p, {50, 50}, 0x0000FF, {15, 15}, MakeRgba(0, 0, 255, 0));
                              }}),
    [](const testing::TestParamInfo<CrossCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(GdiCross, AnAxisCrossAtAPointIsTheCrossAtItsCoordinates)
{
    QImage expected = Canvas();
    Paint(expected, [](QPainter& p) { DrawAxisCross(p, 40, 60, 30); });
    QImage image = Canvas();
    Paint(image, [](QPainter& p) { DrawAxisCrossAt(p, {40, 60}, 30); });
    EXPECT_EQ(image, expected);
    EXPECT_NE(At(image, 40, 60), 0xFFFFFFu);
}

TEST(GdiArrow, HasAHeadAndNothingForCoincidingEnds)
{
    QImage image = Canvas();
    Paint(image, [](QPainter& p) { DrawArrow(p, {40, 40}, {40, 40}, 0); });
    EXPECT_EQ(CountNot(image, kWhite, image.rect()), 0);
    Paint(image, [](QPainter& p) { DrawArrow(p, {10, 50}, {60, 50}, 0); });
    // Barbs run back from the tip 15 pixels, about 3.9 pixels either side.
    EXPECT_GT(CountNot(image, kWhite, QRect(45, 46, 15, 3)), 0);
    EXPECT_GT(CountNot(image, kWhite, QRect(45, 52, 15, 3)), 0);
}

TEST(GdiText, NothingIsDrawnLeftOfOrAboveTheOrigin)
{
    QImage image = Canvas();
    int label = 1;
    int box = 1;
    Paint(image, [&](QPainter& p) {
        label = DrawTextLabel(p, {-300, 10}, "hidden", 0, 0x00FFFF, 20);
        box = DrawTextInRect(p, GdiRect(0, 0, 50, -1), "hidden", 0, 0x00FFFF, 20);
    });
    EXPECT_EQ(label, 0);
    EXPECT_EQ(box, 0);
    EXPECT_EQ(CountNot(image, kWhite, image.rect()), 0);
}

TEST(GdiText, LabelsFillTheirMeasuredRectangle)
{
    QImage image = Canvas(200, 100);
    GdiRect measured;
    Paint(image, [&](QPainter& p) { DrawTextLabel(p, {10, 10}, "12", 0xFFFFFF, 0x0000FF, 20, &measured); });
    EXPECT_EQ(measured.left, 10);
    EXPECT_GT(measured.Width(), 5);
    EXPECT_GE(measured.Height(), 18);
    EXPECT_EQ(MeasureText({10, 10}, "12", 20), measured);
    EXPECT_EQ(At(image, measured.left, measured.top), 0x0000FFu);
    EXPECT_EQ(At(image, measured.right, measured.top), 0xFFFFFFu);
}

// A label is drawn once and copied on later paints where the painter
// allows; the copies, and labels whose glyphs reach past their box, must
// match what QPainter draws (here through a clip covering the image).
TEST(GdiText, RepeatedLabelsMatchThePainterPixelForPixel)
{
    const auto striped = [] {
        QImage image = Canvas(160, 90);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor((x * 7) % 256, (y * 13) % 256, ((x + y) * 5) % 256));
        return image;
    };
    const auto labels = [](QPainter& p) {
        DrawTextLabel(p, {10, 10}, "12", 0xFFFFFF, 0x0000FF, 20);
        DrawTextLabel(p, {10, 45}, "Wjy_|(Q", 0x000000, 0x00FFFF, 24);
        DrawTextLabel(p, {140, 60}, "34", 0x00FF00, 0xFF0000, 20);
    };
    QImage first = striped();
    QImage again = striped();
    QImage clipped = striped();
    Paint(first, labels);
    Paint(again, labels);
    Paint(clipped, [&](QPainter& p) {
        p.setClipRect(clipped.rect());
        labels(p);
    });
    EXPECT_EQ(first, clipped);
    EXPECT_EQ(again, clipped);
    EXPECT_NE(first, striped());
}

TEST(GdiText, TextMeasuredAtAPointCoversItsLinesOneBelowTheOther)
{
    GdiRect one(1, 2, 3, 4);
    GdiRect two;
    MeasureTextAt(one, {10, 20}, "12", 20);
    MeasureTextAt(two, {10, 20}, "12\n12", 20);
    EXPECT_EQ(one.left, 10);
    EXPECT_EQ(one.top, 20);
    const GdiRect label = MeasureText({10, 20}, "12", 20);
    EXPECT_EQ(one.Width(), label.Width()) << "one line is as wide as its label";
    EXPECT_NEAR(one.Height(), label.Height(), 1);
    EXPECT_EQ(two.Width(), one.Width());
    EXPECT_GE(two.Height(), 2 * one.Height() - 2);
}

struct LabelBoxCase {
    const char* name;
    GdiRect room;
    GdiRect box; // 20 high, "ab" is 2 * 20 wide, the box 20 + 12 high
};

class GdiLabelBox : public testing::TestWithParam<LabelBoxCase> {};

TEST_P(GdiLabelBox, StandsOnTheFirstSideWithRoom)
{
    const LabelBoxCase& c = GetParam();
    QImage image = Canvas(200, 200);
    GdiRect box(1, 2, 3, 4);
    Paint(image, [&](QPainter& p) {
        DrawLabelBox(box, p, GdiRect(0, 0, 200, 200), c.room, {100, 100}, 0x0000FF, "ab", 20);
    });
    EXPECT_EQ(box, c.box);
    if (c.box == GdiRect(1, 2, 3, 4)) {
        EXPECT_EQ(CountNot(image, kWhite, image.rect()), 0);
        return;
    }
    EXPECT_EQ(At(image, c.box.left, c.box.top), 0x0000FFu);
    EXPECT_EQ(At(image, c.box.right - 1, c.box.bottom - 1), 0x0000FFu);
    EXPECT_EQ(CountNot(image, kWhite, image.rect()), c.box.Width() * c.box.Height());
    // The text is in the inverse colour, inside the box.
    EXPECT_GT(CountNot(image, qRgb(255, 0, 0), c.box.ToQRect()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, GdiLabelBox,
    testing::Values(LabelBoxCase{"right below", {1, 1, 0, 0}, {100, 100, 140, 132}},
                    LabelBoxCase{"left below", {0, 1, 1, 0}, {60, 100, 100, 132}},
                    LabelBoxCase{"right above", {1, 0, 0, 1}, {100, 68, 140, 100}},
                    LabelBoxCase{"left above", {0, 0, 1, 1}, {60, 68, 100, 100}},
                    LabelBoxCase{"no room", {0, 0, 0, 0}, {1, 2, 3, 4}}),
    [](const testing::TestParamInfo<LabelBoxCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(GdiText, ALabelBoxIsCutToTheClipAndFramedWhenAsked)
{
    QImage image = Canvas(200, 200);
    GdiRect box;
    Paint(image, [&](QPainter& p) {
        DrawFramedLabelBox(box, p, GdiRect(0, 0, 120, 200), {1, 1, 0, 0}, {100, 100}, 0x0000FF, 0x00FF00, "ab", 20);
    });
    EXPECT_EQ(box, GdiRect(100, 100, 120, 132));
    EXPECT_EQ(At(image, 121, 110), 0xFFFFFFu);
    EXPECT_EQ(At(image, 100, 100), 0x00FF00u) << "the frame";
    EXPECT_EQ(At(image, 105, 128), 0x0000FFu);
}

TEST(GdiText, TextInAShapeTurnsWithItAndNeedsItsFarCornerOnTheImage)
{
    QImage straight = Canvas(200, 200);
    QImage turned = Canvas(200, 200);
    QImage hidden = Canvas(200, 200);
    int off = 1;
    Paint(straight, [](QPainter& p) {
        DrawTextInShape(p, OverlayShape(win::POINT{60, 100}, 80, 40, 0), "WWWW", 0, 0x0000FF, 20);
    });
    Paint(turned, [](QPainter& p) {
        DrawTextInShape(p, OverlayShape(win::POINT{60, 100}, 80, 40, 90), "WWWW", 0, 0x0000FF, 20);
    });
    Paint(hidden, [&](QPainter& p) {
        off = DrawTextInShape(p, OverlayShape(win::POINT{-100, 10}, 40, 40, 0), "WWWW", 0, 0x0000FF, 20);
    });
    EXPECT_EQ(off, 0);
    EXPECT_EQ(CountNot(hidden, kWhite, hidden.rect()), 0);
    // Unturned the text runs right from the position; turned a quarter it
    // runs up from it.
    EXPECT_GT(CountNot(straight, kWhite, QRect(60, 100, 80, 40)), 0);
    EXPECT_EQ(CountNot(straight, kWhite, QRect(60, 20, 40, 80)), 0);
    EXPECT_GT(CountNot(turned, kWhite, QRect(60, 20, 40, 80)), 0);
    EXPECT_EQ(CountNot(turned, kWhite, QRect(61, 101, 80, 40)), 0);
}

TEST(GdiText, ALongTextStaysInsideItsRectangle)
{
    QImage image = Canvas(200, 100);
    const GdiRect box(20, 20, 120, 50);
    Paint(image, [&](QPainter& p) {
        DrawTextInRect(p, box, "a long text that can never fit into a box of this size at all", 0, kTransparentBack,
                       14);
    });
    EXPECT_GT(CountNot(image, kWhite, box.ToQRect()), 0);
    EXPECT_EQ(CountNot(image, kWhite, image.rect()), CountNot(image, kWhite, box.ToQRect()));
}

// A 4 by 2 picture: red left half, blue right half.
QImage Halves()
{
    QImage source(4, 2, QImage::Format_BGR888);
    source.fill(Qt::blue);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            source.setPixelColor(x, y, Qt::red);
    return source;
}

TEST(GdiPictures, NegativeWidthsMirrorButAMirroredBlendDoesNot)
{
    const QImage source = Halves();
    QImage image = Canvas();
    Paint(image, [&](QPainter& p) {
        StretchCopyRect(p, GdiRect(10, 10, 14, 12), source, GdiRect(0, 0, 4, 2), true, false);
        StretchCopyRect(p, GdiRect(24, 20, 20, 22), source, GdiRect(0, 0, 4, 2), false, false);
        AlphaBlendRect(p, GdiRect(34, 30, 30, 32), source, GdiRect(0, 0, 4, 2), MakeRgba(0, 0, 255, 0));
        DrawBitmapParallelogram(p, {48, 40}, -4, 2, source, GdiRect(0, 0, 4, 2), 0);
    });
    EXPECT_EQ(At(image, 10, 10), 0x0000FFu);
    EXPECT_EQ(At(image, 13, 11), 0xFF0000u);
    EXPECT_EQ(At(image, 20, 20), 0xFF0000u); // mirrored
    EXPECT_EQ(At(image, 23, 21), 0x0000FFu);
    EXPECT_EQ(At(image, 30, 30), 0x0000FFu); // blended unmirrored
    EXPECT_EQ(At(image, 33, 31), 0xFF0000u);
    EXPECT_EQ(At(image, 44, 40), 0xFF0000u); // negative width mirrors left of the origin
    EXPECT_EQ(At(image, 47, 40), 0x0000FFu);
    EXPECT_EQ(At(image, 48, 40), 0xFFFFFFu);
}

TEST(GdiPictures, HalfAlphaBlendsHalfway)
{
    QImage image = Canvas(20, 20);
    Paint(image, [](QPainter& p) { AlphaFillRect(p, GdiRect(0, 0, 10, 10), 0, 0, 1, MakeRgba(0, 0, 128, 0)); });
    const QColor c = image.pixelColor(5, 5);
    EXPECT_NEAR(c.red(), 127, 2);
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
}

TEST(GdiPictures, DimmingOutsideAnEqualRectangleDrawsNothing)
{
    QImage image = Canvas();
    const GdiRect outer(10, 10, 90, 90);
    Paint(image, [&](QPainter& p) { DimOutside(p, outer, outer, 0, 0, MakeRgba(0, 0, 255, 0)); });
    EXPECT_EQ(CountNot(image, kWhite, image.rect()), 0);
    Paint(image, [&](QPainter& p) { DimOutside(p, outer, GdiRect(20, 20, 80, 80), 0, 0, MakeRgba(0, 0, 255, 0)); });
    EXPECT_EQ(At(image, 15, 50), 0u);
    EXPECT_EQ(At(image, 50, 85), 0u);
    EXPECT_EQ(At(image, 50, 50), 0xFFFFFFu);
    EXPECT_EQ(At(image, 95, 50), 0xFFFFFFu);
}

struct TurnCase {
    const char* name;
    double angle;
    bool mirrorX, mirrorY;
    QSize size;
    // Where the source's top-left (red) and top-right (green) pixels land.
    QPoint topLeft, topRight;
    // The one-purpose turn the row goes through instead, when given.
    QImage (*turn)(const QImage&) = nullptr;
};

class BitmapTurn : public testing::TestWithParam<TurnCase> {};

TEST_P(BitmapTurn, MovesTheCornersWhereTheTurnTakesThem)
{
    QImage source(40, 30, QImage::Format_BGR888);
    source.fill(Qt::white);
    source.setPixelColor(0, 0, Qt::red);
    source.setPixelColor(39, 0, Qt::green);
    const TurnCase& c = GetParam();
    const QImage turned = c.turn ? c.turn(source) : RotateFlipBitmap(source, c.angle, c.mirrorX, c.mirrorY);
    ASSERT_EQ(turned.size(), c.size);
    EXPECT_EQ(turned.pixelColor(c.topLeft), QColor(Qt::red));
    EXPECT_EQ(turned.pixelColor(c.topRight), QColor(Qt::green));
}

INSTANTIATE_TEST_SUITE_P(
    Turns, BitmapTurn,
    testing::Values(TurnCase{"none", 0, false, false, {40, 30}, {0, 0}, {39, 0}},
                    TurnCase{"quarter", 90, false, false, {30, 40}, {0, 39}, {0, 0}},
                    TurnCase{"quarter back", -90, false, false, {30, 40}, {29, 0}, {29, 39}},
                    TurnCase{"half", 180, false, false, {40, 30}, {39, 29}, {0, 29}},
                    TurnCase{"mirror x", 0, true, false, {40, 30}, {39, 0}, {0, 0}},
                    TurnCase{"mirror y", 0, false, true, {40, 30}, {0, 29}, {39, 29}},
                    TurnCase{"rotate quarter", 90, false, false, {30, 40}, {0, 39}, {0, 0},
                             [](const QImage& s) { return RotateBitmap(s, 90); }},
                    TurnCase{"flip x", 0, false, false, {40, 30}, {39, 0}, {0, 0}, &FlipBitmapX},
                    TurnCase{"flip y", 0, false, false, {40, 30}, {0, 29}, {39, 29}, &FlipBitmapY}),
    [](const testing::TestParamInfo<TurnCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(OverlaySelection, HandlesAreWhiteSquaresAndTheRotationHandleGreen)
{
    QImage image = Canvas(200, 200);
    const OverlayShape shape(win::POINT{50, 80}, 100, 60, 0);
    Paint(image, [&](QPainter& p) { DrawShapeSelection(p, shape, true); });
    const std::vector<win::POINT> handles = HandlePoints(shape.Corners());
    // Each handle is a square with corners 8 pixels from its centre: a
    // black outline 5 pixels out, white inside, covering the shape's outline.
    EXPECT_EQ(At(image, handles[0].x - 5, handles[0].y), 0u);
    EXPECT_EQ(At(image, handles[8].x + 5, handles[8].y), 0u);
    EXPECT_EQ(At(image, handles[1].x, handles[1].y), 0xFFFFFFu);
    EXPECT_EQ(At(image, handles[4].x - 5, handles[4].y), 0xFFFFFFu); // no centre handle
    EXPECT_EQ(At(image, 75, 80), 0u); // the outline between handles
    const win::POINT rotation = shape.GetRotationHandlePoint();
    EXPECT_EQ(At(image, rotation.x, rotation.y), 0x00FF00u);
    const win::POINT top = Midpoint(shape.GetCorner(0), shape.GetCorner(1));
    EXPECT_EQ(At(image, top.x, top.y - 20), 0u); // the stem
    EXPECT_EQ(At(image, 100, 110), 0xFFFFFFu);

    QImage rect = Canvas();
    Paint(rect, [](QPainter& p) { DrawRectSelection(p, GdiRect(20, 20, 80, 60)); });
    EXPECT_EQ(At(rect, 35, 20), 0u);
    EXPECT_EQ(At(rect, 50, 20), 0xFFFFFFu); // inside the top handle
    EXPECT_EQ(At(rect, 15, 15), 0u);        // corner handle's border
    EXPECT_EQ(At(rect, 17, 17), 0xFFFFFFu);
    EXPECT_EQ(At(rect, 50, 40), 0xFFFFFFu);
}

TEST(OverlayShapes, PicturesAndFillsFollowTheTurnedShape)
{
    QImage image = Canvas(200, 200);
    OverlayShape turned(win::POINT{60, 100}, 80, 40, 90); // turned a quarter counter-clockwise
    const QImage red = [] {
        QImage r(8, 4, QImage::Format_BGR888);
        r.fill(Qt::red);
        return r;
    }();
    Paint(image, [&](QPainter& p) { DrawImageInShape(p, turned, red, GdiRect(0, 0, 8, 4), MakeRgba(0, 0, 255, 0)); });
    // Up from the position along the turned width, right along the height.
    EXPECT_EQ(At(image, 70, 60), 0x0000FFu);
    EXPECT_EQ(At(image, 70, 110), 0xFFFFFFu);
    EXPECT_EQ(At(image, 110, 60), 0xFFFFFFu);

    QImage opaque = Canvas(200, 200);
    Paint(opaque, [&](QPainter& p) { DrawBitmapAtShape(p, turned, red, GdiRect(0, 0, 8, 4)); });
    EXPECT_EQ(opaque, image) << "a picture at the shape is the picture in it, opaque";

    QImage fill = Canvas(200, 200);
    Paint(fill, [&](QPainter& p) { FillShape(p, turned, 0, 0x00FF00, 1, MakeRgba(0, 0, 255, 0)); });
    EXPECT_EQ(At(fill, 80, 60), 0x00FF00u);
    EXPECT_EQ(At(fill, 110, 60), 0xFFFFFFu);
    QImage straight = Canvas(200, 200);
    Paint(straight, [&](QPainter& p) {
        FillShape(p, OverlayShape(win::POINT{10, 10}, 30, 20, 0), 0, 0x00FF00, 1, MakeRgba(0, 0, 255, 0));
    });
    EXPECT_EQ(At(straight, 10, 10), 0u);
    EXPECT_EQ(At(straight, 20, 20), 0x00FF00u);
    EXPECT_EQ(At(straight, 39, 29), 0u);
    EXPECT_EQ(At(straight, 40, 30), 0xFFFFFFu);
}

TEST(OverlayObjects, AnAnnotationBoxDrawsBodyOutlineAndSelection)
{
    COverlayRect box("MANUAL_ANNOTATION");
    box.backColor = 0x00FF00;
    box.borderColor = 0x0000FF;
    box.borderWidth = 2;
    box.alpha = 255;
    box.selected = 1;
    const OverlayShape shape(win::POINT{40, 60}, 100, 50, 0);
    QImage image = Canvas(200, 200);
    Paint(image, [&](QPainter& p) { DrawOverlayObject(p, box, shape, "", nullptr); });
    EXPECT_EQ(At(image, 90, 85), 0x00FF00u);
    // The two-pixel outline lies on the shape's edge, under the selection's
    // one-pixel outline.
    EXPECT_EQ(At(image, 65, 60), 0u);
    EXPECT_TRUE(At(image, 65, 59) == 0x0000FFu || At(image, 65, 61) == 0x0000FFu);
    EXPECT_EQ(At(image, 40 - 5, 85), 0u); // the left handle's outline
    EXPECT_EQ(At(image, 90, 60 - 40), 0x00FF00u); // the rotation handle

    // A picture takes the body's place; nothing at alpha 0.
    box.selected = 0;
    box.image = std::make_unique<QImage>(10, 10, QImage::Format_BGR888);
    box.image->fill(Qt::blue);
    box.imageSize = {10, 10};
    QImage picture = Canvas(200, 200);
    Paint(picture, [&](QPainter& p) { DrawOverlayObject(p, box, shape, "", nullptr); });
    EXPECT_EQ(At(picture, 90, 85), 0xFF0000u);
    box.alpha = 0;
    box.borderWidth = 0;
    QImage none = Canvas(200, 200);
    Paint(none, [&](QPainter& p) { DrawOverlayObject(p, box, shape, "", nullptr); });
    EXPECT_EQ(CountNot(none, kWhite, none.rect()), 0);
}

TEST(OverlayObjects, ASuperimposeAreaIsTintedAndFramedOnlyWhenAsked)
{
    COverlayImageSuperimpose area("AREA");
    area.backColor = 0x000000;
    const OverlayShape shape(win::POINT{20, 20}, 60, 60, 0);
    QImage image = Canvas();
    Paint(image, [&](QPainter& p) { DrawOverlayObject(p, area, shape, "", nullptr); });
    EXPECT_EQ(CountNot(image, kWhite, image.rect()), 0);
    area.fillArea = 1;
    area.showFrame = 1;
    Paint(image, [&](QPainter& p) { DrawOverlayObject(p, area, shape, "", nullptr); });
    const QColor tinted = image.pixelColor(50, 50);
    EXPECT_LT(tinted.red(), 255);
    EXPECT_GT(tinted.red(), 200);
    EXPECT_EQ(At(image, 20, 35), 0u);
}

// A pane whose cell sits at (200, 50) in the view, 100 by 80, showing the
// image at half size from the cell's top-left.
// GDI's one-pixel line walked step by step over the whole length, each
// pixel kept when it lies in the image: what a line reaching far beyond the
// image must still draw when only its visible steps are walked.
QImage ReferenceLine(int w, int h, const win::POINT& a, const win::POINT& b)
{
    QImage image = Canvas(w, h);
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x;
    int y = a.y;
    while (x != b.x || y != b.y) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            image.setPixelColor(x, y, QColor(255, 0, 0));
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return image;
}

struct FarLineCase {
    const char* name;
    win::POINT a, b;
};

class FarLine : public testing::TestWithParam<FarLineCase> {};

// Drawn straight into the image and, clipped, through QPainter's runs.
TEST_P(FarLine, DrawsTheVisibleStepsOfTheWholeLine)
{
    const FarLineCase& c = GetParam();
    const QImage expected = ReferenceLine(60, 50, c.a, c.b);
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped);
        QImage image = Canvas(60, 50);
        Paint(image, [&](QPainter& p) {
            if (clipped)
                p.setClipRect(QRect(0, 0, 60, 50));
            DrawLine(p, c.a, c.b, 0x0000FF, 1);
        });
        EXPECT_EQ(image, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FarLine,
    testing::Values(FarLineCase{"axis across", {-10000, 20}, {10000, 20}},
                    FarLineCase{"axis down", {30, 10000}, {30, -10000}},
                    FarLineCase{"shallow through", {-9000, -700}, {9000, 777}},
                    FarLineCase{"steep through", {-333, 9000}, {401, -9000}},
                    FarLineCase{"diagonal", {-5000, -5000}, {5000, 5000}},
                    FarLineCase{"ends inside", {-4000, 3000}, {30, 25}},
                    FarLineCase{"starts inside", {59, 0}, {-7000, 6001}},
                    FarLineCase{"passes a corner", {-1000, 1059}, {1059, -1000}},
                    FarLineCase{"misses", {-1000, 1061}, {1061, -1000}},
                    FarLineCase{"along the last row", {9999, 49}, {-9999, 49}}),
    [](const testing::TestParamInfo<FarLineCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(FarLine, RandomLinesDrawTheirVisibleSteps)
{
    uint32_t seed = 7;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(2 * range + 1)) - range;
    };
    for (int i = 0; i < 300; ++i) {
        const int range = i % 2 ? 200 : 5000;
        const win::POINT a{next(range), next(range)};
        const win::POINT b{next(range), next(range)};
        QImage image = Canvas(60, 50);
        Paint(image, [&](QPainter& p) { DrawLine(p, a, b, 0x0000FF, 1); });
        ASSERT_EQ(image, ReferenceLine(60, 50, a, b)) << a.x << "," << a.y << " -> " << b.x << "," << b.y;
    }
}

class HalfSizePane : public PaneMapping {
public:
    GdiRect GetCellRect(int) const override { return GdiRect(200, 50, 300, 130); }
    GdiRect GetImageRect(int) const override { return GdiRect(200, 50, 300, 130); }
    win::POINT ImageToCellPoint(int, double x, double y) const override
    {
        return {static_cast<int32_t>(x / 2), static_cast<int32_t>(y / 2)};
    }
};

TEST(PointMarkers, CrossAtTheMappedPointAndTheLabelOnTheRoomySide)
{
    HalfSizePane pane;
    FakeMeasureDocument doc;
    IMTrackList list;
    IMPointData* left = list.AddPoint("0", 40, 100, 0x0000FF);
    IMPointData* right = list.AddPoint("0", 190, 100, 0x0000FF);
    QImage cell = Canvas(100, 80);
    int drawn = 0;
    Paint(cell, [&](QPainter& p) {
        drawn += DrawPointMarker(p, 0, left, false, false, true, &doc, pane);
        drawn += DrawPointMarker(p, 0, right, false, false, true, &doc, pane);
    });
    EXPECT_EQ(drawn, 2);
    EXPECT_EQ(At(cell, 20, 50), 0x0000FFu);
    EXPECT_EQ(At(cell, 13, 50), 0x0000FFu);
    // The label sits right of and above a point with room there, left of
    // one near the cell's right edge; both fill with the point's colour.
    EXPECT_EQ(At(cell, 25, 45), 0x0000FFu);
    EXPECT_EQ(At(cell, 89, 45), 0x0000FFu);
    EXPECT_TRUE(HitPointLabel(*left, 0, {25, 45}, &doc, pane));
    EXPECT_FALSE(HitPointLabel(*left, 0, {15, 45}, &doc, pane));
    EXPECT_TRUE(HitPointLabel(*right, 0, {89, 45}, &doc, pane));
    EXPECT_FALSE(HitPointLabel(*right, 0, {99, 45}, &doc, pane));
}

TEST(PointMarkers, NothingForHiddenUntrackedOrTrimmedAwayPoints)
{
    HalfSizePane pane;
    FakeMeasureDocument doc;
    IMTrackList list;
    IMPointData* hidden = list.AddPoint("0", 40, 100, 0);
    hidden->visible = 0;
    IMTrackData* lost = list.AddTrack("0", 40, 100, 0, {11, 11}, {22, 22}, 0.8, QImage());
    lost->validInFrame = 0;
    IMPointData* outside = list.AddPoint("0", 500, 100, 0);
    IMPointData* trimmed = list.AddPoint("0", 10, 10, 0);
    QImage cell = Canvas(100, 80);
    Paint(cell, [&](QPainter& p) {
        EXPECT_EQ(DrawPointMarker(p, 0, hidden, false, false, true, &doc, pane), 0);
        EXPECT_EQ(DrawPointMarker(p, 0, lost, false, false, true, &doc, pane), 0);
        EXPECT_EQ(DrawPointMarker(p, 0, outside, false, false, true, &doc, pane), 0);
        EXPECT_EQ(DrawPointMarker(p, 0, nullptr, false, false, true, &doc, pane), 0);
        doc.trimming = true;
        doc.trimRect = GdiRect(20, 20, 200, 200);
        EXPECT_EQ(DrawPointMarker(p, 0, trimmed, false, false, true, &doc, pane), 0);
    });
    EXPECT_EQ(CountNot(cell, kWhite, cell.rect()), 0);
}

// A tracked point's marker drawn at a frame, straight from its record,
// against the marker of a copy that has selected that frame.
TEST(PointMarkers, AMarkerAtAFrameIsTheMarkerOfThatFrameSelected)
{
    HalfSizePane pane;
    FakeMeasureDocument doc;
    IMTrackData track;
    track.id = 3;
    track.color = 0x0000FF;
    track.x = 60;
    track.y = 60;
    track.validInFrame = 1;
    track.ResetFrames(4);
    track.SetFrameResult(0, "0", IMTrackFound, 40, 100, 1);
    track.SetFrameResult(1, "0", IMTrackFailed, 150, 30, 0);
    track.SetFrameResult(3, "0", IMTrackFound, 190, 20, 1);
    struct Case {
        int index;
        bool hidden;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, false}, Case{3, false}, Case{4, false},
                         Case{-1, false}, Case{0, true}}) {
        SCOPED_TRACE(c.index);
        track.visible = c.hidden ? 0 : 1;
        IMTrackData selected = track;
        selected.SelectFrame(c.index);
        QImage expected = Canvas(100, 80);
        QImage drawn = Canvas(100, 80);
        int expectedResult = 0;
        int result = 0;
        Paint(expected, [&](QPainter& p) {
            expectedResult = DrawPointMarker(p, 0, &selected, true, false, true, &doc, pane);
        });
        Paint(drawn, [&](QPainter& p) {
            result = DrawPointMarkerAt(p, 0, track, c.index, true, false, true, &doc, pane);
        });
        EXPECT_EQ(result, expectedResult);
        EXPECT_EQ(drawn, expected);
        // The record itself keeps the position it holds.
        EXPECT_EQ(track.x, 60);
        EXPECT_EQ(track.validInFrame, 1);
    }
}

class OneToOnePane : public PaneMapping {
public:
    GdiRect GetCellRect(int) const override { return GdiRect(0, 0, 100, 100); }
    GdiRect GetImageRect(int) const override { return GdiRect(0, 0, 100, 100); }
    win::POINT ImageToCellPoint(int, double x, double y) const override
    {
        return {static_cast<int32_t>(x), static_cast<int32_t>(y)};
    }
};

struct AnalysisLinesCase {
    const char* name;
    int32_t type;
    std::vector<int32_t> ids;
    std::vector<std::pair<win::POINT, win::POINT>> lines; // expected, in image pixels
    int frame = 0;
    bool hidden = false;
    bool invalid = false;
    bool trimmed = false; // trimming from (10, 5): lines move by it
};

class AnalysisLines : public testing::TestWithParam<AnalysisLinesCase> {};

// Points 1 (10, 10), 2 (60, 10), 3 (60, 60), 4 (20, 80) are fixed; 5 is
// tracked: found at (90, 50) in frame 0, lost in frame 1.
TEST_P(AnalysisLines, JoinTheAnalysisPointsShownInTheFrame)
{
    const AnalysisLinesCase& c = GetParam();
    OneToOnePane pane;
    FakeMeasureDocument doc;
    doc.trimming = c.trimmed;
    doc.trimRect = GdiRect(10, 5, 100, 100);
    IMTrackList points;
    points.AddPoint("0", 10, 10, 0);
    points.AddPoint("0", 60, 10, 0);
    points.AddPoint("0", 60, 60, 0);
    points.AddPoint("0", 20, 80, 0);
    IMTrackData* track = points.AddTrack("0", 30, 30, 0, {11, 11}, {22, 22}, 0.8, QImage());
    track->ResetFrames(2);
    track->SetFrameResult(0, "0", IMTrackFound, 90, 50, 1);
    track->SetFrameResult(1, "0", IMTrackFailed, 90, 50, 0);
    IMAnalysisList analyses;
    IMAnalysisData* analysis = analyses.Add(c.type, 0xFF0000);
    analysis->pointIds = c.ids;
    analysis->visible = c.hidden ? 0 : 1;
    analysis->valid = c.invalid ? 0 : 1;

    QImage drawn = Canvas();
    Paint(drawn, [&](QPainter& p) { DrawAnalysisLines(p, 0, *analysis, points, c.frame, &doc, pane); });
    QImage expected = Canvas();
    const win::POINT shift = c.trimmed ? win::POINT{10, 5} : win::POINT{0, 0};
    Paint(expected, [&](QPainter& p) {
        for (const auto& [a, b] : c.lines)
            DrawLine(p, {a.x - shift.x, a.y - shift.y}, {b.x - shift.x, b.y - shift.y}, 0xFF0000, 1);
    });
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(c.lines.empty(), CountNot(drawn, kWhite, drawn.rect()) == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Analyses, AnalysisLines,
    testing::Values(
        AnalysisLinesCase{"distance", IMAnalysisDistance, {1, 2}, {{{10, 10}, {60, 10}}}},
        AnalysisLinesCase{"three point angle", IMAnalysisAngle3, {1, 2, 3},
                          {{{10, 10}, {60, 10}}, {{60, 60}, {60, 10}}}},
        AnalysisLinesCase{"four point angle", IMAnalysisAngle4, {1, 2, 3, 4},
                          {{{10, 10}, {60, 10}}, {{60, 60}, {20, 80}}}},
        AnalysisLinesCase{"tracked point found", IMAnalysisDistance, {1, 5}, {{{10, 10}, {90, 50}}}},
        AnalysisLinesCase{"tracked point lost", IMAnalysisDistance, {1, 5}, {}, 1},
        AnalysisLinesCase{"point deleted", IMAnalysisDistance, {1, 9}, {}},
        AnalysisLinesCase{"too few points", IMAnalysisAngle3, {1, 2}, {}},
        AnalysisLinesCase{"brightness", IMAnalysisBrightness, {1}, {}},
        AnalysisLinesCase{"hidden", IMAnalysisDistance, {1, 2}, {}, 0, true},
        AnalysisLinesCase{"invalid", IMAnalysisDistance, {1, 2}, {}, 0, false, true},
        AnalysisLinesCase{"trimmed", IMAnalysisAngle3, {1, 2, 3}, {{{10, 10}, {60, 10}}, {{60, 60}, {60, 10}}}, 0,
                          false, false, true}),
    [](const testing::TestParamInfo<AnalysisLinesCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(TrackPaths, SegmentsJoinConsecutiveFoundResultsOnly)
{
    HalfSizePane pane;
    FakeMeasureDocument doc;
    IMTrackData track;
    track.color = 0x0000FF;
    track.ResetFrames(5);
    track.SetFrameResult(0, "0", IMTrackFound, 20, 20, 1);
    track.SetFrameResult(1, "0", IMTrackFound, 100, 20, 1);
    track.SetFrameResult(2, "0", IMTrackFailed, 100, 100, 0);
    track.SetFrameResult(3, "0", IMTrackFound, 20, 100, 1);
    track.SetFrameResult(4, "0", IMTrackFound, 20, 140, 1);
    QImage cell = Canvas(100, 80);
    Paint(cell, [&](QPainter& p) { DrawTrackPath(p, 0, &track, &doc, pane); });
    EXPECT_EQ(At(cell, 30, 10), 0x0000FFu); // 0 -> 1
    EXPECT_EQ(At(cell, 50, 30), 0xFFFFFFu); // 1 -> 2: the failed frame
    EXPECT_EQ(At(cell, 30, 50), 0xFFFFFFu); // 2 -> 3
    EXPECT_EQ(At(cell, 10, 60), 0x0000FFu); // 3 -> 4
    EXPECT_EQ(At(cell, 10, 70), 0xFFFFFFu); // the end point is not drawn

    QImage none = Canvas(100, 80);
    Paint(none, [&](QPainter& p) {
        DrawTrackPath(p, 0, &track, nullptr, pane);
        DrawTrackPath(p, 0, nullptr, &doc, pane);
    });
    EXPECT_EQ(CountNot(none, kWhite, none.rect()), 0);
}

// A long path, some results lost (one just at a chunk's end, one just after
// the next's start), against its segments drawn one by one: straight into
// 24- and 32-bit pictures, and through QPainter where it clips. The path
// winds in and out of the cell, so the walk from segment to segment leaves
// the picture and comes back; its steps short (most segments a pixel or
// two) or long (up to some twenty pixels).
TEST(TrackPaths, ALongPathIsItsSegmentsOneByOne)
{
    HalfSizePane pane;
    FakeMeasureDocument doc;
    IMTrackData track;
    track.color = 0xFF00FF;
    constexpr int kFrames = 700;
    track.ResetFrames(kFrames);
    for (const double step : {0.05, 0.37}) {
        for (const QImage::Format format : {QImage::Format_BGR888, QImage::Format_RGB32})
            for (const bool clipped : {false, true}) {
                SCOPED_TRACE(testing::Message() << step << " " << format << (clipped ? " clipped" : ""));
                for (int i = 0; i < kFrames; ++i) {
                    const bool lost = i == 255 || i == 257 || i % 97 == 0;
                    const double r = 20 + i / 8.0;
                    track.SetFrameResult(i, "0", lost ? IMTrackFailed : IMTrackFound, 100 + r * std::cos(i * step),
                                         80 + r * std::sin(i * step), 1);
                }
                QImage drawn = Canvas(100, 80).convertToFormat(format);
                Paint(drawn, [&](QPainter& p) {
                    if (clipped)
                        p.setClipRect(QRect(0, 0, 100, 80));
                    DrawTrackPath(p, 0, TrackPathOf(track), track.color, &doc, pane);
                });
                QImage expected = Canvas(100, 80).convertToFormat(format);
                const GdiRect cell(0, 0, 100, 80);
                Paint(expected, [&](QPainter& p) {
                    for (int i = 1; i < kFrames; ++i) {
                        const auto& a = track.frames[i - 1];
                        const auto& b = track.frames[i];
                        if (a->status != IMTrackFound || b->status != IMTrackFound)
                            continue;
                        const win::POINT from = pane.ImageToCellPoint(0, a->x, a->y);
                        const win::POINT to = pane.ImageToCellPoint(0, b->x, b->y);
                        if (cell.PtIn(from) || cell.PtIn(to))
                            DrawLine(p, from, to, track.color, 1);
                    }
                });
                EXPECT_GT(CountNot(expected, kWhite, expected.rect()), 0);
                EXPECT_EQ(drawn, expected);
            }
    }
}

// A painter that keeps a track's path draws what the record draws, also
// trimmed (positions moved by the trimming origin, segments with an end in
// the trimming area only).
TEST(TrackPaths, TheKeptPathDrawsAsTheRecord)
{
    HalfSizePane pane;
    IMTrackData track;
    track.color = 0x00FF00;
    track.ResetFrames(7);
    const double xs[] = {20, 100, 130, 40, 190, 10, 150};
    const double ys[] = {20, 30, 150, 100, 140, 10, 60};
    for (int i = 0; i < 7; ++i)
        track.SetFrameResult(i, "0", i == 3 ? IMTrackFailed : IMTrackFound, xs[i], ys[i], 1);
    const TrackPath path = TrackPathOf(track);
    for (const bool trimmed : {false, true}) {
        SCOPED_TRACE(trimmed);
        FakeMeasureDocument doc;
        doc.trimming = trimmed;
        doc.trimRect = GdiRect(30, 20, 160, 120);
        QImage fromRecord = Canvas(100, 80);
        QImage fromPath = Canvas(100, 80);
        Paint(fromRecord, [&](QPainter& p) { DrawTrackPath(p, 0, &track, &doc, pane); });
        Paint(fromPath, [&](QPainter& p) { DrawTrackPath(p, 0, path, track.color, &doc, pane); });
        EXPECT_GT(CountNot(fromRecord, kWhite, fromRecord.rect()), 0);
        EXPECT_EQ(fromPath, fromRecord);
    }
}

} // namespace

namespace {

struct PathCase {
    const char* name;
    std::function<void(QPainter&)> draw;
    int allowedDifferences; // pixels where the two rasterisers may round differently
};

class DirectAndPainterPaths : public testing::TestWithParam<PathCase> {};

// Fills, lines and texts go straight into the image's memory when the
// painter allows it and through QPainter otherwise (here: a clip covering
// the whole image); both must give the same picture.
TEST_P(DirectAndPainterPaths, GiveTheSamePixels)
{
    QImage direct = Canvas(120, 120);
    QImage painted = Canvas(120, 120);
    Paint(direct, GetParam().draw);
    Paint(painted, [](QPainter& p) {
        p.setClipRect(QRect(0, 0, 120, 120));
        GetParam().draw(p);
    });
    int differences = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const QColor a = direct.pixelColor(x, y);
            const QColor b = painted.pixelColor(x, y);
            differences += std::abs(a.red() - b.red()) > 8 || std::abs(a.green() - b.green()) > 8 ||
                           std::abs(a.blue() - b.blue()) > 8;
        }
    EXPECT_LE(differences, GetParam().allowedDifferences);
    EXPECT_GT(CountNot(direct, kWhite, direct.rect()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, DirectAndPainterPaths,
    testing::Values(
        PathCase{"half transparent frame",
                 [](QPainter& p) { AlphaFillRect(p, GdiRect(10, 10, 90, 70), 0x0000FF, 0x00FF00, 3, MakeRgba(0, 0, 128, 0)); },
                 0},
        PathCase{"turned fill", [](QPainter& p) {
                     FillShape(p, OverlayShape(win::POINT{20, 90}, 80, 30, 30), 0x00FF00, 0x00FF00, 1,
                               MakeRgba(0, 0, 200, 0));
                 }, 40},
        PathCase{"wide and slanted lines", [](QPainter& p) {
                     DrawLine(p, {5, 5}, {110, 60}, 0xFF0000, 1);
                     DrawLine(p, {5, 100}, {110, 100}, 0xFF0000, 3);
                 }, 12},
        PathCase{"selection", [](QPainter& p) { DrawShapeSelection(p, OverlayShape(win::POINT{30, 60}, 60, 40, 20), true); },
                 60},
        PathCase{"text", [](QPainter& p) {
                     DrawTextInRect(p, GdiRect(5, 5, 115, 115), "Point 3\n(512.25, 300.50) mm", 0xFF0000, kTransparentBack, 16);
                 }, 30}),
    [](const testing::TestParamInfo<PathCase>& info) { return testing_support::CaseName(info.param.name); });

} // namespace

namespace {

// A picture whose bytes take every value, differently in each channel.
QImage AllBytes(QImage::Format format, int w, int h)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        for (qsizetype k = 0; k < image.bytesPerLine(); ++k)
            row[k] = static_cast<uchar>(k * 7 + y * 13);
    }
    return image;
}

// Fills blend long rows in blocks and their ends byte by byte: a row of any
// width must give the pixels of filling its pixels one by one.
TEST(GdiFills, ARowBlendsEachPixelAsAlone)
{
    constexpr int kWidth = 140;
    constexpr int kHeight = 60;
    for (const QImage::Format format : {QImage::Format_BGR888, QImage::Format_RGB32}) {
        for (const int alpha : {1, 77, 128, 254, 255}) {
            SCOPED_TRACE(testing::Message() << "format " << format << ", alpha " << alpha);
            QImage rows = AllBytes(format, kWidth, kHeight);
            QImage pixels = rows.copy();
            const uint32_t blend = MakeRgba(0, 0, alpha, 0);
            // Row y is filled from column y % 7 over a width that grows with y.
            const auto span = [](int y) { return GdiRect(y % 7, y, y % 7 + 1 + y * 2, y + 1); };
            Paint(rows, [&](QPainter& p) {
                for (int y = 0; y < kHeight; ++y)
                    AlphaFillRect(p, span(y), 0x3080F0, 0x3080F0, 0, blend);
            });
            Paint(pixels, [&](QPainter& p) {
                for (int y = 0; y < kHeight; ++y) {
                    const GdiRect r = span(y);
                    for (int x = r.left; x < r.right; ++x)
                        AlphaFillRect(p, GdiRect(x, y, x + 1, y + 1), 0x3080F0, 0x3080F0, 0, blend);
                }
            });
            EXPECT_EQ(rows, pixels);
            EXPECT_NE(rows, AllBytes(format, kWidth, kHeight));
        }
    }
}

} // namespace

namespace {

// Turned boxes' wide sides are drawn from the pixels QPainter covered when
// they were last stroked alike: on every paint after the first they must
// give QPainter's own pixels (here: through a clip covering the picture,
// which keeps every drawing on QPainter), wherever the box lies, also at the
// picture's edge.
TEST(GdiWideLines, RepeatedTurnedSidesMatchThePainterPixelForPixel)
{
    struct Case {
        win::POINT at;
        int width;
        int height;
        double angle;
        int pen;
    };
    const Case cases[] = {
        {{40, 60}, 70, 30, 25, 2}, {{41, 61}, 70, 30, 25, 2}, {{30, 90}, 50, 50, 45, 3},
        {{60, 40}, 40, 20, -60, 4}, {{90, 100}, 30, 60, 135, 7}, {{2, 30}, 60, 20, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << " angle " << c.angle << " pen " << c.pen);
        const OverlayShape shape(c.at, c.width, c.height, c.angle);
        QImage painted = Canvas(140, 140);
        Paint(painted, [&](QPainter& p) {
            p.setClipRect(QRect(0, 0, 140, 140));
            DrawShapeOutline(p, shape, 0x2060C0, c.pen);
        });
        for (int paint = 0; paint < 3; ++paint) {
            SCOPED_TRACE(paint);
            QImage direct = Canvas(140, 140);
            Paint(direct, [&](QPainter& p) { DrawShapeOutline(p, shape, 0x2060C0, c.pen); });
            EXPECT_EQ(direct, painted);
        }
    }
}

} // namespace
