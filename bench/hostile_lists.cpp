// Lists that grow with what a folder or a recording holds: a batch folder of
// many job files, a test folder of many entries and subfolders, a recording
// of many blocks. Each is run at 1x, 10x and 100x; the time must grow in
// proportion (the fitted complexity is N, not N^2). The anchor is a plain
// listing of the same folder, which any reader has to pay.

#include "BenchFolder.h"
#include "BenchGuiApp.h"
#include "TvrsFixtures.h"
#include "app/TestFolders.h"
#include "app/TestList.h"
#include "conversion/BatchConv.h"
#include "outside/tvrs/Container.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/win/FindFile.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/SbiList.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// `jobs` job files, each naming a source and a parameter file that exist.
void WriteJobs(const BenchFolder& folder, int64_t jobs)
{
    conversion::CBatchConvData job;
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
        conversion::CBatchConvList list;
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

// Files of one folder added to the test list at once (a drop of a whole
// folder of pictures): each is checked against the files added before it.
class NoDocuments : public TestListDocs {
public:
    CBNLightDoc* OpenFileDoc(const std::string&) override { return nullptr; }
    void CloseDoc(CBNLightDoc*) override {}
};

void BM_TestListAddFolderFiles(benchmark::State& state)
{
    BenchFolder folder;
    std::vector<std::string> paths;
    for (int64_t i = 0; i < state.range(0); ++i)
        paths.push_back(folder.Write("clip" + std::to_string(i) + ".avi", ""));
    for (auto _ : state) {
        NoDocuments documents;
        TestList list(documents);
        benchmark::DoNotOptimize(list.AddFiles(paths));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TestListAddFolderFiles)->Arg(600)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond)->Complexity();

// A block text of `blocks` items of ten frames each.
std::string BlockText(int64_t blocks)
{
    std::string text = std::to_string(blocks);
    for (int64_t b = 0; b < blocks; ++b)
        text += "/" + std::to_string(b) + " 200101120000 000 000 " + std::to_string(b * 10) + "." +
                std::to_string(b * 10 + 9);
    return text;
}

// The block text of `blocks` items read into a list, then every block's
// frames, offset and reference frame asked by number, as the views and the
// time texts ask them.
void BM_BlockTextLookups(benchmark::State& state)
{
    const std::string text = BlockText(state.range(0));
    for (auto _ : state) {
        SBILIST list(2, text, 1);
        int64_t sum = 0;
        for (int64_t b = 0; b < state.range(0); ++b) {
            int32_t first = 0;
            int32_t last = 0;
            list.GetFrameRange(static_cast<int16_t>(b), first, last);
            sum += first + list.GetBlockFrameOffset(static_cast<int16_t>(b)) +
                   list.GetBlockRefFrame(static_cast<int16_t>(b));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BlockTextLookups)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

// Only the read of the same text: what any reader of it has to pay.
void BM_BlockTextParseAnchor(benchmark::State& state)
{
    const std::string text = BlockText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(SBILIST(2, text, 1));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BlockTextParseAnchor)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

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

// A recording of `blocks` one-frame blocks of 16 x 16, opened once.
struct OneFrameBlocks {
    BenchFolder folder;
    std::string path;
    explicit OneFrameBlocks(int64_t blocks) : path(folder.Path() + "/blocks.tvr")
    {
        tvrsfix::Options options;
        options.width = 16;
        options.height = 16;
        options.blockFrames.assign(static_cast<size_t>(blocks), 1);
        tvrsfix::WriteRecording(path, options);
    }
};

// A step into the next block as the player makes it: the frame loaded and
// its superimposed texts made. The cost must not grow with the blocks.
void BM_StepIntoBlock(benchmark::State& state)
{
    // The texts are measured with the platform's fonts.
    EnsureGuiApplication();
    tvrs::RegisterConverterClass();
    {
        OneFrameBlocks recording(state.range(0));
        CTvrsDoc doc;
        if (!doc.OnOpenDocument(recording.path)) {
            state.SkipWithError("the recording did not open");
        } else {
            const SBILIST list = doc.GetBlockList();
            size_t i = 0;
            for (auto _ : state) {
                const SbiBlock& b = list.blocks[i++ % list.blocks.size()];
                const BlockFrame position(b.number, b.first);
                // The load draws the frame's superimposed texts.
                benchmark::DoNotOptimize(doc.LoadFrame(position));
            }
        }
    }
    tvrs::UnregisterConverterClass();
}
BENCHMARK(BM_StepIntoBlock)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// The anchor: the container reader finding and reading the same frames.
void BM_StepIntoBlockContainer(benchmark::State& state)
{
    OneFrameBlocks recording(state.range(0));
    tvrs::ContainerReader reader;
    reader.Open(recording.path, false);
    const std::vector<tvrs::BlockRecord>& blocks = reader.Data().blocks;
    std::vector<std::byte> frame(reader.Data().index.front().size);
    size_t i = 0;
    for (auto _ : state) {
        const tvrs::BlockRecord& b = blocks[i++ % blocks.size()];
        const int64_t at = reader.FindFrame(b.number, b.first);
        if (at < 0) {
            state.SkipWithError("a block's frame is missing");
            break;
        }
        reader.ReadFrame(static_cast<size_t>(at), frame);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_StepIntoBlockContainer)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

} // namespace
