#include "libs/tone/graph/CustomLut.h"

#include <cmath>

namespace tone {

bool CustomLut::Build()
{
    const int last = wide ? 4095 : 255;
    if (whiteInput < 0 || whiteInput > last || blackInput < 0 || blackInput > last || whiteInput == blackInput ||
        gamma < 1 || gamma > 1000)
        return false;
    const double g = gamma / 100.0;
    const bool inverted = whiteInput < blackInput;
    const int low = inverted ? whiteInput : blackInput;
    const int high = inverted ? blackInput : whiteInput;
    std::vector<int16_t> table(static_cast<size_t>(last) + 1);
    for (int i = 0; i <= last; ++i) {
        int v = 0;
        if (i < low)
            v = 0;
        else if (i > high)
            v = 255;
        else
            v = static_cast<int>(255 * std::pow(static_cast<double>(i - low) / (high - low), g) + 0.5);
        table[i] = static_cast<int16_t>(inverted ? 255 - v : v);
    }

    // Where the curve passes 128: an entry of exactly 128, else a line
    // between the nearest entries below and above it.
    int crossing = -1;
    for (int i = low; i <= high; ++i) {
        if (table[i] == 128)
            crossing = i;
    }
    if (crossing < 0) {
        if (high - low == 1) {
            crossing = inverted ? high : low;
        } else {
            int vb = 0;
            int ib = blackInput;
            int va = 255;
            int ia = whiteInput;
            for (int i = low; i <= high; ++i) {
                const int v = table[i];
                if (v < 128 && v >= vb) {
                    vb = v;
                    ib = i;
                }
                if (v > 128 && v <= va) {
                    va = v;
                    ia = i;
                }
            }
            crossing = static_cast<int>(ib + static_cast<double>(ia - ib) * (128 - vb) / (va - vb));
        }
    }
    table_ = std::move(table);
    built_ = true;
    low_ = low;
    high_ = high;
    crossing_ = crossing;
    return true;
}

} // namespace tone
