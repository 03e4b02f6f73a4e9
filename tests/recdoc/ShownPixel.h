#pragma once

// A pixel of a shown picture as blue, green, red: 24-bit pixels as they lie,
// 8-bit ones through the picture's colour table.

#include "formats/Bitmap.h"

#include <array>
#include <cstdint>

using Bgr = std::array<uint8_t, 3>;

inline Bgr ShownPixel(const Bitmap& b, int32_t x, int32_t y)
{
    const uint8_t* row = b.row(y);
    if (b.bitCount() == 24)
        return {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    const uint32_t c = b.palette()[row[x]];
    return {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
            static_cast<uint8_t>((c >> 16) & 0xFF)};
}
