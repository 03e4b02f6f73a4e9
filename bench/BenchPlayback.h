#pragma once

// Fixtures of the document and player benchmarks: a 1024 x 1024 Motion-JPEG
// movie recorded at 1000 fps, written once per benchmark program into a
// folder of its own under the system temp folder and removed at exit, and a
// view that presents every frame as soon as it is told of it.

#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageTarget.h"

#include "SampleRecordings.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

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
