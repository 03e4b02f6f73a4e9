#pragma once

// Level counts of a 24-bit picture for the histogram display: luminance
// (50 R + 64 G + 14 B) / 128 and the red, green and blue samples.

#include "libs/tone/DibRows.h"

#include <array>
#include <cstdint>

namespace tone {

struct HistogramCounts {
    int32_t samples = 0;
    // Counts per bar-height pixel; at least 1.
    int32_t verticalDivisor = 128;
    std::array<int32_t, 1024> luminance{};
    std::array<int32_t, 256> red{};
    std::array<int32_t, 256> green{};
    std::array<int32_t, 256> blue{};

    // Counts width x height pixels; `barHeightDivisor` (at least 1) scales
    // the bars down further.
    void Count(ConstDibRows image, int width, int height, int32_t barHeightDivisor);
};

} // namespace tone
