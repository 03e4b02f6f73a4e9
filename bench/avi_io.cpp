// AVI writing and reading against the plain file calls that bound them:
// uncompressed frames written through the OpenDML writer beside a plain
// sequential write of the same bytes, frames read at random positions
// through the index beside pread of the same bytes, and Motion-JPEG writing.
// Files go to the temporary folder and are removed.

#include "formats/AVI2.h"
#include "formats/AviInit.h"
#include "formats/CMjpegAvi.h"
#include "formats/RiffAviFile.h"
#include "formats/VideoCodec.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

constexpr int WriteWidth = 1024, WriteHeight = 1024, WriteFrames = 1000;
constexpr int ReadWidth = 320, ReadHeight = 240, ReadFileFrames = 10000, ReadFrames = 1000;

// Writes of gigabytes depend on how much of the page cache the system has
// still to flush, so the fastest of several runs is the comparable figure.
double fastest(const std::vector<double>& runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

std::string tempPath(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("varir-bench-") + name)).string();
}

// Frames that differ, so that compression cannot take a shortcut.
std::vector<std::vector<uint8_t>> makeFrames(int width, int height, int count)
{
    std::vector<std::vector<uint8_t>> frames;
    const uint32_t stride = DibRowBytes(width, 24);
    for (int i = 0; i < count; ++i) {
        std::vector<uint8_t> frame(static_cast<size_t>(stride) * static_cast<size_t>(height), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* p = frame.data() + static_cast<size_t>(y) * stride + 3 * static_cast<size_t>(x);
                p[0] = static_cast<uint8_t>(x + i * 7);
                p[1] = static_cast<uint8_t>(y + i * 3);
                p[2] = static_cast<uint8_t>((x ^ y) + i);
            }
        frames.push_back(std::move(frame));
    }
    return frames;
}

AviStreamInfo streamInfo(int width, int height, uint32_t handler, uint32_t quality = 0)
{
    AviStreamInfo info;
    InitVideoStreamInfoRect(info, {0, 0, width, height}, 0, handler, 1, 30);
    info.dwQuality = quality;
    return info;
}

void WriteUncompressedOpenDml(benchmark::State& state)
{
    const std::vector<std::vector<uint8_t>> frames = makeFrames(WriteWidth, WriteHeight, 4);
    const std::string path = tempPath("write.avi");
    const auto frameBytes = static_cast<int32_t>(frames[0].size());
    for (auto _ : state) {
        AVI2 avi(path.c_str(), AVI2::ModeWrite);
        const AviStreamInfo info = streamInfo(WriteWidth, WriteHeight, fccDIB);
        if (avi.CreateVideoStream(&info, WriteFrames, 1) == 0)
            state.SkipWithError("cannot create the file");
        for (int i = 0; i < WriteFrames; ++i)
            if (avi.WriteFrame(frames[i % frames.size()].data(), frameBytes) == 0)
                state.SkipWithError("frame write failed");
        if (avi.FinishWrite() != 1)
            state.SkipWithError("finish failed");
        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(WriteFrames) * (frameBytes + 8));
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()) * WriteFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(WriteUncompressedOpenDml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ComputeStatistics("min", fastest);

// The ceiling: the same bytes in one write call a frame.
void WritePlainSequential(benchmark::State& state)
{
    const std::vector<std::vector<uint8_t>> frames = makeFrames(WriteWidth, WriteHeight, 4);
    const std::string path = tempPath("plain.bin");
    std::vector<std::vector<uint8_t>> chunks;
    for (const auto& f : frames) {
        std::vector<uint8_t> chunk(8, 0);
        chunk.insert(chunk.end(), f.begin(), f.end());
        chunks.push_back(std::move(chunk));
    }
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        for (int i = 0; i < WriteFrames; ++i) {
            const auto& chunk = chunks[i % chunks.size()];
            if (::write(fd, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size()))
                state.SkipWithError("write failed");
        }
        ::close(fd);
        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(WriteFrames) * int64_t(chunks[0].size()));
}
BENCHMARK(WritePlainSequential)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ComputeStatistics("min", fastest);

void WriteMotionJpeg(benchmark::State& state)
{
    const std::vector<std::vector<uint8_t>> frames = makeFrames(WriteWidth, WriteHeight, 8);
    const std::string path = tempPath("mjpeg.avi");
    for (auto _ : state) {
        CMjpegAvi avi;
        if (avi.Create(path.c_str(), 0, WriteWidth, WriteHeight, 30, 7500, 1) != AVIERR_OK)
            state.SkipWithError("cannot create the file");
        for (int i = 0; i < WriteFrames; ++i) {
            const int32_t result = avi.WriteJpegFrame(i, frames[i % frames.size()].data());
            if (result != AVIERR_OK)
                state.SkipWithError("frame write failed");
        }
        if (avi.Close() != AVIERR_OK)
            state.SkipWithError("finish failed");
        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()) * WriteFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(WriteMotionJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ComputeStatistics("min", fastest);

// The persistent encoder of the OpenDML writer, for comparison.
void WriteMotionJpegOpenDml(benchmark::State& state)
{
    const std::vector<std::vector<uint8_t>> frames = makeFrames(WriteWidth, WriteHeight, 8);
    const std::string path = tempPath("mjpeg-odml.avi");
    for (auto _ : state) {
        AVI2 avi(path.c_str(), AVI2::ModeWrite);
        const AviStreamInfo info = streamInfo(WriteWidth, WriteHeight, fccMJPG, 7500);
        if (avi.CreateVideoStream(&info, WriteFrames, 0, nullptr, 0, 1, 1, 0) == 0)
            state.SkipWithError("cannot create the file");
        for (int i = 0; i < WriteFrames; ++i)
            if (avi.WriteFrame(frames[i % frames.size()].data(), static_cast<int32_t>(frames[0].size())) == 0)
                state.SkipWithError("frame write failed");
        avi.FinishWrite();
        state.PauseTiming();
        std::filesystem::remove(path);
        state.ResumeTiming();
    }
    state.counters["frames/s"] =
        benchmark::Counter(double(state.iterations()) * WriteFrames, benchmark::Counter::kIsRate);
}
BENCHMARK(WriteMotionJpegOpenDml)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5)->ComputeStatistics("min", fastest);

// ---- Random reads ----

// One 10,000-frame file for all reading benchmarks, removed at exit.
struct ReadFile {
    std::string path = tempPath("read.avi");
    std::vector<int32_t> order;
    ReadFile()
    {
        const std::vector<std::vector<uint8_t>> frames = makeFrames(ReadWidth, ReadHeight, 16);
        AVI2 avi(path.c_str(), AVI2::ModeWrite);
        const AviStreamInfo info = streamInfo(ReadWidth, ReadHeight, fccDIB);
        avi.CreateVideoStream(&info, ReadFileFrames, 1);
        for (int i = 0; i < ReadFileFrames; ++i)
            avi.WriteFrame(frames[i % frames.size()].data(), static_cast<int32_t>(frames[0].size()));
        avi.FinishWrite();
        std::mt19937 random(12345);
        std::uniform_int_distribution<int32_t> pick(0, ReadFileFrames - 1);
        for (int i = 0; i < ReadFrames; ++i)
            order.push_back(pick(random));
    }
    ~ReadFile() { std::filesystem::remove(path); }
};

ReadFile& readFile()
{
    static ReadFile file;
    return file;
}

void OpenAndIndex(benchmark::State& state)
{
    ReadFile& f = readFile();
    for (auto _ : state) {
        std::shared_ptr<RiffAviFile> file;
        if (RiffAviFile::Open(f.path, OF_READ, file) != AVIERR_OK)
            state.SkipWithError("cannot open");
        benchmark::DoNotOptimize(file->Model().streams.at(0).index.size());
    }
}
BENCHMARK(OpenAndIndex)->Unit(benchmark::kMillisecond);

void ReadRandomFrames(benchmark::State& state)
{
    ReadFile& f = readFile();
    std::shared_ptr<RiffAviFile> file;
    RiffAviFile::Open(f.path, OF_READ, file);
    std::shared_ptr<RiffStream> stream;
    file->GetStream(streamtypeVIDEO, 0, stream);
    std::vector<uint8_t> buffer(DibImageBytes(ReadWidth, ReadHeight, 24));
    for (auto _ : state)
        for (const int32_t position : f.order) {
            int32_t bytes = 0;
            if (stream->Read(position, 1, buffer.data(), static_cast<int32_t>(buffer.size()), &bytes, nullptr) !=
                AVIERR_OK)
                state.SkipWithError("read failed");
        }
    state.SetBytesProcessed(state.iterations() * int64_t(ReadFrames) * int64_t(buffer.size()));
}
BENCHMARK(ReadRandomFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReadRandomFramesOpenDml(benchmark::State& state)
{
    ReadFile& f = readFile();
    AVI2 avi(f.path.c_str(), AVI2::ModeRead);
    avi.ReadStructure();
    std::vector<uint8_t> buffer(DibImageBytes(ReadWidth, ReadHeight, 24));
    for (auto _ : state)
        for (const int32_t position : f.order)
            if (avi.GetFrame(0, position, nullptr, buffer.data(), buffer.size()) == 0)
                state.SkipWithError("read failed");
    state.SetBytesProcessed(state.iterations() * int64_t(ReadFrames) * int64_t(buffer.size()));
}
BENCHMARK(ReadRandomFramesOpenDml)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ceiling: pread of the same bytes at the same offsets.
void ReadRandomPread(benchmark::State& state)
{
    ReadFile& f = readFile();
    std::shared_ptr<RiffAviFile> file;
    RiffAviFile::Open(f.path, OF_READ, file);
    const std::vector<AviIndexEntry> index = file->Model().streams.at(0).index;
    const int fd = ::open(f.path.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<uint8_t> buffer(DibImageBytes(ReadWidth, ReadHeight, 24));
    for (auto _ : state)
        for (const int32_t position : f.order) {
            const AviIndexEntry& e = index[static_cast<size_t>(position)];
            if (::pread(fd, buffer.data(), e.size, e.offset) != static_cast<ssize_t>(e.size))
                state.SkipWithError("pread failed");
        }
    ::close(fd);
    state.SetBytesProcessed(state.iterations() * int64_t(ReadFrames) * int64_t(buffer.size()));
}
BENCHMARK(ReadRandomPread)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
