#include "filedocs/RenderAreaBlend.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Destination pixel d (0-based from the origin's side) to its source index,
// the nearest one under the pixel's centre; -1 outside the source.
std::vector<int32_t> SourceIndices(int32_t from, int32_t to, int32_t origin, int32_t extent, int32_t sourceStart,
                                   int32_t sourceLength, int32_t limit)
{
    std::vector<int32_t> map(static_cast<size_t>(std::max(0, to - from)), -1);
    const double scale = static_cast<double>(sourceLength) / extent;
    for (int32_t x = from; x < to; ++x) {
        const double u = (x + 0.5 - origin) * scale;
        if (u < 0 || u >= sourceLength)
            continue;
        const auto s = sourceStart + static_cast<int32_t>(u);
        if (s >= 0 && s < limit)
            map[static_cast<size_t>(x - from)] = s;
    }
    return map;
}

// d (255 - a) / 255 + s a / 255, rounded; every step fits 16 bits, so the
// compiler blends many bytes per instruction.
inline uint8_t Mix(uint8_t d, uint8_t s, uint16_t a)
{
    const auto x = static_cast<uint16_t>(d * (255 - a) + s * a + 128);
    return static_cast<uint8_t>((x + (x >> 8)) >> 8);
}

} // namespace

bool BlendAreaInto(Bitmap& picture, const GdiRect& clip, const win::POINT& origin, int32_t width, int32_t height,
                   const Bitmap& source, const GdiRect& sourceRect, int alpha)
{
    if (picture.bitCount() != 24 || source.bitCount() != 24 || picture.isNull() || source.isNull())
        return false;
    const int32_t sW = sourceRect.Width();
    const int32_t sH = sourceRect.Height();
    if (width == 0 || height == 0 || sW <= 0 || sH <= 0 || alpha <= 0)
        return true;
    GdiRect dest(origin.x, origin.y, origin.x + width, origin.y + height);
    dest.Normalize();
    GdiRect area;
    if (!area.Intersect(dest, clip) || !area.Intersect(area, GdiRect(0, 0, picture.width(), picture.height())))
        return true;
    const std::vector<int32_t> columns =
        SourceIndices(area.left, area.right, origin.x, width, sourceRect.left, sW, source.width());
    const std::vector<int32_t> rows =
        SourceIndices(area.top, area.bottom, origin.y, height, sourceRect.top, sH, source.height());
    const auto first = std::find_if(columns.begin(), columns.end(), [](int32_t c) { return c >= 0; });
    const auto last = std::find_if(columns.rbegin(), columns.rend(), [](int32_t c) { return c >= 0; }).base();
    // One to one and unmirrored: whole rows at once. With no column inside
    // the source, `first` is the end and `last` the beginning.
    const bool straight = first < last && *(last - 1) - *first == (last - first) - 1;
    const auto a = static_cast<uint16_t>(std::min(alpha, 255));
    for (int32_t y = area.top; y < area.bottom; ++y) {
        const int32_t sy = rows[static_cast<size_t>(y - area.top)];
        if (sy < 0)
            continue;
        const uint8_t* from = source.row(sy);
        uint8_t* to = picture.row(y);
        if (straight) {
            const int32_t x0 = area.left + static_cast<int32_t>(first - columns.begin());
            const uint8_t* s = from + 3 * static_cast<ptrdiff_t>(*first);
            uint8_t* d = to + 3 * static_cast<ptrdiff_t>(x0);
            const ptrdiff_t bytes = 3 * (last - first);
            for (ptrdiff_t i = 0; i < bytes; ++i)
                d[i] = Mix(d[i], s[i], a);
            continue;
        }
        for (size_t i = 0; i < columns.size(); ++i) {
            const int32_t sx = columns[i];
            if (sx < 0)
                continue;
            const uint8_t* s = from + 3 * static_cast<ptrdiff_t>(sx);
            uint8_t* d = to + 3 * static_cast<ptrdiff_t>(area.left + static_cast<int32_t>(i));
            d[0] = Mix(d[0], s[0], a);
            d[1] = Mix(d[1], s[1], a);
            d[2] = Mix(d[2], s[2], a);
        }
    }
    return true;
}
