#pragma once

// Two 1024 x 1024 recordings (mono 8-bit and 24-bit colour, two blocks of
// kBlockFrames frames each) written once per benchmark program into a folder
// of its own under the system temp folder, with the converter class
// registered; range(0) of a benchmark picks one: 0 mono, 1 colour.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "foundation/BlockFrame.h"
#include "formats/ReadBufferAllocator.h"
#include "recfile/TvrsConverter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

inline constexpr int kBlockFrames = 16;

struct Recordings {
    std::filesystem::path dir;
    std::string mono;
    std::string colour;

    Recordings()
    {
        dir = std::filesystem::temp_directory_path() / ("varir-bench-recordings-" + std::to_string(::getpid()));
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

// Writes the files and registers the class at the first call.
inline const std::string& RecordingOf(const benchmark::State& state)
{
    static const Recordings recordings;
    return state.range(0) == 0 ? recordings.mono : recordings.colour;
}

// The anchor of the frame paths: the stored bytes of the recording's frames
// in turn by a bare pread into one buffer.
inline void BarePread(benchmark::State& state)
{
    tvrs::ContainerReader reader;
    reader.Open(RecordingOf(state), false);
    const std::vector<tvrs::IndexEntry> index = reader.Data().index;
    const int fd = ::open(RecordingOf(state).c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<std::byte> buffer(index.front().size);
    size_t i = 0;
    for (auto _ : state) {
        const tvrs::IndexEntry& e = index[i % index.size()];
        if (::pread(fd, buffer.data(), e.size, static_cast<off_t>(e.offset)) != static_cast<ssize_t>(e.size))
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
        ++i;
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations());
    // Where the buffer lies against the first frame's file offset, modulo a
    // page: 1 to 31 makes the kernel's copy slow on some processors, so a
    // figure against this anchor is read with it.
    state.counters["dest_minus_offset_mod_4096"] = static_cast<double>(
        (reinterpret_cast<uintptr_t>(buffer.data()) - index.front().offset) % 4096);
}

// The i-th frame of a run through both blocks, each from its middle on
// (frame numbers run from -kBlockFrames / 2).
inline BlockFrame StepPosition(int i)
{
    return {static_cast<int16_t>((i / kBlockFrames) % 2), i % kBlockFrames - kBlockFrames / 2};
}

// The converter's own frame path: SelectFrame then ReadFrame through the
// driver and the dispatch layer into one buffer.
inline void ConverterSelectAndRead(benchmark::State& state)
{
    const std::string& path = RecordingOf(state); // writes the files and registers the class first
    CTvrsConverter converter;
    if (!converter.CreateConverter()) {
        state.SkipWithError("no converter");
        return;
    }
    converter.Open(path);
    // Placed as the program's read buffers are, not where the heap happens
    // to put it.
    std::vector<std::byte, ReadBufferAllocator<std::byte>> buffer(static_cast<size_t>(converter.GetFrameBufferSize()));
    int i = 0;
    for (auto _ : state) {
        const BlockFrame at = StepPosition(i);
        converter.SelectFrame(at.block, at.frame);
        converter.ReadFrame(buffer);
        benchmark::DoNotOptimize(buffer.data());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
    converter.Close();
}

} // namespace bench
