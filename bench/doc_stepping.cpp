// Stepping a 1024x1024 Motion-JPEG movie through its document, frame by
// frame as the user-interface thread and the player load them: plain, and
// with the display pipeline turning each frame by 90 degrees and applying a
// tone curve. The pipeline runs where the frame loads, so the second case
// costs the turn and the tone once per frame and nothing on painting. The
// document is a shown one: a painting receiver stands for its view, so each
// load also makes the picture in the views' format.
// Beside the frames per second, the counter process_cpu_ms_per_frame gives the
// processor time of every thread of the process (the read-ahead's and the
// pipeline's workers too) per frame: on a machine busy with other work the
// wall-clock figures scatter, this one much less. frames_decoded_per_step
// counts the frames the filters decoded (ahead or when asked) per step: a
// read-ahead that decodes a frame twice, or frames the steps never ask
// for, shows there.
// Stepping plain is a step held down (the steps come one right after the
// other); a step taken alone, after a pause longer than a key's or a
// button's repeat, is timed apart: what the view waits for it.
// The anchor in the same run: ffmpeg decoding the same movie on one thread
// (-threads 1, to nothing), per frame; its process start is spread over the
// movie decoded five times over.

#include "filedocs/AviDoc.h"
#include "outside/AviFilter.h"
#include "outside/OutsideClasses.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include "BenchPlayback.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

namespace {

constexpr int kFrames = 60;

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The movie in a document a view paints (the receiver stands for it), made
// once the filter's class is registered.
struct ShownMovie {
    bool registered = (outside::RegisterOutsideClasses(), true);
    CAviDoc doc;
    std::shared_ptr<ui::FrameChangedSignal> view =
        std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 0x8064);
    bool opened = doc.OnOpenDocument(bench::MoviePath<kFrames>());

    ShownMovie()
    {
        if (opened)
            doc.AddFrameReceiver(view, /*pacesPlayer=*/true, /*paints=*/true);
    }
};

void Step(benchmark::State& state, bool turn, bool tone)
{
    ShownMovie movie;
    if (!movie.opened) {
        state.SkipWithError("the movie did not open");
        return;
    }
    CAviDoc& doc = movie.doc;
    if (turn)
        doc.SetRotation(90);
    if (tone) {
        doc.SetToneEnabled(true);
        TONIX_SetGamma(doc.GetToneHandle(), 2, 0);
        TONIX_SetBrightCont(doc.GetToneHandle(), 0.1, 1.2);
        doc.OnToneChanged();
    }
    int32_t frame = 0;
    const double cpuBefore = ProcessCpuMs();
    const uint64_t decodedBefore = outside::AviFilter::FramesDecoded();
    for (auto _ : state) {
        doc.LoadFrame(BlockFrame(0, frame));
        // What a view takes: the shown picture, drawn from its paint format.
        benchmark::DoNotOptimize(doc.GetShownPicture());
        frame = (frame + 1) % kFrames;
    }
    const auto steps = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["process_cpu_ms_per_frame"] = (ProcessCpuMs() - cpuBefore) / steps;
    state.counters["frames_decoded_per_step"] =
        static_cast<double>(outside::AviFilter::FramesDecoded() - decodedBefore) / steps;
    state.SetItemsProcessed(state.iterations());
    doc.OnCloseDocument();
}

void BM_StepPlain(benchmark::State& state) { Step(state, false, false); }
void BM_StepTurned(benchmark::State& state) { Step(state, true, false); }
void BM_StepToned(benchmark::State& state) { Step(state, false, true); }
void BM_StepTurnedAndToned(benchmark::State& state) { Step(state, true, true); }

// One step at a time, each after a pause (not timed) longer than a held
// step's repeat.
void BM_StepAfterPause(benchmark::State& state)
{
    ShownMovie movie;
    if (!movie.opened) {
        state.SkipWithError("the movie did not open");
        return;
    }
    CAviDoc& doc = movie.doc;
    int32_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        state.ResumeTiming();
        doc.LoadFrame(BlockFrame(0, frame));
        benchmark::DoNotOptimize(doc.GetShownPicture());
        frame = (frame + 1) % kFrames;
    }
    state.SetItemsProcessed(state.iterations());
    doc.OnCloseDocument();
}

// The anchor: ffmpeg decodes the movie five times over on one thread.
void BM_FfmpegOneThread(benchmark::State& state)
{
    constexpr int kLoops = 5;
    const std::string command = "ffmpeg -v error -nostdin -threads 1 -stream_loop " + std::to_string(kLoops - 1) +
                                " -i '" + bench::MoviePath<kFrames>() + "' -f null -";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               (kLoops * kFrames));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_StepPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepTurned)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepToned)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepTurnedAndToned)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepAfterPause)->Unit(benchmark::kMillisecond)->Iterations(24);
BENCHMARK(BM_FfmpegOneThread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace
