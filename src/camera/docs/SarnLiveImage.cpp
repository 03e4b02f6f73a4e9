#include "camera/docs/SarnLiveImage.h"

#include "camera/docs/StretchBitmapToDib.h"

#include <algorithm>
#include <cstring>

namespace {

void PutPixel(Bitmap& image, int32_t x, int32_t y, uint32_t bgr)
{
    std::memcpy(image.row(y) + static_cast<size_t>(x) * 4, &bgr, 4);
}

// One row of the frame as B, G, R, 0 pixels, mirrored left to right when
// asked. The depth and the direction are looked at once per row: a live
// frame is copied whole for every image the camera sends.
template <class Pixel>
void CopyPixels(uint8_t* out, int32_t w, bool mirrored, Pixel pixel)
{
    uint32_t* dst = reinterpret_cast<uint32_t*>(out); // 32-bit rows are 4-byte aligned
    if (mirrored)
        for (int32_t x = 0; x < w; ++x)
            dst[x] = pixel(w - 1 - x);
    else
        for (int32_t x = 0; x < w; ++x)
            dst[x] = pixel(x);
}

void CopyRow(const Bitmap& frame, int32_t sy, uint8_t* out, int32_t w, bool mirrored, const uint32_t* lookup)
{
    const uint8_t* row = frame.row(sy);
    switch (frame.bitCount()) {
    case 8: CopyPixels(out, w, mirrored, [row, lookup](int32_t x) { return lookup[row[x]]; }); break;
    case 24:
        CopyPixels(out, w, mirrored, [row](int32_t x) {
            const uint8_t* p = row + static_cast<size_t>(x) * 3;
            return p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16);
        });
        break;
    default:
        CopyPixels(out, w, mirrored, [row](int32_t x) {
            uint32_t value = 0;
            std::memcpy(&value, row + static_cast<size_t>(x) * 4, 4);
            return value & 0x00FFFFFFu;
        });
        break;
    }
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
    // An 8-bit frame's colours: its palette, grey where it has none.
    uint32_t lookup[256];
    const auto& palette = frame.palette();
    for (uint32_t i = 0; i < 256; ++i)
        lookup[i] = i < palette.size() ? (palette[i] & 0x00FFFFFFu) : (0x010101u * i);
    // The hidden rows are the frame's own bottom rows: mirrored top to
    // bottom they are drawn at the top.
    int32_t ring = frame.bitCount() == 24 ? RingRowsAt(draw.ringRows, live.divisor) : 0;
    if (ring > h)
        ring = 0; // a frame lower than the ring is left whole
    for (int32_t y = 0; y < h; ++y) {
        const int32_t sy = draw.topBottom ? h - 1 - y : y;
        if (sy >= h - ring)
            std::memset(live.image.row(y), 0, static_cast<size_t>(w) * 4);
        else
            CopyRow(frame, sy, live.image.row(y), w, draw.leftRight, lookup);
    }
    if (draw.composite)
        StretchBitmapToDib(live.image, *draw.composite, draw.compositeFitHeight);
    if (draw.eventMark)
        DrawEventMarkDot(live.image, live.divisor);
    return live;
}

int32_t RingRowsAt(const std::array<int32_t, 3>& ringRows, int32_t divisor)
{
    switch (divisor) {
    case 1: return std::max(ringRows[0], 0);
    case 2: return std::max(ringRows[1], 0);
    case 4: return std::max(ringRows[2], 0);
    default: return 0;
    }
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
