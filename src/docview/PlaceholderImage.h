#pragma once

// The picture a document shows while it has no image of its own: a film-strip
// tile of our own drawing, repeated over the whole bitmap from its top-left
// corner, as a pattern brush paints.

#include "formats/Bitmap.h"

#include <memory>

// The 16 x 16, 24-bit tile.
const Bitmap& PlaceholderTile();

// Repeats the tile over the bitmap. 24- and 32-bit bitmaps take its colours,
// 8-bit bitmaps its brightness (as an index into a grey palette).
void FillWithPattern(Bitmap& target, const Bitmap& tile);

// Fills the bitmap with the placeholder and returns it; a null or empty
// bitmap is first replaced by a new 640 x 480, 24-bit one.
std::shared_ptr<Bitmap> CreatePatternImageBitmap(std::shared_ptr<Bitmap> bitmap);
