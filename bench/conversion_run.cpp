// A 300-frame 1024x1024 recording converted through the conversion run: to
// a JPEG sequence with 1, 2, 4 and one thread per core, from a colour
// recording and from a monochrome one (whose 8-bit frames the run widens to
// 24 bits while reading), and to a Motion-JPEG AVI 2.0 file against ffmpeg
// encoding the same raw frames with all its threads (-threads 0) in the same
// run. Frames come from memory, so the figures leave out the file reading:
// widening, compression, file writes and the in-order commit. Files go to a
// folder under the system temp folder (VARIR_BENCH_DIR overrides it, to
// measure another file system).

#include "conversion/SequenceWriters.h"

#include "BenchConversion.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

using namespace conversion;

namespace {

constexpr int32_t Size = 1024;
constexpr int32_t Frames = 300;

// The blue bytes of a colour picture as an 8-bit grey frame.
std::shared_ptr<const Bitmap> Grey(const Bitmap& colour)
{
    auto grey = std::make_shared<Bitmap>(Size, Size, 8);
    std::vector<uint32_t> palette(256);
    for (uint32_t i = 0; i < 256; ++i)
        palette[i] = i * 0x010101u;
    grey->setPalette(std::move(palette));
    for (int32_t y = 0; y < Size; ++y)
        for (int32_t x = 0; x < Size; ++x)
            grey->row(y)[x] = colour.row(y)[3 * x];
    return grey;
}

// The recording: eight noisy pictures in turn, or their blue bytes as
// 8-bit grey frames.
bench::MemoryRecording Recording(bool mono)
{
    std::vector<std::shared_ptr<const Bitmap>> pictures;
    for (int i = 0; i < 8; ++i) {
        auto picture = bench::NoisyPicture(Size, i);
        pictures.push_back(mono ? Grey(*picture) : picture);
    }
    return bench::MemoryRecording(std::move(pictures), Frames);
}

std::filesystem::path OutputFolder()
{
    return bench::BenchOutputFolder("varir_conversion_bench");
}

// Range 0: threads (0: one per core); range 1: 1 when every frame replaces
// the file of the run before, 0 for new files (the folder is emptied
// between runs, outside the timing).
void JpegSequence(benchmark::State& state, const bench::MemoryRecording& recording)
{
    const unsigned workers = bench::WorkersOf(state.range(0));
    const bool replacing = state.range(1) != 0;
    const auto folder = OutputFolder();
    const std::string out = (folder / "bench.jpg").string();
    const auto convert = [&] {
        auto& source = const_cast<bench::MemoryRecording&>(recording);
        ConvExNormal composite(Size, Size);
        JpegSequenceWriter writer(OutputNaming(out, false), Size, Size, 7500);
        ConversionSettings settings;
        settings.outPath = out;
        settings.workers = workers;
        settings.hiddenMode = true;
        ConversionRun run(source, composite, writer, nullptr, settings, {});
        return run.Write().framesWritten;
    };
    if (replacing)
        convert();
    for (auto _ : state) {
        if (!replacing) {
            state.PauseTiming();
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                std::filesystem::remove(entry.path());
            state.ResumeTiming();
        }
        if (convert() != Frames)
            state.SkipWithError("not every frame was written");
    }
    std::filesystem::remove_all(folder);
    state.counters["workers"] = workers;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(Frames) * state.iterations(),
                                               benchmark::Counter::kIsRate);
}

void BM_JpegSequence(benchmark::State& state)
{
    static const bench::MemoryRecording recording = Recording(false);
    JpegSequence(state, recording);
}

void BM_JpegSequenceFromMono(benchmark::State& state)
{
    static const bench::MemoryRecording recording = Recording(true);
    JpegSequence(state, recording);
}

} // namespace

// Threads 1 (the run's own alone), 2, 4, one per core, to new files; one
// per core replacing files. The CPU column is the whole process's time, so
// the work a frame costs can be compared while other programs share the
// cores.
void JpegSequenceArgs(benchmark::internal::Benchmark* bench)
{
    for (const int64_t threads : {1, 2, 4, 0})
        bench->Args({threads, 0});
    bench->Args({0, 1});
    bench->ArgNames({"threads", "replacing"})
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->MinTime(2.0);
}

BENCHMARK(BM_JpegSequence)->Apply(JpegSequenceArgs);
BENCHMARK(BM_JpegSequenceFromMono)->Apply(JpegSequenceArgs);

namespace {

void BM_MjpegAvi2(benchmark::State& state)
{
    static const bench::MemoryRecording recording = Recording(false);
    const auto folder = OutputFolder();
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    for (auto _ : state) {
        auto& source = const_cast<bench::MemoryRecording&>(recording);
        if (bench::ConvertToMjpegAvi(source, (folder / "bench.avi").string(), Size, workers) != Frames)
            state.SkipWithError("not every frame was written");
    }
    std::filesystem::remove_all(folder);
    state.counters["workers"] = workers;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(Frames) * state.iterations(),
                                               benchmark::Counter::kIsRate);
}

// The anchor: ffmpeg turns the same 300 raw frames (B, G, R rows, top row
// first, read from a file in the page cache) into a Motion-JPEG AVI at the
// same quality step.
void BM_FfmpegMjpeg(benchmark::State& state)
{
    static const bench::MemoryRecording recording = Recording(false);
    const auto folder = OutputFolder();
    const std::string raw = (folder / "frames.bgr").string();
    {
        std::ofstream out(raw, std::ios::binary);
        for (int32_t f = 0; f < Frames; ++f) {
            const auto frame = recording.ReadFrame(BlockFrame(0, f));
            for (int32_t y = 0; y < Size; ++y)
                out.write(reinterpret_cast<const char*>(frame->row(y)), 3 * Size);
        }
    }
    const std::string size = std::to_string(Size) + "x" + std::to_string(Size);
    const std::string command = "ffmpeg -v error -y -f rawvideo -pix_fmt bgr24 -s " + size + " -r 30 -i '" + raw +
                                "' -threads 0 -c:v mjpeg -q:v 3 '" + (folder / "ffmpeg.avi").string() + "'";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("ffmpeg failed");
    }
    std::filesystem::remove_all(folder);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(Frames) * state.iterations(),
                                               benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_MjpegAvi2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FfmpegMjpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
