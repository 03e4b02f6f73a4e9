#pragma once

// A Windows bitmap file read whole: file header, information header, the
// colour table between the headers and the pixel bytes.

#include "formats/Bitmap.h"
#include "formats/Dib.h"

#include <cstdint>
#include <string>
#include <vector>

// The largest file whose pixels a Bitmap holds: both headers at their
// longest, a full colour table and INT32_MAX pixel bytes.
inline constexpr uint64_t kMaxBmpFileBytes = 14 + 124 + 256 * 4 + uint64_t{INT32_MAX};

class BmpFileRecord {
public:
    // False when the file cannot be read, lacks the "BM" signature or a full
    // information header, or states a pixel offset outside the file or
    // inside the headers. A file past kMaxBmpFileBytes is refused unread.
    bool Read(const std::string& path);
    // Parses a whole file image in memory, with the same checks.
    bool Parse(const uint8_t* data, size_t size);
    // The image as a Bitmap; null when it cannot be shown.
    Bitmap ToBitmap() const;

    uint32_t FileSize() const { return fileSize_; }
    uint32_t PixelOffset() const { return pixelOffset_; }
    const DibHeader& Info() const { return info_; }
    const std::vector<uint8_t>& Palette() const { return palette_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

private:
    uint32_t fileSize_ = 0;
    uint32_t pixelOffset_ = 0;
    DibHeader info_;
    std::vector<uint8_t> palette_;
    std::vector<uint8_t> pixels_;
};
