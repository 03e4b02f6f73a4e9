// The recorded-data document's frame path as the player runs it: LoadFrame
// of a 1024 x 1024 recording (mono 8-bit and 24-bit colour), which selects
// and reads the frame in the converter, makes the frame bitmap and runs the
// display stage, beside the converter's bare select-and-read of the same
// frames through the driver in the same run. Frames per second are the
// items per second; the document's own work is the difference.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/TvrsConverter.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

constexpr int kBlockFrames = 16;

struct Recordings {
    std::filesystem::path dir;
    std::string mono;
    std::string colour;

    Recordings()
    {
        dir = std::filesystem::temp_directory_path() / ("varir-bench-recdoc-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        tvrsfix::Options o;
        o.width = 1024;
        o.height = 1024;
        o.blockFrames = {kBlockFrames, kBlockFrames};
        mono = (dir / "mono.tvr").string();
        tvrsfix::WriteRecording(mono, o);
        o.format = tvrs::PixelFormat::Bgr24;
        colour = (dir / "colour.tvr").string();
        tvrsfix::WriteRecording(colour, o);
        tvrs::RegisterConverterClass();
    }
    ~Recordings() { std::filesystem::remove_all(dir); }
};

const std::string& PathOf(const benchmark::State& state)
{
    static const Recordings recordings;
    return state.range(0) == 0 ? recordings.mono : recordings.colour;
}

BlockFrame Position(int i)
{
    return {static_cast<int16_t>((i / kBlockFrames) % 2), i % kBlockFrames - kBlockFrames / 2};
}

void BM_DocumentLoadFrame(benchmark::State& state)
{
    const std::string& path = PathOf(state);
    CTvrsDoc doc;
    if (!doc.OpenFiles(path)) {
        state.SkipWithError("cannot open");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        doc.LoadFrame(Position(i));
        benchmark::DoNotOptimize(doc.GetShownPicture()->image.get());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

// The frame as read, without the display stage and the load's publishing.
void BM_DocumentReadFrame(benchmark::State& state)
{
    const std::string& path = PathOf(state);
    CTvrsDoc doc;
    if (!doc.OpenFiles(path)) {
        state.SkipWithError("cannot open");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.ReadFrame(Position(i), false));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ConverterSelectAndRead(benchmark::State& state)
{
    const std::string& path = PathOf(state);
    CTvrsConverter converter;
    if (!converter.CreateConverter()) {
        state.SkipWithError("no converter");
        return;
    }
    converter.Open(path);
    std::vector<std::byte> buffer(static_cast<size_t>(converter.GetFrameBufferSize()));
    int i = 0;
    for (auto _ : state) {
        const BlockFrame at = Position(i);
        converter.SelectFrame(at.block, at.frame);
        converter.ReadFrame(buffer);
        benchmark::DoNotOptimize(buffer.data());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    converter.Close();
}

} // namespace

BENCHMARK(BM_DocumentLoadFrame)->ArgName("rgb24")->Arg(0)->Arg(1);
BENCHMARK(BM_DocumentReadFrame)->ArgName("rgb24")->Arg(0)->Arg(1);
BENCHMARK(BM_ConverterSelectAndRead)->ArgName("rgb24")->Arg(0)->Arg(1);
