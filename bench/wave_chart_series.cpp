// The wave chart at 1, 8 and 16 series of 1e5, 1e6 and 1e7 points on a
// 1000 x 400 picture, each figure beside its anchor in the same run:
// - Polyline/S/N: QPainter drawing the S full series as S polylines of N
//   points (the anchor; at 1e7 points the anchor is one polyline of 1e6);
// - FirstPaint/S/N: the plotted chart drawn into a new picture, and
//   Redraw/S/N: drawn again into the same one: at most 0.25 of the anchor;
// - Zoom/S/N and UndoZoom/S/N: a zoom to a tenth of the points or its undo,
//   then the paint as the graph paints it (its kept pictures): at most one
//   first paint;
// - CursorMove/S/N: the cursor a thousandth of the points on and the chart
//   painted as the graph paints it (only what the move changed: the old and
//   new cursor and legend from the kept picture): at most 0.1 of a first
//   paint; CursorMoveFullPaint/S/N is the same move with everything drawn.
// The plot itself (copying the samples and building the min/max tables) is
// the wave's one-off cost, PlotOnce/S/N.

#include "BenchGuiApp.h"
#include "wave/ChartPictureCache.h"
#include "wave/WaveBlock.h"
#include "wave/WaveChartDrawer.h"
#include "wave/WaveChartModel.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1000, kHeight = 400;
constexpr uint32_t kMaxSeries = 16;

// One block of 16 channels of N samples; a chart shows its first S.
struct Wave {
    std::vector<uint8_t> bytes;
    wave::WaveChannel block;
    explicit Wave(uint32_t samples)
    {
        const uint64_t size = wave::DataBlockSize(kMaxSeries, samples);
        bytes.resize(size);
        wave::InitBlock(bytes.data(), kMaxSeries, static_cast<uint32_t>(size));
        wave::Put<uint32_t>(bytes.data() + wave::kPrmHeldCount, samples);
        wave::Put<int32_t>(bytes.data() + wave::kPrmHeldLast, static_cast<int32_t>(samples) - 1);
        wave::Put<uint32_t>(bytes.data() + wave::kPrmRate, 100000);
        block.Attach(bytes.data());
        auto* y = const_cast<double*>(block.Samples());
        for (uint32_t j = 0; j < samples; ++j)
            for (uint32_t c = 0; c < kMaxSeries; ++c)
                y[size_t{j} * kMaxSeries + c] = std::sin(j * 0.001 + c) * 3 + std::sin(j * 0.37) * 0.5 + c;
    }
    WaveChannelInfo Config(uint32_t series) const
    {
        WaveChannelInfo config;
        config.frame.colBk1 = 0x202020;
        config.frame.colBk2 = 0x000000;
        config.AddAxis(SubGraphAxis());
        for (uint32_t c = 0; c < series; ++c) {
            GraphChannelLine line;
            line.channel = static_cast<uint8_t>(c);
            line.on = 1;
            line.color = 0x00FF00 + c * 0x10;
            config.AddLine(line);
        }
        return config;
    }
};

// The largest wave only while its benchmarks run: the others are small.
const Wave& WaveOf(uint32_t samples)
{
    static std::map<uint32_t, std::unique_ptr<Wave>> waves;
    auto& wave = waves[samples];
    if (!wave) {
        if (samples >= 10000000)
            waves.clear();
        auto& fresh = waves[samples];
        fresh = std::make_unique<Wave>(samples);
        return *fresh;
    }
    return *wave;
}

std::unique_ptr<wave::WaveChartModel> Plotted(uint32_t series, uint32_t samples)
{
    const Wave& w = WaveOf(samples);
    auto model = std::make_unique<wave::WaveChartModel>();
    model->SetGraphConfig(w.Config(series));
    model->PlotGraph({&w.block});
    return model;
}

constexpr wave::ChartRect kCell{0, 0, kWidth - 1, kHeight - 1};

void Polyline(benchmark::State& state)
{
    EnsureGuiApplication();
    const auto series = static_cast<uint32_t>(state.range(0));
    const auto samples = static_cast<uint32_t>(state.range(1));
    const Wave& w = WaveOf(samples);
    std::vector<QPolygonF> lines(series);
    for (uint32_t c = 0; c < series; ++c) {
        lines[c].reserve(samples);
        for (uint32_t j = 0; j < samples; ++j)
            lines[c] << QPointF(64 + j * (kWidth - 72.0) / samples,
                                200 - w.block.Samples()[size_t{j} * kMaxSeries + c] * 10);
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::green, 1));
        for (const QPolygonF& line : lines)
            painter.drawPolyline(line);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}

void FirstPaint(benchmark::State& state)
{
    EnsureGuiApplication();
    const auto model = Plotted(static_cast<uint32_t>(state.range(0)), static_cast<uint32_t>(state.range(1)));
    const wave::ChartSnapshot snapshot = model->Snapshot();
    for (auto _ : state) {
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        wave::PaintChart(painter, snapshot, kCell);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}

void Redraw(benchmark::State& state)
{
    EnsureGuiApplication();
    const auto model = Plotted(static_cast<uint32_t>(state.range(0)), static_cast<uint32_t>(state.range(1)));
    const wave::ChartSnapshot snapshot = model->Snapshot();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        wave::PaintChart(painter, snapshot, kCell);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}

// Zoom (or its undo, the other half timed apart) and the paint that follows.
void ZoomStep(benchmark::State& state, bool undo)
{
    EnsureGuiApplication();
    const auto samples = static_cast<uint32_t>(state.range(1));
    const auto model = Plotted(static_cast<uint32_t>(state.range(0)), samples);
    const double seconds = samples / 100000.0;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    wave::ChartPictureCache cache;
    const auto paint = [&] {
        QPainter painter(&image);
        cache.Paint(painter, model->Snapshot(), kCell);
    };
    paint();
    // Every zoom goes to a window of its own, so no zoom finds its picture kept.
    double shift = 0;
    const auto zoom = [&] {
        shift = shift > 0.3 ? 0 : shift + 1e-4;
        model->ZoomTo(seconds * (0.45 + shift), seconds * (0.55 + shift));
    };
    for (auto _ : state) {
        if (undo) {
            state.PauseTiming();
            zoom();
            paint();
            state.ResumeTiming();
            model->UndoZoom();
            paint();
        } else {
            zoom();
            paint();
            state.PauseTiming();
            model->UndoZoom();
            paint();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(image.bits());
    }
}
void Zoom(benchmark::State& state) { ZoomStep(state, false); }
void UndoZoom(benchmark::State& state) { ZoomStep(state, true); }

void CursorMoveWith(benchmark::State& state, bool kept)
{
    EnsureGuiApplication();
    const auto samples = static_cast<uint32_t>(state.range(1));
    const auto model = Plotted(static_cast<uint32_t>(state.range(0)), samples);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    wave::ChartPictureCache cache;
    {
        QPainter painter(&image);
        cache.Paint(painter, model->Snapshot(), kCell);
    }
    int32_t point = 0;
    for (auto _ : state) {
        point = (point + samples / 1000) % samples;
        model->PESetCurIdex(point, false);
        QPainter painter(&image);
        if (kept)
            cache.Paint(painter, model->Snapshot(), kCell, cache.Changed(model->Snapshot(), kCell, painter.font()));
        else
            wave::PaintChart(painter, model->Snapshot(), kCell);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
void CursorMove(benchmark::State& state) { CursorMoveWith(state, true); }
void CursorMoveFullPaint(benchmark::State& state) { CursorMoveWith(state, false); }

void PlotOnce(benchmark::State& state)
{
    const auto series = static_cast<uint32_t>(state.range(0));
    const auto samples = static_cast<uint32_t>(state.range(1));
    const Wave& w = WaveOf(samples);
    const WaveChannelInfo config = w.Config(series);
    for (auto _ : state) {
        wave::WaveChartModel model;
        model.SetGraphConfig(config);
        model.PlotGraph({&w.block});
        benchmark::DoNotOptimize(&model);
    }
}

// Grouped by size, so that the largest wave is made once and let go last.
void Sizes(benchmark::internal::Benchmark* b, bool withLargest)
{
    for (int64_t samples : {100000, 1000000, 10000000}) {
        if (samples == 10000000 && !withLargest)
            continue;
        for (int64_t series : {1, 8, 16})
            b->Args({series, samples});
    }
}

#define WAVE_CHART_BENCH(fn, largest)                                                                              \
    BENCHMARK(fn)->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, largest); })->Unit(benchmark::kMillisecond)

WAVE_CHART_BENCH(Polyline, false);
// The 1e7 anchor: one polyline of 1e6 points.
BENCHMARK(Polyline)->Args({1, 1000000})->Name("Polyline1e6Anchor")->Unit(benchmark::kMillisecond);
WAVE_CHART_BENCH(FirstPaint, true);
WAVE_CHART_BENCH(Redraw, true);
WAVE_CHART_BENCH(Zoom, true);
WAVE_CHART_BENCH(UndoZoom, true);
WAVE_CHART_BENCH(CursorMove, true);
WAVE_CHART_BENCH(CursorMoveFullPaint, true);
WAVE_CHART_BENCH(PlotOnce, true)->Iterations(2);

} // namespace
