#include "overlay/SquareFrame.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool InSquare(const win::POINT& p, const win::POINT& c, int s)
{
    return p.x >= c.x - s && p.x < c.x + s && p.y >= c.y - s && p.y < c.y + s;
}

} // namespace

void SquareFrame::SetFromPoints(const std::vector<win::POINT>& points)
{
    if (points.size() != 2)
        return;
    SetRectFromPoints(points[0], points[1]);
}

void SquareFrame::SetOutline(const win::POINT& topLeft, const win::POINT& bottomRight)
{
    outline = {{bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}, topLeft};
}

void SquareFrame::ApplyRect(const win::RECT& r)
{
    SetOutline({r.left, r.top}, {r.right, r.bottom});
    changed = true;
}

void SquareFrame::SetHitHandles(const std::vector<win::POINT>& h)
{
    if (h.size() != 8) {
        hitHandles.clear();
        handlesOffset = true;
        return;
    }
    const int32_t w = std::abs(h[0].x - h[2].x);
    const int32_t hgt = std::abs(h[0].y - h[2].y);
    if (dragPosEx + 1 < w && dragPosEx + 1 < hgt) {
        handlesOffset = false;
        hitHandles = h;
        return;
    }
    // A small region keeps its handles apart from its body.
    handlesOffset = true;
    const int s = dragSize;
    static constexpr int kOut[8][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    hitHandles = h;
    for (size_t i = 0; i < 8; ++i) {
        hitHandles[i].x += kOut[i][0] * s;
        hitHandles[i].y += kOut[i][1] * s;
    }
}

void SquareFrameEx::SetHitHandles(const std::vector<win::POINT>& h)
{
    hitHandles = h;
    handlesOffset = false;
}

void SquareFrame::GetRect(win::RECT& out) const
{
    if (state == ShapeState::Moving || state == ShapeState::Creating || state == ShapeState::Resizing)
        out = NormalizedRect(dragStartCorner, fixedCorner);
    else
        out = NormalizedRect({rect.left, rect.top}, {rect.right, rect.bottom});
}

void SquareFrame::SetRect(const win::RECT& r)
{
    rect = r;
    outline = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    dragStartCorner = {r.left, r.top};
    fixedCorner = {r.right, r.bottom};
    BuildHandles(r);
    SetHitHandles(handles);
}

void SquareFrame::SetRectIfIdle(const win::RECT& r)
{
    if (state == ShapeState::Moving || state == ShapeState::Creating || state == ShapeState::Resizing)
        return;
    rect = r;
    dragStartCorner = {r.left, r.top};
    fixedCorner = {r.right, r.bottom};
    BuildHandles(r);
    SetHitHandles(handles);
}

bool SquareFrame::SideHandleShown(size_t index) const
{
    const bool eight = hitHandles.size() == 8;
    const int32_t width = eight ? rect.right - rect.left : 0;
    const int32_t height = eight ? rect.bottom - rect.top : 0;
    if (index < 4)
        return true;
    if (index == 4 || index == 6)
        return minSideSize < width;
    if (index == 5 || index == 7)
        return minSideSize < height;
    return false;
}

bool SquareFrame::GetHandlePoint(int index, win::POINT& out) const
{
    if (hitHandles.size() != 8)
        return false;
    if (index >= 1 && index <= 8 && SideHandleShown(static_cast<size_t>(index - 1))) {
        out = hitHandles[static_cast<size_t>(index - 1)];
        return true;
    }
    out = kUnsetPoint;
    return false;
}

void SquareFrame::GetVisibleHandles(std::vector<win::POINT>& out) const
{
    out.clear();
    for (size_t i = 0; i < hitHandles.size() && i < 8; ++i)
        if (SideHandleShown(i))
            out.push_back(hitHandles[i]);
}

int SquareFrame::HitTest(const win::POINT& p)
{
    const bool own = screenHandles.empty() && IsUnsetPoint(screenPoint) && IsUnsetRect(screenRect);
    win::RECT r = own ? rect : screenRect;
    const std::vector<win::POINT>& list = own ? hitHandles : screenHandles;
    const win::POINT q = own ? p : screenPoint;
    int code = -1;
    const bool large = r.right - r.left > dragPosEx + 1 && r.bottom - r.top > dragPosEx + 1;
    const int grow = large ? moveAddSize : dragSize + moveAddSize;
    if (q.x >= r.left - grow && q.x < r.right + grow && q.y >= r.top - grow && q.y < r.bottom + grow)
        code = 0;
    const int32_t width = rect.right - rect.left;
    const int32_t height = rect.bottom - rect.top;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!InSquare(q, list[i], dragSize))
            continue;
        // The side handles are hit only on a side long enough to offer them.
        if (i < 4)
            code = static_cast<int>(i) + 1;
        else if ((i == 4 || i == 6) && width >= minSideSize)
            code = static_cast<int>(i) + 1;
        else if ((i == 5 || i == 7) && height >= minSideSize)
            code = static_cast<int>(i) + 1;
    }
    hitCode = code;
    return code;
}

void SquareFrame::BuildHandles(const win::RECT& r)
{
    const int32_t mx = (r.left + r.right) / 2;
    const int32_t my = (r.top + r.bottom) / 2;
    handles = {{r.left, r.top},   {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
               {mx, r.top},       {r.right, my},    {mx, r.bottom},      {r.left, my}};
}

void SquareFrame::MoveDragStep()
{
    MoveTo(current);
    lastMove = current;
}

void SquareFrame::MoveDragEnd()
{
    xFree = yFree = true;
    grabOffset = {0, 0};
    SetHitHandles(handles);
}

void SquareFrame::BeginDrag()
{
    lastResize = current;
    const int code = HitTest(current);
    const win::RECT& r = rect;
    switch (code) {
    case 1:
    case 5: fixedCorner = {r.right, r.bottom}; dragStartCorner = {r.left, r.top}; break;
    case 2:
    case 6: fixedCorner = {r.left, r.bottom}; dragStartCorner = {r.right, r.top}; break;
    case 3:
    case 7: fixedCorner = {r.left, r.top}; dragStartCorner = {r.right, r.bottom}; break;
    case 4:
    case 8: fixedCorner = {r.right, r.top}; dragStartCorner = {r.left, r.bottom}; break;
    default:
        fixedCorner = {r.right, r.bottom};
        dragStartCorner = {r.left, r.top};
        return;
    }
    anchor = fixedCorner;
}

void SquareFrame::MoveTo(const win::POINT& p)
{
    win::RECT r = rect;
    const int32_t dx = MoveAxis(p.x, lastMove.x, grabOffset.x, r.left, r.right, bounds.left, bounds.right, xFree, false);
    const int32_t dy = MoveAxis(p.y, lastMove.y, grabOffset.y, r.top, r.bottom, bounds.top, bounds.bottom, yFree, false);
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    rect = r;
    ApplyRect(rect);
    BuildHandles(rect);
    lastResize = p;
}

void SquareFrame::CreationStep(const win::POINT& p)
{
    lastResize = p;
    win::RECT r = NormalizedRect(anchor, p);
    if (!IsInsideBounds(r, false)) {
        // Only the moving corner stops at the bounds; the anchor stays.
        int32_t x = p.x;
        int32_t y = p.y;
        if (p.x < anchor.x && p.x < bounds.left)
            x = bounds.left;
        if (p.x > anchor.x)
            x = std::min(p.x, bounds.right);
        if (p.y < anchor.y && p.y < bounds.top)
            y = bounds.top;
        if (p.y > anchor.y)
            y = std::min(p.y, bounds.bottom);
        r = NormalizedRect(anchor, {x, y});
    }
    rect = r;
    ApplyRect(rect);
    BuildHandles(rect);
}

void SquareFrame::CreationEnd()
{
    win::RECT r = rect;
    if (r.bottom - r.top <= 1)
        r.bottom = r.top + 2;
    if (r.right - r.left <= 1)
        r.right = r.left + 2;
    rect = r;
    ApplyRect(rect);
    BuildHandles(rect);
    SetHitHandles(handles);
}

void SquareFrame::ResizeStep(win::POINT p)
{
    if (HandlesOffset()) {
        // The pointer holds the handle outside the region: back to the region.
        const int s = dragSize;
        static constexpr int kBack[9][2] = {{0, 0}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
        if (hitCode >= 1 && hitCode <= 8) {
            p.x += kBack[hitCode][0] * s;
            p.y += kBack[hitCode][1] * s;
        }
        current = p;
    }
    lastResize = p;
    const win::POINT f = fixedCorner;
    const win::POINT s = dragStartCorner;
    // Never within 1 of the fixed corner: pushed 2 away on the side the drag began.
    const auto xOf = [&] {
        int32_t x = std::clamp(p.x, bounds.left, std::max(bounds.left, bounds.right));
        if (std::abs(x - f.x) <= 1)
            x = s.x < f.x ? f.x - 2 : f.x + 2;
        return x;
    };
    const auto yOf = [&] {
        int32_t y = std::clamp(p.y, bounds.top, std::max(bounds.top, bounds.bottom));
        if (std::abs(y - f.y) <= 1)
            y = s.y < f.y ? f.y - 2 : f.y + 2;
        return y;
    };
    win::RECT r;
    if (hitCode >= 1 && hitCode <= 4)
        r = NormalizedRect({xOf(), yOf()}, f);
    else if (hitCode == 6 || hitCode == 8)
        r = NormalizedRect({xOf(), s.y}, f);
    else if (hitCode == 5 || hitCode == 7)
        r = NormalizedRect({s.x, yOf()}, f);
    else
        r = NormalizedRect(anchor, p);
    BuildHandles(r);
    rect = r;
    ApplyRect(r);
    if (hitCode >= 1 && hitCode <= 4) {
        const bool left = p.x <= f.x;
        const bool up = p.y <= f.y;
        hitCode = up ? (left ? 1 : 2) : (left ? 4 : 3);
    }
}
