// The kept chart picture draws exactly what a full paint draws, at any cell
// position, after cursor moves, and after every change the picture shows
// (the cursor put out of sight too);
// painting only what a change changed leaves the picture a full paint draws.

#include "wave/ChartPictureCache.h"
#include "wave/WaveBlock.h"
#include "wave/WaveChartDrawer.h"
#include "wave/WaveChartModel.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

struct SineWave {
    std::vector<uint8_t> bytes;
    wave::WaveChannel block;
    WaveChannelInfo config;
    SineWave(uint32_t channels, uint32_t samples)
    {
        const uint64_t size = wave::DataBlockSize(channels, samples);
        bytes.resize(size);
        wave::InitBlock(bytes.data(), channels, static_cast<uint32_t>(size));
        wave::Put<uint32_t>(bytes.data() + wave::kPrmHeldCount, samples);
        wave::Put<int32_t>(bytes.data() + wave::kPrmHeldLast, static_cast<int32_t>(samples) - 1);
        block.Attach(bytes.data());
        auto* y = const_cast<double*>(block.Samples());
        for (uint32_t j = 0; j < samples; ++j)
            for (uint32_t c = 0; c < channels; ++c)
                y[size_t{j} * channels + c] = std::sin(j * 0.01 * (c + 1)) * (c + 1);
        config.frame.colBk1 = 0x303030;
        config.frame.colBk2 = 0x000000;
        config.frame.grid = 3;
        config.AddAxis(SubGraphAxis());
        for (uint32_t c = 0; c < channels; ++c) {
            GraphChannelLine line;
            line.channel = static_cast<uint8_t>(c);
            line.on = 1;
            line.color = 0x00FF00u << c;
            config.AddLine(line);
        }
    }
    bool PlotInto(wave::WaveChartModel& model, const wave::PlotOptions& options = {}) const
    {
        model.SetGraphConfig(config);
        return model.CreatePlotGraph2({&block}, options);
    }
};

QImage Paint(const std::function<void(QPainter&)>& draw)
{
    QImage image(700, 400, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    draw(painter);
    return image;
}

struct Step {
    const char* name;
    std::function<void(wave::WaveChartModel&)> change;
};

TEST(ChartPictureCache, PaintsAsAFullPaintDoesThroughEveryChange)
{
    SineWave wave(3, 5000);
    wave::WaveChartModel model;
    ASSERT_TRUE(wave.PlotInto(model));
    const wave::ChartRect cell{40, 30, 639, 369};
    wave::ChartPictureCache cache;
    const Step steps[] = {
        {"First", [](wave::WaveChartModel&) {}},
        {"CursorMoved", [](wave::WaveChartModel& m) { m.PESetCurIdex(1234, false); }},
        {"CursorMovedAgain", [](wave::WaveChartModel& m) { m.PESetCurIdex(4000, false); }},
        {"Zoomed", [](wave::WaveChartModel& m) { m.ZoomTo(1.0, 2.0); }},
        {"ZoomUndone", [](wave::WaveChartModel& m) { m.UndoZoom(); }},
        {"LegendOff", [](wave::WaveChartModel& m) { m.SetLegendVisible(false); }},
        {"Nanoseconds", [](wave::WaveChartModel& m) { m.SetNanoseconds(true); }},
        {"Gridded", [](wave::WaveChartModel& m) { m.UpdateGrid({{60, 40, 600, 300}}); }},
    };
    for (const Step& step : steps) {
        step.change(model);
        const wave::ChartSnapshot snapshot = model.Snapshot();
        const QImage full = Paint([&](QPainter& p) { wave::PaintChart(p, snapshot, cell); });
        const QImage kept = Paint([&](QPainter& p) { cache.Paint(p, snapshot, cell); });
        EXPECT_TRUE(full == kept) << step.name;
    }
}

TEST(ChartPictureCache, ANewPlotIsDrawnAnew)
{
    SineWave one(1, 2000), two(2, 3000);
    wave::WaveChartModel model;
    ASSERT_TRUE(one.PlotInto(model));
    const wave::ChartRect cell{0, 0, 499, 299};
    wave::ChartPictureCache cache;
    Paint([&](QPainter& p) { cache.Paint(p, model.Snapshot(), cell); });
    ASSERT_TRUE(two.PlotInto(model));
    const QImage full = Paint([&](QPainter& p) { wave::PaintChart(p, model.Snapshot(), cell); });
    const QImage kept = Paint([&](QPainter& p) { cache.Paint(p, model.Snapshot(), cell); });
    EXPECT_TRUE(full == kept);
}

struct OverlayStep {
    const char* name;
    std::function<void(wave::WaveChartModel&)> change;
    bool partial; // the change repaints less than the cell
};

// One picture painted over and over, each time inside the region the cache
// says changed, against a fresh full paint: a place left out of the region
// shows as a stale cursor or legend.
TEST(ChartPictureCache, RepaintingWhatChangedShowsAFullPaint)
{
    SineWave wave(2, 5000);
    wave.config.AddAxis(SubGraphAxis()); // the second line on an axis of its own
    GraphChannelLine second = wave.config.Lines()[1];
    second.axis = 1;
    ASSERT_TRUE(wave.config.SetGraphChannelLine(1, second));
    wave::WaveChartModel model;
    wave::PlotOptions options;
    options.cursorStyle = 2;
    ASSERT_TRUE(wave.PlotInto(model, options));
    ASSERT_EQ(model.Data().groups.size(), 2u);
    const wave::ChartRect cell{40, 30, 639, 369};
    wave::ChartPictureCache cache;
    QImage shown = Paint([&](QPainter& p) { cache.Paint(p, model.Snapshot(), cell); });
    const auto cursor = [](int32_t point) {
        return [point](wave::WaveChartModel& m) { m.PESetCurIdex(point, false); };
    };
    const auto style = [](int style) { return [style](wave::WaveChartModel& m) { m.SetCursorMode(style); }; };
    const OverlayStep steps[] = {
        {"CrossMoved", cursor(1200), true},
        {"CrossMovedOnePoint", cursor(1201), true},
        {"CrossAtTheLastPoint", cursor(4999), true},
        {"CrossAtTheFirstPoint", cursor(0), true},
        {"Line", style(1), true},
        {"LineMoved", cursor(2500), true},
        {"Square", style(3), true},
        {"SquareMoved", cursor(3700), true},
        {"OnTheSecondAxis", [](wave::WaveChartModel& m) { m.PESetCurSubsetPoint(1, 3700); }, true},
        {"LegendOff", [](wave::WaveChartModel& m) { m.SetLegendVisible(false); }, true},
        {"MovedWithoutLegend", cursor(900), true},
        {"LegendOn", [](wave::WaveChartModel& m) { m.SetLegendVisible(true); }, true},
        {"LongerPositionText", [](wave::WaveChartModel& m) { m.SetNanoseconds(true); }, true},
        {"Zoomed", [](wave::WaveChartModel& m) { m.ZoomTo(1.0, 2.0); }, false},
        {"CursorOutOfView", cursor(4500), true},
        {"CursorBackInView", cursor(1500), true},
        {"ZoomUndone", [](wave::WaveChartModel& m) { m.UndoZoom(); }, false},
        {"MovedAfterUndo", cursor(100), true},
        {"CursorKept", [](wave::WaveChartModel& m) { m.ClearCursorAnnotations(true); }, true},
        {"CursorOutOfSight", [](wave::WaveChartModel& m) { m.ClearCursorAnnotations(false); }, true},
        {"OutOfSightWithTheLegend", [](wave::WaveChartModel& m) { m.SetCurChLegend(300); }, true},
        {"CursorPlacedAgain", cursor(200), true},
    };
    const QRect whole(cell.left, cell.top, cell.Width(), cell.Height());
    for (const OverlayStep& step : steps) {
        step.change(model);
        const wave::ChartSnapshot snapshot = model.Snapshot();
        QPainter painter(&shown);
        const QRegion changed = cache.Changed(snapshot, cell, painter.font());
        EXPECT_EQ(!(QRegion(whole) - changed).isEmpty(), step.partial) << step.name;
        cache.Paint(painter, snapshot, cell, changed);
        painter.end();
        const QImage full = Paint([&](QPainter& p) { wave::PaintChart(p, snapshot, cell); });
        EXPECT_TRUE(full == shown) << step.name;
    }
}

// A cursor put out of sight is drawn nowhere: wherever it stands, the chart
// is painted as with no cursor, until it is placed again.
TEST(ChartPictureCache, ACursorOutOfSightIsDrawnNowhere)
{
    SineWave wave(1, 3000);
    wave::WaveChartModel model;
    ASSERT_TRUE(wave.PlotInto(model));
    const wave::ChartRect cell{0, 0, 499, 299};
    const auto paintAt = [&](int32_t point) {
        wave::ChartSnapshot snapshot = model.Snapshot();
        snapshot.view.cursorPoint = point;
        return Paint([&](QPainter& p) { wave::PaintChart(p, snapshot, cell); });
    };
    model.SetCurChLegend(1000);
    EXPECT_FALSE(paintAt(500) == paintAt(2500)) << "a cursor shown is drawn where it stands";
    model.ClearCursorAnnotations(false);
    EXPECT_TRUE(paintAt(500) == paintAt(2500));
    model.PESetCurIdex(500, false);
    EXPECT_FALSE(paintAt(500) == paintAt(2500));
}

// A paint of a region beside the chart leaves its overlay where it was, so
// the next change still repaints the old place.
TEST(ChartPictureCache, APaintBesideTheChartKeepsItsOldPlace)
{
    SineWave wave(1, 3000);
    wave::WaveChartModel model;
    ASSERT_TRUE(wave.PlotInto(model));
    const wave::ChartRect cell{0, 0, 499, 299};
    wave::ChartPictureCache cache;
    QImage shown = Paint([&](QPainter& p) { cache.Paint(p, model.Snapshot(), cell); });
    model.PESetCurIdex(2000, false);
    {
        QPainter painter(&shown);
        cache.Paint(painter, model.Snapshot(), cell, QRegion(600, 0, 50, 50));
    }
    model.PESetCurIdex(2500, false);
    QPainter painter(&shown);
    cache.Paint(painter, model.Snapshot(), cell, cache.Changed(model.Snapshot(), cell, painter.font()));
    painter.end();
    const QImage full = Paint([&](QPainter& p) { wave::PaintChart(p, model.Snapshot(), cell); });
    EXPECT_TRUE(full == shown);
}

} // namespace
