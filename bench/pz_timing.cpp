// The PZ timing model as the frame-size dialogs use it on every keystroke:
// the maximum rate of every rounded size of the sensor, per read-out variant,
// the pair rule over a size table, and fitting a size to a rate.

#include "camparam/CIFSZDataManeger.h"
#include "camparam/PzCalcFszParam.h"
#include "camparam/PzExposureLimits.h"
#include "platform/win/Format.h"

#include <benchmark/benchmark.h>

namespace {

CalcRecParam Record(int32_t readoutMode, bool piv)
{
    CalcRecParam r;
    r.ReadoutMode = readoutMode;
    r.Clock = 80000000;
    r.Model = 1;
    r.Exposure = 1;
    r.PivMode = piv;
    r.DataRate = 2000000000;
    r.BitDepth = 12;
    return r;
}

// Every rounded size: widths 64 to 2560 by 64, heights 8 to 1920 by 8.
void WholeSizeRange(benchmark::State& state)
{
    CalcRecParam r = Record(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
    int64_t sizes = 0;
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t w = 64; w <= 2560; w += 64) {
            for (int32_t h = 8; h <= 1920; h += 8) {
                r.Width = w;
                r.Height = h;
                sum += r.GetMaxFrameRate();
            }
        }
        benchmark::DoNotOptimize(sum);
        sizes += 40 * 240;
    }
    state.SetItemsProcessed(sizes);
}
BENCHMARK(WholeSizeRange)
    ->ArgNames({"mode", "piv"})
    ->Args({0, 0})
    ->Args({5, 0})
    ->Args({10, 0})
    ->Args({20, 0})
    ->Args({20, 1});

// The rate list of a 400-entry table with the PZ pair rule on every entry.
void PairRuleRateList(benchmark::State& state)
{
    CPzCalcFszParam calc;
    static_cast<CalcRecParam&>(calc) = Record(20, false);
    CPZIFSZDatMan table(calc, 1);
    int32_t index = 1;
    for (int32_t w = 320; w <= 2560; w += 320)
        for (int32_t h = 96; h <= 1920; h += 96)
            for (int32_t rate : {1000, 5000})
                table.Add(CIFSZData(win::FormatString("%d %d %d %dx%d 0 %d %d 0", index++, rate, rate, w, h, h, w)),
                          false);
    std::vector<std::string> rates;
    for (auto _ : state) {
        table.GetRateTexts(rates, false);
        table.GetRateTextsForSize("1280x960", rates, false);
        benchmark::DoNotOptimize(rates.data());
    }
    state.SetItemsProcessed(state.iterations() * table.GetCount());
}
BENCHMARK(PairRuleRateList);

// A wide size far too large for the rate: the search walks the aspect down.
void FitSizeToRateSearch(benchmark::State& state)
{
    for (auto _ : state) {
        CalcRecParam r = Record(static_cast<int32_t>(state.range(0)), false);
        r.Rate = 20000;
        r.Width = 2560;
        r.Height = 1920;
        benchmark::DoNotOptimize(FitSizeToRate(r));
        benchmark::DoNotOptimize(FindMaxWidth(r));
        benchmark::DoNotOptimize(FindMaxHeightLinear(r));
    }
}
BENCHMARK(FitSizeToRateSearch)->ArgName("mode")->Arg(0)->Arg(20);

} // namespace
