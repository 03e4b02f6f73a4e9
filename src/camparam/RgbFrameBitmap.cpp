#include "camparam/RgbFrameBitmap.h"

Bitmap RgbFrameToBitmap(const RgbFrame& frame)
{
    const int32_t stride = Bitmap::strideFor(frame.width, 24);
    if (frame.pixels == nullptr || frame.width == 0 || frame.height == 0 ||
        frame.size < static_cast<size_t>(stride) * frame.height)
        return {};
    Bitmap bitmap;
    if (!bitmap.allocate(frame.width, frame.height, 24))
        return {};
    for (int32_t y = 0; y < frame.height; ++y) {
        const uint8_t* in = frame.pixels + static_cast<size_t>(y) * static_cast<size_t>(stride);
        uint8_t* out = bitmap.row(y);
        for (int32_t x = 0; x < frame.width; ++x) {
            out[3 * x] = in[3 * x + 2];
            out[3 * x + 1] = in[3 * x + 1];
            out[3 * x + 2] = in[3 * x];
        }
    }
    return bitmap;
}
