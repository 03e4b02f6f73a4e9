#pragma once

// BZ8 frame-rate limits built on the sensor timing checks. Widths and heights
// are taken as unsigned 16-bit values.

#include <cstdint>

// With straddling: the smaller of twice the frame-straddling maximum and the normal maximum.
int32_t Bz8MaxFrameRate(int32_t width, int32_t height, bool straddling);
// An even, non-zero rate that fits normal timing and, halved, straddling timing.
bool IsValidPivRate(int32_t rate, int32_t width, int32_t height);
bool IsBz8RateInVgaRange(int32_t rate, int32_t width, int32_t height);
