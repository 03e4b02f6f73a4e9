#pragma once

// The image overlay settings of one thumbnail layout (the image of one pane
// laid over another's): which panes give and take the overlay, its opacity,
// which areas are shown or editable, and the reference segments drawn in
// the area-mapping mode. Kept in memory only; a new layout starts with these
// defaults. Pane indices are top-left, top-right, bottom-left, bottom-right.

#include "platform/win/Types.h"

#include <array>
#include <cstdint>

struct ImageOverlaySettings {
    struct Segment {
        win::POINT a{0, 0};
        win::POINT b{0, 0};
    };

    int32_t mappingMode = 0;
    int32_t overlayEnabled = 1;
    int32_t areasInitialised = 0;
    int32_t alphaPercent = 50;
    std::array<int32_t, 4> sourcePane{1, 0, 0, 0};
    int32_t showSourceArea = 0;
    int32_t editSourceArea = 0;
    std::array<int32_t, 4> destinationPane{0, 0, 0, 0};
    int32_t showDestinationArea = 0;
    int32_t editDestinationArea = 0;
    // In each pane's image coordinates.
    std::array<Segment, 4> referenceSegment{};
};
