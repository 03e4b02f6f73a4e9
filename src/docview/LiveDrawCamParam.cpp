#include "docview/LiveDrawCamParam.h"

#include <algorithm>
#include <cstdlib>

namespace {

// One axis of a placement: the visible range of the (display) image and
// where it lands in the cell, with the scroll limits.
struct AxisPlacement {
    int32_t visibleFirst = 0;
    int32_t visibleLast = 0;
    int32_t destFirst = 0;
    int32_t destLast = 0;
    int32_t scrollMin = 0;
    int32_t scrollMax = 0;
    bool scrollable = false;
};

// An image not larger than the cell is centred in it; a larger one shows its
// middle part and may scroll to either end.
AxisPlacement PlaceAxis(int32_t imageExtent, int32_t cellExtent)
{
    AxisPlacement a;
    const int32_t excess = imageExtent - cellExtent;
    const int32_t half = excess / 2;
    if (excess < 1) {
        a.visibleFirst = 0;
        a.visibleLast = imageExtent - 1;
        a.destFirst = -half;
        a.destLast = imageExtent - half - 1;
        return a;
    }
    a.visibleFirst = half;
    a.visibleLast = half + cellExtent - 1;
    a.destFirst = 0;
    a.destLast = cellExtent - 1;
    a.scrollMin = -half;
    a.scrollMax = imageExtent - (half + cellExtent - 1) - 1;
    a.scrollable = true;
    return a;
}

// Keeps [first, last] inside [0, size - 1], moving it as a whole.
void ShiftInside(int32_t& first, int32_t& last, int32_t size)
{
    const int32_t span = last - first;
    if (first < 0) {
        first = 0;
        last = std::min(span, size - 1);
    } else if (last > size - 1) {
        last = size - 1;
        first = std::max(0, last - span);
    }
}

// The scroll counter's step for an image-pixel move: the quotient truncated
// toward zero, then one added when it is negative.
int32_t ScrollCount(int32_t imagePixels, int32_t num, int32_t den)
{
    int32_t q = static_cast<int32_t>(static_cast<int64_t>(num) * imagePixels / den);
    if (q < 0)
        ++q;
    return q;
}

int32_t ToImagePixels(int32_t display, int32_t num, int32_t den)
{
    const int32_t magnitude = static_cast<int32_t>(static_cast<int64_t>(den) * std::abs(display) / num);
    return display < 0 ? -magnitude : magnitude;
}

} // namespace

LiveDrawCamParam::LiveDrawCamParam(const LiveDrawCamParam& other)
    : valid(other.valid), index(other.index), mode(other.mode), imageSize(other.imageSize), scroll(other.scroll),
      scrollMinX(other.scrollMinX), scrollMaxX(other.scrollMaxX), scrollMinY(other.scrollMinY),
      scrollMaxY(other.scrollMaxY), destRect(other.destRect), srcRect(other.srcRect), dirty(other.dirty),
      lastCell_(other.lastCell_)
{
}

LiveDrawCamParam& LiveDrawCamParam::operator=(const LiveDrawCamParam& other)
{
    if (this == &other)
        return *this;
    valid = other.valid;
    index = other.index;
    mode = other.mode;
    closeToCentre = 0;
    zoom = Zoom();
    cellAnchor = {};
    imageAnchor = {};
    imageSize = other.imageSize;
    scroll = other.scroll;
    scrollMinX = other.scrollMinX;
    scrollMaxX = other.scrollMaxX;
    scrollMinY = other.scrollMinY;
    scrollMaxY = other.scrollMaxY;
    destRect = other.destRect;
    srcRect = other.srcRect;
    dirty = other.dirty;
    lastCell_ = other.lastCell_;
    return *this;
}

void LiveDrawCamParam::Layout(win::SIZE image, win::SIZE cell, int32_t layoutPanes)
{
    // A new image or cell size makes the old placement wrong, so it counts
    // as a change even when nobody marked the pane.
    if (!dirty && image == imageSize && cell == lastCell_)
        return;
    dirty = true;
    imageSize = image;
    lastCell_ = cell;
    valid = false;
    // Without a cell or an image there is nothing to place (and the fit
    // ratio would divide by zero).
    if (cell.cx <= 0 || cell.cy <= 0 || image.cx <= 0 || image.cy <= 0)
        return;
    const PixelRect oldDest = destRect;
    bool scrollable = false;
    switch (mode) {
    case Fit: LayoutFit(image, cell); break;
    case Actual: LayoutActual(image, cell); break;
    default: scrollable = LayoutZoomed(image, cell); break;
    }
    MoveCloseToCentre(layoutPanes);
    scroll = {};
    valid = true;
    dirty = false;
    if (mode == Zoomed && scrollable) {
        int32_t n = 1;
        int32_t d = 1;
        zoom.GetCurrent(n, d);
        const int32_t dw = n * image.cx / d;
        const int32_t dh = n * image.cy / d;
        const int32_t bx = n * imageAnchor.x / d;
        const int32_t by = n * imageAnchor.y / d;
        const int32_t oldCx = (oldDest.left + oldDest.right) / 2;
        const int32_t oldCy = (oldDest.top + oldDest.bottom) / 2;
        Scroll(dw / 2 + cellAnchor.x - bx - oldCx, dh / 2 + cellAnchor.y - by - oldCy);
    }
}

void LiveDrawCamParam::LayoutFit(win::SIZE image, win::SIZE cell)
{
    const double widthRatio = static_cast<double>(image.cx) / cell.cx;
    const double heightRatio = static_cast<double>(image.cy) / cell.cy;
    if (widthRatio > heightRatio) {
        const int32_t h = static_cast<int32_t>(image.cy / widthRatio + 0.5);
        const int32_t top = (cell.cy - h) / 2;
        destRect = {0, top, cell.cx - 1, top + h - 1};
    } else {
        const int32_t w = static_cast<int32_t>(image.cx / heightRatio + 0.5);
        const int32_t left = (cell.cx - w) / 2;
        destRect = {left, 0, left + w - 1, cell.cy - 1};
    }
    scrollMinX = scrollMaxX = scrollMinY = scrollMaxY = 0;
    srcRect = {0, 0, image.cx - 1, image.cy - 1};
}

void LiveDrawCamParam::LayoutActual(win::SIZE image, win::SIZE cell)
{
    const AxisPlacement x = PlaceAxis(image.cx, cell.cx);
    const AxisPlacement y = PlaceAxis(image.cy, cell.cy);
    srcRect = {x.visibleFirst, y.visibleFirst, x.visibleLast, y.visibleLast};
    destRect = {x.destFirst, y.destFirst, x.destLast, y.destLast};
    scrollMinX = x.scrollMin;
    scrollMaxX = x.scrollMax;
    scrollMinY = y.scrollMin;
    scrollMaxY = y.scrollMax;
}

bool LiveDrawCamParam::LayoutZoomed(win::SIZE image, win::SIZE cell)
{
    int32_t n = 1;
    int32_t d = 1;
    zoom.GetCurrent(n, d);
    const AxisPlacement x = PlaceAxis(n * image.cx / d, cell.cx);
    const AxisPlacement y = PlaceAxis(n * image.cy / d, cell.cy);
    srcRect = {x.visibleFirst * d / n, y.visibleFirst * d / n, x.visibleLast * d / n, y.visibleLast * d / n};
    destRect = {x.destFirst, y.destFirst, x.destLast, y.destLast};
    scrollMinX = x.scrollMin;
    scrollMaxX = x.scrollMax;
    scrollMinY = y.scrollMin;
    scrollMaxY = y.scrollMax;
    return x.scrollable || y.scrollable;
}

void LiveDrawCamParam::MoveCloseToCentre(int32_t layoutPanes)
{
    if (!closeToCentre)
        return;
    const int32_t l = destRect.left;
    const int32_t t = destRect.top;
    int32_t dx = 0;
    int32_t dy = 0;
    if (layoutPanes == 2) {
        if (index == 0)
            dx = l;
        else if (index == 1)
            dx = -l;
    } else if (layoutPanes == 4 || index >= 2) {
        dx = (index == 0 || index == 2) ? l : -l;
        dy = index < 2 ? t : -t;
    }
    destRect = {destRect.left + dx, destRect.top + dy, destRect.right + dx, destRect.bottom + dy};
}

double LiveDrawCamParam::GetDisplayRatio() const
{
    if (mode != Fit)
        return zoom.GetRatio();
    const int32_t srcSpan = srcRect.right - srcRect.left;
    // A one-pixel-wide image has no span: count pixels instead.
    if (srcSpan == 0)
        return static_cast<double>(destRect.Width()) / srcRect.Width();
    return static_cast<double>(destRect.right - destRect.left) / srcSpan;
}

double LiveDrawCamParam::ZoomStep(int32_t steps, win::POINT cellAnchorPoint, win::POINT imageAnchorPoint, bool in)
{
    cellAnchor = cellAnchorPoint;
    imageAnchor = imageAnchorPoint;
    const double fit = mode == Fit ? GetDisplayRatio() : 0;
    mode = Zoomed;
    const double ratio = in ? zoom.ZoomIn(steps, fit) : zoom.ZoomOut(steps, fit);
    dirty = true;
    return ratio;
}

double LiveDrawCamParam::ZoomIn(int32_t steps, win::POINT cellAnchorPoint, win::POINT imageAnchorPoint)
{
    return ZoomStep(steps, cellAnchorPoint, imageAnchorPoint, true);
}

double LiveDrawCamParam::ZoomOut(int32_t steps, win::POINT cellAnchorPoint, win::POINT imageAnchorPoint)
{
    return ZoomStep(steps, cellAnchorPoint, imageAnchorPoint, false);
}

win::POINT LiveDrawCamParam::Scroll(int32_t dx, int32_t dy)
{
    if (mode == Fit)
        return {};
    int32_t x = -dx;
    x = x < 0 ? std::max(x, scrollMinX - scroll.x) : std::min(x, scrollMaxX - scroll.x);
    int32_t y = -dy;
    y = y < 0 ? std::max(y, scrollMinY - scroll.y) : std::min(y, scrollMaxY - scroll.y);

    int32_t n = 1;
    int32_t d = 1;
    zoom.GetCurrent(n, d);
    const win::POINT moved{ToImagePixels(x, n, d), ToImagePixels(y, n, d)};
    srcRect = {srcRect.left + moved.x, srcRect.top + moved.y, srcRect.right + moved.x, srcRect.bottom + moved.y};
    ShiftInside(srcRect.left, srcRect.right, imageSize.cx);
    ShiftInside(srcRect.top, srcRect.bottom, imageSize.cy);
    scroll.x += ScrollCount(moved.x, n, d);
    scroll.y += ScrollCount(moved.y, n, d);
    return moved;
}
