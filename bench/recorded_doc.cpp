// The recorded-data document's frame path as the player runs it: LoadFrame
// of a 1024 x 1024 recording (mono 8-bit and 24-bit colour), which selects
// and reads the frame in the converter, makes the frame bitmap and runs the
// display stage, beside the converter's bare select-and-read of the same
// frames through the driver and a bare pread of their stored bytes in the
// same run. Frames per second are the items per second; the document's own
// work is the difference.

#include "BenchRecordings.h"
#include "recdoc/TvrsDoc.h"

#include <benchmark/benchmark.h>


namespace {

void BM_DocumentLoadFrame(benchmark::State& state)
{
    const std::string& path = bench::RecordingOf(state);
    CTvrsDoc doc;
    if (!doc.OpenFiles(path)) {
        state.SkipWithError("cannot open");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        doc.LoadFrame(bench::StepPosition(i));
        benchmark::DoNotOptimize(doc.GetShownPicture()->image.get());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// The frame as read, without the display stage and the load's publishing.
void BM_DocumentReadFrame(benchmark::State& state)
{
    const std::string& path = bench::RecordingOf(state);
    CTvrsDoc doc;
    if (!doc.OpenFiles(path)) {
        state.SkipWithError("cannot open");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.ReadFrame(bench::StepPosition(i), false));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ConverterSelectAndRead(benchmark::State& state) { bench::ConverterSelectAndRead(state); }

void BM_BarePread(benchmark::State& state) { bench::BarePread(state); }

} // namespace

BENCHMARK(BM_DocumentLoadFrame)->ArgName("rgb24")->Arg(0)->Arg(1);
BENCHMARK(BM_DocumentReadFrame)->ArgName("rgb24")->Arg(0)->Arg(1);
BENCHMARK(BM_ConverterSelectAndRead)->ArgName("rgb24")->Arg(0)->Arg(1);
BENCHMARK(BM_BarePread)->ArgName("rgb24")->Arg(0)->Arg(1);
