// One player step per played frame: the next position across a multi-trigger
// recording of 1,000 blocks of 1,000 frames, forward through all 1,000,000.

#include "docview/BNLightDoc.h"
#include "platform/win/Format.h"

#include <benchmark/benchmark.h>

namespace {

class BenchDoc : public CBNLightDoc {
public:
    int GetDocType() const override { return kDocAvi; }
    std::string GetStatusText() const override { return {}; }
    std::string GetStatusDetailText() const override { return {}; }
    int GetStatusCode() const override { return 4; }
};

SBILIST ManyBlocks(int32_t mode)
{
    std::string text = "1000";
    for (int b = 0; b < 1000; ++b) {
        // Blocks one second apart with a gap of 100 frame numbers between them.
        text += win::FormatString("/%d 200101%02d%02d%02d 000 000 %d.%d", b, b / 3600, (b / 60) % 60, b % 60, b * 1100,
                                  b * 1100 + 999);
    }
    return SBILIST(mode, text, 1);
}

void Prepare(BenchDoc& doc, const SBILIST& list)
{
    doc.SetBlockList(list);
    BlockFrame first;
    BlockFrame last;
    list.GetFirstLast(first, last);
    // A burst recording numbers its positions in block 0.
    if (list.IsBurstMode()) {
        first.block = 0;
        last.block = 0;
    }
    doc.SetFirstFrame(first);
    doc.SetLastFrame(last);
    doc.SetStartFrame(first);
    doc.SetEndFrame(last);
    doc.SetRecordRate(1000);
}

void StepAll(benchmark::State& state, int32_t mode)
{
    BenchDoc doc;
    const SBILIST list = ManyBlocks(mode);
    Prepare(doc, list);
    int64_t steps = 0;
    for (auto _ : state) {
        BlockFrame pos = doc.GetFirstFrame();
        BlockFrame next;
        double ms = 0;
        while (doc.NextFrame(pos, next, ms)) {
            pos = next;
            ++steps;
            if (pos == doc.GetLastFrame())
                break;
        }
        benchmark::DoNotOptimize(pos);
    }
    state.SetItemsProcessed(steps);
}

void BM_StepMultiTrigger(benchmark::State& state) { StepAll(state, 0); }
void BM_StepBurst(benchmark::State& state) { StepAll(state, 1); }

BENCHMARK(BM_StepMultiTrigger)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StepBurst)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
