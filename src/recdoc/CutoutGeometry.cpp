#include "recdoc/CutoutGeometry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

bool Quarter(int16_t degrees)
{
    return degrees == 90 || degrees == 270;
}

// Toward zero, as the integer arithmetic the settings files were made with.
int DownTo4(int v)
{
    return v / 4 * 4;
}

// Starts on a multiple of 4; ends just before one. 0 stays 0.
CutRect Align(CutRect r)
{
    if (r.x0 != 0)
        r.x0 = r.x0 / 4 * 4;
    if (r.y0 != 0)
        r.y0 = r.y0 / 4 * 4;
    if (r.x1 != 0)
        r.x1 = (r.x1 + 1) / 4 * 4 - 1;
    if (r.y1 != 0)
        r.y1 = (r.y1 + 1) / 4 * 4 - 1;
    return r;
}

int Zoom(const CutoutSettings& s)
{
    // A zoom of 0 would divide by zero below; the document only knows 100, 50 and 25.
    return s.zoomPercent > 0 ? s.zoomPercent : 100;
}

} // namespace

int16_t GetConverterRotation(const CutoutSettings& s)
{
    if (s.flipTopBottom != s.flipLeftRight) {
        if (s.rotation == 90)
            return 270;
        if (s.rotation == 270)
            return 90;
    }
    return s.rotation;
}

int GetOutputWidth(const CutoutSettings& s)
{
    return Quarter(GetConverterRotation(s)) ? s.imageHeight : s.imageWidth;
}

int GetOutputHeight(const CutoutSettings& s)
{
    return Quarter(GetConverterRotation(s)) ? s.imageWidth : s.imageHeight;
}

CutPoint CenterInCutoutWindow(const CutoutSettings& s)
{
    const int dx = (s.windowWidth - s.imageWidth) / 2;
    const int dy = (s.windowHeight - s.imageHeight) / 2;
    return {DownTo4(dx), DownTo4(dy)};
}

CenteredCutout CenterCutout(const CutoutSettings& s)
{
    const int z = Zoom(s);
    const int f = s.binningHalf ? 2 : 1;
    const int wc = s.windowWidth * f, hc = s.windowHeight * f;
    const int wo = GetOutputWidth(s), ho = GetOutputHeight(s);
    const int g = z * wo / 100, h = z * ho / 100;
    CenteredCutout out;
    out.origin = {wc / 2 - z * (wo / 2) / 100, hc / 2 - z * (ho / 2) / 100};
    if (s.cutoutOn) {
        CutRect r;
        if (g < wc || h < hc) {
            const int mx = std::max(0, (g - wc) / 2), my = std::max(0, (h - hc) / 2);
            r.x0 = mx * 100 / z;
            r.y0 = my * 100 / z;
            r.x1 = r.x0 + (g < wc ? g * 100 / z : wc * 100 / z) - 1;
            r.y1 = r.y0 + (h < hc ? h * 100 / z : hc * 100 / z) - 1;
        } else {
            r.x0 = DownTo4(wo / 2 - (wc / 2) * 100 / z);
            r.y0 = DownTo4(ho / 2 - (hc / 2) * 100 / z);
            r.x1 = r.x0 + wc * 100 / z - 1;
            r.y1 = r.y0 + hc * 100 / z - 1;
        }
        r = RotateRect(s, GetConverterRotation(s), r);
        r.x0 = std::max(r.x0, 0);
        r.y0 = std::max(r.y0, 0);
        r.x1 = std::min(r.x1, s.imageWidth - 1);
        r.y1 = std::min(r.y1, s.imageHeight - 1);
        out.rect = Align(r);
        out.hasRect = true;
    }
    if (s.binningHalf)
        out.origin = {out.origin.x / 2, out.origin.y / 2};
    return out;
}

CutPoint ClampCutoutOffset(const CutoutSettings& s, CutPoint proposed)
{
    const int f = s.binningHalf ? 2 : 1;
    // In 64 bits: an offset read from a settings file may lie anywhere in
    // the 32-bit range.
    const auto clamp = [&](int p, int output, int w) {
        const int64_t extent = int64_t{output} / f * Zoom(s) / 100;
        const int64_t end = int64_t{p} + extent;
        if ((p >= 0 && end <= w) || (p <= 0 && end >= w))
            return p;
        const bool beyondEnd = p > w;
        const bool beforeStart = end < 0;
        if (beyondEnd || (!beforeStart && std::abs(int64_t{p}) <= std::abs(end - w)))
            return 0;
        return static_cast<int>(std::clamp<int64_t>(w - extent, INT32_MIN, INT32_MAX));
    };
    return {clamp(proposed.x, GetOutputWidth(s), s.windowWidth), clamp(proposed.y, GetOutputHeight(s), s.windowHeight)};
}

CutRect GetConversionCutoutRect(const CutoutSettings& s, int windowWidth, int windowHeight, CutPoint offset,
                             int zoomPercent, bool binning)
{
    const int k = 100 / (zoomPercent > 0 ? zoomPercent : 100);
    const int f = binning ? 2 : 1;
    CutRect r;
    r.x0 = -f * k * offset.x;
    r.y0 = -f * k * offset.y;
    r.x1 = (windowWidth * f - offset.x * f - 1) * k + 1;
    r.y1 = (windowHeight * f - offset.y * f - 1) * k + 1;
    const int16_t degrees = GetConverterRotation(s);
    r = MirrorCutoutRect(s, r, degrees, binning);
    r = RotateRect(s, degrees, r);
    r = AlignRectTo4(s, r);
    if (s.imageWidth < windowWidth || r.x1 < r.x0) {
        r.x0 = 0;
        r.x1 = s.imageWidth - 1;
    }
    if (s.imageHeight < windowHeight || r.y1 < r.y0) {
        r.y0 = 0;
        r.y1 = s.imageHeight - 1;
    }
    return r;
}

CutRect MirrorCutoutRect(const CutoutSettings& s, const CutRect& rect, int16_t degrees, bool binning)
{
    CutRect r = rect;
    const int f = binning ? 2 : 1;
    if (s.flipTopBottom) {
        const int h = (Quarter(degrees) ? s.imageWidth : s.imageHeight) - rect.y0;
        r.y1 = h - 1;
        const int span = s.windowHeight * 100 / Zoom(s) * f;
        if (h >= span)
            r.y0 = h - span;
    }
    if (s.flipLeftRight) {
        const int w = (Quarter(degrees) ? s.imageHeight : s.imageWidth) - rect.x0;
        r.x1 = w - 1;
        const int span = s.windowWidth * 100 / Zoom(s) * f;
        if (w >= span)
            r.x0 = w - span;
    }
    return r;
}

CutRect RotateRect(const CutoutSettings& s, int16_t degrees, const CutRect& r)
{
    const int w = s.imageWidth, h = s.imageHeight;
    switch (degrees) {
    case 90:
        return {r.y0, h - r.x1 - 1, r.y1, h - r.x0 - 1};
    case 180:
        return {w - r.x1 - 1, std::max(h - (r.y1 + 1), 0), w - r.x0 - 1, std::min(h - r.y0 - 1, h)};
    case 270:
        return {w - r.y1 - 1, r.x0, w - r.y0 - 1, r.x1};
    default:
        return r;
    }
}

CutRect AlignRectTo4(const CutoutSettings& s, const CutRect& rect)
{
    CutRect r = rect;
    r.x0 = std::max(r.x0, 0);
    r.y0 = std::max(r.y0, 0);
    if (s.imageWidth < r.x1)
        r.x1 = s.imageWidth - 1;
    if (s.imageHeight < r.y1)
        r.y1 = s.imageHeight - 1;
    return Align(r);
}
