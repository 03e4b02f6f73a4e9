#include "camera/docs/StretchBitmapToDib.h"

#include "formats/Bitmap.h"
#include "platform/app/MessageBox.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdint>

namespace {

// B, G, R of one source pixel, whatever its depth.
void ReadPixel(const Bitmap& bitmap, int32_t x, int32_t y, uint8_t bgr[3])
{
    const uint8_t* row = bitmap.row(y);
    if (bitmap.bitCount() == 8) {
        const uint8_t index = row[x];
        const std::vector<uint32_t>& palette = bitmap.palette();
        const uint32_t colour = index < palette.size() ? palette[index] : (index * 0x010101u);
        bgr[0] = static_cast<uint8_t>(colour);
        bgr[1] = static_cast<uint8_t>(colour >> 8);
        bgr[2] = static_cast<uint8_t>(colour >> 16);
        return;
    }
    const uint8_t* pixel = row + static_cast<size_t>(x) * static_cast<size_t>(bitmap.bitCount() / 8);
    std::copy(pixel, pixel + 3, bgr);
}

} // namespace

bool StretchBitmapToDib(Bitmap& destination, const Bitmap& source, bool fitHeight)
{
    if (destination.isNull() || destination.bitCount() == 8) {
        ui::MessageBox(IDS_BMP_DEPTH, ui::MB_OK);
        return false;
    }
    if (source.isNull() || source.width() <= 0 || source.height() <= 0)
        return false;

    const double aspect = static_cast<double>(source.width()) / source.height();
    int32_t scaledWidth = destination.width();
    int32_t scaledHeight = destination.height();
    if (fitHeight)
        scaledWidth = static_cast<int32_t>(scaledHeight * aspect + 0.5);
    else
        scaledHeight = static_cast<int32_t>(scaledWidth / aspect + 0.5);
    if (scaledWidth <= 0 || scaledHeight <= 0)
        return false;

    // Centred: a larger scaled side is cropped by half the difference each
    // way, a smaller one leaves the destination's margins as they were.
    const int32_t cropX = std::max(0, (scaledWidth - destination.width()) / 2);
    const int32_t cropY = std::max(0, (scaledHeight - destination.height()) / 2);
    const int32_t offsetX = std::max(0, (destination.width() - scaledWidth) / 2);
    const int32_t offsetY = std::max(0, (destination.height() - scaledHeight) / 2);
    const int32_t copyWidth = std::min(scaledWidth, destination.width());
    const int32_t copyHeight = std::min(scaledHeight, destination.height());
    const int32_t outBytes = destination.bitCount() / 8;

    // Nearest source pixel for each scaled one, as a colour-on-colour
    // stretch picks it.
    for (int32_t y = 0; y < copyHeight; y += 2) {
        const int32_t sy = static_cast<int32_t>(static_cast<int64_t>(y + cropY) * source.height() / scaledHeight);
        uint8_t* out = destination.row(y + offsetY) + static_cast<size_t>(offsetX) * static_cast<size_t>(outBytes);
        for (int32_t x = 0; x < copyWidth; ++x) {
            const int32_t sx = static_cast<int32_t>(static_cast<int64_t>(x + cropX) * source.width() / scaledWidth);
            ReadPixel(source, sx, sy, out);
            out += outBytes;
        }
    }
    return true;
}
