// Time texts are built for every displayed frame (superimposed stamps, frame
// time texts), so their cost is per frame.

#include "common/AbsTime.h"
#include "common/RelTime.h"

#include <benchmark/benchmark.h>

namespace {

AbsTime SampleStamp()
{
    return AbsTime("26/01/15 10:20:30 123 456 789", 0, 4, true);
}

void AbsTimeFormat(benchmark::State& state)
{
    const AbsTime t = SampleStamp();
    const int layout = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(t.Format(layout));
}
BENCHMARK(AbsTimeFormat)->DenseRange(0, 7);

void AbsTimePlusFramesPerFrame(benchmark::State& state)
{
    const AbsTime base = SampleStamp();
    int64_t frame = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(AbsTimePlusFramesText(base, 1000000, frame++, 6));
}
BENCHMARK(AbsTimePlusFramesPerFrame);

void AbsTimeFormatShifted(benchmark::State& state)
{
    const AbsTime t = SampleStamp();
    for (auto _ : state)
        benchmark::DoNotOptimize(t.FormatShifted(4, 3));
}
BENCHMARK(AbsTimeFormatShifted);

void RelTimeFormat(benchmark::State& state)
{
    const RelTime r(1000000, -123456789, 0);
    const int layout = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(r.FormatText(layout));
}
BENCHMARK(RelTimeFormat)->Arg(0)->Arg(1)->Arg(9)->Arg(20)->Arg(48);

void RelTimePerFrame(benchmark::State& state)
{
    int64_t frame = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RelTimeText(1000000, frame++ - 1000, 7));
}
BENCHMARK(RelTimePerFrame);

} // namespace
