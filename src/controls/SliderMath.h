#pragma once

// Slider arithmetic shared by the trackbar controls: the position under a
// point, and what the coloured slider paints in its channel.

#include "platform/win/Types.h"

#include <cstdint>

struct TrackbarMetrics {
    int32_t rangeMin = 0;
    int32_t rangeMax = 0;
    int32_t channelLeft = 0;
    int32_t channelRight = 0; // exclusive
    int32_t thumbWidth = 0;
    int32_t thumbTop = 0;
    int32_t thumbBottom = 0; // exclusive
};

// The position under x, not clamped (the trackbar clamps when it is set).
int32_t SliderPosFromPoint(const TrackbarMetrics& m, int32_t x);

// As SliderPosFromPoint, but -1 when the point lies beside the channel or
// above or below the thumb.
int32_t AttachSliderPosFromPoint(const TrackbarMetrics& m, win::POINT p);

// What the coloured slider paints behind its thumb.
struct ColorSliderPaint {
    win::RECT band;              // filled with the band colour
    bool hasMark = false;        // a red mark below the band at markX
    int32_t markX = 0;
    int32_t selectionLeft = 0;   // filled with the selection colour,
    int32_t selectionRight = 0;  // between the channel's top and bottom
    friend bool operator==(const ColorSliderPaint&, const ColorSliderPaint&) = default;
};

// client: the control's client rectangle; channelWidth: the channel's width
// inside its edge. Positions count from the range minimum; a range of no
// span puts everything at the channel's start and shows no mark.
ColorSliderPaint ComputeColorSliderPaint(const win::RECT& client, int32_t channelWidth, int32_t rangeMin,
                                         int32_t rangeMax, int32_t selStart, int32_t pos, int32_t markPos);
