// Conversion from an open document, as the user starts it: a 300-frame
// 1024x1024 Motion-JPEG AVI (through CAviDoc) and a colour ".tvr" recording
// of the same size and length (through CTvrsDoc) converted to a Motion-JPEG
// AVI 2.0 file with 1, 2, 8 and one worker per core, each against ffmpeg with
// all its threads (-threads 0) doing the same conversion in the same run:
// decode the AVI, encode, write; for the recording, whose container ffmpeg
// does not read, the same frames as raw B, G, R rows in a file. Reading,
// decoding, the display stage, compression and the in-order commit are all
// in the figures; bench_conversion_run keeps the engine's own figure with
// frames from memory. The recording's frames are also read and compressed
// with no conversion around them, each thread taking the next frame: the work
// alone, whose efficiency on many threads is what the machine gives the
// conversion's own; and compressed from rows in each thread's cache: the
// cores alone. The minor page faults per conversion are counted too:
// fresh memory for frames stalls every thread of the process; and the
// threads' waits (voluntary switches), where a worker stood idle. The page cache
// is warm: the files were just written. Files go under the system temp folder
// (VARIR_BENCH_DIR overrides it).
//
// The first conversion of a document just opened, as the user starts it:
// the conversion's window readies the reads (its warm-up) while the user
// chooses, then Start; timed from Start, by workers the executor starts for
// it (the user's seconds in the window outlast the linger of the threads
// before). Beside it the conversion that comes next from the same document
// on the same workers, what a repeated run costs, and the first one started
// without the warm-up. The executor's clock is a manual one, moved past the
// linger between those runs, so that no run waits for real time to pass.

#include "conversion/DocConversionSource.h"
#include "filedocs/AviDoc.h"
#include "outside/OutsideClasses.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/win/Clock.h"
#include "platform/win/Executor.h"
#include "recdoc/TvrsConversionSource.h"
#include "recdoc/TvrsDoc.h"

#include "BenchConversion.h"
#include "BenchGuiApp.h"
#include "SampleRecordings.h"
#include "TvrsFixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace conversion;

namespace {

constexpr int32_t kSide = 1024;
constexpr int32_t kFrames = 300;

// The two sources and the raw frames of the recording, written once.
struct Files {
    std::filesystem::path dir = bench::BenchOutputFolder("varir_conversion_doc");
    std::string movie = (dir / "movie.avi").string();
    std::string recording = (dir / "rec.tvr").string();
    std::string raw = (dir / "rec.bgr").string();
    bool ok = false;

    Files()
    {
        std::filesystem::create_directories(dir);
        sample::AviOptions options;
        options.width = kSide;
        options.height = kSide;
        options.frames = kFrames;
        options.motionJpeg = true;
        options.rate = 1000;
        tvrsfix::Options rec;
        rec.format = tvrs::PixelFormat::Bgr24;
        rec.width = kSide;
        rec.height = kSide;
        rec.blockFrames = {kFrames};
        outside::RegisterOutsideClasses();
        tvrs::RegisterConverterClass();
        ok = sample::WriteAvi(movie, options) && !tvrsfix::WriteRecording(recording, rec).empty() && WriteRaw();
    }
    ~Files() { std::filesystem::remove_all(dir); }

    // The recording's frames as ffmpeg reads raw video: rows top first.
    bool WriteRaw()
    {
        CTvrsDoc doc;
        if (!doc.OpenFiles(recording))
            return false;
        std::ofstream out(raw, std::ios::binary);
        const SBILIST blocks = doc.GetBlockList();
        const SbiBlock& block = blocks.GetBlock(0);
        for (int32_t f = block.first; f <= block.last; ++f) {
            const auto frame = doc.ReadFrame(BlockFrame(block.number, f), false);
            if (!frame || frame->bitCount() != 24)
                return false;
            for (int32_t y = 0; y < frame->height(); ++y)
                out.write(reinterpret_cast<const char*>(frame->row(y)), 3 * frame->width());
        }
        return static_cast<bool>(out);
    }
};

const Files& TheFiles()
{
    static const Files files;
    return files;
}

// The executor's clock: made before anything asks for the executor.
win::ManualClock& ExecutorClock()
{
    static win::ManualClock clock;
    return clock;
}
const bool executorOnManualClock = win::Executor::ShareOn(ExecutorClock());

// Moves the executor's clock past the linger of its idle threads, which end.
void EndIdleWorkers()
{
    ExecutorClock().Advance(win::Executor::kLinger + std::chrono::milliseconds(1));
    win::Executor::Shared().Settle();
}

// The process's minor page faults and its threads' waits (voluntary
// switches: a lock, a condition, a fault that waited on the memory map).
struct Waits {
    long faults = 0;
    long switches = 0;
};

Waits WaitsNow()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {usage.ru_minflt, usage.ru_nvcsw};
}

void Counters(benchmark::State& state, unsigned workers, const Waits& before)
{
    const Waits after = WaitsNow();
    state.counters["workers"] = workers;
    state.counters["faults"] = benchmark::Counter(static_cast<double>(after.faults - before.faults),
                                                  benchmark::Counter::kAvgIterations);
    state.counters["waits"] = benchmark::Counter(static_cast<double>(after.switches - before.switches),
                                                 benchmark::Counter::kAvgIterations);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(kFrames) * state.iterations(), benchmark::Counter::kIsRate);
}

// Opens the recording as its window does, which shows a frame: the document
// has learned the size and depth its frames are read at before a conversion
// starts. False, with the benchmark skipped, when it does not open.
bool OpenShown(CTvrsDoc& doc, benchmark::State& state)
{
    // The superimposed texts are drawn where the program runs: with the
    // platform's fonts.
    EnsureGuiApplication();
    if (!TheFiles().ok || !doc.OpenFiles(TheFiles().recording)) {
        state.SkipWithError("the recording did not open");
        return false;
    }
    doc.ReadFrame(doc.GetStartFrame(), true);
    return true;
}

void BM_ConvertAviDoc(benchmark::State& state)
{
    const Files& files = TheFiles();
    const unsigned workers = bench::WorkersOf(state.range(0));
    CAviDoc doc;
    if (!files.ok || !doc.OnOpenDocument(files.movie)) {
        state.SkipWithError("the movie did not open");
        return;
    }
    const Waits before = WaitsNow();
    for (auto _ : state) {
        DocConversionSource source(doc, true);
        if (bench::ConvertToMjpegAvi(source, (TheFiles().dir / "out.avi").string(), kSide, workers) != kFrames)
            state.SkipWithError("not every frame was written");
    }
    Counters(state, workers, before);
    doc.OnCloseDocument();
}

// The recording's conversion; with texts: every item of the superimposed
// information drawn into each frame, as a conversion often runs.
void ConvertTvrsDoc(benchmark::State& state, bool texts)
{
    const unsigned workers = bench::WorkersOf(state.range(0));
    CTvrsDoc doc;
    if (texts) {
        TvrsSuperimposeSettings settings;
        settings.siType = 2;
        doc.SetSuperimposeSettings(settings);
    }
    if (!OpenShown(doc, state))
        return;
    const Waits before = WaitsNow();
    for (auto _ : state) {
        TvrsConversionSource source(doc, doc.GetStartFrame(), doc.GetEndFrame(), "Motion JPEG");
        if (bench::ConvertToMjpegAvi(source, (TheFiles().dir / "out.avi").string(), kSide, workers) != kFrames)
            state.SkipWithError("not every frame was written");
    }
    Counters(state, workers, before);
}

void BM_ConvertTvrsDoc(benchmark::State& state) { ConvertTvrsDoc(state, false); }
void BM_ConvertTvrsDocWithTexts(benchmark::State& state) { ConvertTvrsDoc(state, true); }

// The recording opened afresh for every conversion timed, converted at
// once or, as from its window, after the window's warm-up. The workers of
// the timed run are new ones (those before ended their linger) except
// those its warm-up kept ready. After a warmed first conversion the next
// one of the same document, on the workers the first left, is timed right
// beside it: this machine's speed drifts by several per cent over seconds,
// and the two compared from benchmarks of their own were as often apart by
// that drift as by what they do. The time is the first conversion's;
// next_ms is the next one's, first_per_next the ratio of the repetition's
// sums; faults and waits count per first conversion, next_faults and
// next_waits per next one.
void ConvertOpenedTvrsDoc(benchmark::State& state, bool warm)
{
    using Clock = std::chrono::steady_clock;
    const unsigned workers = bench::WorkersOf(state.range(0));
    if (!executorOnManualClock) {
        state.SkipWithError("the executor was made before its clock");
        return;
    }
    const std::string out = (TheFiles().dir / "out.avi").string();
    Waits first{};
    Waits next{};
    double firsts = 0;
    double nexts = 0;
    // One conversion of the document, timed, its waits added to `waits`.
    const auto timed = [&](CTvrsDoc& doc, Waits& waits) {
        const Waits before = WaitsNow();
        const auto start = Clock::now();
        {
            TvrsConversionSource source(doc, doc.GetStartFrame(), doc.GetEndFrame(), "Motion JPEG");
            if (bench::ConvertToMjpegAvi(source, out, kSide, workers) != kFrames)
                state.SkipWithError("not every frame was written");
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const Waits after = WaitsNow();
        waits.faults += after.faults - before.faults;
        waits.switches += after.switches - before.switches;
        return seconds;
    };
    for (auto _ : state) {
        EndIdleWorkers();
        auto doc = std::make_unique<CTvrsDoc>();
        // Every item of the superimposed information drawn, as a
        // conversion often runs: each new worker loads its fonts.
        TvrsSuperimposeSettings texts;
        texts.siType = 2;
        doc->SetSuperimposeSettings(texts);
        if (!OpenShown(*doc, state))
            return;
        CTvrsDoc::ConversionWarmup warmed;
        if (warm) {
            // As the conversion command readies it when its window opens;
            // the warm-up is done long before the user starts, and only the
            // threads it keeps for the run are still there by then.
            warmed = doc->WarmConversionReads(RunWorkers(workers));
            win::Executor::Shared().Settle();
            EndIdleWorkers();
        }
        const double seconds = timed(*doc, first);
        state.SetIterationTime(seconds);
        firsts += seconds;
        if (warm)
            nexts += timed(*doc, next);
        warmed = {};
        doc.reset();
    }
    const auto perRun = [&](long count) {
        return benchmark::Counter(static_cast<double>(count), benchmark::Counter::kAvgIterations);
    };
    state.counters["workers"] = workers;
    state.counters["faults"] = perRun(first.faults);
    state.counters["waits"] = perRun(first.switches);
    if (warm) {
        state.counters["next_ms"] = benchmark::Counter(1e3 * nexts, benchmark::Counter::kAvgIterations);
        state.counters["first_per_next"] = nexts > 0 ? firsts / nexts : 0;
        state.counters["next_faults"] = perRun(next.faults);
        state.counters["next_waits"] = perRun(next.switches);
    }
}

void BM_FirstAndNextConversionOfOpenedTvrsDoc(benchmark::State& state) { ConvertOpenedTvrsDoc(state, true); }
void BM_UnreadiedConversionOfOpenedTvrsDoc(benchmark::State& state) { ConvertOpenedTvrsDoc(state, false); }

// Every frame once, on n threads each taking the next frame not yet taken.
// makeWork, called once on each thread, gives that thread's work on one
// frame: false when the frame failed. False when any frame failed.
template <class MakeWork>
bool EachFrameOnThreads(unsigned n, const MakeWork& makeWork)
{
    std::atomic<bool> failed = false;
    std::atomic<int32_t> next = 0;
    std::vector<std::thread> threads;
    for (unsigned k = 0; k < n; ++k)
        threads.emplace_back([&] {
            auto work = makeWork();
            for (int32_t f = next++; f < kFrames; f = next++)
                if (!work(f))
                    failed = true;
        });
    for (auto& thread : threads)
        thread.join();
    return !failed;
}

// The work alone: each thread takes the next frame of the recording not yet
// taken, reads it through a reader of its own and compresses it as the
// movie's writer does; no frame is handed between threads and nothing is
// written.
void BM_TvrsReadAndEncodeAlone(benchmark::State& state)
{
    const unsigned n = bench::WorkersOf(state.range(0));
    CTvrsDoc doc;
    if (!OpenShown(doc, state))
        return;
    const MjpegAviWriter writer(bench::MjpegAviSettings((TheFiles().dir / "unused.avi").string(), kSide));
    const BlockFrame start = doc.GetStartFrame();
    const Waits before = WaitsNow();
    for (auto _ : state) {
        TvrsConversionSource source(doc, doc.GetStartFrame(), doc.GetEndFrame(), "Motion JPEG");
        const bool done = EachFrameOnThreads(n, [&] {
            return [&, reader = source.OpenReader(1), error = std::string()](int32_t f) mutable {
                const auto frame = reader->Read(BlockFrame(start.block, start.frame + f));
                return frame && writer.Encode(*frame, f, f, error);
            };
        });
        if (!done)
            state.SkipWithError("a frame failed");
    }
    Counters(state, n, before);
}

// The cores alone: each thread compresses through the movie's writer, but
// from a picture of its own that stays in its cache, and keeps nothing. A
// frame is eight pictures of a 128-row strip of the recording's first frame:
// no read, no frame-sized memory traffic. Its efficiency on many threads is
// what the machine's cores give compression whatever the program does
// around it.
void BM_JpegEncodeInCache(benchmark::State& state)
{
    constexpr int32_t kStrip = 128;
    const unsigned n = bench::WorkersOf(state.range(0));
    CTvrsDoc doc;
    if (!OpenShown(doc, state))
        return;
    const auto first = doc.ReadFrame(doc.GetStartFrame(), false);
    if (!first || first->bitCount() != 24 || first->height() < kStrip) {
        state.SkipWithError("the first frame did not read");
        return;
    }
    Bitmap strip(kSide, kStrip);
    for (int32_t y = 0; y < kStrip; ++y)
        std::copy_n(first->row(y), 3 * kSide, strip.row(y));
    AviWriterSettings settings = bench::MjpegAviSettings((TheFiles().dir / "unused.avi").string(), kSide);
    settings.height = kStrip;
    const MjpegAviWriter writer(settings);
    const Waits before = WaitsNow();
    for (auto _ : state) {
        const bool done = EachFrameOnThreads(n, [&] {
            return [&, picture = strip, error = std::string()](int32_t f) mutable {
                bool encoded = true;
                for (int32_t part = 0; part < kSide / kStrip; ++part)
                    encoded = writer.Encode(picture, f, f, error) != nullptr && encoded;
                return encoded;
            };
        });
        if (!done)
            state.SkipWithError("a picture failed");
    }
    Counters(state, n, before);
}

void RunFfmpeg(benchmark::State& state, const std::string& input)
{
    const std::string command = "ffmpeg -v error -y " + input + " -threads 0 -c:v mjpeg -q:v 3 '" +
                                (TheFiles().dir / "ffmpeg.avi").string() + "'";
    const Waits before = WaitsNow();
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("ffmpeg failed");
    }
    Counters(state, 0, before);
}

// The anchor of the movie: ffmpeg decodes the same file.
void BM_FfmpegFromAvi(benchmark::State& state)
{
    if (!TheFiles().ok) {
        state.SkipWithError("no files");
        return;
    }
    RunFfmpeg(state, "-threads 0 -i '" + TheFiles().movie + "'");
}

// The anchor of the recording: ffmpeg reads its frames as raw video.
void BM_FfmpegFromRaw(benchmark::State& state)
{
    if (!TheFiles().ok) {
        state.SkipWithError("no files");
        return;
    }
    const std::string size = std::to_string(kSide) + "x" + std::to_string(kSide);
    RunFfmpeg(state, "-f rawvideo -pix_fmt bgr24 -s " + size + " -r 30 -i '" + TheFiles().raw + "'");
}

void WorkerArgs(benchmark::internal::Benchmark* bench)
{
    for (const int64_t workers : {1, 2, 8, 0})
        bench->Arg(workers);
    // The CPU column is the whole process's time: the work a conversion
    // costs, whatever share of the cores the machine gives it.
    bench->ArgName("workers")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2.0);
}

// The first conversion of a document and the next one differ by a per cent
// or two, what one repetition of five varies by here: the figures are the
// medians of five.
void OpenedArgs(benchmark::internal::Benchmark* bench)
{
    bench->Arg(1)->Arg(8)->ArgName("workers")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(5);
}

} // namespace

// Each conversion right beside its anchor, so both see the same load.
BENCHMARK(BM_ConvertAviDoc)->Apply(WorkerArgs);
BENCHMARK(BM_FfmpegFromAvi)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ConvertTvrsDoc)->Apply(WorkerArgs);
BENCHMARK(BM_ConvertTvrsDocWithTexts)->Apply(WorkerArgs);
BENCHMARK(BM_TvrsReadAndEncodeAlone)->Apply(WorkerArgs);
// The cores' bound that other rows are measured against: one sample on one
// worker here is 734-814 ms from one run to the next, the median of three.
BENCHMARK(BM_JpegEncodeInCache)->Apply(WorkerArgs)->Repetitions(3);
// The first and the next run, at 1 and 8 workers, and the first without
// its warm-up; the cores' bound is the compression from cache just above.
BENCHMARK(BM_FirstAndNextConversionOfOpenedTvrsDoc)->Apply(OpenedArgs);
BENCHMARK(BM_UnreadiedConversionOfOpenedTvrsDoc)->Apply(OpenedArgs);
BENCHMARK(BM_FfmpegFromRaw)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
