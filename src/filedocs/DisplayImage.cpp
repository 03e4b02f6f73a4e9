#include "filedocs/DisplayImage.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

int QuarterTurns(int angle)
{
    if (angle % 90 != 0)
        return 0;
    return ((angle / 90) % 4 + 4) % 4;
}

} // namespace

int DisplayTurnAngle(int displayAngle, int convertAngle)
{
    int d = (displayAngle - convertAngle) % 360;
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return d;
}

void TurnedSize(int angle, int32_t width, int32_t height, int32_t& outWidth, int32_t& outHeight)
{
    const bool swap = QuarterTurns(angle) % 2 == 1;
    outWidth = swap ? height : width;
    outHeight = swap ? width : height;
}

namespace {

// Copies out(dx, dy) = the source pixel at byte offset first + dx * stepX +
// dy * stepY, in square tiles, so that a turn reading the source down its
// columns stays within the cache (tiles of 32: with rows 3 KB apart, larger
// ones spill the cache's sets). A 24-bit pixel goes as four bytes, the
// fourth landing on the next pixel, which is written after it; the last
// pixel of a run, and any whose fourth byte would lie past the source, go as
// three. Rows top .. bottom - 1 land on `out` from its row outTop on (a
// strip holds only some rows of the picture).
template <size_t Bpp>
void CopyAffine(const uint8_t* source, size_t sourceBytes, ptrdiff_t first, ptrdiff_t stepX, ptrdiff_t stepY,
                Bitmap& out, int32_t outTop, int32_t top, int32_t bottom)
{
    constexpr int32_t kTile = 32;
    const int32_t ow = out.width();
    for (int32_t ty = top; ty < bottom; ty += kTile) {
        const int32_t ey = std::min(ty + kTile, bottom);
        for (int32_t tx = 0; tx < ow; tx += kTile) {
            const int32_t ex = std::min(tx + kTile, ow);
            for (int32_t dy = ty; dy < ey; ++dy) {
                uint8_t* to = out.row(outTop + dy - top) + static_cast<size_t>(tx) * Bpp;
                ptrdiff_t from = first + dy * stepY + tx * stepX;
                int32_t dx = tx;
                if constexpr (Bpp == 3) {
                    for (; dx + 1 < ex; ++dx, to += Bpp, from += stepX) {
                        if (static_cast<size_t>(from) + 4 <= sourceBytes)
                            std::memcpy(to, source + from, 4);
                        else
                            std::memcpy(to, source + from, Bpp);
                    }
                }
                for (; dx < ex; ++dx, to += Bpp, from += stepX)
                    std::memcpy(to, source + from, Bpp);
            }
        }
    }
}

} // namespace

bool TurnAndMirror(const Bitmap& source, int angle, bool leftRight, bool topBottom, Bitmap& out)
{
    return TurnAndMirrorRows(source, angle, leftRight, topBottom, out, 0, out.height());
}

bool TurnAndMirrorRows(const Bitmap& source, int angle, bool leftRight, bool topBottom, Bitmap& out, int32_t top,
                       int32_t bottom)
{
    int32_t ow = 0;
    int32_t oh = 0;
    TurnedSize(angle, source.width(), source.height(), ow, oh);
    if (out.height() != oh || !TurnAndMirrorStrip(source, angle, leftRight, topBottom, out, top, top, bottom))
        return false;
    // Once per picture: the bands of the other rows may be running meanwhile.
    if (top == 0)
        out.setPalette(source.palette());
    return true;
}

bool TurnAndMirrorStrip(const Bitmap& source, int angle, bool leftRight, bool topBottom, Bitmap& strip,
                        int32_t stripTop, int32_t top, int32_t bottom)
{
    const int32_t w = source.width();
    const int32_t h = source.height();
    int32_t ow = 0;
    int32_t oh = 0;
    TurnedSize(angle, w, h, ow, oh);
    if (source.isNull() || strip.width() != ow || strip.bitCount() != source.bitCount() || top < 0 || bottom > oh ||
        top > bottom || stripTop < 0 || stripTop + (bottom - top) > strip.height())
        return false;
    const int turns = QuarterTurns(angle);
    const auto bpp = static_cast<ptrdiff_t>(source.bitCount() / 8);
    const auto stride = static_cast<ptrdiff_t>(source.stride());
    // The byte offset in the source of the pixel shown at (dx, dy): mirrored
    // in the turned picture, then turned back. It is affine in dx and dy.
    const auto offsetOf = [&](int32_t dx, int32_t dy) {
        const int32_t mx = leftRight ? ow - 1 - dx : dx;
        const int32_t my = topBottom ? oh - 1 - dy : dy;
        int32_t sx = mx;
        int32_t sy = my;
        switch (turns) {
        case 1:
            sx = my;
            sy = h - 1 - mx;
            break;
        case 2:
            sx = w - 1 - mx;
            sy = h - 1 - my;
            break;
        case 3:
            sx = w - 1 - my;
            sy = mx;
            break;
        default:
            break;
        }
        return static_cast<ptrdiff_t>(sy) * stride + static_cast<ptrdiff_t>(sx) * bpp;
    };
    const ptrdiff_t first = offsetOf(0, 0);
    const ptrdiff_t stepX = offsetOf(1, 0) - first;
    const ptrdiff_t stepY = offsetOf(0, 1) - first;
    switch (bpp) {
    case 1: CopyAffine<1>(source.bits(), source.byteSize(), first, stepX, stepY, strip, stripTop, top, bottom); break;
    case 3: CopyAffine<3>(source.bits(), source.byteSize(), first, stepX, stepY, strip, stripTop, top, bottom); break;
    default: CopyAffine<4>(source.bits(), source.byteSize(), first, stepX, stepY, strip, stripTop, top, bottom); break;
    }
    return true;
}

win::RECT TrimRectInImage(const win::RECT& trim, bool enabled, int32_t width, int32_t height)
{
    const win::RECT image{0, 0, width, height};
    const bool empty = trim.right <= trim.left || trim.bottom <= trim.top;
    if (!enabled || empty)
        return image;
    win::RECT r{std::max(trim.left, image.left), std::max(trim.top, image.top), std::min(trim.right, image.right),
                std::min(trim.bottom, image.bottom)};
    if (r.right <= r.left || r.bottom <= r.top)
        return image;
    return r;
}

bool CopyBitmapArea(const Bitmap& source, const win::RECT& area, Bitmap& out)
{
    const int32_t w = area.right - area.left;
    const int32_t h = area.bottom - area.top;
    if (source.isNull() || area.left < 0 || area.top < 0 || area.right > source.width() ||
        area.bottom > source.height() || w <= 0 || h <= 0 || out.width() != w || out.height() != h ||
        out.bitCount() != source.bitCount())
        return false;
    const size_t bpp = static_cast<size_t>(source.bitCount() / 8);
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(out.row(y), source.row(area.top + y) + static_cast<size_t>(area.left) * bpp,
                    static_cast<size_t>(w) * bpp);
    out.setPalette(source.palette());
    return true;
}

win::RECT MirrorRectHorizontal(const win::RECT& r, int32_t width)
{
    return {width - r.right, r.top, width - r.left, r.bottom};
}

win::RECT MirrorRectVertical(const win::RECT& r, int32_t height)
{
    return {r.left, height - r.bottom, r.right, height - r.top};
}

win::RECT TurnRect(const win::RECT& r, int angle, int32_t width, int32_t height)
{
    switch (QuarterTurns(angle)) {
    case 1:
        return {height - r.bottom, r.left, height - r.top, r.right};
    case 2:
        return {width - r.right, height - r.bottom, width - r.left, height - r.top};
    case 3:
        return {r.top, width - r.right, r.bottom, width - r.left};
    default:
        return r;
    }
}
