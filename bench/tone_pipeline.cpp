// The tone pipeline on a 1024x1024 24-bit frame, each setting beside an
// anchor that only looks each sample up in its channel's 256-entry table
// (the bare 3-table pass), the rows of the pass without enhancement by each
// way the processor runs, and the pipeline on four frames from four threads.

#include "libs/tone/ToneContext.h"
#include "libs/tone/ToneRow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Three 256-entry byte tables, one per channel, as the pass without
// enhancement looks its samples up in.
tone::ChannelTables<uint8_t> Tables()
{
    tone::ChannelTables<uint8_t> tables;
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 256; ++v)
            tables[c][v] = static_cast<uint8_t>(255 - (v * (c + 2)) / 4 % 256);
    return tables;
}

// The anchor: nothing but the look-ups, each B, G, R byte through its
// channel's table from one frame into another.
__attribute__((noinline)) void BareLookupRow(const uint8_t* __restrict s, const uint8_t* __restrict blue,
                                             const uint8_t* __restrict green, const uint8_t* __restrict red,
                                             uint8_t* __restrict d, int width)
{
    for (int x = 0; x < width; ++x) {
        d[3 * x] = blue[s[3 * x]];
        d[3 * x + 1] = green[s[3 * x + 1]];
        d[3 * x + 2] = red[s[3 * x + 2]];
    }
}

void BM_Bare3TablePass(benchmark::State& state)
{
    const std::vector<uint8_t> src = Frame(static_cast<uint32_t>(state.thread_index() + 1));
    std::vector<uint8_t> dst(src.size());
    const tone::ChannelTables<uint8_t> tables = Tables();
    for (auto _ : state) {
        for (int y = 0; y < side; ++y)
            BareLookupRow(src.data() + y * stride, tables[2].data(), tables[1].data(), tables[0].data(),
                          dst.data() + y * stride, side);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK(BM_Bare3TablePass)->Unit(benchmark::kMillisecond);
// The anchor of the threaded runs below: one frame per thread.
BENCHMARK(BM_Bare3TablePass)->Threads(1)->Threads(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// The rows of a frame without enhancement (the look-ups and the colour
// stage, as the pipeline converts them) by each way the processor runs, and
// by the way the pipeline takes here ("chosen"); with the plain matrix and
// with contrast and brightness.
enum class Way { Chosen, TwoPasses, OnePassAvx2 };

void BM_ToneRows(benchmark::State& state, Way way, bool adjust)
{
    const auto path = way == Way::OnePassAvx2 ? tone::TonePath::OnePassAvx2 : tone::TonePath::TwoPasses;
    if (way != Way::Chosen && !tone::CanRunTonePath(path)) {
        state.SkipWithError("the processor does not run this path");
        return;
    }
    const std::vector<uint8_t> src = Frame(1);
    std::vector<uint8_t> dst(src.size());
    const tone::ChannelTables<uint8_t> tables = Tables();
    std::vector<uint8_t> scratch(3 * side);
    tone::ColourFactors f;
    if (adjust) {
        f.adjust = true;
        f.contrast = 154;
        f.offset = 26;
    }
    for (auto _ : state) {
        for (int y = 0; y < side; ++y) {
            const uint8_t* s = src.data() + y * stride;
            uint8_t* d = dst.data() + y * stride;
            if (way == Way::Chosen)
                tone::ToneRow(f, s, tables, scratch.data(), scratch.data() + side, scratch.data() + 2 * side, d, side);
            else
                tone::ToneRowBy(path, f, s, tables, scratch.data(), scratch.data() + side, scratch.data() + 2 * side,
                                d, side);
        }
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}
BENCHMARK_CAPTURE(BM_ToneRows, chosen, Way::Chosen, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToneRows, TwoPasses, Way::TwoPasses, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToneRows, OnePassAvx2, Way::OnePassAvx2, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToneRows, chosen_contrast, Way::Chosen, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToneRows, TwoPasses_contrast, Way::TwoPasses, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToneRows, OnePassAvx2_contrast, Way::OnePassAvx2, true)->Unit(benchmark::kMillisecond);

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
