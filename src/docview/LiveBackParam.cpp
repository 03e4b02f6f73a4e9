#include "docview/LiveBackParam.h"

#include <algorithm>

namespace {

bool ValidPane(int32_t pane) { return pane >= 0 && pane < 4; }

win::POINT Truncated(ImagePointF p) { return {static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)}; }

} // namespace

LiveBackParam::LiveBackParam() : panes{LiveDrawCamParam(0), LiveDrawCamParam(1), LiveDrawCamParam(2), LiveDrawCamParam(3)}
{
}

void LiveBackParam::Layout(int32_t count, const std::array<win::SIZE, 4>& imageSizes, int32_t reservedHeight,
                           int32_t closeToCentreFlag)
{
    const Inputs inputs{count, imageSizes, reservedHeight, closeToCentreFlag, clientRect, reserveBottom, showTitles};
    if (!dirty && inputs == last_)
        return;
    last_ = inputs;
    paneCount = count;
    workRect = clientRect;
    if (reserveBottom)
        workRect.bottom = std::max(0, workRect.bottom - reservedHeight);
    const win::SIZE cell = GetCellSize();
    const int32_t laidOut = count > 3 ? 4 : std::min(std::max(count, 0), 2);
    for (int32_t i = 0; i < laidOut; ++i) {
        panes[i].closeToCentre = closeToCentreFlag;
        panes[i].Layout(imageSizes[i], cell, paneCount);
    }
    dirty = false;
}

LiveDrawCamParam* LiveBackParam::GetItem(int32_t pane) { return ValidPane(pane) ? &panes[pane] : nullptr; }
const LiveDrawCamParam* LiveBackParam::GetItem(int32_t pane) const { return ValidPane(pane) ? &panes[pane] : nullptr; }

win::SIZE LiveBackParam::GetCellSize() const
{
    const int32_t w = workRect.right - workRect.left;
    const int32_t h = workRect.bottom - workRect.top;
    const int32_t t = TitleHeight();
    const int32_t width = paneCount >= 2 ? (w - 1) / 2 : w;
    int32_t height = 0;
    if (paneCount == 1 || paneCount == 2)
        height = h - t - 1;
    else if (paneCount == 4)
        height = (h - 2 * t - 2) / 2;
    return {std::max(0, width), std::max(0, height)};
}

win::POINT LiveBackParam::GetCellOffset(int32_t pane) const
{
    const win::SIZE cell = GetCellSize();
    const int32_t h = workRect.bottom - workRect.top;
    win::POINT offset{0, TitleHeight() + 1};
    if (pane == 1 || pane == 3)
        offset.x += cell.cx + 1;
    if (pane == 2 || pane == 3)
        offset.y += h / 2;
    return offset;
}

win::RECT LiveBackParam::GetCellRect(int32_t pane) const
{
    if (!ValidPane(pane))
        return {};
    const win::POINT o = GetCellOffset(pane);
    const win::SIZE cell = GetCellSize();
    return {o.x, o.y, o.x + cell.cx, o.y + cell.cy};
}

PixelRect LiveBackParam::GetImageRect(int32_t pane) const
{
    if (!ValidPane(pane))
        return {};
    const win::POINT o = GetCellOffset(pane);
    const PixelRect& d = panes[pane].destRect;
    return {d.left + o.x, d.top + o.y, d.right + o.x, d.bottom + o.y};
}

win::RECT LiveBackParam::GetTitleRect(int32_t pane) const
{
    const int32_t t = TitleHeight();
    const win::SIZE cell = GetCellSize();
    win::RECT r{0, 1, kTitleWidth, t};
    if (pane == 1 || pane == 3) {
        r.left += cell.cx + 1;
        r.right += cell.cx + 1;
    }
    if (pane == 2 || pane == 3) {
        r.top += cell.cy + t + 1;
        r.bottom += cell.cy + t + 1;
    }
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

int32_t LiveBackParam::HitTest(int32_t count, win::POINT view) const
{
    for (int32_t i = 0; i < std::min(count, 4); ++i) {
        const win::RECT r = GetCellRect(i);
        if (view.x >= r.left && view.x < r.right && view.y >= r.top && view.y < r.bottom)
            return i;
    }
    return -1;
}

int32_t LiveBackParam::HitTestImage(win::POINT view) const
{
    for (int32_t i = 0; i < std::min(paneCount, 4); ++i)
        if (panes[i].valid && GetImageRect(i).Contains(view))
            return i;
    return -1;
}

win::POINT LiveBackParam::PointInCell(win::POINT view) const
{
    const int32_t pane = HitTestImage(view);
    if (pane < 0)
        return view;
    const win::POINT o = GetCellOffset(pane);
    return {view.x - o.x, view.y - o.y};
}

ImagePointF LiveBackParam::ImageOffsetToImage(int32_t pane, double x, double y) const
{
    if (!ValidPane(pane))
        return {};
    const LiveDrawCamParam& p = panes[pane];
    return {p.srcRect.left + x * p.srcRect.Width() / p.destRect.Width(),
            p.srcRect.top + y * p.srcRect.Height() / p.destRect.Height()};
}

ImagePointF LiveBackParam::ImageToCell(int32_t pane, double x, double y) const { return ImageToCellScale(pane)(x, y); }

CellScale LiveBackParam::ImageToCellScale(int32_t pane) const
{
    if (!ValidPane(pane))
        return {};
    const LiveDrawCamParam& p = panes[pane];
    return {true,
            static_cast<double>(p.srcRect.left),
            static_cast<double>(p.srcRect.top),
            static_cast<double>(p.srcRect.Width()),
            static_cast<double>(p.srcRect.Height()),
            static_cast<double>(p.destRect.left),
            static_cast<double>(p.destRect.top),
            static_cast<double>(p.destRect.Width()),
            static_cast<double>(p.destRect.Height())};
}

ImagePointF LiveBackParam::ViewToImagePoint(int32_t pane, win::POINT view) const
{
    if (!ValidPane(pane))
        return {};
    const PixelRect r = GetImageRect(pane);
    return ImageOffsetToImage(pane, view.x - r.left, view.y - r.top);
}

ImagePointF LiveBackParam::ViewToImagePointFlipped(int32_t pane, win::POINT view) const
{
    ImagePointF p = ViewToImagePoint(pane, view);
    if (ValidPane(pane))
        p.y = panes[pane].imageSize.cy - p.y;
    return p;
}

win::POINT LiveBackParam::ImageToViewPoint(int32_t pane, win::POINT image) const
{
    return Truncated(ImageToCell(pane, image.x, image.y));
}

win::POINT LiveBackParam::ViewToImageIntPoint(int32_t pane, win::POINT offset) const
{
    return Truncated(ImageOffsetToImage(pane, offset.x, offset.y));
}

win::POINT LiveBackParam::ViewToItemImagePoint(int32_t pane, win::POINT view) const
{
    return Truncated(ViewToImagePoint(pane, view));
}

win::RECT LiveBackParam::ImageRectToView(int32_t pane, const win::RECT& image) const
{
    const win::POINT o = ValidPane(pane) ? GetCellOffset(pane) : win::POINT{};
    const win::POINT a = ImageToViewPoint(pane, {image.left, image.top});
    const win::POINT b = ImageToViewPoint(pane, {image.right, image.bottom});
    return {a.x + o.x, a.y + o.y, b.x + o.x, b.y + o.y};
}

LiveBackParam::Quad LiveBackParam::ImageQuadToView(int32_t pane, const Quad& image) const
{
    const win::POINT o = ValidPane(pane) ? GetCellOffset(pane) : win::POINT{};
    Quad out;
    for (size_t i = 0; i < image.size(); ++i) {
        const win::POINT c = ImageToViewPoint(pane, image[i]);
        out[i] = {c.x + o.x, c.y + o.y};
    }
    return out;
}

bool LiveBackParam::IsFitAt(win::POINT view) const
{
    const LiveDrawCamParam* p = GetItem(HitTestImage(view));
    return p && p->mode == LiveDrawCamParam::Fit;
}

bool LiveBackParam::IsActualAt(win::POINT view) const
{
    const LiveDrawCamParam* p = GetItem(HitTestImage(view));
    return p && p->mode == LiveDrawCamParam::Actual;
}

bool LiveBackParam::IsAtMaxZoomAt(win::POINT view) const
{
    const LiveDrawCamParam* p = GetItem(HitTestImage(view));
    return p && p->zoom.IsAtMax();
}

bool LiveBackParam::IsAtMinZoomAt(win::POINT view) const
{
    const LiveDrawCamParam* p = GetItem(HitTestImage(view));
    return p && p->zoom.IsAtMin();
}

bool LiveBackParam::SetFitAt(win::POINT view)
{
    LiveDrawCamParam* p = GetItem(HitTestImage(view));
    if (!p)
        return false;
    p->mode = LiveDrawCamParam::Fit;
    p->dirty = true;
    dirty = true;
    return true;
}

bool LiveBackParam::SetActualAt(win::POINT view)
{
    LiveDrawCamParam* p = GetItem(HitTestImage(view));
    if (!p)
        return false;
    p->mode = LiveDrawCamParam::Actual;
    p->zoom.Reset();
    p->dirty = true;
    dirty = true;
    return true;
}

bool LiveBackParam::ZoomAt(win::POINT view, int32_t steps, bool in)
{
    const int32_t pane = HitTestImage(view);
    LiveDrawCamParam* p = GetItem(pane);
    if (!p)
        return false;
    if (p->mode != LiveDrawCamParam::Fit && (in ? p->zoom.IsAtMax() : p->zoom.IsAtMin()))
        return false;
    const win::POINT cellAnchor = PointInCell(view);
    // The anchor is the image point under the pointer, so the pixel clicked
    // stays under the pointer after the zoom.
    const win::POINT imageAnchor = ViewToItemImagePoint(pane, view);
    if (in)
        p->ZoomIn(steps, cellAnchor, imageAnchor);
    else
        p->ZoomOut(steps, cellAnchor, imageAnchor);
    dirty = true;
    return true;
}

bool LiveBackParam::ZoomInAt(win::POINT view, int32_t steps) { return ZoomAt(view, steps, true); }
bool LiveBackParam::ZoomOutAt(win::POINT view, int32_t steps) { return ZoomAt(view, steps, false); }

win::POINT LiveBackParam::ScrollPane(int32_t pane, int32_t dx, int32_t dy)
{
    LiveDrawCamParam* p = GetItem(pane);
    return p ? p->Scroll(dx, dy) : win::POINT{};
}
