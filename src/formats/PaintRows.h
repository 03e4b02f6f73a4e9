#pragma once

// One row of pixels into the format the views draw without converting: 32
// bits a pixel, B, G, R and an unused byte set to 255, and back. Shared by
// the pictures made for painting and the readers that decode straight into
// that format.

#include <cstdint>

// `width` B,G,R pixels into `width` paint pixels.
void PaintRowFrom24(const uint8_t* from, uint32_t* to, int32_t width);
// `width` paint pixels into `width` B,G,R pixels (the unused byte dropped).
void PaintRowTo24(const uint8_t* from, uint8_t* to, int32_t width);
