#pragma once

// JPEG compressors that a writer's workers take in turn. A compressor keeps
// the library's object and its stream buffer from picture to picture: a
// fresh one per picture (or per thread) allocates and zero-fills half a
// frame of memory, whose mapping holds the process's memory map against the
// page faults of every other thread reading into its frame.

#include <memory>
#include <mutex>
#include <vector>

// Its header brings the library's macros, which no header of ours passes on.
class JpegEncoder;

class JpegEncoders {
public:
    JpegEncoders();
    ~JpegEncoders();
    JpegEncoders(const JpegEncoders&) = delete;
    JpegEncoders& operator=(const JpegEncoders&) = delete;

    // A compressor for the caller alone until it gives it back; null when
    // the library could not make one. Any thread.
    std::unique_ptr<JpegEncoder> Take();
    // Keeps a compressor taken here for the next picture.
    void GiveBack(std::unique_ptr<JpegEncoder> encoder);

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<JpegEncoder>> free_;
};
