// A PowerPoint report of 10 frames x 4 panes at 2K (2048 x 1080), against
// its anchor: encoding the same pane images to PNG alone, in the same run.
// The report draws each pane's grid, encodes it, spools it, places it on
// its slide and writes the package; the target is at most 1.3x the anchor.
// Ten frames (40 PNG encodes of ~0.5 s each) keep the three repetitions of
// both rows within a few minutes on a busy machine; the ratio does not
// depend on the count.

#include "libs/report/PowerPointExporter.h"
#include "libs/report/ReportLayout.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

constexpr int kFrames = 10;
constexpr int kPanes = 4;
constexpr int kWidth = 2048;
constexpr int kHeight = 1080;
constexpr int kDistinct = 8; // pane images cycled through the frames

// A smooth gradient with noise, like a camera frame.
QImage Pane(uint32_t seed)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-6, 6);
    for (int y = 0; y < kHeight; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = static_cast<uchar>(std::clamp((x + y * (c + 1) + int(seed) * 37) / 16 + 40 + noise(rng), 0, 255));
    }
    return image;
}

const std::vector<QImage>& Panes()
{
    static const std::vector<QImage> panes = [] {
        std::vector<QImage> v;
        for (int i = 0; i < kDistinct; ++i)
            v.push_back(Pane(static_cast<uint32_t>(i + 1)));
        return v;
    }();
    return panes;
}

std::string TemplatePath()
{
    char exe[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    const std::filesystem::path bench = std::filesystem::path(std::string(exe, n > 0 ? size_t(n) : 0)).parent_path();
    return (bench.parent_path() / "bin" / "template" / "template.potx").string();
}

void BM_Anchor_PngEncodeOnly(benchmark::State& state)
{
    const auto& panes = Panes();
    for (auto _ : state) {
        size_t bytes = 0;
        for (int i = 0; i < kFrames * kPanes; ++i)
            bytes += static_cast<size_t>(report::EncodeImage(panes[i % kDistinct], "png").size());
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_PowerPointReport(benchmark::State& state)
{
    const auto& panes = Panes();
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "bench_report_export.pptx";
    for (auto _ : state) {
        auto setting = std::make_shared<report::ReportEmitSetting>();
        setting->outputFormat = 3;
        setting->layoutCode = 2;
        setting->columns = 2;
        setting->rows = 2;
        setting->templateFile = TemplatePath();
        report::PowerPointExporter exporter(setting);
        exporter.Begin(out.string());
        for (int frame = 0; frame < kFrames; ++frame) {
            report::ReportLayout layout(setting);
            for (int pane = 0; pane < kPanes; ++pane) {
                layout.WriteImage(pane, panes[(frame * kPanes + pane) % kDistinct]);
                layout.WriteTitle(pane, "camera.avi");
            }
            if (!exporter.PushLayout("frame " + std::to_string(frame), &layout))
                state.SkipWithError("a page was not placed");
        }
        exporter.Finish();
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(out)) / 1e6;
    std::filesystem::remove(out);
}

BENCHMARK(BM_Anchor_PngEncodeOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PowerPointReport)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

// The composition measures its titles with Qt's fonts, which need an application.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
