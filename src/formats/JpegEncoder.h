#pragma once

// One libjpeg compression object, kept for as many pictures as its owner
// compresses. Input rows are 24-bit B,G,R pixels (or R,G,B, for a picture
// made in that order) handed to the library as row pointers (top of the
// picture first), so bottom-up DIB rows, the rows of one field of an
// interlaced frame and the top-down rows of an image need no copy. Output is a
// plain JFIF stream: YCbCr with the library's default sampling, quality
// scaling without forced baseline tables, density 56 x 56 dots per centimetre
// unless the owner declares another.

#include "formats/JpegErrorTrap.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Rows of a picture in memory: row i of the picture counted from the bottom
// starts at bottom + i * step.
struct JpegInputRows {
    const uint8_t* bottom = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    std::ptrdiff_t step = 0;
    // Pixels in the order R, G, B rather than B, G, R.
    bool rgb = false;
};

class JpegEncoder {
public:
    JpegEncoder();
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    // False when the library could not create its object (no memory).
    bool isValid() const { return created_; }
    // The density the streams declare from now on, in dots per inch.
    void setDotsPerInch(uint16_t dpi)
    {
        densityUnit_ = 1;
        density_ = dpi;
    }

    // Returns once the picture's rows down to the n-th from the top are
    // there (a picture still being made), or false when they never will be.
    using AwaitRows = std::function<bool(int32_t n)>;

    // Appends the JPEG stream to `out`, which may grow by at most `limit`
    // bytes. Returns 0, or the library's message code of the failure (a stream
    // larger than the limit fails with JERR_BUFFER_SIZE); `out` then keeps
    // its earlier size. With `await`, rows are read only once it let them:
    // rows that never come fail the encode with JERR_INPUT_EOF.
    int encode(const JpegInputRows& rows, int32_t quality, int32_t dct, std::vector<uint8_t>& out, size_t limit,
               const AwaitRows& await = {});
    // The same into the compressor's own buffer, which `stream` shows until
    // the compressor's next encode (empty after a failure): a stream written
    // straight to a file needs no copy of its own.
    int encode(const JpegInputRows& rows, int32_t quality, int32_t dct, size_t limit, std::span<const uint8_t>& stream,
               const AwaitRows& await = {});
    // Writes the stream into out[0 .. capacity); `written` receives its length.
    int encode(const JpegInputRows& rows, int32_t quality, int32_t dct, uint8_t* out, size_t capacity, size_t& written);

private:
    struct Destination;
    int run(const JpegInputRows& rows, int32_t quality, int32_t dct, Destination& dest, const AwaitRows& await);

    jpeg_compress_struct cinfo_ {};
    JpegErrorTrap trap_;
    bool created_ = false;
    uint8_t densityUnit_ = 2; // dots per centimetre
    uint16_t density_ = 56;
    // Where the library writes a stream bound for a vector.
    std::vector<uint8_t> scratch_;
};
