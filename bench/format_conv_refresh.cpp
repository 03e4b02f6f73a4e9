// The format conversion dialog's refresh of a long job list: 500 jobs of 64
// blocks each, checked against one range for all rows (the block-by-block
// check), sized (each job's frames in its range) and turned into row texts,
// against the anchor of parsing every job's block list once from its block
// text, measured in the same iteration. Multi-trigger and burst lists.
// Counter refresh_over_parse: the refresh's time over the parse's.

#include "conversion/FormatConvRows.h"
#include "conversion/JobList.h"
#include "conversion/JobSource.h"
#include "platform/win/Format.h"
#include "recfile/SbiList.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace conversion;

namespace {

constexpr int kJobs = 500;
constexpr int kBlocks = 64;

class SizedSource : public JobSource {
public:
    bool IsOpenRecording() const override { return true; }
    SBILIST SecondBlockList() const override { return {}; }
    int64_t EstimateOutputBytes(const FCParam& job, int32_t ratio) const override
    {
        return job.GetFrameCount() * 1024 * 1024 * 3 / ratio;
    }
};

std::string BlockText(int job)
{
    std::string text = std::to_string(kBlocks);
    for (int b = 0; b < kBlocks; ++b)
        text += win::FormatString("/%d 200101%02d%02d%02d 000 000 %d.%d", b, job % 24, b / 60, b % 60, b * 1100,
                                  b * 1100 + 999);
    return text;
}

void Refresh(benchmark::State& state, int32_t mode)
{
    std::vector<std::string> texts;
    for (int j = 0; j < kJobs; ++j)
        texts.push_back(BlockText(j));
    ContFCParams list;
    const auto source = std::make_shared<SizedSource>();
    for (int j = 0; j < kJobs; ++j) {
        FCParam job;
        job.srcName = "job" + std::to_string(j);
        job.recRate = 1000;
        job.blocks = SBILIST(mode, texts[static_cast<size_t>(j)], 1);
        job.source = source;
        job.SetFirstFrame(0);
        job.SetLastFrame(kBlocks * 1100 - 101);
        job.SetBeginFrame(0);
        job.SetEndFrame(kBlocks * 1100 - 101);
        job.typeParam.type = 4;
        list.jobs.push_back(job);
    }
    const FcTimeStyle style;
    using Clock = std::chrono::steady_clock;
    double parseSeconds = 0, refreshSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const std::string& text : texts) {
            SBILIST parsed(mode, text, 1);
            benchmark::DoNotOptimize(parsed);
        }
        const auto t1 = Clock::now();
        std::vector<SceneRangeSts> states;
        benchmark::DoNotOptimize(list.CheckRanges(0.5, 30.5, states, true));
        benchmark::DoNotOptimize(EstimateCheckedBytes(list.jobs, 10));
        for (const FCParam& job : list.jobs) {
            auto row = JobRowTexts(job, style);
            benchmark::DoNotOptimize(row);
        }
        const auto t2 = Clock::now();
        parseSeconds += std::chrono::duration<double>(t1 - t0).count();
        refreshSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["parse_ms"] = benchmark::Counter(parseSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["refresh_ms"] = benchmark::Counter(refreshSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["refresh_over_parse"] = refreshSeconds / parseSeconds;
}

void MultiTrigger(benchmark::State& state)
{
    Refresh(state, 2);
}
void Burst(benchmark::State& state)
{
    Refresh(state, 1);
}

BENCHMARK(MultiTrigger)->Unit(benchmark::kMillisecond);
BENCHMARK(Burst)->Unit(benchmark::kMillisecond);

} // namespace
