#pragma once

// A one-to-one draw of a 32-bit image into a 32-bit raster target at the
// speed of a plain copy wherever the two lie. The raster engine copies such
// an image row by row with the C library's string moves, which on some
// processors (AMD's with fast string moves among them) run about ten times
// slower when the target lies 1 to 63 bytes past the source modulo 4096.
// Frame bitmaps start on a page and a window's backing store anywhere, so
// the draw was fast or slow by where the view sat in its window.

#include <QImage>
#include <QPainter>
#include <QRect>

namespace ui {

// How many bytes the target row lies past the source row, modulo 4096.
int CopyDistanceMod4096(const void* target, const void* source);
// True when a copy over that distance is one of the slow ones.
bool IsSlowCopyDistance(int distance);

// Draws `source` of `image` onto `target` (painter coordinates). Where the
// draw is a one-to-one copy of an opaque 32-bit image into a 32-bit raster
// image, the rows are copied here within the clip of the window's part being
// painted: by 32-byte vector moves at every distance where the processor has
// them (AVX2), else only where some rows lie at a slow distance (by 16-byte
// moves at those distances); everything else is the painter's own drawImage.
void DrawImagePageSafe(QPainter& painter, const QRect& target, const QImage& image, const QRect& source);

} // namespace ui
