#include "camera/docs/LiveGeometry.h"

#include <algorithm>

namespace {

bool Inside(const win::RECT& r, const win::POINT& p)
{
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

} // namespace

win::RECT NormalizedRect(win::RECT r)
{
    if (r.right < r.left)
        std::swap(r.left, r.right);
    if (r.bottom < r.top)
        std::swap(r.top, r.bottom);
    return r;
}

win::RECT RotateRect(int angle, int32_t W, int32_t H, const win::RECT& r)
{
    switch (angle) {
    case 0: return NormalizedRect(r);
    case 90: return NormalizedRect({W - r.top - 1, r.left, W - r.bottom - 1, r.right});
    case 180: return NormalizedRect({W - r.left - 1, H - r.top - 1, W - r.right - 1, H - r.bottom - 1});
    case 270: return NormalizedRect({r.top, H - r.left - 1, r.bottom, H - r.right - 1});
    default: return {};
    }
}

win::RECT MirrorRect(int32_t W, int32_t H, const win::RECT& r, bool leftRight, bool topBottom)
{
    win::RECT out = r;
    if (leftRight) {
        out.left = W - r.left - 1;
        out.right = W - r.right - 1;
    }
    if (topBottom) {
        out.top = H - r.top - 1;
        out.bottom = H - r.bottom - 1;
    }
    return NormalizedRect(out);
}

bool ClipAxisLineToRect(const win::RECT& r, win::POINT& p1, win::POINT& p2)
{
    const bool in1 = Inside(r, p1);
    const bool in2 = Inside(r, p2);
    if (in1 && in2)
        return true;
    win::LONG x0 = std::min(p1.x, p2.x);
    win::LONG x1 = std::max(p1.x, p2.x);
    win::LONG y0 = std::min(p1.y, p2.y);
    win::LONG y1 = std::max(p1.y, p2.y);
    bool cut = false;
    if (in1 || in2) {
        if (x0 == x1) {
            cut = y0 < r.top || y1 > r.bottom;
            y0 = std::max(y0, r.top);
            y1 = std::min(y1, r.bottom);
        } else if (y0 == y1) {
            cut = x0 < r.left || x1 > r.right;
            x0 = std::max(x0, r.left);
            x1 = std::min(x1, r.right);
        }
    } else if (x0 == x1 && r.left <= x0 && x0 < r.right) {
        y0 = r.top;
        y1 = r.bottom;
        cut = true;
    } else if (y0 == y1 && r.top <= y0 && y0 < r.bottom) {
        x0 = r.left;
        x1 = r.right;
        cut = true;
    }
    p1 = {x0, y0};
    p2 = {x1, y1};
    return cut;
}
