#pragma once

// The picture as the views draw it: 32 bits a pixel (B, G, R and an unused
// byte set to 255), the format a paint draws without converting. Made once
// where a frame loads, off the user-interface thread, so that a paint only
// copies pixels to the screen.

#include "formats/FramePool.h"
#include "formats/Bitmap.h"

#include <cstdint>
#include <memory>

// Rows top .. bottom - 1 of a 24-bit or 8-bit picture (8-bit through its
// palette, grey without one) into `out`, a 32-bit bitmap of its size; false
// when they do not fit.
bool ConvertToPaintRows(const Bitmap& image, Bitmap& out, int32_t top, int32_t bottom);
// The same for columns left .. right - 1 of those rows only.
bool ConvertToPaintArea(const Bitmap& image, Bitmap& out, int32_t left, int32_t top, int32_t right, int32_t bottom);
// A strip of a picture, some of its rows as a 24-bit or 8-bit bitmap of
// its width, into rows outTop .. of `out`, a 32-bit bitmap of that width;
// false when they do not fit.
bool ConvertStripToPaint(const Bitmap& strip, Bitmap& out, int32_t outTop);

// Rows top .. bottom - 1 of a picture in the paint format back into `out`, a
// 24-bit bitmap of its size (the unused byte dropped); false when they do
// not fit. A 24-bit picture made into the paint format comes back unchanged.
bool ConvertFromPaintRows(const Bitmap& paint, Bitmap& out, int32_t top, int32_t bottom);

// Columns left .. right - 1 of rows top .. bottom - 1 of `from` into the same
// place of `to`, a bitmap of its size, each 24-bit or in the paint format:
// copied, or converted from the one to the other; false when they do not fit.
bool CopyArea(const Bitmap& from, Bitmap& to, int32_t left, int32_t top, int32_t right, int32_t bottom);

// A picture in the paint format back in 24 bits, in a bitmap of `pool` (of
// its own without one), converted in bands on the shared workers; null when
// `paint` is not in that format or no bitmap can be had.
std::shared_ptr<const Bitmap> ImageFromPaint(const Bitmap& paint, FramePool* pool);

// The picture in the paint format: the picture itself when it is neither
// 24-bit nor 8-bit (32-bit already, or a depth the paint converts), else a bitmap of the pool converted in bands on the shared
// workers; null for no picture or when no bitmap can be had.
std::shared_ptr<const Bitmap> PaintFormatOf(const std::shared_ptr<const Bitmap>& image, FramePool& pool);
