// One layout pane of 1024 x 1024 with the image overlay's four render areas,
// each laying another pane's 1024 x 1024 picture over the whole image at 50 %,
// beside the pane's own image alone (its rows drawn by
// PaneCellPainter::DrawRows). Goal: the pane with the four areas costs at most
// 1.5 times its own image. OverlayShare times both in every iteration of the
// same run, so a busy machine slows both alike.
// OverlayShareNewFrames gives every paint new pictures, as a recording that
// plays does: the pane's image and the four sources are rewritten (untimed)
// before each drawing, the image before its own drawing too, so both read
// pictures just made, as the layout's panes are loaded just before its
// cells are drawn, and nothing of a paint can be kept for the next.
// SourcesReadAlone reads the four source pictures and does nothing else,
// after the pane's image as in OverlayShare: (image + read) / image is the
// least ratio a blend on one thread could reach on this machine, the sources
// being read once each.
// OverlayShareInBands draws the pane the way the layout document draws a
// pane shown alone: its cell split into four bands of rows on the layout's
// three workers and the caller, the areas blended into each band's rows.
// It gives that against the anchor on one thread in wall-clock time (ratio)
// and in the process's CPU time (cpu_ratio), which the bands do not shorten,
// and against the image alone drawn in the same bands (bands_ratio).

#include "BenchGuiApp.h"
#include "BenchAgainstImage.h"
#include "docview/LiveBackParam.h"
#include "filedocs/PaneWorkers.h"
#include "filedocs/ThumbnailRender.h"
#include "formats/Bitmap.h"
#include "overlay/OverlayImageSuperimpose.h"
#include "overlay/OverlayList.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 1024;
// As the layout document: threads besides the caller, and bands of a cell
// drawn alone.
constexpr size_t kWorkers = 3;
constexpr int32_t kBands = 4;

std::shared_ptr<Bitmap> Noise(uint32_t seed)
{
    auto image = std::make_shared<Bitmap>(kSize, kSize, 24);
    for (int32_t y = 0; y < kSize; ++y)
        for (int32_t x = 0; x < 3 * kSize; ++x) {
            seed = seed * 1664525u + 1013904223u;
            image->row(y)[x] = static_cast<uint8_t>(seed >> 24);
        }
    return image;
}

struct Scene {
    Scene()
    {
        EnsureGuiApplication();
        layout.showTitles = 0;
        layout.clientRect = {0, 0, kSize + 2, kSize + 2};
        layout.Layout(1, {win::SIZE{kSize, kSize}, {}, {}, {}}, 0, 0);
        picture = Bitmap(layout.clientRect.right, layout.clientRect.bottom, 24);
        const char* names[] = {"ImageSuperimposeRenderTopLeft", "ImageSuperimposeRenderTopRight",
                               "ImageSuperimposeRenderBottomLeft", "ImageSuperimposeRenderBottomRight"};
        for (int k = 0; k < 4; ++k) {
            auto area = std::make_unique<COverlayImageSuperimpose>(names[k]);
            area->imageBound = 1;
            area->visible = 1;
            area->renderSource = 1;
            area->alpha = 127;
            area->shape = OverlayShape(GdiRect(0, 0, kSize - 1, kSize - 1));
            areas.Add(std::move(area));
            std::shared_ptr<Bitmap>& source = sourcePictures[static_cast<size_t>(k)];
            source = Noise(100 + k);
            sources[static_cast<size_t>(k)] = {source, GdiRect(0, 0, kSize - 1, kSize - 1)};
        }
        image = Noise(7);
        PaneCellInput input;
        input.image = image;
        plain = std::make_unique<PaneCellPainter>(layout, 0, input);
        input.overlays = &areas;
        withAreas = std::make_unique<PaneCellPainter>(layout, 0, input);
        withAreas->SetOverlaySources(sources);
    }

    void DrawImage() { plain->DrawRows(picture, 0, picture.height()); }
    void DrawWithAreas()
    {
        withAreas->DrawRows(picture, 0, picture.height());
        withAreas->RenderPane(picture);
    }
    // The cell's rows in bands on the workers, as the layout document.
    void DrawInBands(const PaneCellPainter& painter)
    {
        const win::RECT& cell = painter.Cell();
        const int32_t rows = cell.bottom - cell.top;
        tasks.clear();
        for (int32_t band = 0; band < kBands; ++band)
            tasks.push_back([&, band] {
                painter.DrawRows(picture, cell.top + rows * band / kBands, cell.top + rows * (band + 1) / kBands);
            });
        workers.RunAll(tasks);
        painter.RenderPane(picture);
    }

    // Every byte of the pane's image, and with `alsoSources` of the four
    // source pictures, moved on by `step`: new pictures of the same noise.
    void NewFrames(uint8_t step, bool alsoSources)
    {
        const auto shift = [step](Bitmap& bitmap) {
            uint8_t* const bytes = bitmap.bits();
            const size_t size = bitmap.byteSize();
            for (size_t i = 0; i < size; ++i)
                bytes[i] = static_cast<uint8_t>(bytes[i] + step);
        };
        shift(*image);
        for (size_t k = 0; alsoSources && k < sourcePictures.size(); ++k)
            shift(*sourcePictures[k]);
    }

    LiveBackParam layout;
    std::shared_ptr<Bitmap> image;
    std::array<std::shared_ptr<Bitmap>, 4> sourcePictures;
    OverlayList areas;
    std::array<OverlaySource, 4> sources;
    Bitmap picture;
    std::unique_ptr<PaneCellPainter> plain;
    std::unique_ptr<PaneCellPainter> withAreas;
    PaneWorkers workers{kWorkers};
    std::vector<std::function<void()>> tasks;
};

Scene& TheScene()
{
    static Scene scene;
    return scene;
}

void PaneImage(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.DrawImage();
        benchmark::DoNotOptimize(scene.picture.row(0));
    }
}
BENCHMARK(PaneImage)->Unit(benchmark::kMillisecond);

void PaneWithFourAreas(benchmark::State& state)
{
    Scene& scene = TheScene();
    for (auto _ : state) {
        scene.DrawWithAreas();
        benchmark::DoNotOptimize(scene.picture.row(0));
    }
}
BENCHMARK(PaneWithFourAreas)->Unit(benchmark::kMillisecond);

void OverlayShare(benchmark::State& state)
{
    Scene& scene = TheScene();
    bench::TimeAgainstImage(
        state, [&] { scene.DrawImage(); }, [&] {
            scene.DrawWithAreas();
            benchmark::DoNotOptimize(scene.picture.row(0));
        },
        "overlaid", bench::Against::Ratio);
}
BENCHMARK(OverlayShare)->Unit(benchmark::kMillisecond);

// The bytes or-ed together, read as fast as the processor reads.
#if defined(__x86_64__)
__attribute__((target("avx2"))) uint64_t OrOfBytes(const uint8_t* bytes, size_t size)
{
    __m256i any[4] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    size_t i = 0;
    for (; i + 128 <= size; i += 128)
        for (int k = 0; k < 4; ++k)
            any[k] = _mm256_or_si256(any[k], _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i + 32 * k)));
    const __m256i all = _mm256_or_si256(_mm256_or_si256(any[0], any[1]), _mm256_or_si256(any[2], any[3]));
    uint64_t lanes[4];
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes), all);
    uint64_t result = lanes[0] | lanes[1] | lanes[2] | lanes[3];
    for (; i < size; ++i)
        result |= bytes[i];
    return result;
}
#else
uint64_t OrOfBytes(const uint8_t* bytes, size_t size)
{
    uint64_t result = 0;
    for (size_t i = 0; i < size; ++i)
        result |= bytes[i];
    return result;
}
#endif

void SourcesReadAlone(benchmark::State& state)
{
    Scene& scene = TheScene();
    const auto readSources = [&] {
        uint64_t any = 0;
        for (const std::shared_ptr<Bitmap>& source : scene.sourcePictures)
            any |= OrOfBytes(source->bits(), source->byteSize());
        benchmark::DoNotOptimize(any);
    };
    bench::TimeAgainstImage(state, [&] { scene.DrawImage(); }, readSources, "read", bench::Against::Share);
    state.counters["floor_ratio"] = 1 + state.counters["read_pct"] / 100;
}
BENCHMARK(SourcesReadAlone)->Unit(benchmark::kMillisecond);

void OverlayShareNewFrames(benchmark::State& state)
{
    Scene& scene = TheScene();
    using Clock = std::chrono::steady_clock;
    Clock::duration image{};
    Clock::duration added{};
    uint8_t step = 0;
    for (auto _ : state) {
        scene.NewFrames(++step, false);
        const auto t0 = Clock::now();
        scene.DrawImage();
        benchmark::DoNotOptimize(scene.picture.row(0));
        const auto t1 = Clock::now();
        scene.NewFrames(++step, true);
        const auto t2 = Clock::now();
        scene.DrawWithAreas();
        benchmark::DoNotOptimize(scene.picture.row(0));
        const auto t3 = Clock::now();
        image += t1 - t0;
        added += t3 - t2;
    }
    const double iterations = static_cast<double>(state.iterations());
    const double imageMs = std::chrono::duration<double, std::milli>(image).count() / iterations;
    const double addedMs = std::chrono::duration<double, std::milli>(added).count() / iterations;
    state.counters["image_ms"] = imageMs;
    state.counters["overlaid_ms"] = addedMs;
    state.counters["ratio"] = imageMs > 0 ? addedMs / imageMs : 0;
}
BENCHMARK(OverlayShareNewFrames)->Unit(benchmark::kMillisecond);

std::chrono::nanoseconds ProcessCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

void OverlayShareInBands(benchmark::State& state)
{
    Scene& scene = TheScene();
    using Clock = std::chrono::steady_clock;
    // The anchor on one thread, the pane's image in bands, the pane with
    // the areas in bands: wall clock and the process's CPU time of each.
    std::array<Clock::duration, 3> wall{};
    std::array<std::chrono::nanoseconds, 3> cpu{};
    const std::array<std::function<void()>, 3> draws = {[&] { scene.DrawImage(); },
                                                        [&] { scene.DrawInBands(*scene.plain); },
                                                        [&] { scene.DrawInBands(*scene.withAreas); }};
    for (auto _ : state) {
        for (size_t k = 0; k < draws.size(); ++k) {
            const auto c0 = ProcessCpu();
            const auto t0 = Clock::now();
            draws[k]();
            benchmark::DoNotOptimize(scene.picture.row(0));
            wall[k] += Clock::now() - t0;
            cpu[k] += ProcessCpu() - c0;
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    const auto ms = [&](auto d) { return std::chrono::duration<double, std::milli>(d).count() / iterations; };
    const auto share = [](double a, double b) { return b > 0 ? a / b : 0; };
    state.counters["image_ms"] = ms(wall[0]);
    state.counters["image_cpu_ms"] = ms(cpu[0]);
    state.counters["bands_image_ms"] = ms(wall[1]);
    state.counters["bands_image_cpu_ms"] = ms(cpu[1]);
    state.counters["bands_overlaid_ms"] = ms(wall[2]);
    state.counters["bands_overlaid_cpu_ms"] = ms(cpu[2]);
    // The pane with the areas as the layout draws it against the anchor, in
    // wall clock and in CPU time; and against the image drawn in bands too.
    state.counters["ratio"] = share(ms(wall[2]), ms(wall[0]));
    state.counters["cpu_ratio"] = share(ms(cpu[2]), ms(cpu[0]));
    state.counters["bands_ratio"] = share(ms(wall[2]), ms(wall[1]));
}
BENCHMARK(OverlayShareInBands)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
