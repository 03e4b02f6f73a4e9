#pragma once

// The colour stage of one row: curve outputs of red, green and blue (A, C, D)
// into luminance and colour differences, contrast and brightness, chroma and
// hue, and back to B, G, R bytes. Curve outputs come as bytes when the curve
// holds only byte values (the common case, which has a vector kernel), else
// as 32-bit values.

#include <cstdint>

namespace tone {

struct ColourFactors {
    int32_t contrast = 128; // x 128
    int32_t offset = 0;     // brightness in 1/255
    int32_t pivot = 128;
    int32_t chroma = 128;   // x 128
    int32_t cbCoring = 0;
    int32_t crCoring = 0;
    double cosHue = 1.0;
    double sinHue = 0.0;
    bool adjust = false;    // contrast, brightness, chroma or coring in use
    bool rotate = false;    // hue in use
};

template <class T>
void ColourRow(const ColourFactors& f, const T* a, const T* c, const T* d, uint8_t* out, int width);

extern template void ColourRow<uint8_t>(const ColourFactors&, const uint8_t*, const uint8_t*, const uint8_t*,
                                        uint8_t*, int);
extern template void ColourRow<int32_t>(const ColourFactors&, const int32_t*, const int32_t*, const int32_t*,
                                        uint8_t*, int);

} // namespace tone
