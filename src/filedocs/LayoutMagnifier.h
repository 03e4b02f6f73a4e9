#pragma once

// The layout's magnifier: a 21 x 21 pixel square of a pane's image around
// the mouse, drawn nine times as large in a 189 x 189 box whose top-left
// corner is at the mouse; near the cell's bottom or right edge the box moves
// up or left by 130 pixels, so that it opens towards the inside of the cell.

#include "formats/Bitmap.h"
#include "platform/win/Types.h"

#include <QPainter>

#include <optional>

inline constexpr int32_t kMagnifierSource = 21;
inline constexpr int32_t kMagnifierScale = 9;
inline constexpr int32_t kMagnifierBox = kMagnifierSource * kMagnifierScale;
inline constexpr int32_t kMagnifierShift = 130;

struct MagnifierPlacement {
    win::RECT source; // image pixels, exclusive right and bottom edges
    win::RECT box;    // cell pixels, exclusive right and bottom edges
};

// imagePoint: the mouse in the pane's image pixels; cellPoint: the mouse in
// cell pixels. Nothing when the mouse is not over the image.
std::optional<MagnifierPlacement> PlaceMagnifier(win::POINT imagePoint, int32_t imageWidth, int32_t imageHeight,
                                                 win::POINT cellPoint, int32_t cellWidth, int32_t cellHeight);

// The source square, each pixel a 9 x 9 block (parts outside the image stay
// black), into the box.
void DrawMagnifier(QPainter& painter, const Bitmap& image, const MagnifierPlacement& at);
