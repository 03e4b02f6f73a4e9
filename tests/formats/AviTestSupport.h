#pragma once

// Frames and outside-tool helpers shared by the AVI tests.

#include "formats/AviCountingOutput.h"
#include "formats/AviInput.h"
#include "formats/AviOutput.h"
#include "formats/RunTool.h"

#include <algorithm>
#include <memory>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace avitest {

inline size_t Stride(int width)
{
    return (static_cast<size_t>(width) * 3 + 3) & ~size_t(3);
}

// A 24-bit frame in the DIB layout (bottom-up, padded rows): smooth gradients
// that move with `seed`, so that JPEG keeps them closely and frames differ.
inline std::vector<uint8_t> MakeFrame(int width, int height, int seed)
{
    std::vector<uint8_t> frame(Stride(width) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        uint8_t* row = frame.data() + Stride(width) * static_cast<size_t>(y);
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<uint8_t>((x * 255) / std::max(1, width - 1));
            row[3 * x + 1] = static_cast<uint8_t>((y * 255) / std::max(1, height - 1));
            row[3 * x + 2] = static_cast<uint8_t>(40 + (seed * 23) % 180);
        }
    }
    return frame;
}

// Top-down rows without padding, as a raw bgr24 decode gives them.
inline std::vector<uint8_t> TopDown(const std::vector<uint8_t>& dib, int width, int height)
{
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(width) * 3 * static_cast<size_t>(height));
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = dib.data() + Stride(width) * static_cast<size_t>(y);
        out.insert(out.end(), row, row + 3 * width);
    }
    return out;
}

inline bool HaveFfmpeg()
{
    return testing_support::ToolAvailable("ffmpeg") && testing_support::ToolAvailable("ffprobe");
}

// What ffprobe reports of the first video stream.
struct Probe {
    std::string codec;
    int width = 0;
    int height = 0;
    std::string rate;
    int frames = -1;
};

inline bool ProbeFile(const std::string& path, Probe& probe)
{
    std::string text;
    if (testing_support::RunTool({"ffprobe", "-v", "error", "-select_streams", "v:0", "-count_frames",
                                  "-show_entries", "stream=codec_name,width,height,r_frame_rate,nb_read_frames",
                                  "-of", "default=noprint_wrappers=1", path},
                                 &text) != 0)
        return false;
    std::map<std::string, std::string> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t eq = line.find('=');
        if (eq != std::string::npos)
            values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    probe.codec = values["codec_name"];
    probe.width = std::atoi(values["width"].c_str());
    probe.height = std::atoi(values["height"].c_str());
    probe.rate = values["r_frame_rate"];
    probe.frames = values.count("nb_read_frames") ? std::atoi(values["nb_read_frames"].c_str()) : -1;
    return true;
}

// All frames ffmpeg decodes from the file, as top-down bgr24 rows.
inline bool FfmpegFrames(const std::string& path, std::string& frames)
{
    return testing_support::RunTool({"ffmpeg", "-v", "error", "-i", path, "-f", "rawvideo", "-pix_fmt", "bgr24", "-"},
                                    &frames) == 0;
}

inline bool RunFfmpeg(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"ffmpeg", "-v", "error", "-y"};
    argv.insert(argv.end(), args.begin(), args.end());
    return testing_support::RunTool(argv) == 0;
}

// Largest and mean absolute difference of two equally long byte runs.
struct Difference {
    int largest = 0;
    double mean = 0;
};

inline Difference Compare(const uint8_t* a, const uint8_t* b, size_t size)
{
    Difference d;
    uint64_t sum = 0;
    for (size_t i = 0; i < size; ++i) {
        const int diff = std::abs(int(a[i]) - int(b[i]));
        d.largest = std::max(d.largest, diff);
        sum += static_cast<uint64_t>(diff);
    }
    d.mean = size > 0 ? static_cast<double>(sum) / static_cast<double>(size) : 0;
    return d;
}

// Reads back what a counting output kept, so the structure of a file that
// was never stored can be parsed; reads of frame data fail.
class CountingInput : public AviInput {
public:
    explicit CountingInput(const AviCountingOutput& output) : output_(output) {}
    int64_t Size() const override { return output_.Size(); }
    bool ReadAt(int64_t offset, void* buffer, size_t size) override
    {
        std::vector<uint8_t> bytes;
        if (!output_.ReadBack(offset, size, bytes))
            return false;
        std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(buffer));
        return true;
    }

private:
    const AviCountingOutput& output_;
};

// An output that fails every write reaching past `limit` bytes, as a full
// disk does; the writes before it go to the wrapped output.
class FullDiskOutput : public AviOutput {
public:
    FullDiskOutput(std::unique_ptr<AviOutput> inner, int64_t limit) : inner_(std::move(inner)), limit_(limit) {}
    bool Write(const Piece* pieces, size_t count) override
    {
        int64_t total = 0;
        for (size_t i = 0; i < count; ++i)
            total += static_cast<int64_t>(pieces[i].size);
        if (inner_->Position() + total > limit_)
            return false;
        return inner_->Write(pieces, count);
    }
    using AviOutput::Write;
    bool Seek(int64_t offset) override { return inner_->Seek(offset); }
    int64_t Position() const override { return inner_->Position(); }
    bool Truncate(int64_t size) override { return inner_->Truncate(size); }
    bool Commit() override { return inner_->Commit(); }
    void Discard() override { inner_->Discard(); }

private:
    std::unique_ptr<AviOutput> inner_;
    int64_t limit_;
};

} // namespace avitest
