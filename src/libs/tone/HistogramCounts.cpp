#include "libs/tone/HistogramCounts.h"

#include <algorithm>

namespace tone {

void HistogramCounts::Count(ConstDibRows image, int width, int height, int32_t barHeightDivisor)
{
    luminance.fill(0);
    red.fill(0);
    green.fill(0);
    blue.fill(0);
    samples = std::max(width, 0) * std::max(height, 0);
    verticalDivisor = std::max(samples / 10240 / std::max(barHeightDivisor, 1), 1);
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = image.row(y);
        for (int x = 0; x < width; ++x, p += 3) {
            const int b = p[0];
            const int g = p[1];
            const int r = p[2];
            ++luminance[(50 * r + 64 * g + 14 * b) >> 7];
            ++red[r];
            ++green[g];
            ++blue[b];
        }
    }
}

} // namespace tone
