#pragma once

// A label the camera views draw over the live image: a filled box with one
// line of text centred in it.

#include "platform/win/Types.h"

#include <cstdint>
#include <string>

struct LiveLabel {
    win::RECT box{};
    std::string text;
    uint32_t background = 0; // 0x00BBGGRR, as the settings keep colours
    uint32_t textColour = 0;
    const char* font = "Arial";
    int32_t fontHeight = 0;
    int32_t fontWeight = 0; // 400 normal, 600 semibold
};

// The zoom label's box at (x, y): 64 x 30, less for a smaller image
// (w + 1 wide under 64, h + 1 high under 30).
win::RECT ZoomLabelBox(int32_t x, int32_t y, int32_t w, int32_t h);
// The text label's box: from x - 192 to x - 17 (x + w - 191 under 175),
// 24 high (h + 1 under 24).
win::RECT TextLabelBox(int32_t x, int32_t y, int32_t w, int32_t h);
