// Four 1024x1024 recordings converted to BMP sequences as a continuous run
// of the format conversion dialog: the run asks the executor for each job,
// the executor writes it on its worker and reports every frame back to the
// run (through a queue the run's thread waits on, as the dialog's events
// wait in its loop), against the same four conversion runs called one after
// the other on the calling thread, in the same program. Frames come from
// memory; files go to a folder under the system temp folder
// (VARIR_BENCH_DIR overrides it).

#include "conversion/ConversionRun.h"
#include "conversion/FormatConvExecutor.h"
#include "conversion/FormatConvRun.h"
#include "conversion/OutputTypes.h"
#include "conversion/SequenceWriters.h"

#include "BenchConversion.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <unistd.h>

using namespace conversion;

namespace {

constexpr int32_t Size = 1024;
constexpr int32_t Frames = 40;
constexpr int Jobs = 4;

// Four noisy pictures in turn.
bench::MemoryRecording Recording()
{
    std::vector<std::shared_ptr<const Bitmap>> pictures;
    for (int i = 0; i < 4; ++i)
        pictures.push_back(bench::NoisyPicture(Size, i));
    return bench::MemoryRecording(std::move(pictures), Frames);
}

std::filesystem::path OutputFolder()
{
    return bench::BenchOutputFolder("varir_format_conv_bench");
}

std::string JobOutput(const std::filesystem::path& folder, int job)
{
    return (folder / ("job" + std::to_string(job)) / ("job" + std::to_string(job) + ".bmp")).string();
}

// One job's run over the shared recording, as both sides make it.
struct JobRun {
    JobRun(bench::MemoryRecording& source, const std::string& out, const ConversionCallbacks& callbacks)
        : composite(Size, Size), writer(OutputNaming(out, false), Size, Size, 24),
          run(source, composite, writer, nullptr, Settings(out), callbacks)
    {
    }
    static ConversionSettings Settings(const std::string& out)
    {
        ConversionSettings settings;
        settings.outPath = out;
        settings.hiddenMode = true; // workers 0: one per core
        return settings;
    }
    ConvExNormal composite;
    BmpSequenceWriter writer;
    ConversionRun run;
};

class MemoryJobTask : public FcJobTask {
public:
    MemoryJobTask(bench::MemoryRecording& source, std::string out) : source_(source), out_(std::move(out)) {}
    ConversionOutcome Write(const ConversionCallbacks& callbacks) override
    {
        JobRun job(source_, out_, callbacks);
        return job.run.Write();
    }
    void Cancel() override {}
    std::string OutputPath() const override { return out_; }

private:
    bench::MemoryRecording& source_;
    std::string out_;
};

class MemoryJobFactory : public FcJobFactory {
public:
    MemoryJobFactory(bench::MemoryRecording& source, std::filesystem::path folder) : source_(source), folder_(std::move(folder))
    {
    }
    std::unique_ptr<FcJobTask> Prepare(const FCParam& job, FcJobRefusal&, std::string&) override
    {
        return std::make_unique<MemoryJobTask>(source_, JobOutput(folder_, std::stoi(job.dstName)));
    }

private:
    bench::MemoryRecording& source_;
    std::filesystem::path folder_;
};

// The UI thread's queue: the executor's notifications and the run's posted
// requests, taken in order.
class Loop {
public:
    void Post(std::function<void()> work)
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        ready_.notify_one();
    }
    void RunUntil(const std::function<bool()>& done)
    {
        while (!done()) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !queue_.empty(); });
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
};

class LoopPort : public FormatConvRunPort {
public:
    explicit LoopPort(Loop& loop) : loop_(loop) {}
    FormatConvExecutor* executor = nullptr;
    void PostRequest(int32_t code, int64_t index) override
    {
        loop_.Post([this, code, index] { executor->Request(code, index); });
    }
    void SendRequest(int32_t code) override { executor->Request(code, 0); }
    void JobChanged(size_t, bool) override {}
    void BarsChanged(const FcRunBars& bars) override { benchmark::DoNotOptimize(bars.allPos); }
    void RunEnded() override {}
    void ShowMessage(uint32_t) override {}
    void ShowPendingOpenLimitNotice() override {}
    void Pump() override {}

private:
    Loop& loop_;
};

void ClearOutputs(const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    for (int job = 0; job < Jobs; ++job)
        std::filesystem::create_directories(std::filesystem::path(JobOutput(folder, job)).parent_path());
}

void BM_RunThroughExecutor(benchmark::State& state)
{
    static bench::MemoryRecording recording = Recording();
    const auto folder = OutputFolder();
    auto jobs = std::make_shared<ContFCParams>();
    for (int job = 0; job < Jobs; ++job) {
        FCParam param;
        param.typeParam.type = kTypeBmp24;
        param.dstName = std::to_string(job);
        jobs->jobs.push_back(param);
    }
    MemoryJobFactory factory(recording, folder);
    for (auto _ : state) {
        state.PauseTiming();
        ClearOutputs(folder);
        for (FCParam& job : jobs->jobs)
            job.enabled = 1;
        state.ResumeTiming();
        Loop loop;
        LoopPort port(loop);
        FormatConvRun run(*jobs, port);
        FormatConvExecutor executor(
            jobs, factory,
            [&](int32_t code, int64_t value, int64_t frames) {
                loop.Post([&run, code, value, frames] { run.OnNotify(code, value, frames); });
            },
            [&](int32_t what) { loop.Post([&run, what] { run.OnNextJobRequest(what); }); });
        port.executor = &executor;
        run.BeginRun();
        loop.RunUntil([&] { return !run.Converting(); });
        if (run.JobsDone() != Jobs)
            state.SkipWithError("not every job was converted");
    }
    std::filesystem::remove_all(folder);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(Frames) * Jobs * state.iterations(),
                                               benchmark::Counter::kIsRate);
}

void BM_RunsCalledDirectly(benchmark::State& state)
{
    static bench::MemoryRecording recording = Recording();
    const auto folder = OutputFolder();
    for (auto _ : state) {
        state.PauseTiming();
        ClearOutputs(folder);
        state.ResumeTiming();
        for (int job = 0; job < Jobs; ++job) {
            JobRun run(recording, JobOutput(folder, job), {});
            if (run.run.Write().framesWritten != Frames)
                state.SkipWithError("not every frame was written");
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(Frames) * Jobs * state.iterations(),
                                               benchmark::Counter::kIsRate);
}

} // namespace

// Run with --benchmark_enable_random_interleaving=true, so that a change of
// load meets the anchor and the run alike; compare the medians.
BENCHMARK(BM_RunsCalledDirectly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(9);
BENCHMARK(BM_RunThroughExecutor)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(9);
