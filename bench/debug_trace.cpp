// The debug-trace gate is called per displayed frame from playback threads:
// a closed category must cost next to nothing, formatting included.

#include "foundation/DebugTrace.h"
#include "platform/win/DebugOutput.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void Discard(const std::string& text)
{
    benchmark::DoNotOptimize(text.data());
}

void BM_TraceClosedCategory(benchmark::State& state)
{
    SetDebugTraceMask(kDefaultDebugTraceMask);
    int frame = 0;
    for (auto _ : state)
        DebugTraceFormat(0, "CExposureColorParam::ConvertExposureColor_Fast() frame %d\n", ++frame);
}
BENCHMARK(BM_TraceClosedCategory);

void BM_TraceClosedCategoryPreformatted(benchmark::State& state)
{
    SetDebugTraceMask(kDefaultDebugTraceMask);
    const char* text = "CExposureColorParam::ConvertExposureColor_Fast()\n";
    for (auto _ : state)
        DebugTrace(text, 0);
}
BENCHMARK(BM_TraceClosedCategoryPreformatted);

void BM_TraceOpenCategory(benchmark::State& state)
{
    win::InstallDebugSink(Discard);
    SetDebugTraceMask(1u);
    int frame = 0;
    for (auto _ : state)
        DebugTraceFormat(0, "CExposureColorParam::ConvertExposureColor_Fast() frame %d\n", ++frame);
    win::RemoveDebugSink();
    SetDebugTraceMask(kDefaultDebugTraceMask);
}
BENCHMARK(BM_TraceOpenCategory);

} // namespace
