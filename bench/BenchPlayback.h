#pragma once

// Fixtures of the document and player benchmarks: a 1024 x 1024 Motion-JPEG
// movie recorded at 1000 fps, written once per benchmark program into a
// folder of its own under the system temp folder and removed at exit; a
// noisy one of about a gigabyte whose frames decode slower than its rate, as
// a real camera's do; and a view that presents every frame as soon as it is
// told of it.

#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageTarget.h"

#include "formats/AVI2.h"
#include "formats/AviInit.h"

#include "SampleRecordings.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace bench {

inline constexpr int kMovieSide = 1024;

class Movie {
public:
    explicit Movie(int frames)
    {
        dir_ = std::filesystem::temp_directory_path() / ("varir-bench-movie-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        sample::AviOptions options;
        options.width = kMovieSide;
        options.height = kMovieSide;
        options.frames = frames;
        options.rate = 1000;
        options.motionJpeg = true;
        path_ = (dir_ / ("movie-" + std::to_string(frames) + ".avi")).string();
        sample::WriteAvi(path_, options);
    }
    ~Movie() { std::filesystem::remove_all(dir_); }
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::filesystem::path dir_;
    std::string path_;
};

// The path of the movie of `Frames` frames; written at the first call.
template <int Frames>
const std::string& MoviePath()
{
    static const Movie movie(Frames);
    return movie.Path();
}

// About a gigabyte of 1024 x 1024 Motion-JPEG at 1000 fps, each frame the
// sample picture under strong sensor noise: the noise is what makes a real
// recording's frames large and slow to decode, slower than its rate.
class NoisyMovie {
public:
    static constexpr int kFrames = 1000;

    NoisyMovie()
    {
        dir_ = std::filesystem::temp_directory_path() / ("varir-bench-noisy-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / "noisy.avi").string();
        if (!Write())
            std::filesystem::remove(path_);
    }
    ~NoisyMovie() { std::filesystem::remove_all(dir_); }
    NoisyMovie(const NoisyMovie&) = delete;
    NoisyMovie& operator=(const NoisyMovie&) = delete;

    const std::string& Path() const { return path_; }
    uint64_t Bytes() const
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(path_, error);
        return error ? 0 : size;
    }

private:
    bool Write() const
    {
        AVI2 avi(path_.c_str(), AVI2::ModeWrite);
        AviStreamInfo info;
        InitVideoStreamInfoRect(info, {0, 0, kMovieSide, kMovieSide}, 0, fccMJPG, 1, 1000);
        info.dwQuality = 9500;
        if (avi.CreateVideoStream(&info, kFrames, 0, nullptr, 0, 1, 1, 0) == 0)
            return false;
        uint32_t seed = 0x9E3779B9u;
        for (int i = 0; i < kFrames; ++i) {
            std::vector<uint8_t> pixels = sample::MakeFrame(kMovieSide, kMovieSide, i, kFrames).toBottomUp();
            for (uint8_t& value : pixels) {
                seed ^= seed << 13;
                seed ^= seed >> 17;
                seed ^= seed << 5;
                value = static_cast<uint8_t>(std::clamp<int>(value + static_cast<int>(seed % 161) - 80, 0, 255));
            }
            if (avi.WriteFrame(pixels.data(), static_cast<int32_t>(pixels.size())) == 0)
                return false;
        }
        return avi.FinishWrite() == 1;
    }

    std::filesystem::path dir_;
    std::string path_;
};

inline const NoisyMovie& Noisy()
{
    static const NoisyMovie movie;
    return movie;
}

// Marks each frame presented at once, on the player's thread.
class InstantView : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override
    {
        signal->MarkPresented(signal->Take());
        return true;
    }
    bool PostMessage(uint32_t msg, uintptr_t w, intptr_t l, std::unique_ptr<ui::MessagePayload>) override
    {
        return PostMessage(msg, w, l);
    }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool IsAlive() const override { return true; }
    ui::FrameChangedSignal* signal = nullptr;
};

} // namespace bench
