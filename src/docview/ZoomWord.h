#pragma once

// A magnification packed in 32 bits: display pixels in the high 16 bits,
// image pixels in the low 16 bits. Words compare by numerator x 10000 /
// denominator in integer arithmetic, so 1/3 and 2/6 are equal.

#include <cstdint>

constexpr uint32_t MakeZoomWord(uint32_t numerator, uint32_t denominator)
{
    return ((numerator & 0xFFFFu) << 16) | (denominator & 0xFFFFu);
}
constexpr int32_t ZoomNumerator(uint32_t word) { return static_cast<int32_t>(word >> 16); }
constexpr int32_t ZoomDenominator(uint32_t word) { return static_cast<int32_t>(word & 0xFFFFu); }

// The comparison key of a ratio; 64-bit so that ratios too large for a word
// (a rectangle zoom of 40000 %) still compare before they are clamped.
constexpr int64_t ZoomKey(int64_t numerator, int64_t denominator)
{
    return denominator == 0 ? 0 : numerator * 10000 / denominator;
}
constexpr int64_t ZoomKey(uint32_t word) { return ZoomKey(ZoomNumerator(word), ZoomDenominator(word)); }
