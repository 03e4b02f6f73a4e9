#pragma once

// The pixel stages of a stored-file document's display pipeline, on bitmaps:
// turning and mirroring, and cutting out the trimming area; and the same
// transforms on a rectangle, so a trimming area follows its picture.
//
// Rectangles are in image pixels with right and bottom exclusive, the one
// convention of the picture, the trimming area and the views.

#include "formats/Bitmap.h"
#include "platform/win/Types.h"

// The display angle less the angle the file was written at, brought into
// -180..180.
int DisplayTurnAngle(int displayAngle, int convertAngle);

// The size of the picture once turned by the angle (a multiple of 90).
void TurnedSize(int angle, int32_t width, int32_t height, int32_t& outWidth, int32_t& outHeight);

// Draws the source turned clockwise on screen by the angle (a multiple of 90;
// others count as 0) and then mirrored as shown (left-right, top-bottom) into
// `out`, which must already have the turned size and the source's depth.
// False when they do not fit.
bool TurnAndMirror(const Bitmap& source, int angle, bool leftRight, bool topBottom, Bitmap& out);
// The same for rows top .. bottom - 1 of `out` only, so that bands of one
// picture may be turned on several threads.
bool TurnAndMirrorRows(const Bitmap& source, int angle, bool leftRight, bool topBottom, Bitmap& out, int32_t top,
                       int32_t bottom);
// The same rows of the turned picture into a strip that holds only some of
// its rows: row top lands on the strip's row stripTop. The strip has the
// turned width and the source's depth; its palette is left as it is.
bool TurnAndMirrorStrip(const Bitmap& source, int angle, bool leftRight, bool topBottom, Bitmap& strip,
                        int32_t stripTop, int32_t top, int32_t bottom);

// The trimming area clipped to a picture of the size; the whole picture when
// trimming is off or the area is empty.
win::RECT TrimRectInImage(const win::RECT& trim, bool enabled, int32_t width, int32_t height);

// Copies an area of the source (inside it) into `out`, which must have the
// area's size and the source's depth; false otherwise.
bool CopyBitmapArea(const Bitmap& source, const win::RECT& area, Bitmap& out);

// The rectangle as it lies after the picture (width x height before the
// change) is mirrored or turned the same way.
win::RECT MirrorRectHorizontal(const win::RECT& rect, int32_t width);
win::RECT MirrorRectVertical(const win::RECT& rect, int32_t height);
win::RECT TurnRect(const win::RECT& rect, int angle, int32_t width, int32_t height);
