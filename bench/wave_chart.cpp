// The wave chart of one channel of 1,000,000 samples on a 1000 x 400
// picture, beside its anchors in the same run:
// - ChartFirstPaint (the chart over the whole wave, from its min/max
//   detail table) against PolylineAnchor (QPainter drawing every sample as
//   one polyline on the same picture): at most 0.25 of it;
// - ChartExportFrame (one conversion frame: the cursor moved and the chart
//   drawn from a snapshot) against ChartFullRender (the wave plotted into a
//   new model, its detail table built, and drawn): at most 0.2 of it.
// ChartBuildLod is the table's one-off cost per wave.

#include "BenchGuiApp.h"
#include "wave/WaveBlock.h"
#include "wave/WaveChartDrawer.h"
#include "wave/WaveChartModel.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kSamples = 1000000;
constexpr int kWidth = 1000, kHeight = 400;

struct Wave {
    std::vector<uint8_t> bytes;
    wave::WaveChannel block;
    WaveChannelInfo config;
    Wave()
    {
        const uint64_t size = wave::DataBlockSize(1, kSamples);
        bytes.resize(size);
        wave::InitBlock(bytes.data(), 1, static_cast<uint32_t>(size));
        wave::Put<uint32_t>(bytes.data() + wave::kPrmHeldCount, kSamples);
        wave::Put<int32_t>(bytes.data() + wave::kPrmHeldFirst, 0);
        wave::Put<int32_t>(bytes.data() + wave::kPrmHeldLast, kSamples - 1);
        wave::Put<uint32_t>(bytes.data() + wave::kPrmRate, 100000);
        block.Attach(bytes.data());
        auto* samples = const_cast<double*>(block.Samples());
        for (uint32_t j = 0; j < kSamples; ++j)
            samples[j] = std::sin(j * 0.001) * 3 + std::sin(j * 0.37) * 0.5;
        config.frame.colBk1 = 0x202020;
        config.frame.colBk2 = 0x000000;
        config.AddAxis(SubGraphAxis());
        GraphChannelLine line;
        line.on = 1;
        line.color = 0x00FF00;
        config.AddLine(line);
    }
};

const Wave& TheWave()
{
    static Wave wave;
    return wave;
}

wave::WaveChartModel PlottedModel()
{
    wave::WaveChartModel model;
    model.SetGraphConfig(TheWave().config);
    model.PlotGraph({&TheWave().block});
    return model;
}

void PolylineAnchor(benchmark::State& state)
{
    EnsureGuiApplication();
    QPolygonF line;
    line.reserve(kSamples);
    const double* samples = TheWave().block.Samples();
    for (uint32_t j = 0; j < kSamples; ++j)
        line << QPointF(64 + j * (kWidth - 72.0) / kSamples, 200 - samples[j] * 40);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::green, 1));
        painter.drawPolyline(line);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(PolylineAnchor)->Unit(benchmark::kMillisecond);

void ChartFirstPaint(benchmark::State& state)
{
    EnsureGuiApplication();
    const wave::WaveChartModel model = PlottedModel();
    const wave::ChartSnapshot snapshot = model.Snapshot();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        wave::PaintChart(painter, snapshot, {0, 0, kWidth - 1, kHeight - 1});
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(ChartFirstPaint)->Unit(benchmark::kMillisecond);

void ChartFullRender(benchmark::State& state)
{
    EnsureGuiApplication();
    for (auto _ : state) {
        const wave::WaveChartModel model = PlottedModel();
        const QImage image = wave::RenderChart(model.Snapshot(), kWidth, kHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(ChartFullRender)->Unit(benchmark::kMillisecond);

void ChartExportFrame(benchmark::State& state)
{
    EnsureGuiApplication();
    wave::WaveChartModel model = PlottedModel();
    double ms = 0;
    for (auto _ : state) {
        model.PESetCurIdexAt(ms, false);
        ms = ms > 9000 ? 0 : ms + 3.3;
        const QImage image = wave::RenderChart(model.Snapshot(), kWidth, kHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(ChartExportFrame)->Unit(benchmark::kMillisecond);

void ChartBuildLod(benchmark::State& state)
{
    std::vector<float> y(kSamples);
    const double* samples = TheWave().block.Samples();
    for (uint32_t j = 0; j < kSamples; ++j)
        y[j] = static_cast<float>(samples[j]);
    for (auto _ : state) {
        wave::MinMaxLod lod(y.data(), y.size());
        benchmark::DoNotOptimize(&lod);
    }
}
BENCHMARK(ChartBuildLod)->Unit(benchmark::kMillisecond);

} // namespace
