// The tone pipeline on a 1024x1024 24-bit frame, each setting beside a
// baseline that applies one plain 256-entry table per channel to the same
// buffer, and the pipeline on four frames from four threads.

#include "libs/tone/ToneContext.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int side = 1024;
constexpr size_t stride = (side * 3 + 3) & ~size_t{3};

std::vector<uint8_t> Frame(uint32_t seed)
{
    // A smooth gradient with noise, like a camera frame.
    std::vector<uint8_t> dib(stride * side);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-12, 12);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (int c = 0; c < 3; ++c)
                dib[y * stride + 3 * x + c] = static_cast<uint8_t>(std::clamp((x + y * (c + 1)) / 8 + 40 + noise(rng), 0, 255));
    return dib;
}

void SetBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * side * side * 3);
}

void BM_Baseline_TablePerChannel(benchmark::State& state)
{
    const std::vector<uint8_t> src = Frame(static_cast<uint32_t>(state.thread_index() + 1));
    std::vector<uint8_t> dst(src.size());
    std::array<std::array<uint8_t, 256>, 3> table;
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            table[c][v] = static_cast<uint8_t>(255 - (v * (c + 2)) / 4 % 256);
    for (auto _ : state) {
        for (int y = 0; y < side; ++y) {
            const uint8_t* s = src.data() + y * stride;
            uint8_t* d = dst.data() + y * stride;
            for (int x = 0; x < side; ++x) {
                d[3 * x] = table[0][s[3 * x]];
                d[3 * x + 1] = table[1][s[3 * x + 1]];
                d[3 * x + 2] = table[2][s[3 * x + 2]];
            }
        }
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_Baseline_TablePerChannel)->Unit(benchmark::kMillisecond);
// The anchor of the threaded runs below: one frame per thread.
BENCHMARK(BM_Baseline_TablePerChannel)->Threads(1)->Threads(8)->UseRealTime()->Unit(benchmark::kMillisecond);

enum class Setting { Default, LutOnly, WhiteBalanceAndGamma, GammaBrightContrast, Everything };

std::unique_ptr<tone::ToneContext> Handle(Setting setting)
{
    auto h = std::make_unique<tone::ToneContext>(side, side);
    switch (setting) {
    case Setting::Default:
        break;
    case Setting::LutOnly:
        h->SetLUT(20, 230, 0.8);
        break;
    case Setting::WhiteBalanceAndGamma:
        h->SetRGBGain(1.2, 1.0, 0.85);
        h->SetGamma(2);
        break;
    case Setting::GammaBrightContrast:
        // The settings of the document stepping benchmark.
        h->SetGamma(2);
        h->SetBrightCont(0.1, 1.2);
        break;
    case Setting::Everything:
        h->SetRGBGain(1.2, 1.0, 0.85);
        h->SetLUT(20, 230, 0.8);
        h->SetEnhance(4);
        h->SetBrightCont(0.1, 1.3);
        h->SetChroma(1.2, 10);
        break;
    }
    return h;
}

void BM_Pipeline(benchmark::State& state, Setting setting)
{
    const std::vector<uint8_t> src = Frame(1);
    std::vector<uint8_t> dst(src.size());
    auto h = Handle(setting);
    for (auto _ : state) {
        h->ConvertPtr(src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK_CAPTURE(BM_Pipeline, Default, Setting::Default)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pipeline, LutOnly, Setting::LutOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pipeline, WhiteBalanceAndGamma, Setting::WhiteBalanceAndGamma)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pipeline, GammaBrightContrast, Setting::GammaBrightContrast)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pipeline, Everything, Setting::Everything)->Unit(benchmark::kMillisecond);

// One frame per thread: with four threads, four frames are converted at
// once (each thread its own handle, as each playing document has one).
void BM_PipelineThreads(benchmark::State& state)
{
    const std::vector<uint8_t> src = Frame(static_cast<uint32_t>(state.thread_index() + 1));
    std::vector<uint8_t> dst(src.size());
    auto h = Handle(Setting::Default);
    for (auto _ : state) {
        h->ConvertPtr(src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_PipelineThreads)->Threads(1)->Threads(4)->Threads(8)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
