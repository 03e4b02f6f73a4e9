#include "camera/docs/SarnLiveImage.h"

#include <cstring>

namespace {

// The frame's pixel as B, G, R, 0.
uint32_t PixelAt(const Bitmap& frame, int32_t x, int32_t y)
{
    const uint8_t* row = frame.row(y);
    switch (frame.bitCount()) {
    case 8: {
        const uint8_t index = row[x];
        const auto& palette = frame.palette();
        return index < palette.size() ? (palette[index] & 0x00FFFFFFu) : (0x010101u * index);
    }
    case 24: {
        const uint8_t* p = row + static_cast<size_t>(x) * 3;
        return p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16);
    }
    default: {
        uint32_t value = 0;
        std::memcpy(&value, row + static_cast<size_t>(x) * 4, 4);
        return value & 0x00FFFFFFu;
    }
    }
}

void PutPixel(Bitmap& image, int32_t x, int32_t y, uint32_t bgr)
{
    std::memcpy(image.row(y) + static_cast<size_t>(x) * 4, &bgr, 4);
}

} // namespace

std::optional<SarnLiveImage> RenderSarnLiveImage(const Bitmap& frame, const SarnLiveDraw& draw)
{
    const int32_t w = frame.width(), h = frame.height();
    if (frame.isNull() || w <= 0 || h <= 0 || !Bitmap::isSupportedBitCount(frame.bitCount()))
        return std::nullopt;
    int32_t reference = 0;
    switch (draw.rotation) {
    case 0:
    case 180: reference = w; break;
    case 90:
    case 270: reference = h; break;
    default: return std::nullopt;
    }
    SarnLiveImage live;
    live.divisor = draw.fullWidth / reference;
    if (!live.image.allocateForOverwrite(w, h, 32))
        return std::nullopt;
    for (int32_t y = 0; y < h; ++y) {
        const int32_t sy = draw.topBottom ? h - 1 - y : y;
        for (int32_t x = 0; x < w; ++x)
            PutPixel(live.image, x, y, PixelAt(frame, draw.leftRight ? w - 1 - x : x, sy));
    }
    if (draw.eventMark)
        DrawEventMarkDot(live.image, live.divisor);
    return live;
}

int32_t EventMarkDotSide(int32_t divisor)
{
    switch (divisor) {
    case 2: return 8;
    case 4: return 5;
    default: return 16;
    }
}

void DrawEventMarkDot(Bitmap& image, int32_t divisor)
{
    if (image.bitCount() != 32 || image.isNull())
        return;
    constexpr uint32_t kYellow = 0x00FFFF00u; // B 0, G 255, R 255
    constexpr uint32_t kBlack = 0;
    const int32_t s = EventMarkDotSide(divisor);
    const int32_t left = image.width() - s;
    // An ellipse inscribed in the s x s box, measured from pixel centres.
    const double radius = s / 2.0, centre = (s - 1) / 2.0;
    for (int32_t y = 0; y < s && y < image.height(); ++y) {
        for (int32_t x = 0; x < s; ++x) {
            if (left + x < 0)
                continue;
            const double dx = x - centre, dy = y - centre;
            const double d2 = dx * dx + dy * dy;
            if (d2 > radius * radius)
                continue;
            const bool edge = d2 > (radius - 1) * (radius - 1);
            PutPixel(image, left + x, y, edge ? kBlack : kYellow);
        }
    }
}

LiveSizeCheck CompareLiveBitmapSize(const CLiveSettingParam& setting, int32_t width, int32_t height)
{
    const int32_t d = setting.Divisor;
    if (d == 0)
        return LiveSizeCheck::Unknown;
    const bool same = (setting.Value3 - setting.Value1) / d == width && (setting.Value4 - setting.Value2) / d == height;
    return same ? LiveSizeCheck::Matches : LiveSizeCheck::Resend;
}

SarnImagePoint SarnReticleCentre(int32_t w, int32_t h, int32_t rotation, bool topBottom, bool leftRight)
{
    SarnImagePoint c{static_cast<int32_t>(w * 0.5), static_cast<int32_t>(h * 0.5)};
    if (rotation == 180 || rotation == 270)
        c = {w - c.x, h - c.y};
    if (topBottom)
        c.y = h - c.y;
    if (leftRight)
        c.x = w - c.x;
    return c;
}
