#pragma once

// YCbCr 4:2:2 samples (two pixels per 4-byte group) to a 24-bit bitmap, with
// an optional 8/5 vertical stretch and a rotation by 90, 180 or 270 degrees.

#include "formats/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class YcConverter {
public:
    // Layout 0: bytes Y0, Y1, Cb, Cr; layout 1: Cb, Y0, Cr, Y1.
    explicit YcConverter(int layout = 0);
    YcConverter(int32_t width, int32_t height, bool stretch, int layout);

    void Init(int32_t width, int32_t height, bool stretch);
    void SetAngle(int16_t angle) { angle_ = angle; }
    // Converts rows of (width + 1) / 2 groups each (an odd width's last group
    // gives one pixel) and makes the bitmap; null when `size` holds fewer
    // groups than the picture needs.
    Bitmap Convert(const uint8_t* samples, size_t size);
    // Converts the next count / 4 groups, continuing where the last call
    // stopped (rows continue across calls). Returns the bitmap once the whole
    // picture is converted, or with `final` (the rest filled with zero);
    // null before that.
    Bitmap ConvertPart(const uint8_t* groups, size_t count, bool final);
    int32_t Converted() const { return converted_; }

private:
    Bitmap MakeBitmap() const;
    // Converts one group into the pixels from `column` of `row`.
    void ConvertGroup(const uint8_t* group, size_t row, size_t column);
    size_t nextGroup_ = 0;

    int32_t width_ = 0;
    int32_t height_ = 0;
    bool stretch_ = false;
    int16_t angle_ = 0;
    int32_t converted_ = 0;
    int y0_ = 0, y1_ = 8, cb_ = 16, cr_ = 24;
    std::vector<uint8_t> rgb_; // B, G, R per pixel, rows as given
};
