#pragma once

// The latest live record of an X9 camera: the bar's copy of the camera's
// 892160 bytes, with the picture's width and height (16-bit words at 24 and
// 26) and its R,G,B pixels from byte 96.

#include "formats/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class X9LiveRecord {
public:
    static constexpr size_t kSize = 892160;

    X9LiveRecord() : bytes_(kSize, 0) {}

    // Exactly one record's bytes: a short one is padded with zeros, a long
    // one cut.
    void Take(std::span<const std::byte> record);
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    // The picture as B,G,R pixels; none for an empty size or one the record
    // cannot hold.
    std::optional<Bitmap> Picture() const;

private:
    std::vector<uint8_t> bytes_;
};
