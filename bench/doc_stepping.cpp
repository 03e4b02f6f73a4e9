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
// wall-clock figures scatter, this one much less.

#include "filedocs/AviDoc.h"
#include "outside/OutsideClasses.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include "BenchPlayback.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr int kFrames = 60;

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Step(benchmark::State& state, bool turn, bool tone)
{
    outside::RegisterOutsideClasses();
    CAviDoc doc;
    if (!doc.OnOpenDocument(bench::MoviePath<kFrames>())) {
        state.SkipWithError("the movie did not open");
        return;
    }
    const auto view = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 0x8064);
    doc.AddFrameReceiver(view, /*pacesPlayer=*/true, /*paints=*/true);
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
    for (auto _ : state) {
        doc.LoadFrame(BlockFrame(0, frame));
        // What a view takes: the shown picture, drawn from its paint format.
        benchmark::DoNotOptimize(doc.GetShownPicture());
        frame = (frame + 1) % kFrames;
    }
    state.counters["process_cpu_ms_per_frame"] =
        (ProcessCpuMs() - cpuBefore) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetItemsProcessed(state.iterations());
    doc.OnCloseDocument();
}

void BM_StepPlain(benchmark::State& state) { Step(state, false, false); }
void BM_StepTurned(benchmark::State& state) { Step(state, true, false); }
void BM_StepToned(benchmark::State& state) { Step(state, false, true); }
void BM_StepTurnedAndToned(benchmark::State& state) { Step(state, true, true); }

BENCHMARK(BM_StepPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepTurned)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepToned)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StepTurnedAndToned)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
