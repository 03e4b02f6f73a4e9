#pragma once

// White-balance gains measured from a picture: from the whole frame by an
// iteration that balances red against blue and both against green, or from
// the mean colour of a rectangle.

#include "libs/tone/DibRows.h"

#include <cstdint>

namespace tone {

struct WhiteBalanceGains {
    double red = 1.0;
    double green = 1.0;
    double blue = 1.0;
    int iterations = 0; // passes of the frame iteration after the first statistic
};

// Red and blue gains within 64..255 in 1/128 steps, green 1.0; pixels whose
// luminance lies outside the mid range are not counted. At most 100
// iterations; the iteration stops early once the gains have held for five.
WhiteBalanceGains FrameWhiteBalance(ConstDibRows image, int width, int height);

// Gains that make the rectangle's mean colour grey. The rectangle is given
// by its left column, its row counted from the bottom, its width and height;
// only its part inside the picture counts. Gains are limited to 0..255.
WhiteBalanceGains AreaWhiteBalance(ConstDibRows image, int width, int height, int left, int bottomRow,
                                   int rectWidth, int rectHeight);

} // namespace tone
