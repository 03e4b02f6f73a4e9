#pragma once

// Where and how the frame-mark sign goes on an image: a yellow filled circle
// with a thin black outline in the top-right corner. The widget layer draws
// it; the geometry and colours live here.

#include "platform/win/Types.h"

#include <cstdint>

inline constexpr int32_t kMarkSignSize = 16;
inline constexpr win::COLORREF kMarkSignFill = win::RGB(255, 255, 0);
inline constexpr win::COLORREF kMarkSignOutline = win::RGB(0, 0, 0);
inline constexpr int32_t kMarkSignPenWidth = 1;

// Bounding box of a mark circle of `size` whose top-right corner is the
// pixel `topRight`; right and bottom exclusive, so the circle covers
// size - 1 pixels across, as the system draws an ellipse.
constexpr win::RECT MarkCircleBounds(win::POINT topRight, int32_t size)
{
    return win::RECT{topRight.x - size + 1, topRight.y, topRight.x, topRight.y + size - 1};
}

// The sign on an image of the width: left width - 16, top 0, right width - 1,
// bottom 15.
constexpr win::RECT MarkSignBounds(int32_t imageWidth)
{
    return MarkCircleBounds(win::POINT{imageWidth - 1, 0}, kMarkSignSize);
}
