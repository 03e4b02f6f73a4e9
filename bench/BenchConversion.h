#pragma once

// What the conversion benchmarks share: an output folder of their own under
// the system temp folder (VARIR_BENCH_DIR overrides it, to measure another
// file system), the worker count of a benchmark argument, noisy 24-bit
// pictures, a recording served from memory and a Motion-JPEG AVI 2.0
// conversion as the user starts it.

#include "conversion/AviWriters.h"
#include "conversion/ConversionRun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bench {

// <temp>/<name>_<pid>, made if missing.
inline std::filesystem::path BenchOutputFolder(const std::string& name)
{
    const char* chosen = std::getenv("VARIR_BENCH_DIR");
    auto folder = std::filesystem::path(chosen ? chosen : std::filesystem::temp_directory_path().string()) /
                  (name + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// A benchmark's worker argument: 0 means one per core.
inline unsigned WorkersOf(int64_t argument)
{
    return argument == 0 ? std::max(1u, std::thread::hardware_concurrency()) : static_cast<unsigned>(argument);
}

// A square 24-bit picture of gradients under a little noise, different for
// every seed, so that a JPEG coder has real work.
inline std::shared_ptr<const Bitmap> NoisyPicture(int32_t side, int32_t seedBase)
{
    auto bitmap = std::make_shared<Bitmap>(side, side, 24);
    uint32_t seed = static_cast<uint32_t>(seedBase) + 1;
    for (int32_t y = 0; y < side; ++y) {
        uint8_t* px = bitmap->row(y);
        for (int32_t x = 0; x < side; ++x, px += 3) {
            seed = seed * 1103515245 + 12345;
            const int noise = static_cast<int>((seed >> 16) & 15);
            px[0] = static_cast<uint8_t>(x / 4 + noise);
            px[1] = static_cast<uint8_t>(y / 4 + noise + seedBase);
            px[2] = static_cast<uint8_t>((x + y) / 8 + noise);
        }
    }
    return bitmap;
}

// One block of `frames` frames at 1000 fps, frame f being picture
// f modulo the count; reads cost nothing but the hand-over.
class MemoryRecording : public conversion::ConversionSource {
public:
    MemoryRecording(std::vector<std::shared_ptr<const Bitmap>> pictures, int32_t frames)
        : pictures_(std::move(pictures)), frames_(frames)
    {
        SbiBlock block;
        block.number = 0;
        block.first = 0;
        block.last = frames - 1;
        list_.mode = 0;
        list_.blocks.push_back(block);
        list_.count = 1;
    }
    int32_t GetRecordRate() const override { return 1000; }
    SBILIST GetBlockList() const override { return list_; }
    BlockRangeList GetSelectedRanges() const override { return {{0, 0, frames_ - 1}}; }
    std::shared_ptr<const Bitmap> ReadFrame(const BlockFrame& position) const override
    {
        return pictures_[static_cast<size_t>(position.frame) % pictures_.size()];
    }
    std::string GetFilePath() const override { return "memory.tvr"; }

private:
    std::vector<std::shared_ptr<const Bitmap>> pictures_;
    int32_t frames_;
    SBILIST list_;
};

// A Motion-JPEG AVI 2.0 file at `path` of square frames, quality step 7500,
// 30 fps.
inline conversion::AviWriterSettings MjpegAviSettings(const std::string& path, int32_t side)
{
    conversion::AviWriterSettings movie;
    movie.path = path;
    movie.width = side;
    movie.height = side;
    movie.scale = 1;
    movie.rate = 30;
    movie.quality = 7500;
    movie.avi2 = true;
    return movie;
}

// Converts the source to the movie of MjpegAviSettings; the frames written,
// or -1 when the run failed.
inline int64_t ConvertToMjpegAvi(conversion::ConversionSource& source, const std::string& path, int32_t side,
                                 unsigned workers)
{
    conversion::ConvExNormal composite(side, side);
    const conversion::AviWriterSettings movie = MjpegAviSettings(path, side);
    conversion::MjpegAviWriter writer(movie);
    conversion::ConversionSettings settings;
    settings.outPath = movie.path;
    settings.workers = workers;
    settings.hiddenMode = true;
    conversion::ConversionRun run(source, composite, writer, nullptr, settings, {});
    const conversion::ConversionOutcome outcome = run.Write();
    return outcome.result ? outcome.framesWritten : -1;
}

} // namespace bench
