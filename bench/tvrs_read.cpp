// The viewer's frame path through the converter: SelectFrame then ReadFrame
// of 1024 x 1024 recordings (mono 8-bit and 24-bit colour) with the default
// settings, through the driver and the dispatch layer as the program calls
// them, beside a bare pread of the same frame bytes from the same files into
// a buffer. Frames per second are the items per second.

#include "BenchRecordings.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void BM_SelectAndReadFrame(benchmark::State& state) { bench::ConverterSelectAndRead(state); }

void BM_BarePread(benchmark::State& state) { bench::BarePread(state); }

} // namespace

BENCHMARK(BM_SelectAndReadFrame)->ArgName("rgb24")->Arg(0)->Arg(1);
BENCHMARK(BM_BarePread)->ArgName("rgb24")->Arg(0)->Arg(1);
