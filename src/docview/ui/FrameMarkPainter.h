#pragma once

// Draws the frame-mark sign (see FrameMarkSign.h) with a painter, or straight
// onto a document's bitmap.

#include "foundation/BlockFrame.h"
#include "formats/Bitmap.h"

#include <cstdint>

class CBNLightDoc;
class QPainter;
class QPoint;

// A mark circle of `size` whose top-right pixel is `topRight`.
void DrawMarkCircle(QPainter& painter, const QPoint& topRight, int32_t size);
// The sign in the top-right corner of an image of the width.
void DrawMarkSign(QPainter& painter, int32_t imageWidth);
// Draws the sign on a 24- or 32-bit bitmap in place; false (nothing drawn)
// for any other bitmap.
bool DrawMarkOnBitmap(Bitmap& bitmap);
// Draws the sign when the document marks the image at the position.
void MarkFrameImage(const CBNLightDoc& doc, Bitmap& bitmap, const BlockFrame& position);
