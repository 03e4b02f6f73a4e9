#include "controls/SliderMath.h"

#include <cstdlib>

namespace {

constexpr int32_t kChannelStart = 8;

int32_t Across(int64_t extent, int32_t value, int32_t rangeMin, int32_t span)
{
    return static_cast<int32_t>(extent * (value - rangeMin) / span) + kChannelStart;
}

} // namespace

int32_t SliderPosFromPoint(const TrackbarMetrics& m, int32_t x)
{
    const int32_t span = std::abs(m.rangeMax - m.rangeMin);
    const int32_t travel = m.channelRight - m.channelLeft - m.thumbWidth;
    // A channel no wider than the thumb has nowhere to move it.
    if (span == 0 || travel <= 0)
        return m.rangeMin;
    const float perStep = static_cast<float>(travel) / span;
    return m.rangeMin + static_cast<int32_t>((x - m.thumbWidth / 2 - m.channelLeft) / perStep);
}

int32_t AttachSliderPosFromPoint(const TrackbarMetrics& m, win::POINT p)
{
    if (p.x < m.channelLeft || p.x >= m.channelRight || p.y < m.thumbTop || p.y >= m.thumbBottom)
        return -1;
    return SliderPosFromPoint(m, p.x);
}

ColorSliderPaint ComputeColorSliderPaint(const win::RECT& client, int32_t channelWidth, int32_t rangeMin,
                                         int32_t rangeMax, int32_t selStart, int32_t pos, int32_t markPos)
{
    ColorSliderPaint p;
    p.band = {client.left + 8, client.top + 5, client.right - 8, client.bottom - 12};
    const int32_t span = rangeMax - rangeMin;
    if (span == 0) {
        p.selectionLeft = p.selectionRight = kChannelStart;
        return p;
    }
    if (markPos >= 0) {
        p.hasMark = true;
        p.markX = Across(p.band.right - p.band.left, markPos, rangeMin, span);
    }
    p.selectionLeft = Across(channelWidth, selStart, rangeMin, span);
    p.selectionRight = Across(channelWidth, pos, rangeMin, span);
    return p;
}
