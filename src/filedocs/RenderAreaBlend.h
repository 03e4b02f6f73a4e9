#pragma once

// The image overlay's render area blended straight into a 24-bit picture:
// the source picture's area, nearest pixel, stretched (and mirrored by a
// negative extent) onto an unturned destination at a constant opacity. The
// pane painter draws every render area this way when it can, as the general
// drawing through QPainter costs many times the pane's own image.

#include "formats/Bitmap.h"
#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

// `origin`, `width`, `height`: the destination in picture coordinates, as the
// area's shape gives them (a negative extent runs left or up from the
// origin); only pixels inside `clip` change, and only those whose source
// pixel lies in the source picture. False, with nothing drawn, when the
// pictures are not 24-bit.
bool BlendAreaInto(Bitmap& picture, const GdiRect& clip, const win::POINT& origin, int32_t width, int32_t height,
                   const Bitmap& source, const GdiRect& sourceRect, int alpha);
