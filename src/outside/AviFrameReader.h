#pragma once

// Decodes the frames of an AVI video stream straight into memory the caller
// holds: 24-bit DIB rows, bottom-up, as the codec table decodes them. Stored
// 24-bit bottom-up frames are read from the file into that memory as they
// lie; others decode from the stored sample, whose buffer the reader keeps
// and reuses. So a frame costs one pass between the file (or the decoder)
// and the caller's buffer, never a copy through the reader's own.
//
// One object serves one thread at a time.

#include "formats/RiffStream.h"
#include "formats/VideoCodec.h"
#include "foundation/Dib.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace outside {

class AviFrameReader {
public:
    // Null when no codec decodes the stream's format or its frames are larger
    // than its samples can fill (RiffGetFrame's rules).
    static std::unique_ptr<AviFrameReader> Open(std::shared_ptr<RiffStream> stream);
    // The same on the first video stream of its own open of the file.
    static std::unique_ptr<AviFrameReader> OpenFile(const std::string& path);

    // The decoded frames: 24 bits, bottom-up, the stream's width and height.
    const DibHeader& FrameFormat() const { return decoded_; }
    size_t ImageBytes() const { return decoded_.biSizeImage; }

    // Frame n into out[0 .. ImageBytes()); false when the buffer is smaller,
    // or the sample cannot be read or decoded.
    bool Decode(int32_t n, uint8_t* out, size_t size);

private:
    AviFrameReader() = default;

    std::shared_ptr<void> file_; // keeps the stream's file open
    std::shared_ptr<RiffStream> stream_;
    std::vector<uint8_t> format_;
    std::unique_ptr<VideoCodec> codec_;
    DibHeader decoded_;
    bool stored_ = false; // samples are the decoded rows as they lie
    std::vector<uint8_t> sample_;
};

// Bottom-up rows into top-down ones (the program's bitmaps), `stride` bytes a
// row; the two buffers must not overlap.
void CopyRowsFlipped(const uint8_t* bottomUp, uint8_t* topDown, size_t stride, size_t rows);
// Reverses the order of the rows in place.
void FlipRowsInPlace(uint8_t* rows, size_t stride, size_t count);

} // namespace outside
