// TIFF write and read of 1024x1024 24-bit and 48-bit frames beside a plain
// write and read of the same bytes to and from the same folder, so the two
// differ only by our TIFF code (header block, temporary file and rename,
// directory parsing).

#include "obrLib/image/ZevTiffFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int32_t Size = 1024;

std::filesystem::path folder()
{
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("varir-bench-tiff-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

std::vector<uint8_t> pixels(int16_t bits)
{
    std::vector<uint8_t> p(static_cast<size_t>(Size) * Size * bits / 8);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<uint8_t>(i * 31 + (i >> 10));
    return p;
}

void plainWrite(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}

std::vector<uint8_t> plainRead(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::vector<uint8_t> bytes(static_cast<size_t>(::lseek(fd, 0, SEEK_END)));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return bytes;
}

// 24-bit colour and 48-bit colour frames.
void forms(benchmark::internal::Benchmark* b)
{
    b->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_Write_Tiff(benchmark::State& state)
{
    const auto bits = static_cast<int16_t>(state.range(0));
    const std::vector<uint8_t> frame = pixels(bits);
    const std::string path = (folder() / "ours.tif").string();
    ZevTiffFile tiff;
    tiff.SetImage(Size, Size, 3, bits, frame.data(), frame.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(tiff.Save(path));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (640 + frame.size()));
}
BENCHMARK(BM_Write_Tiff)->Apply(forms);

void BM_Write_SetImageAndTiff(benchmark::State& state)
{
    const auto bits = static_cast<int16_t>(state.range(0));
    const std::vector<uint8_t> frame = pixels(bits);
    const std::string path = (folder() / "ours.tif").string();
    for (auto _ : state) {
        ZevTiffFile tiff;
        tiff.SetImage(Size, Size, 3, bits, frame.data(), frame.size());
        benchmark::DoNotOptimize(tiff.Save(path));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (640 + frame.size()));
}
BENCHMARK(BM_Write_SetImageAndTiff)->Apply(forms);

void BM_Write_PlainBaseline(benchmark::State& state)
{
    const auto bits = static_cast<int16_t>(state.range(0));
    std::vector<uint8_t> bytes(640, 0);
    const std::vector<uint8_t> frame = pixels(bits);
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    const std::string path = (folder() / "plain.bin").string();
    for (auto _ : state)
        plainWrite(path, bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_Write_PlainBaseline)->Apply(forms);

// The same bytes written the safe way our writer uses (temporary file, then
// rename over the target), to tell the cost of that from the cost of our code.
void BM_Write_PlainRenameBaseline(benchmark::State& state)
{
    const auto bits = static_cast<int16_t>(state.range(0));
    std::vector<uint8_t> bytes(640, 0);
    const std::vector<uint8_t> frame = pixels(bits);
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    const std::string path = (folder() / "renamed.bin").string();
    const std::string temp = path + ".tmp";
    for (auto _ : state) {
        plainWrite(temp, bytes);
        std::rename(temp.c_str(), path.c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_Write_PlainRenameBaseline)->Apply(forms);

void BM_Read_Tiff(benchmark::State& state)
{
    const auto bits = static_cast<int16_t>(state.range(0));
    const std::vector<uint8_t> frame = pixels(bits);
    const std::string path = (folder() / "read.tif").string();
    ZevTiffFile out;
    out.SetImage(Size, Size, 3, bits, frame.data(), frame.size());
    out.Save(path);
    const bool swapRgb = state.range(1) != 0;
    for (auto _ : state) {
        TiffFile tiff;
        benchmark::DoNotOptimize(tiff.Load(path, swapRgb));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (640 + frame.size()));
}
// Second argument: R,G,B turned into B,G,R as the image documents ask for.
BENCHMARK(BM_Read_Tiff)->Args({24, 0})->Args({48, 0})->Args({24, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Read_PlainBaseline(benchmark::State& state)
{
    const auto bits = static_cast<int16_t>(state.range(0));
    const std::vector<uint8_t> frame = pixels(bits);
    const std::string path = (folder() / "read.bin").string();
    std::vector<uint8_t> bytes(640, 0);
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    plainWrite(path, bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(plainRead(path));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}
BENCHMARK(BM_Read_PlainBaseline)->Apply(forms);

} // namespace
