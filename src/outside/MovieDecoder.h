#pragma once

// Frames of any movie FFmpeg reads (WMV, MPEG-4, codecs our AVI reader lacks),
// by frame number, as packed 24-bit DIBs: the role of the system's media
// detector. Frame n is the frame whose presentation time is n / rate from the
// stream's start. Asking for the next frame decodes forward without seeking,
// so playing costs one decode a frame; any other frame seeks to the key frame
// before it and decodes forward to it.
//
// FFmpeg itself lives in a module the first open loads (MovieEngine.h), so a
// program that opens no such movie never loads it.
//
// One object is used by one thread at a time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace outside {

class MovieEngine;

class MovieDecoder {
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // Opens the file and its first video stream; false (and closed) when the
    // file cannot be read, has no video stream or no decoder for it.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;

    // Frames per second of the video stream; 0 when unknown.
    double FrameRate() const;
    // Length of the video stream in seconds.
    double Duration() const;
    // Frames the stream holds: its own count when the container gives one,
    // else rate x duration.
    int64_t FrameCount() const;
    int32_t Width() const;
    int32_t Height() const;
    // Bytes of one frame as a packed DIB: 40-byte header and bottom-up rows.
    size_t FrameBytes() const;

    // Frame n as a packed DIB into out[0 .. size); false when n is outside the
    // stream, the buffer is too small or the frame does not decode.
    bool ReadFrame(int64_t n, uint8_t* out, size_t size);
    // Frame n as 24-bit rows from the top of the picture down, each padded
    // to 4 bytes (the program's bitmaps), into rows[0 .. size); false as
    // ReadFrame.
    bool ReadFrameRows(int64_t n, uint8_t* rows, size_t size);

private:
    std::unique_ptr<MovieEngine> engine_;
};

} // namespace outside
