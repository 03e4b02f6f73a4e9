// The graph pane on the offscreen platform: after every cursor move, each
// repainting only what it changed, the window shows what a fresh full paint
// of the pane shows.

#include "wave/WaveSets.h"
#include "wave/WaveChartDrawer.h"
#include "wave/ui/WaveGraphView.h"
#include "support/NoDeadline.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using wave::WaveGraphView;

// The regions of the paint events a widget receives.
class PaintRegions : public QObject {
public:
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

struct GraphStep {
    const char* name;
    std::function<void(WaveGraphView&)> change;
    bool partial; // repainted without repainting the whole pane
};

QImage Rgb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }

TEST(WaveGraphView, ShowsAFullPaintAfterEveryPartialRepaint)
{
    WaveSets sets;
    zwffix::Options options;
    options.channels = 2;
    options.samples = 3000;
    options.rate = 1000;
    auto set = sets.Make("graph.zwf", options);
    ASSERT_TRUE(set);
    WaveGraphView view;
    WaveGraphView::Settings settings;
    settings.cursorStyle = 2;
    view.SetSettings(settings);
    view.SetEntries({{set, 1, 0}, {set, 1, 0}}); // two charts, side by side
    ASSERT_EQ(view.ChartCount(), 2);
    view.resize(900, 500);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    ASSERT_TRUE(view.hasFocus()); // its frame is drawn too
    QCoreApplication::processEvents(); // the focus repaint
    PaintRegions paints;
    view.installEventFilter(&paints);

    const auto position = [](int32_t sample) { return [sample](WaveGraphView& v) { v.SetPosition(sample); }; };
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m](WaveGraphView& v) { QTest::keyClick(&v, k, m); };
    };
    const auto click = [](int eighth) {
        return [eighth](WaveGraphView& v) {
            const wave::ChartRect cell = v.Cells(v.width(), v.height(), 3)[1];
            QTest::mouseClick(&v, Qt::LeftButton, {}, QPoint(cell.left + cell.Width() * eighth / 8, cell.top + 60));
        };
    };
    const GraphStep steps[] = {
        {"PositionSet", position(500), true},
        {"PositionSetAgain", position(1700), true},
        {"ArrowKey", key(Qt::Key_Right), true},
        {"PageKey", key(Qt::Key_PageDown), true},
        {"ShiftEndMovesOneChart", key(Qt::Key_End, Qt::ShiftModifier), true},
        // The focus frame moves to the chart clicked.
        {"ClickInTheSecondChart", click(2), false},
        {"ClickAgainInTheSecondChart", click(3), true},
        {"LineCursor", [](WaveGraphView& v) { v.SetCursorStyle(1); }, true},
        {"MovedToATime", [](WaveGraphView& v) { v.MoveCursorToTime(250, false); }, true},
        {"SquareCursor", [](WaveGraphView& v) { v.SetCursorStyle(3); }, true},
        {"OneCrossCursor", [](WaveGraphView& v) { v.PESetCsType(1, 2); }, true},
        {"LegendOff", [](WaveGraphView& v) { v.SetLegend(false); }, true},
        {"MovedWithoutLegend", position(2999), true},
        {"LegendOn", [](WaveGraphView& v) { v.SetLegend(true); }, true},
        {"Nanoseconds", [](WaveGraphView& v) { v.SetNanoseconds(true); }, true},
        {"Zoomed", [](WaveGraphView& v) { v.ZoomToRange(1.0, 1.5); }, false},
        {"OutOfView", position(2500), true},
        {"BackInView", position(1200), true},
        {"ZoomReset", [](WaveGraphView& v) { v.ResetZoom(); }, false},
        {"MovedAfterReset", position(10), true},
        {"OneChartRepainted", [](WaveGraphView& v) { v.InvalidateChart(1); }, true},
        {"OneChartDrawnAnew", [](WaveGraphView& v) { v.PartUpdateGraph(0); }, true},
        {"OneImageReset", [](WaveGraphView& v) { v.ResetImage(1); }, true},
        {"OneLegendOff", [](WaveGraphView& v) { v.SetLegendOnOff(0, false); }, true},
        {"LegendsRefreshed", [](WaveGraphView& v) { v.RefreshLegend(); }, true},
        {"MovedWithOneLegend", position(700), true},
        {"OneLegendOnAgain", [](WaveGraphView& v) { v.SetLegendOnOff(0, true); }, true},
    };
    const QRect whole = view.rect();
    for (const GraphStep& step : steps) {
        paints.regions.clear();
        step.change(view);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.regions.empty(); },
            testing_support::kNoDeadline)) << step.name;
        QCoreApplication::processEvents();
        for (const QRegion& region : paints.regions)
            EXPECT_EQ(!(QRegion(whole) - region).isEmpty(), step.partial) << step.name;
        const QImage shown = Rgb(view.screen()->grabWindow(view.winId()));
        const QImage full = Rgb(view.grab());
        ASSERT_EQ(shown.size(), full.size()) << step.name;
        EXPECT_TRUE(shown == full) << step.name;
    }
}

// The colour of the view's pixel as a fresh paint shows it.
QColor PixelAt(WaveGraphView& view, int x, int y) { return Rgb(view.grab()).pixelColor(x, y); }

TEST(WaveGraphView, FramesEachChartInItsEntrysColourOnlyWhenAsked)
{
    WaveSets sets;
    zwffix::Options options;
    options.channels = 1;
    options.samples = 500;
    auto set = sets.Make("framed.zwf", options);
    ASSERT_TRUE(set);
    const struct {
        const char* name;
        bool asked;
    } cases[] = {{"NoQuery", false}, {"Refused", false}, {"Asked", true}};
    for (const auto& c : cases) {
        WaveGraphView view;
        if (c.name != std::string("NoQuery"))
            view.SetFrameQuery([asked = c.asked] { return asked; });
        view.SetEntries({{set, 1, 0x0000FF}, {set, 1, 0x00FF00}}); // red, green
        view.resize(600, 300);
        // Outer cells of 300 pixels; the 4-pixel pen sits on their edges.
        const QColor left = PixelAt(view, 0, 150);
        const QColor second = PixelAt(view, 301, 150);
        EXPECT_EQ(left == QColor(255, 0, 0), c.asked) << c.name;
        EXPECT_EQ(second == QColor(0, 255, 0), c.asked) << c.name;
        EXPECT_EQ(PixelAt(view, 599, 150) == QColor(0, 255, 0), c.asked) << c.name;
    }
}

TEST(WaveGraphView, TheInsideBackgroundFillsThePlotAndTheOutsideOneTheRestOfTheChart)
{
    WaveSets sets;
    zwffix::Options options;
    options.channels = 1;
    options.samples = 500;
    auto set = sets.Make("colours.zwf", options);
    ASSERT_TRUE(set);
    const struct {
        const char* name;
        uint32_t inside, outside; // COLORREF
    } cases[] = {{"RedInBlue", 0x0000FF, 0xFF0000}, {"WhiteInBlack", 0xFFFFFF, 0x000000}};
    for (const auto& c : cases) {
        WaveChannelInfo info = *set->GetChannelInfo(0);
        info.frame.colBk1 = c.inside;
        info.frame.colBk2 = c.outside;
        set->SetChannelInfo(0, info);
        WaveGraphView view;
        view.SetEntries({{set, 1, 0}});
        view.resize(600, 300);
        const wave::ChartRect cell = view.Cells(view.width(), view.height(), 3)[0];
        const wave::ChartRect plot = wave::ComputeGeometry(view.Chart(0).Snapshot(), cell).plots.at(0);
        // The plot's lower left corner: the line starts on its middle.
        EXPECT_EQ(PixelAt(view, plot.left + 3, plot.bottom - 3).name(), wave::ColorRefToQColor(c.inside).name()) << c.name;
        EXPECT_EQ(PixelAt(view, cell.left + 2, cell.top + 2).name(), wave::ColorRefToQColor(c.outside).name()) << c.name;
    }
}

void SendMouse(WaveGraphView& view, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &event);
}

TEST(WaveGraphView, ADraggedCursorMovesOncePerIntervalAndEndsWhereReleased)
{
    WaveSets sets;
    zwffix::Options options;
    options.channels = 1;
    options.samples = 3000;
    auto set = sets.Make("drag.zwf", options);
    ASSERT_TRUE(set);
    const struct {
        const char* name;
        int32_t interval;
        int movesReported; // after the press and three moves
    } cases[] = {{"EveryMove", -1, 4}, {"IntervalNotOver", std::numeric_limits<int32_t>::max(), 1}};
    for (const auto& c : cases) {
        WaveGraphView view; // "Move current frame" is the default tool
        view.SetDragInterval([interval = c.interval] { return interval; });
        view.SetEntries({{set, 1, 0}});
        view.resize(900, 400);
        int reported = 0;
        QObject::connect(&view, &WaveGraphView::CursorMoved, [&](int, int32_t, double) { ++reported; });
        const wave::ChartRect cell = view.Cells(view.width(), view.height(), 3)[0];
        const auto at = [&](int sixth) { return QPoint(cell.left + cell.Width() * sixth / 6, cell.top + cell.Height() / 3); };
        const auto pointAt = [&](const QPoint& p) {
            int subset = 0;
            int32_t point = -1;
            EXPECT_TRUE(view.Chart(0).PickPixel(cell, p.x(), p.y(), subset, point));
            return point;
        };
        SendMouse(view, QEvent::MouseButtonPress, at(1));
        ASSERT_EQ(reported, 1) << c.name;
        for (int sixth = 2; sixth <= 4; ++sixth)
            SendMouse(view, QEvent::MouseMove, at(sixth));
        EXPECT_EQ(reported, c.movesReported) << c.name;
        EXPECT_EQ(view.Chart(0).View().cursorPoint, pointAt(at(c.movesReported == 1 ? 1 : 4))) << c.name;
        SendMouse(view, QEvent::MouseButtonRelease, at(5));
        EXPECT_EQ(view.Chart(0).View().cursorPoint, pointAt(at(5))) << c.name;
        EXPECT_EQ(reported, c.movesReported + 1) << c.name;
        // Moves after the release drag nothing.
        SendMouse(view, QEvent::MouseMove, at(2));
        EXPECT_EQ(view.Chart(0).View().cursorPoint, pointAt(at(5))) << c.name;
    }
}

} // namespace
