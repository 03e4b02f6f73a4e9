// Lists that grow with what a folder or a recording holds: a batch folder of
// many job files, a test folder of many entries and subfolders, a recording
// of many blocks. Each is run at 1x, 10x and 100x; the time must grow in
// proportion (the fitted complexity is N, not N^2). The anchor is a plain
// listing of the same folder, which any reader has to pay.

#include "TvrsFixtures.h"
#include "app/TestFolders.h"
#include "conversion/BatchConv.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/win/FindFile.h"
#include "recdoc/TvrsDoc.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class BenchFolder {
public:
    BenchFolder()
    {
        char pattern[] = "/tmp/varir-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern);
    }
    ~BenchFolder() { std::filesystem::remove_all(folder_); }
    const std::string& Path() const { return folder_; }
    std::string Write(const std::string& name, const std::string& text) const
    {
        const std::string path = folder_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

private:
    std::string folder_;
};

// `jobs` job files, each naming a source and a parameter file that exist.
void WriteJobs(const BenchFolder& folder, int64_t jobs)
{
    CBatchConvData job;
    job.SrcFileName = folder.Write("source.tvr", "x");
    job.FcvFileName = folder.Write("job.fcv", "[CONV_PARAM]\n");
    job.BaseName = "out";
    for (int64_t i = 0; i < jobs; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/BatchConv_20261228120000_%06lld.ini", static_cast<long long>(i));
        job.DstFileName = "/tmp/out" + std::to_string(i) + ".avi";
        job.Write(folder.Path() + name);
    }
}

void BM_BatchListRead(benchmark::State& state)
{
    BenchFolder folder;
    WriteJobs(folder, state.range(0));
    for (auto _ : state) {
        CBatchConvList list;
        benchmark::DoNotOptimize(list.ReadAll(folder.Path()));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BatchListRead)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

// A test folder of `entries` files that are no recordings and a tenth as
// many subfolders of one picture each.
void WriteTestFolder(const BenchFolder& folder, int64_t entries)
{
    for (int64_t i = 0; i < entries; ++i)
        folder.Write("note" + std::to_string(i) + ".txt", "");
    for (int64_t i = 0; i < entries / 10; ++i) {
        const std::string sub = folder.Path() + "/seq" + std::to_string(i);
        std::filesystem::create_directory(sub);
        std::ofstream(sub + "/img0001.jpg") << "x";
    }
}

void BM_TestFolderFiles(benchmark::State& state)
{
    BenchFolder folder;
    WriteTestFolder(folder, state.range(0));
    for (auto _ : state) {
        std::vector<std::string> files;
        benchmark::DoNotOptimize(CollectTestFiles(folder.Path(), files));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TestFolderFiles)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_TestFolderListingAnchor(benchmark::State& state)
{
    BenchFolder folder;
    WriteTestFolder(folder, state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(win::FindFiles(folder.Path(), "*"));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TestFolderListingAnchor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// A recording of `blocks` one-frame blocks: opened, then its first block's
// T=0 moved (which rewrites every block's text).
void BM_ManyBlockRecording(benchmark::State& state)
{
    tvrs::RegisterConverterClass();
    BenchFolder folder;
    tvrsfix::Options options;
    options.width = 16;
    options.height = 16;
    options.blockFrames.assign(static_cast<size_t>(state.range(0)), 1);
    const std::string path = folder.Path() + "/blocks.tvr";
    tvrsfix::WriteRecording(path, options);
    for (auto _ : state) {
        CTvrsDoc doc;
        if (!doc.OnOpenDocument(path)) {
            state.SkipWithError("the recording did not open");
            break;
        }
        doc.SetT0Frame(1, 0, true, 0);
    }
    state.SetComplexityN(state.range(0));
    tvrs::UnregisterConverterClass();
}
BENCHMARK(BM_ManyBlockRecording)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
