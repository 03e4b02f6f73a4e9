#pragma once

// Device-independent bitmaps in memory (the information header, an optional
// colour table of 4-byte B,G,R,0 entries and the pixel rows, bottom-up for a
// positive height, top-down for a negative one) turned into a Bitmap.

#include "formats/Bitmap.h"
#include "foundation/Dib.h"

#include <cstddef>
#include <cstdint>

// A bitmap from a header, its colour table (8-bit only) and its pixel rows;
// `bitsSize` is the bytes available at `bits`. Null for an uncompressed depth
// other than 8, 24 and 32, compression, or too few bytes.
Bitmap CreateDibBitmap(const DibHeader& header, const uint32_t* palette, size_t paletteEntries, const uint8_t* bits,
                       size_t bitsSize);
// The same for a DIB whose header, colour table and pixels lie in one block
// of `size` bytes.
Bitmap CreatePackedDibBitmap(const uint8_t* packed, size_t size);
