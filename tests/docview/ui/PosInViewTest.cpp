#include "docview/ui/PosInView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <thread>

namespace {

constexpr int kBlock = 16;

// Each 16 x 16 block has its own colour, so nearest-pixel sampling at any
// zoom down to 1/16 shows the block a point falls in.
QColor BlockColour(int x, int y) { return QColor((x / kBlock) * 3 % 256, (y / kBlock) * 3 % 256, 0x80); }

std::shared_ptr<const Bitmap> Blocks(int w, int h)
{
    auto b = std::make_shared<Bitmap>(w, h, 24);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = b->row(y);
        for (int x = 0; x < w; ++x) {
            const QColor c = BlockColour(x, y);
            row[3 * x] = static_cast<uint8_t>(c.blue());
            row[3 * x + 1] = static_cast<uint8_t>(c.green());
            row[3 * x + 2] = static_cast<uint8_t>(c.red());
        }
    }
    return b;
}

std::shared_ptr<const Bitmap> Solid(int w, int h, QColor c)
{
    auto b = std::make_shared<Bitmap>(w, h, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            b->row(y)[3 * x] = static_cast<uint8_t>(c.blue());
            b->row(y)[3 * x + 1] = static_cast<uint8_t>(c.green());
            b->row(y)[3 * x + 2] = static_cast<uint8_t>(c.red());
        }
    return b;
}

class TestView : public CPosInView {
public:
    using CPosInView::CPosInView;
    int zoomChanges = 0;
    int rectZooms = 0;
    int paints = 0;
    // The frame a frame change brings; without one the frame shown stays.
    std::shared_ptr<const Bitmap> next;

protected:
    void DrawImageOverlay(QPainter&) override { ++paints; }
    ui::ViewFrame FetchFrame() override { return next ? FrameOf(next) : CPosInView::FetchFrame(); }
    void OnZoomChanged() override { ++zoomChanges; }
    void OnRectZoomDone() override
    {
        ++rectZooms;
        CPosInView::OnRectZoomDone();
    }
};

class PosInViewTest : public testing::Test {
protected:
    void Show(int imageW, int imageH)
    {
        view.resize(400, 300);
        view.show();
        view.SetDisplayImage(Blocks(imageW, imageH));
    }

    QColor Background() const { return view.palette().color(QPalette::Dark); }

    // The ratio a rectangle zoom over `pixels` image pixels gives in this view.
    std::string RectZoomOf(int pixels) const
    {
        const QSize client = view.ClientSize();
        const int percent = std::min(client.width(), client.height()) * 100 / pixels;
        const int g = std::gcd(percent, 100);
        return std::to_string(percent / g) + "/" + std::to_string(100 / g);
    }

    QColor Painted(win::POINT client) { return view.grab().toImage().pixelColor(client.x, client.y); }

    // The painted colour at the client point of the centre of the image
    // block holding (x, y).
    void ExpectBlockShown(int x, int y)
    {
        const win::SIZE size = view.Control().imageSize;
        const auto middle = [](int v, int extent) {
            const int first = v / kBlock * kBlock;
            return (first + std::min(first + kBlock - 1, extent - 1)) / 2;
        };
        const win::POINT centre{middle(x, size.cx), middle(y, size.cy)};
        const win::POINT client = view.Control().ImageToClient(centre, true);
        SCOPED_TRACE(testing::Message() << "image " << x << "," << y << " at client " << client.x << "," << client.y);
        EXPECT_EQ(Painted(client).rgb(), BlockColour(centre.x, centre.y).rgb());
    }

    std::string Zoom() const
    {
        const uint32_t w = view.Control().zoom;
        return std::to_string(ZoomNumerator(w)) + "/" + std::to_string(ZoomDenominator(w));
    }

    void Drag(win::POINT from, win::POINT to, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(view.viewport(), button, Qt::NoModifier, QPoint(from.x, from.y));
        QMouseEvent move(QEvent::MouseMove, QPointF(to.x, to.y), view.viewport()->mapToGlobal(QPointF(to.x, to.y)), Qt::NoButton,
                         button, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), button, Qt::NoModifier, QPoint(to.x, to.y));
    }

    TestView view;
};

TEST_F(PosInViewTest, ASmallPictureIsCentredOnTheBackground)
{
    Show(100, 50);
    EXPECT_EQ(Painted({160, 130}).rgb(), BlockColour(10, 5).rgb());
    EXPECT_EQ(Painted({249, 174}).rgb(), BlockColour(99, 49).rgb());
    EXPECT_EQ(Painted({10, 10}).rgb(), Background().rgb());
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
}

TEST_F(PosInViewTest, ZoomStepsRedrawTheBitmapAtEachRatio)
{
    Show(1024, 1024);
    for (const char* expected : {"2/1", "3/1", "4/1"}) {
        view.ZoomIn();
        EXPECT_EQ(Zoom(), expected);
        ExpectBlockShown(view.GetViewCentre().x, view.GetViewCentre().y);
    }
    EXPECT_FALSE(view.SetZoom(1, 32, true));
    EXPECT_EQ(Zoom(), "1/16");
    ExpectBlockShown(500, 500);
    view.ZoomOut();
    EXPECT_EQ(Zoom(), "1/16");
    EXPECT_TRUE(view.SetZoom(16, 1, true));
    view.ZoomIn();
    EXPECT_EQ(Zoom(), "16/1");
}

TEST_F(PosInViewTest, FitModeFitsTheImageIntoTheView)
{
    view.fitMode = CPosInView::FitToWindowMode;
    Show(1000, 800);
    EXPECT_EQ(Zoom(), "37/100"); // min(300 / 800, 400 / 1000) = 0.375, truncated to 37 %
    ExpectBlockShown(0, 0);
    ExpectBlockShown(999, 799);
    view.resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(Zoom(), "3/4");
}

TEST_F(PosInViewTest, TheWheelScrollsByWholeNotches)
{
    Show(1024, 1024);
    const auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(100, 100), view.viewport()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &e);
    };
    view.UpdateScrollOrigin(0, 500, true);
    wheel(60);
    EXPECT_EQ(view.Control().imageOrigin, (win::POINT{0, 500}));
    wheel(240);
    EXPECT_EQ(view.Control().imageOrigin, (win::POINT{0, 480}));
    ExpectBlockShown(0, 480);
    EXPECT_EQ(view.verticalScrollBar()->value(), 480);
}

TEST_F(PosInViewTest, TheHandToolDragsThePicture)
{
    Show(1024, 1024);
    view.toolMode = CPosInView::ToolHand;
    view.UpdateScrollOrigin(100, 100, true);
    Drag({200, 150}, {150, 100});
    EXPECT_EQ(view.toolMode, CPosInView::ToolHand);
    EXPECT_EQ(view.Control().imageOrigin, (win::POINT{150, 150}));
    ExpectBlockShown(150, 150);
}

TEST_F(PosInViewTest, ARectangleZoomFillsTheViewWithTheRectangle)
{
    Show(1024, 1024);
    view.toolMode = CPosInView::ToolRectZoom;
    Drag({50, 50}, {100, 100});
    EXPECT_EQ(Zoom(), RectZoomOf(50)); // the client area less the scroll bars over 50 pixels
    EXPECT_EQ(view.GetViewCentre(), (win::POINT{75, 75}));
    EXPECT_EQ(view.rectZooms, 1);
    EXPECT_EQ(view.toolMode, CPosInView::ToolNone);
    ExpectBlockShown(75, 75);
}

TEST_F(PosInViewTest, AFlatRectangleDoesNotDivideByZero)
{
    Show(1024, 1024);
    view.SetZoom(16, 1, true);
    view.toolMode = CPosInView::ToolRectZoom;
    Drag({50, 50}, {55, 50});
    EXPECT_EQ(Zoom(), "16/1");
}

TEST_F(PosInViewTest, AZoomToolClickZoomsOneStepAtThePoint)
{
    Show(1024, 1024);
    view.toolMode = CPosInView::ToolZoom;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_EQ(Zoom(), "2/1");
    EXPECT_EQ(view.GetViewCentre(), (win::POINT{300, 200})); // the base view centres the point
    EXPECT_EQ(view.zoomChanges, 1);
    QTest::mouseClick(view.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_EQ(Zoom(), "1/1");
    EXPECT_EQ(view.zoomChanges, 2);
}

TEST_F(PosInViewTest, ADragWithTheZoomToolBecomesARectangle)
{
    Show(1024, 1024);
    view.toolMode = CPosInView::ToolZoom;
    view.dragThreshold = {8, 8};
    Drag({50, 50}, {100, 100});
    EXPECT_EQ(Zoom(), RectZoomOf(50));
}

TEST_F(PosInViewTest, TheRegionToolSelectsWholeImagePixels)
{
    Show(100, 50);
    view.SetZoom(2, 1, true); // picture at (100, 100) to (300, 200)
    view.toolMode = CPosInView::ToolRegion;
    Drag({151, 133}, {400, 0});
    EXPECT_EQ(view.toolMode, CPosInView::ToolRegion);
    EXPECT_EQ(view.selection, (win::RECT{150, 100, 298, 132}));
}

TEST_F(PosInViewTest, ScrollBarsFollowAndMoveTheOrigin)
{
    Show(1024, 1024);
    QScrollBar* h = view.horizontalScrollBar();
    QScrollBar* v = view.verticalScrollBar();
    ASSERT_TRUE(h->isVisible());
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(h->maximum(), 1024 - view.ClientSize().width());
    h->setValue(300);
    EXPECT_EQ(view.Control().imageOrigin.x, 300);
    ExpectBlockShown(310, 0);
    h->setValue(h->maximum());
    v->setValue(v->maximum());
    EXPECT_EQ(view.Control().imageOrigin.y, 1024 - view.ClientSize().height());
    ExpectBlockShown(1000, 1000);

    // A zoom the geometry took on its own reaches the bars once the layout
    // is refreshed.
    ASSERT_TRUE(view.Geometry().SetZoom(2, 1));
    EXPECT_EQ(h->maximum(), 1024 - view.ClientSize().width());
    view.RefreshImageLayout();
    EXPECT_EQ(h->maximum(), 2048 - view.ClientSize().width());
    EXPECT_EQ(v->maximum(), 2048 - view.ClientSize().height());
}

TEST_F(PosInViewTest, ABitmapOfNoSizeLeavesNoPicture)
{
    Show(100, 50);
    view.SetDisplayImage(std::make_shared<Bitmap>());
    EXPECT_FALSE(view.Control().hasBitmap);
    EXPECT_EQ(Painted({160, 130}).rgb(), Background().rgb());
    view.ZoomIn();
    EXPECT_EQ(Zoom(), "1/1");
}

TEST_F(PosInViewTest, ANewFrameOfTheSameSizeKeepsZoomAndScroll)
{
    Show(1024, 1024);
    view.SetZoom(2, 1, true);
    view.UpdateScrollOrigin(300, 400, true);
    view.SetDisplayImage(Blocks(1024, 1024));
    EXPECT_EQ(Zoom(), "2/1");
    EXPECT_EQ(view.Control().imageOrigin, (win::POINT{300, 400}));
}

TEST_F(PosInViewTest, AQuickDragDuringTheGracePeriodStaysAZoomClick)
{
    Show(1024, 1024);
    view.toolMode = CPosInView::ToolZoom;
    view.repeatInterval = 200;
    view.dragThreshold = {8, 8};
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_TRUE(view.IsRepeatTimerActive());
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 150), view.viewport()->mapToGlobal(QPointF(150, 150)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    EXPECT_EQ(view.toolMode, CPosInView::ToolZoom);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
    EXPECT_FALSE(view.IsRepeatTimerActive());
    EXPECT_EQ(Zoom(), "2/1");

    // Once the grace period is over the same drag draws a rectangle.
    view.SetZoom(1, 1, true);
    QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    view.OnRepeatTimer();
    QApplication::sendEvent(view.viewport(), &move);
    EXPECT_EQ(view.toolMode, CPosInView::ToolRectDragging);
}

TEST_F(PosInViewTest, TheReticleCrossesThePictureAtItsImagePoint)
{
    Show(100, 50);
    CReticleControl& reticle = view.Reticle();
    reticle.reticleColor = 0x00FF00;
    reticle.reticlePos = {20, 10}; // client (170, 135)
    reticle.reticleShown = true;
    EXPECT_NE(Painted({170, 160}).rgb(), QColor(0, 255, 0).rgb()); // not enabled yet
    reticle.reticleEnabled = true;
    EXPECT_EQ(Painted({170, 160}).rgb(), QColor(0, 255, 0).rgb());
    EXPECT_EQ(Painted({240, 135}).rgb(), QColor(0, 255, 0).rgb());
    EXPECT_EQ(Painted({100, 135}).rgb(), Background().rgb()); // only across the picture
}

TEST_F(PosInViewTest, AFrameChangeFromAWorkerIsPaintedOnceAndReportedPresented)
{
    QSignalSpy presented(&view, &ui::ViewBase::Presented);
    Show(64, 64);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.grab(); // painting the frame it was handed reports nothing
    EXPECT_EQ(presented.count(), 0);

    const QColor green(0, 200, 0);
    view.next = Solid(64, 64, green);
    view.paints = 0;
    const std::shared_ptr<ui::FrameChangedSignal> changed = view.FrameChanged();
    const std::shared_ptr<const void> before = view.Frame().owner;
    uint64_t last = 0;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            last = changed->Notify();
    });
    worker.join();
    EXPECT_EQ(view.Frame().owner, before); // nothing fetched on the worker's thread
    EXPECT_EQ(presented.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(view.paints, 1);
    ASSERT_EQ(presented.count(), 1);
    EXPECT_EQ(presented.at(0).at(0).toULongLong(), last);
    EXPECT_TRUE(changed->WaitPresented(last, 0));
    EXPECT_EQ(view.Frame().owner, view.next);
    EXPECT_EQ(Painted({200, 150}).rgb(), green.rgb());

    // A change with nothing new keeps the frame shown and is still reported,
    // so a player pacing on the view goes on.
    const std::shared_ptr<const Bitmap> shown = view.next;
    view.next.reset();
    changed->Notify();
    QCoreApplication::processEvents();
    EXPECT_EQ(presented.count(), 2);
    EXPECT_EQ(view.Frame().owner, shown);
}

// Whatever the zoom and scroll position, the view sizes its bars by the
// geometry's scroll extent and paints the picture exactly onto the client
// rectangle the geometry gives, with the background around it.
struct PlacementCase {
    const char* name;
    QSize image;
    int numerator;
    int denominator;
    QSize view;
    win::POINT origin;
    const char* zoom;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class PosInViewPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PosInViewPlacementTest, BarsAndPictureFollowTheGeometry)
{
    const PlacementCase& c = GetParam();
    TestView view;
    view.resize(c.view);
    view.show();
    view.SetDisplayImage(Blocks(c.image.width(), c.image.height()));
    view.SetZoom(c.numerator, c.denominator, true);
    view.UpdateScrollOrigin(c.origin.x, c.origin.y, true);
    const uint32_t w = view.Control().zoom;
    EXPECT_EQ(std::to_string(ZoomNumerator(w)) + "/" + std::to_string(ZoomDenominator(w)), c.zoom);

    const QSize room = view.ClientSize();
    EXPECT_EQ(view.Control().clientSize, (win::SIZE{room.width(), room.height()}));
    const win::SIZE extent = view.Geometry().ScrollSize();
    const win::POINT position = view.Geometry().ScrollPosition();
    EXPECT_EQ(view.horizontalScrollBar()->isVisible(), extent.cx > room.width());
    EXPECT_EQ(view.verticalScrollBar()->isVisible(), extent.cy > room.height());
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), std::max(0, extent.cx - room.width()));
    EXPECT_EQ(view.verticalScrollBar()->maximum(), std::max(0, extent.cy - room.height()));
    // At the far end the origin's display position may pass the bar's last
    // value by the rounding of the zoom; the bar then sits at its end.
    EXPECT_EQ(view.horizontalScrollBar()->value(), std::min(position.x, view.horizontalScrollBar()->maximum()));
    EXPECT_EQ(view.verticalScrollBar()->value(), std::min(position.y, view.verticalScrollBar()->maximum()));

    win::RECT source;
    win::RECT target;
    view.Control().GetDisplayRects(source, target);
    const QImage painted = view.grab().toImage();
    const QRgb background = view.palette().color(QPalette::Dark).rgb();
    const auto at = [&](int x, int y) { return painted.pixelColor(x, y).rgb(); };
    for (const win::POINT corner : {win::POINT{target.left, target.top}, win::POINT{target.right - 1, target.top},
                                    win::POINT{target.left, target.bottom - 1},
                                    win::POINT{target.right - 1, target.bottom - 1}})
        EXPECT_NE(at(corner.x, corner.y), background) << corner.x << "," << corner.y;
    if (target.left > 0) {
        EXPECT_EQ(at(target.left - 1, target.top), background);
    }
    if (target.top > 0) {
        EXPECT_EQ(at(target.left, target.top - 1), background);
    }
    if (target.right < room.width()) {
        EXPECT_EQ(at(target.right, target.bottom - 1), background);
    }
    if (target.bottom < room.height()) {
        EXPECT_EQ(at(target.right - 1, target.bottom), background);
    }
    const win::POINT centre = view.GetViewCentre();
    const win::POINT client = view.Control().ImageToClient(centre, true);
    EXPECT_EQ(at(client.x, client.y), BlockColour(centre.x, centre.y).rgb());
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, PosInViewPlacementTest,
    testing::Values(PlacementCase{"SmallerBothWaysIsCentred", {100, 50}, 1, 1, {300, 250}, {0, 0}, "1/1"},
                    PlacementCase{"ZoomedInWiderThanTheView", {100, 50}, 2, 1, {150, 150}, {10, 0}, "2/1"},
                    PlacementCase{"ZoomedOutTallerThanTheView", {640, 480}, 1, 4, {200, 100}, {0, 8}, "1/4"},
                    PlacementCase{"ExactFit", {200, 100}, 1, 1, {200, 100}, {0, 0}, "1/1"},
                    PlacementCase{"ScrolledPastTheEndStopsAtIt", {1024, 1024}, 3, 1, {400, 300}, {5000, 5000},
                                  "3/1"},
                    PlacementCase{"ZoomBelowTheListIsClamped", {1024, 1024}, 1, 32, {400, 300}, {0, 0}, "1/16"},
                    PlacementCase{"RatioBetweenListEntriesStays", {300, 200}, 3, 2, {400, 300}, {40, 30}, "3/2"}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST(PosInView, FitWindowToImageSizesTheWindowToThePicture)
{
    TestView view;
    view.resize(400, 300);
    view.show();
    view.fitMode = CPosInView::FitWindowToImageMode;
    view.SetDisplayImage(Blocks(200, 100));
    EXPECT_EQ(view.size(), QSize(200, 100));
    view.SetZoom(2, 1, true);
    view.UpdateScrollOrigin(0, 0, true);
    view.FitWindowToImage();
    EXPECT_EQ(view.size(), QSize(400, 200));
    EXPECT_EQ(view.ClientSize(), QSize(400, 200)); // no scroll bars left
    view.UpdateScrollOrigin(100, 50, true);
    view.resize(150, 80);
    view.UpdateScrollOrigin(100, 50, true);
    view.FitWindowToImage(); // from the scroll origin to the end
    EXPECT_EQ(view.size(), QSize(400 - 2 * view.Control().imageOrigin.x, 200 - 2 * view.Control().imageOrigin.y));
    view.showMaximized();
    const QSize maximised = view.size();
    view.FitWindowToImage();
    EXPECT_EQ(view.size(), maximised);
}

} // namespace
