// Stepping a four-pane thumbnail layout of 1024 x 1024 Motion-JPEG movies:
// each step moves the four panes to the next time (each pane reads and
// decodes its frame on a worker of its own) and draws the layout picture
// (in bands of rows on the same workers; only what changed since the pooled
// picture drawn into last held it). The layout is a shown one: a
// painting receiver stands for its view, so each step draws the layout's
// picture in the views' format (alone). The panes' own documents are shown
// by no view, as in the program while the layout shows them.
// The anchor in the same run: the same four frames decoded one after
// another on one thread, with nothing drawn. The layout should step at
// least three times as fast as the anchor decodes.

#include "SampleRecordings.h"
#include "filedocs/AviDoc.h"
#include "filedocs/LayoutStretch.h"
#include "filedocs/ThumbnailDoc.h"
#include "formats/JpegCodec.h"
#include "outside/AviFilter.h"
#include "outside/OutsideClasses.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <barrier>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kFrames = 24;
constexpr int32_t kSize = 1024;

// A receiver that stands for the view painting the document.
std::shared_ptr<ui::FrameChangedSignal> AddPaintingView(CBNLightDoc& doc)
{
    auto view = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 0x8064);
    doc.AddFrameReceiver(view, /*pacesPlayer=*/true, /*paints=*/true);
    return view;
}

// Four Motion-JPEG movies, written once per run.
const std::vector<std::string>& Movies()
{
    static const std::vector<std::string> paths = [] {
        // The layout draws its titles with the application's fonts.
        static int argc = 1;
        static char name[] = "bench_layout_step";
        static char* argv[] = {name, nullptr};
        static QGuiApplication application(argc, argv);
        outside::RegisterOutsideClasses();
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "varir_bench_layout";
        std::filesystem::create_directories(folder);
        std::vector<std::string> out;
        for (int n = 0; n < 4; ++n) {
            const std::string path = (folder / ("pane" + std::to_string(n) + ".avi")).string();
            sample::AviOptions options;
            options.width = kSize;
            options.height = kSize;
            options.frames = kFrames;
            options.rate = 1000;
            options.motionJpeg = true;
            if (!std::filesystem::exists(path))
                sample::WriteAvi(path, options);
            out.push_back(path);
        }
        return out;
    }();
    return paths;
}

// The CPU time of every thread of the process since `before`, per iteration:
// what a step costs the machine, whatever else runs on it.
double CpuMsPerIteration(std::clock_t before, const benchmark::State& state)
{
    const double ms = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
    return ms / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

std::vector<std::unique_ptr<CAviDoc>> OpenMovies()
{
    std::vector<std::unique_ptr<CAviDoc>> docs;
    for (const std::string& path : Movies()) {
        docs.push_back(std::make_unique<CAviDoc>());
        if (!docs.back()->OnOpenDocument(path))
            return {};
    }
    return docs;
}

// The four movies in a four-pane layout shown by a painting view, at its
// first time: the first step makes the background and its fonts, which no
// figure should count.
std::shared_ptr<ui::FrameChangedSignal> ShowFourPanes(CThumbnailDoc& layout,
                                                      const std::vector<std::unique_ptr<CAviDoc>>& docs)
{
    for (int n = 0; n < 4; ++n)
        layout.Panes()->SetPaneDoc(n, docs[static_cast<size_t>(n)].get());
    layout.Panes()->SetLayoutCount(4);
    layout.SetViewRect({0, 0, 1400, 900});
    layout.UpdateLayoutBar();
    layout.SetSynchronising(false);
    auto view = AddPaintingView(layout);
    layout.SetCurFrame(BlockFrame(0, 0));
    return view;
}

void BM_FourPaneLayoutStep(benchmark::State& state)
{
    std::vector<std::unique_ptr<CAviDoc>> docs = OpenMovies();
    if (docs.size() != 4) {
        state.SkipWithError("movies did not open");
        return;
    }
    {
        CThumbnailDoc layout;
        const auto view = ShowFourPanes(layout, docs);
        const int32_t last = layout.GetLastFrame().frame;
        int32_t frame = 1;
        const std::clock_t cpuBefore = std::clock();
        const uint64_t decodedBefore = outside::AviFilter::FramesDecoded();
        for (auto _ : state) {
            layout.SetCurFrame(BlockFrame(0, frame));
            frame = frame >= last ? 0 : frame + 1;
        }
        state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate);
        state.counters["process_cpu_ms_per_step"] = CpuMsPerIteration(cpuBefore, state);
        // Four when every frame read is one a pane shows.
        state.counters["decodes_per_step"] =
            static_cast<double>(outside::AviFilter::FramesDecoded() - decodedBefore) /
            static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    }
}
BENCHMARK(BM_FourPaneLayoutStep)->Unit(benchmark::kMillisecond)->UseRealTime();

// Pane documents' own frame loads one after another (1 or 4 panes), in order (read, decode, display
// pipeline, publish), for the breakdown of a layout step; as in the layout, no view paints them.
void BM_OnePaneLoad(benchmark::State& state)
{
    std::vector<std::unique_ptr<CAviDoc>> docs = OpenMovies();
    if (docs.empty()) {
        state.SkipWithError("movies did not open");
        return;
    }
    const auto panes = static_cast<size_t>(state.range(0));
    int32_t frame = 0;
    for (auto _ : state) {
        for (size_t n = 0; n < panes; ++n)
            docs[n]->LoadFrame(BlockFrame(0, frame));
        frame = (frame + 1) % kFrames;
    }
}
BENCHMARK(BM_OnePaneLoad)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The drawing alone, of panes whose pictures did not change since the last
// drawing: what a redraw costs once the layout's pooled pictures hold them
// (each step above draws the four new pictures' image areas alone).
void BM_FourPaneLayoutDraw(benchmark::State& state)
{
    std::vector<std::unique_ptr<CAviDoc>> docs = OpenMovies();
    if (docs.size() != 4) {
        state.SkipWithError("movies did not open");
        return;
    }
    CThumbnailDoc layout;
    const auto view = ShowFourPanes(layout, docs);
    layout.SetCurFrame(BlockFrame(0, 1));
    const std::clock_t cpuBefore = std::clock();
    for (auto _ : state)
        layout.DrawAllPanes();
    state.counters["process_cpu_ms_per_draw"] = CpuMsPerIteration(cpuBefore, state);
}
BENCHMARK(BM_FourPaneLayoutDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

// Frames of `side` pixels a side for the stretch benchmarks, each a gradient.
std::vector<Bitmap> StretchSources(size_t count, int32_t side)
{
    std::vector<Bitmap> sources(count);
    for (Bitmap& source : sources) {
        source = Bitmap(side, side, 24);
        for (int32_t y = 0; y < side; ++y)
            for (int32_t x = 0; x < 3 * side; ++x)
                source.row(y)[x] = static_cast<uint8_t>(x * 7 + y * 13);
    }
    return sources;
}

// One pane's image stretched into its place in the picture in the views'
// format, as a step draws it while a view paints (1024 x 1024 into 424 x 424; nearest
// pixel, bilinear), on this thread alone, from one source (range(1) 1: it
// stays in the cache) or from 16 in turn (each as cold as a frame decoded a
// step ahead on another core), of range(2) pixels a side (the frames' size,
// or half of it as the frames decoded at the size the panes show).
void BM_StretchOnePane(benchmark::State& state)
{
    const auto side = static_cast<int32_t>(state.range(2));
    const std::vector<Bitmap> sources = StretchSources(static_cast<size_t>(state.range(1)), side);
    Bitmap paint(1400, 900, 32);
    const StretchPlan plan({0, 0, 423, 423}, {0, 0, side - 1, side - 1}, side, side, state.range(0) != 0);
    size_t n = 0;
    for (auto _ : state) {
        plan.Draw(sources[n], paint, {100, 30}, {0, 0, 1400, 900}, 0, 900);
        n = (n + 1) % sources.size();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchOnePane)
    ->Args({0, 1, kSize})
    ->Args({1, 1, kSize})
    ->Args({1, 16, kSize})
    ->Args({1, 16, kSize / 2})
    ->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same, a half-size frame stretched smoothly from 16 sources in turn,
// into range(0) pictures in turn: with 8 (40 MB) each is as cold as a
// pooled layout picture when a step draws a new frame into it.
void BM_StretchIntoColdPictures(benchmark::State& state)
{
    constexpr int32_t side = kSize / 2;
    const std::vector<Bitmap> sources = StretchSources(16, side);
    std::vector<Bitmap> paints(static_cast<size_t>(state.range(0)));
    for (Bitmap& paint : paints)
        paint = Bitmap(1400, 900, 32);
    const StretchPlan plan({0, 0, 423, 423}, {0, 0, side - 1, side - 1}, side, side, true);
    size_t n = 0;
    for (auto _ : state) {
        plan.Draw(sources[n % sources.size()], paints[n % paints.size()], {100, 30}, {0, 0, 1400, 900}, 0, 900);
        ++n;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchIntoColdPictures)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The four panes' frames compressed as the movies' are; none when one fails.
std::vector<std::vector<uint8_t>> PaneSamples()
{
    std::vector<std::vector<uint8_t>> samples(4);
    for (int n = 0; n < 4; ++n) {
        const std::vector<uint8_t> rows = sample::MakeFrame(kSize, kSize, n, kFrames).toBottomUp();
        if (CompressJpeg(rows.data(), kSize, kSize, samples[static_cast<size_t>(n)], 90, JpegDctFloat) != 0)
            return {};
    }
    return samples;
}

// The anchor: the four panes' Motion-JPEG frames (compressed as the movies'
// are) decoded one after another on this thread, as the movie reader decodes
// them, with nothing else done.
void BM_FourSequentialDecodes(benchmark::State& state)
{
    const std::vector<std::vector<uint8_t>> samples = PaneSamples();
    if (samples.empty()) {
        state.SkipWithError("no JPEG");
        return;
    }
    std::vector<uint8_t> out(JpegStride(kSize, 3) * kSize);
    for (auto _ : state) {
        for (const std::vector<uint8_t>& sample : samples)
            benchmark::DoNotOptimize(DecodeJpegToBuffer(sample.data(), sample.size(), out.data(), out.size(), JpegDctFast));
    }
    state.counters["steps_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FourSequentialDecodes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same four frames decoded at the reduced size the layout's panes show
// them at (424 x 424 of 1024 x 1024: half the size), for what a pane load
// costs once it decodes at its shown size.
void BM_FourScaledDecodes(benchmark::State& state)
{
    const std::vector<std::vector<uint8_t>> samples = PaneSamples();
    if (samples.empty()) {
        state.SkipWithError("no JPEG");
        return;
    }
    const int32_t denominator = JpegShownScale(kSize, kSize, 424, 424);
    JpegHeader header;
    if (ReadJpegHeader(samples[0].data(), samples[0].size(), header) != 0) {
        state.SkipWithError("no header");
        return;
    }
    std::vector<uint8_t> out(JpegScaledHeader(header, denominator).imageSize());
    for (auto _ : state) {
        for (const std::vector<uint8_t>& sample : samples)
            benchmark::DoNotOptimize(
                DecodeJpegScaled(sample.data(), sample.size(), denominator, out.data(), out.size(), JpegDctFast));
    }
    state.counters["denominator"] = denominator;
}
BENCHMARK(BM_FourScaledDecodes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same four decodes, each pane's on a thread of its own at once, into
// `range(0)` buffers a pane taken in turn (1: one that stays in the cache; 5,
// as many as a pane's frame pool keeps: each decode writes memory the last
// step's did not touch), at 1 / range(1) of the frames' size: the CPU the
// step's decodes cost on this machine whatever the drawing does, for the
// breakdown of the step's figure against the anchor's (and what it would be
// with the panes decoding at the size they show).
void BM_FourParallelDecodes(benchmark::State& state)
{
    const std::vector<std::vector<uint8_t>> samples = PaneSamples();
    if (samples.empty()) {
        state.SkipWithError("no JPEG");
        return;
    }
    const auto buffers = static_cast<size_t>(state.range(0));
    const auto denominator = static_cast<int32_t>(state.range(1));
    bool running = true;
    std::barrier<> turn(5);
    std::vector<std::thread> workers;
    for (size_t n = 0; n < samples.size(); ++n) {
        workers.emplace_back([&, n] {
            std::vector<std::vector<uint8_t>> out(buffers, std::vector<uint8_t>(JpegStride(kSize, 3) * kSize));
            for (size_t step = 0;; ++step) {
                turn.arrive_and_wait();
                if (!running)
                    return;
                std::vector<uint8_t>& into = out[step % buffers];
                benchmark::DoNotOptimize(DecodeJpegScaled(samples[n].data(), samples[n].size(), denominator,
                                                          into.data(), into.size(), JpegDctFast));
                turn.arrive_and_wait();
            }
        });
    }
    const std::clock_t cpuBefore = std::clock();
    for (auto _ : state) {
        turn.arrive_and_wait();
        turn.arrive_and_wait();
    }
    state.counters["process_cpu_ms_per_step"] = CpuMsPerIteration(cpuBefore, state);
    running = false;
    turn.arrive_and_wait();
    for (std::thread& worker : workers)
        worker.join();
}
BENCHMARK(BM_FourParallelDecodes)->Args({1, 1})->Args({5, 1})->Args({5, 2})->Unit(benchmark::kMillisecond)->UseRealTime();

// Each pane movie's frames read through an AVI filter of its own, as a pane
// document reads them (read ahead on the filter's workers, in the views'
// format), at full size (1) or decoded at the half size the panes are shown
// at (2): the process's CPU for the four frames of a step.
void BM_FourFilterReads(benchmark::State& state)
{
    std::vector<std::unique_ptr<outside::AviFilter>> filters;
    for (const std::string& path : Movies()) {
        filters.push_back(std::make_unique<outside::AviFilter>());
        if (filters.back()->Open(path) != AVIERR_OK) {
            state.SkipWithError("movies did not open");
            return;
        }
        filters.back()->SetPaintFrames(true);
        filters.back()->SetDecodeScale(static_cast<int32_t>(state.range(0)));
    }
    int32_t frame = 0;
    int32_t width = 0;
    const std::clock_t cpuBefore = std::clock();
    for (auto _ : state) {
        for (const auto& filter : filters) {
            const std::shared_ptr<const Bitmap> read = filter->ReadFrameBitmap(frame);
            width = read != nullptr ? read->width() : 0;
        }
        frame = (frame + 1) % kFrames;
    }
    state.counters["frame_width"] = width;
    state.counters["process_cpu_ms_per_step"] = CpuMsPerIteration(cpuBefore, state);
}
BENCHMARK(BM_FourFilterReads)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The step and its anchor in turn, a step then the four decodes on this
// thread, so that both meet the same load of the machine: on a shared host
// the anchor alone varies by half from one run to the next. The anchor's CPU
// is this thread's during the decodes; the step's, the process's over the
// run less the anchor's (what the panes' workers do after a step returns is
// the step's). Counters: step_cpu_ms, decodes_cpu_ms and cpu_share, the first
// over the second.
void BM_FourPaneStepAgainstDecodes(benchmark::State& state)
{
    const std::vector<std::vector<uint8_t>> samples = PaneSamples();
    std::vector<std::unique_ptr<CAviDoc>> docs = OpenMovies();
    if (samples.empty() || docs.size() != 4) {
        state.SkipWithError("the movies or their frames were not made");
        return;
    }
    std::vector<uint8_t> out(JpegStride(kSize, 3) * kSize);
    const auto threadCpuNs = [] {
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
    };
    CThumbnailDoc layout;
    const auto view = ShowFourPanes(layout, docs);
    const int32_t last = layout.GetLastFrame().frame;
    int32_t frame = 1;
    double anchorNs = 0;
    const std::clock_t cpuBefore = std::clock();
    for (auto _ : state) {
        layout.SetCurFrame(BlockFrame(0, frame));
        frame = frame >= last ? 0 : frame + 1;
        const double before = threadCpuNs();
        for (const std::vector<uint8_t>& sample : samples)
            benchmark::DoNotOptimize(
                DecodeJpegToBuffer(sample.data(), sample.size(), out.data(), out.size(), JpegDctFast));
        anchorNs += threadCpuNs() - before;
    }
    const double steps = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double decodesMs = anchorNs / 1e6 / steps;
    const double stepMs = CpuMsPerIteration(cpuBefore, state) - decodesMs;
    state.counters["step_cpu_ms"] = stepMs;
    state.counters["decodes_cpu_ms"] = decodesMs;
    state.counters["cpu_share"] = decodesMs > 0 ? stepMs / decodesMs : 0;
}
BENCHMARK(BM_FourPaneStepAgainstDecodes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
