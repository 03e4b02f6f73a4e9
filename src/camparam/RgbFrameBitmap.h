#pragma once

// A live frame of red-green-blue triples (rows top-down, each padded to a
// multiple of 4 bytes) as a 24-bit bitmap in the bitmap's blue-green-red
// order. The caller's pixels are only read.

#include "formats/Bitmap.h"

#include <cstddef>
#include <cstdint>

struct RgbFrame {
    uint16_t width = 0;
    uint16_t height = 0;
    const uint8_t* pixels = nullptr;
    size_t size = 0; // bytes at pixels
};

// A null bitmap when the frame is empty or holds fewer bytes than its size needs.
Bitmap RgbFrameToBitmap(const RgbFrame& frame);
