// The kept chart picture draws exactly what a full paint draws, at any cell
// position, after cursor moves, and after every change the picture shows.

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
    ASSERT_TRUE(model.Plot(wave.config, {&wave.block}, {}));
    const wave::ChartRect cell{40, 30, 639, 369};
    wave::ChartPictureCache cache;
    const Step steps[] = {
        {"First", [](wave::WaveChartModel&) {}},
        {"CursorMoved", [](wave::WaveChartModel& m) { m.SetCurIndex(1234); }},
        {"CursorMovedAgain", [](wave::WaveChartModel& m) { m.SetCurIndex(4000); }},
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
    ASSERT_TRUE(model.Plot(one.config, {&one.block}, {}));
    const wave::ChartRect cell{0, 0, 499, 299};
    wave::ChartPictureCache cache;
    Paint([&](QPainter& p) { cache.Paint(p, model.Snapshot(), cell); });
    ASSERT_TRUE(model.Plot(two.config, {&two.block}, {}));
    const QImage full = Paint([&](QPainter& p) { wave::PaintChart(p, model.Snapshot(), cell); });
    const QImage kept = Paint([&](QPainter& p) { cache.Paint(p, model.Snapshot(), cell); });
    EXPECT_TRUE(full == kept);
}

} // namespace
