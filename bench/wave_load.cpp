// Loading a wave file of 16 channels x 1e7 samples (1.28 GB of samples)
// through the add-in host, Wavport and our reader into a wave data set,
// beside one plain read of the same file into memory in the same run. The
// load must stay within 3 times the plain read.

#include "ZwfFixtures.h"
#include "wave/AddinFiles.h"
#include "wave/CoreTable.h"
#include "wave/WaveDataSet.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kChannels = 16;
constexpr uint32_t kSamples = 10000000;

struct WaveFile {
    std::filesystem::path path;
    uint64_t size = 0;
    WaveFile()
    {
        path = std::filesystem::temp_directory_path() / ("varir_bench_wave_" + std::to_string(getpid()) + ".zwf");
        zwffix::Options options;
        options.channels = kChannels;
        options.samples = kSamples;
        options.value = [](uint32_t c, uint32_t j) { return c + j * 1e-3; };
        if (zwffix::WriteZwf(path.string(), options))
            size = std::filesystem::file_size(path);
    }
    ~WaveFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const WaveFile& File()
{
    static WaveFile file;
    return file;
}

void BM_PlainRead(benchmark::State& state)
{
    const WaveFile& file = File();
    std::unique_ptr<char[]> buffer(new char[file.size]);
    for (auto _ : state) {
        const int fd = open(file.path.c_str(), O_RDONLY);
        uint64_t done = 0;
        while (done < file.size) {
            const ssize_t n = read(fd, buffer.get() + done, std::min<uint64_t>(file.size - done, 64 << 20));
            if (n <= 0)
                break;
            done += static_cast<uint64_t>(n);
        }
        close(fd);
        benchmark::DoNotOptimize(buffer.get());
        if (done != file.size)
            state.SkipWithError("short read");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
}

void BM_WaveLoad(benchmark::State& state)
{
    const WaveFile& file = File();
    AIWord* core = addin::CreateCoreTable();
    addin::CAddinFiles::Options options;
    options.folders = {WAVE_ADDIN_DIR};
    // Stand-ins for the program's window and instance the add-ins are told.
    options.hostInfo = {1, 2};
    addin::CAddinFiles host(options);
    if (!host.Load(core)) {
        state.SkipWithError("no add-ins");
        return;
    }
    WaveAddinTables tables;
    tables.converters = host.CollectTables(addin::kKindWaveConverter);
    for (auto _ : state) {
        WaveDataSet set(&tables);
        if (!set.LoadFile(file.path.string(), false))
            state.SkipWithError(set.LoadError().c_str());
        benchmark::DoNotOptimize(set.GetChannelData(0));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
    host.UnloadAll();
    addin::TableFree(core);
}

} // namespace

// The first plain reads fill the page cache; the plain reads before and
// after the loads are their anchor.
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(4);
BENCHMARK(BM_WaveLoad)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
