// The exposure display's conversions run on every shown frame: false colour
// and over-exposure marking of a 1024x1024 24-bit frame in place, against
// the bare pass that looks every pixel up in a 256-entry table (the floor
// any per-pixel table conversion pays), and the copy taken for 32-bit frames.

#include "app/ExposureColorParam.h"
#include "formats/Bitmap.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <random>

namespace {

constexpr int kSide = 1024;

Bitmap NoiseFrame(int bitCount)
{
    Bitmap frame(kSide, kSide, bitCount);
    std::mt19937 random(7);
    for (int y = 0; y < kSide; ++y)
        for (int i = 0; i < frame.stride(); ++i)
            frame.row(y)[i] = static_cast<uint8_t>(random());
    return frame;
}

CExposureColorParam DefaultConverter()
{
    CExposureColorParam param;
    param.ReadIniFile("/nonexistent/VARIR.ini");
    return param;
}

void BM_BareTablePass(benchmark::State& state)
{
    Bitmap frame = NoiseFrame(24);
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i)
        table[i] = i * 0x010101u;
    for (auto _ : state) {
        for (int y = 0; y < kSide; ++y) {
            uint8_t* p = frame.row(y);
            for (int x = 0; x < kSide; ++x, p += 3)
                std::memcpy(p, &table[p[1]], 3);
        }
        benchmark::DoNotOptimize(frame.bits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_BareTablePass)->Unit(benchmark::kMicrosecond);

void BM_FalseColourFast(benchmark::State& state)
{
    const CExposureColorParam param = DefaultConverter();
    Bitmap frame = NoiseFrame(24);
    for (auto _ : state) {
        param.ConvertExposureColor_Fast(frame);
        benchmark::DoNotOptimize(frame.bits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_FalseColourFast)->Unit(benchmark::kMicrosecond);

void BM_OverExposureFast(benchmark::State& state)
{
    Bitmap frame = NoiseFrame(24);
    for (auto _ : state) {
        CExposureColorParam::ConvertOverExposure_Fast(frame, 240);
        benchmark::DoNotOptimize(frame.bits());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_OverExposureFast)->Unit(benchmark::kMicrosecond);

// A 32-bit frame takes the copying path: a new 24-bit frame each time.
void BM_FalseColourCopyFrom32Bit(benchmark::State& state)
{
    const CExposureColorParam param = DefaultConverter();
    const Bitmap frame = NoiseFrame(32);
    for (auto _ : state) {
        Bitmap converted = param.ConvertExposureColor(frame);
        benchmark::DoNotOptimize(converted.bits());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_FalseColourCopyFrom32Bit)->Unit(benchmark::kMicrosecond);

} // namespace
