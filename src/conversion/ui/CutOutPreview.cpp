#include "conversion/ui/CutOutPreview.h"

#include "formats/Bitmap.h"

#include <cstdint>
#include <vector>

namespace conversion {

namespace {

// Source index of every target index along one axis; -1 off the image.
std::vector<int32_t> SourceIndexes(int32_t start, int32_t length, int32_t imageSize, int side, bool mirror)
{
    std::vector<int32_t> out(static_cast<size_t>(side));
    for (int i = 0; i < side; ++i) {
        const int target = mirror ? side - 1 - i : i;
        const int64_t s = start + int64_t{i} * length / side;
        out[static_cast<size_t>(target)] = s >= 0 && s < imageSize ? static_cast<int32_t>(s) : -1;
    }
    return out;
}

} // namespace

QImage MakeCutOutPreview(const Bitmap& frame, const win::RECT& source, int side, bool flipTopBottom,
                         bool flipLeftRight, QColor background)
{
    QImage out(side, side, QImage::Format_RGB32);
    const QRgb back = background.rgb();
    if (frame.isNull() || source.right <= 0 || source.bottom <= 0) {
        out.fill(back);
        return out;
    }
    const std::vector<int32_t> columns =
        SourceIndexes(source.left, source.right, frame.width(), side, flipLeftRight);
    const std::vector<int32_t> rows = SourceIndexes(source.top, source.bottom, frame.height(), side, flipTopBottom);
    const int bytes = frame.bitCount() / 8;
    const std::vector<uint32_t>& palette = frame.palette();
    for (int y = 0; y < side; ++y) {
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        const int32_t sy = rows[static_cast<size_t>(y)];
        if (sy < 0) {
            std::fill(dst, dst + side, back);
            continue;
        }
        const uint8_t* src = frame.row(sy);
        for (int x = 0; x < side; ++x) {
            const int32_t sx = columns[static_cast<size_t>(x)];
            if (sx < 0) {
                dst[x] = back;
            } else if (bytes == 1) {
                const uint8_t v = src[sx];
                dst[x] = v < palette.size() ? (0xFF000000u | palette[v]) : qRgb(v, v, v);
            } else {
                const uint8_t* p = src + static_cast<ptrdiff_t>(sx) * bytes;
                dst[x] = qRgb(p[2], p[1], p[0]);
            }
        }
    }
    return out;
}

} // namespace conversion
