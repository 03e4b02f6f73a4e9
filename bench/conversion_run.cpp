// A 300-frame 1024x1024 recording converted to a JPEG sequence through the
// conversion run: the pool of workers against a single worker. Frames come
// from memory, so the figures are reading-free: compression, file writes and
// the in-order commit. Files go to a folder under the system temp folder
// (VARIR_BENCH_DIR overrides it, to measure another file system).

#include "conversion/ConversionRun.h"
#include "conversion/SequenceWriters.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>

using namespace conversion;

namespace {

constexpr int32_t Size = 1024;
constexpr int32_t Frames = 300;

std::shared_ptr<const Bitmap> Picture(int32_t seedBase)
{
    auto bitmap = std::make_shared<Bitmap>(Size, Size, 24);
    uint32_t seed = static_cast<uint32_t>(seedBase) + 1;
    for (int32_t y = 0; y < Size; ++y) {
        uint8_t* px = bitmap->row(y);
        for (int32_t x = 0; x < Size; ++x, px += 3) {
            seed = seed * 1103515245 + 12345;
            const int noise = static_cast<int>((seed >> 16) & 15);
            px[0] = static_cast<uint8_t>(x / 4 + noise);
            px[1] = static_cast<uint8_t>(y / 4 + noise + seedBase);
            px[2] = static_cast<uint8_t>((x + y) / 8 + noise);
        }
    }
    return bitmap;
}

class MemoryRecording : public ConversionSource {
public:
    MemoryRecording()
    {
        for (int i = 0; i < 8; ++i)
            pictures_.push_back(Picture(i));
        SbiBlock block;
        block.number = 0;
        block.first = 0;
        block.last = Frames - 1;
        list_.mode = 0;
        list_.blocks.push_back(block);
        list_.count = 1;
    }
    int32_t GetRecordRate() const override { return 1000; }
    SBILIST GetBlockList() const override { return list_; }
    BlockRangeList GetSelectedRanges() const override { return {{0, 0, Frames - 1}}; }
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const override
    {
        return pictures_[static_cast<size_t>(position.frame) % pictures_.size()];
    }
    std::string GetFilePath() const override { return "memory.tvr"; }

private:
    std::vector<std::shared_ptr<const Bitmap>> pictures_;
    SBILIST list_;
};

std::filesystem::path OutputFolder()
{
    const char* chosen = std::getenv("VARIR_BENCH_DIR");
    auto folder = std::filesystem::path(chosen ? chosen : std::filesystem::temp_directory_path().string())
        / ("varir_conversion_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_JpegSequence(benchmark::State& state)
{
    const unsigned workers = state.range(0) == 0 ? std::max(1u, std::thread::hardware_concurrency())
                                                 : static_cast<unsigned>(state.range(0));
    static const MemoryRecording recording;
    const auto folder = OutputFolder();
    for (auto _ : state) {
        MemoryRecording& source = const_cast<MemoryRecording&>(recording);
        ConvExNormal composite(Size, Size);
        const std::string out = (folder / "bench.jpg").string();
        JpegSequenceWriter writer(OutputNaming(out, false), Size, Size, 7500);
        ConversionSettings settings;
        settings.outPath = out;
        settings.workers = workers;
        settings.hiddenMode = true;
        ConversionRun run(source, composite, writer, nullptr, settings, {});
        const auto outcome = run.Write();
        if (outcome.framesWritten != Frames)
            state.SkipWithError("not every frame was written");
    }
    std::filesystem::remove_all(folder);
    state.counters["workers"] = workers;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(Frames) * state.iterations(),
                                               benchmark::Counter::kIsRate);
}

} // namespace

// 1: one worker; 0: one per core.
BENCHMARK(BM_JpegSequence)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
