#pragma once

// Rectangles and lines over a camera's live image of width W and height H,
// with inclusive right and bottom pixel coordinates: turned clockwise,
// mirrored, and an axis-parallel line cut to a rectangle.

#include "platform/win/Types.h"

// Left and right swapped when right < left, top and bottom likewise.
win::RECT NormalizedRect(win::RECT r);
// 0, 90, 180 or 270 degrees; any other angle gives (0, 0, 0, 0).
win::RECT RotateRect(int angle, int32_t W, int32_t H, const win::RECT& r);
win::RECT MirrorRect(int32_t W, int32_t H, const win::RECT& r, bool leftRight, bool topBottom);
// Inside is left <= x < right and top <= y < bottom. Both ends inside: true,
// unchanged. Otherwise the ends come back sorted (smaller x and y first),
// an end outside moved onto the rectangle's edge; false when nothing of a
// vertical or horizontal line could be cut into it (and for slanted lines).
bool ClipAxisLineToRect(const win::RECT& r, win::POINT& p1, win::POINT& p2);
