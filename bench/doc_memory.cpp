// Memory an open 1024x1024 Motion-JPEG document holds while it is stepped
// through, plain and with the display pipeline turning and toning each
// frame: the growth of the process's resident memory from before the open
// to after the steps, in frames of the movie (24-bit, 3 MB), less the one
// frame shown. Reported as the counter frames_beyond_shown; beside it
// frames_beyond_shown_and_paint also leaves out the shown picture's 32-bit
// copy the views draw (4/3 of a frame). Argument 1: a view paints the
// document (so its pictures have that copy); 0: nothing shows it, as a pane
// of a layout; 2: a view painted it and stopped before the last frame (its
// copies are let go then). Each case starts with the memory the cases before
// it freed given back to the system, so it cannot reuse their pages unseen.
// Beside them, allocated_frames_beyond_shown counts the same in the bytes the
// allocator has handed out and not had back (mallinfo2, and the blocks mapped
// on their own): memory the document and its pools hold, whether or not the
// allocator's free pages happen to be resident, so it scatters less from run
// to run.

#include "filedocs/AviDoc.h"
#include "formats/LargeBlocks.h"
#include "outside/OutsideClasses.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include "BenchPlayback.h"
#include "BenchResident.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

constexpr int kSide = bench::kMovieSide;
constexpr int kFrames = 40;

double AllocatedBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks) + static_cast<double>(info.hblkhd) +
           static_cast<double>(large_blocks::BytesMapped());
}

void Hold(benchmark::State& state, bool pipeline)
{
    outside::RegisterOutsideClasses();
    bench::MoviePath<kFrames>();
    double beyond = 0;
    double allocatedBeyond = 0;
    constexpr double kPaintFrames = 4.0 / 3.0;
    for (auto _ : state) {
        ::malloc_trim(0);
        const double before = bench::ResidentBytes();
        const double allocatedBefore = AllocatedBytes();
        {
            CAviDoc doc;
            if (!doc.OnOpenDocument(bench::MoviePath<kFrames>())) {
                state.SkipWithError("the movie did not open");
                return;
            }
            const auto view =
                std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 0x8064);
            if (state.range(0) != 0)
                doc.AddFrameReceiver(view, /*pacesPlayer=*/true, /*paints=*/true);
            if (pipeline) {
                doc.SetRotation(90);
                doc.SetToneEnabled(true);
                TONIX_SetBrightCont(doc.GetToneHandle(), 0.1, 1.2);
                doc.OnToneChanged();
            }
            for (int n = 0; n < 2 * kFrames; ++n)
                doc.LoadFrame(BlockFrame(0, n % kFrames));
            if (state.range(0) == 2) {
                doc.RemoveFrameReceiver(view);
                doc.LoadFrame(BlockFrame(0, 0));
            }
            const double grown = bench::ResidentBytes() - before;
            beyond = grown / (3.0 * kSide * kSide) - 1.0;
            allocatedBeyond = (AllocatedBytes() - allocatedBefore) / (3.0 * kSide * kSide) - 1.0;
            doc.OnCloseDocument();
        }
    }
    state.counters["frames_beyond_shown"] = beyond;
    state.counters["allocated_frames_beyond_shown"] = allocatedBeyond;
    if (state.range(0) == 1)
        state.counters["frames_beyond_shown_and_paint"] = beyond - kPaintFrames;
}

void BM_MemoryPlain(benchmark::State& state) { Hold(state, false); }
void BM_MemoryTurnedAndToned(benchmark::State& state) { Hold(state, true); }

BENCHMARK(BM_MemoryPlain)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryTurnedAndToned)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
