#pragma once

// One open movie as the FFmpeg module (libvarir_movie.so in the program
// folder) serves it. The program loads the module, and with it FFmpeg's own
// libraries, when a movie first needs it, not at start; MovieDecoder is the
// side the program uses.

#include <cstddef>
#include <cstdint>

namespace outside {

class MovieEngine {
public:
    virtual ~MovieEngine() = default;
    virtual double FrameRate() const = 0;
    virtual double Duration() const = 0;
    virtual int64_t FrameCount() const = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual size_t FrameBytes() const = 0;
    virtual bool ReadFrame(int64_t n, uint8_t* out, size_t size) = 0;
    virtual bool ReadFrameRows(int64_t n, uint8_t* rows, size_t size) = 0;
};

// The module's entry: the movie at `path` opened, or null when it cannot be.
using OpenMovieEngine = MovieEngine* (*)(const char* path);
inline constexpr const char* kMovieModuleFile = "libvarir_movie.so";
inline constexpr const char* kMovieModuleEntry = "VarirOpenMovie";

} // namespace outside
