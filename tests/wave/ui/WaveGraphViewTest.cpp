// The graph pane on the offscreen platform: after every cursor move, each
// repainting only what it changed, the window shows what a fresh full paint
// of the pane shows.

#include "wave/WaveSets.h"
#include "wave/ui/WaveGraphView.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>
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
        {"LegendOff", [](WaveGraphView& v) { v.SetLegend(false); }, true},
        {"MovedWithoutLegend", position(2999), true},
        {"LegendOn", [](WaveGraphView& v) { v.SetLegend(true); }, true},
        {"Nanoseconds", [](WaveGraphView& v) { v.SetNanoseconds(true); }, true},
        {"Zoomed", [](WaveGraphView& v) { v.ZoomToRange(1.0, 1.5); }, false},
        {"OutOfView", position(2500), true},
        {"BackInView", position(1200), true},
        {"ZoomReset", [](WaveGraphView& v) { v.ResetZoom(); }, false},
        {"MovedAfterReset", position(10), true},
    };
    const QRect whole = view.rect();
    for (const GraphStep& step : steps) {
        paints.regions.clear();
        step.change(view);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.regions.empty(); })) << step.name;
        QCoreApplication::processEvents();
        for (const QRegion& region : paints.regions)
            EXPECT_EQ(!(QRegion(whole) - region).isEmpty(), step.partial) << step.name;
        const QImage shown = Rgb(view.screen()->grabWindow(view.winId()));
        const QImage full = Rgb(view.grab());
        ASSERT_EQ(shown.size(), full.size()) << step.name;
        EXPECT_TRUE(shown == full) << step.name;
    }
}

} // namespace
