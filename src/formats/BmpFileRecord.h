#pragma once

// A Windows bitmap file read as far as its headers say: file header,
// information header, the colour table they state and the pixel bytes they
// state, nothing after them.

#include "formats/Bitmap.h"
#include "formats/Dib.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The largest file whose pixels a Bitmap holds: both headers at their
// longest, a full colour table and INT32_MAX pixel bytes.
inline constexpr uint64_t kMaxBmpFileBytes = 14 + 124 + 256 * 4 + uint64_t{INT32_MAX};

class BmpFileRecord {
public:
    // False when the file cannot be read, lacks the "BM" signature or a full
    // information header (40 bytes or more, or the 12-byte core header),
    // states a pixel offset outside the file or inside the headers, or is
    // shorter than the pixel bytes its header states: every row of an
    // uncompressed or bit-field picture, the stated size of a compressed
    // stream (without one, the rest of the file up to the longest stream the
    // picture can take). Only the headers, the colour table and those pixel
    // bytes are read. A file past kMaxBmpFileBytes is refused unread.
    bool Read(const std::string& path);
    // Parses a whole file image in memory, with the same checks.
    bool Parse(const uint8_t* data, size_t size);
    // The image as a Bitmap (uncompressed 8, 24 and 32 bits); null when it
    // cannot be shown so.
    Bitmap ToBitmap() const;
    // The bytes read as a file of their own: the headers, the colour table
    // and the pixels right after it, for another reader to decode.
    std::vector<uint8_t> FileImage() const;

    uint32_t FileSize() const { return fileSize_; }
    uint32_t PixelOffset() const { return pixelOffset_; }
    const DibHeader& Info() const { return info_; }
    // What follows the first 40 bytes of the information header: the rest of
    // a longer header, bit-field masks and the colour table.
    const std::vector<uint8_t>& Palette() const { return palette_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

private:
    // Reads `count` bytes at `offset` of a file of `size` bytes into `out`.
    using ByteSource = std::function<bool(uint64_t offset, size_t count, uint8_t* out)>;
    bool ReadFrom(uint64_t size, const ByteSource& source);

    uint32_t fileSize_ = 0;
    uint32_t pixelOffset_ = 0;
    DibHeader info_;
    std::vector<uint8_t> headers_; // the file header and the information header's first bytes
    std::vector<uint8_t> palette_;
    std::vector<uint8_t> pixels_;
};
