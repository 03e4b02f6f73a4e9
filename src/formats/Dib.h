#pragma once

// Device-independent bitmaps in memory: the 40-byte information header
// (BITMAPINFOHEADER, little-endian), an optional colour table of 4-byte
// B,G,R,0 entries and the pixel rows (bottom-up for a positive height,
// top-down for a negative one), and their conversion into a Bitmap.

#include "formats/Bitmap.h"

#include <cstddef>
#include <cstdint>

struct DibHeader {
    static constexpr size_t Size = 40;

    uint32_t biSize = Size;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;

    // False when fewer than 40 bytes are available.
    static bool Read(const uint8_t* data, size_t size, DibHeader& header);
    void Write(uint8_t* out) const;
    friend bool operator==(const DibHeader&, const DibHeader&) = default;
};

// Colour-table entries a DIB carries: biClrUsed, or 2^bits for up to 8 bits
// when biClrUsed is 0; -1 when biClrUsed is more than the depth can index.
int64_t DibPaletteEntries(const DibHeader& header);

// A bitmap from a header, its colour table (8-bit only) and its pixel rows;
// `bitsSize` is the bytes available at `bits`. Null for an uncompressed depth
// other than 8, 24 and 32, compression, or too few bytes.
Bitmap CreateDibBitmap(const DibHeader& header, const uint32_t* palette, size_t paletteEntries, const uint8_t* bits,
                       size_t bitsSize);
// The same for a DIB whose header, colour table and pixels lie in one block
// of `size` bytes.
Bitmap CreatePackedDibBitmap(const uint8_t* packed, size_t size);
