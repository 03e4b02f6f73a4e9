#include "overlay/EllipseFrame.h"

#include <algorithm>

namespace {

bool InSquare(const win::POINT& p, const win::POINT& c, int s)
{
    return p.x >= c.x - s && p.x < c.x + s && p.y >= c.y - s && p.y < c.y + s;
}

} // namespace

void EllipseFrame::SetFromPoints(const std::vector<win::POINT>& points)
{
    if (points.size() != 2)
        return;
    rect = NormalizedRect(points[0], points[1]);
    ApplyRect(rect);
}

void EllipseFrame::SetOutline(const win::POINT& topLeft, const win::POINT& bottomRight)
{
    outline = {topLeft, bottomRight};
}

void EllipseFrame::ApplyRect(const win::RECT& r)
{
    SetOutline({r.left, r.top}, {r.right, r.bottom});
    changed = true;
}

int EllipseFrame::HitTest(const win::POINT& p)
{
    int code = -1;
    if (p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom)
        code = 0;
    for (size_t i = 0; i < handles.size() && i < 4; ++i)
        if (InSquare(p, handles[i], dragSize))
            code = 5 + static_cast<int>(i);
    hitCode = code;
    return code;
}

void EllipseFrame::BuildHandles()
{
    const int32_t mx = (rect.left + rect.right) / 2;
    const int32_t my = (rect.top + rect.bottom) / 2;
    handles = {{mx, rect.top}, {rect.right, my}, {mx, rect.bottom}, {rect.left, my}};
}

void EllipseFrame::MoveDragStep()
{
    win::RECT r = rect;
    const int32_t dx =
        MoveAxis(current.x, lastMove.x, grabOffset.x, r.left, r.right, bounds.left, bounds.right, xFree, false);
    const int32_t dy =
        MoveAxis(current.y, lastMove.y, grabOffset.y, r.top, r.bottom, bounds.top, bounds.bottom, yFree, false);
    rect = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    ApplyRect(rect);
    BuildHandles();
    lastResize = current;
    lastMove = current;
}

void EllipseFrame::CreateDragEnd()
{
    win::RECT r = rect;
    if (r.bottom - r.top < 1)
        r.bottom = r.top + 1;
    if (r.right - r.left < 1)
        r.right = r.left + 1;
    rect = r;
    ApplyRect(rect);
    BuildHandles();
}

void EllipseFrame::ResizeDragEnd()
{
    rect = NormalizedRect({rect.left, rect.top}, {rect.right, rect.bottom});
    ApplyRect(rect);
}

void EllipseFrame::CreationStep(const win::POINT& p)
{
    lastResize = p;
    win::RECT r = NormalizedRect(anchor, p);
    if (!IsInsideBounds(r, false)) {
        win::POINT q = p;
        if (q.x < anchor.x)
            q.x = std::max(q.x, bounds.left);
        else if (q.x > anchor.x)
            q.x = std::min(q.x, bounds.right);
        if (q.y < anchor.y)
            q.y = std::max(q.y, bounds.top);
        else if (q.y > anchor.y)
            q.y = std::min(q.y, bounds.bottom);
        r = NormalizedRect(anchor, q);
    }
    rect = r;
    ApplyRect(rect);
    BuildHandles();
}

void EllipseFrame::BeginSideDrag()
{
    lastResize = current;
    const win::RECT& r = rect;
    switch (HitTest(current)) {
    case 5: fixedCorner = {r.right, r.bottom}; dragStartCorner = {r.left, r.top}; break;
    case 6: fixedCorner = {r.left, r.bottom}; dragStartCorner = {r.right, r.top}; break;
    case 7: fixedCorner = {r.left, r.top}; dragStartCorner = {r.right, r.bottom}; break;
    case 8: fixedCorner = {r.right, r.top}; dragStartCorner = {r.left, r.bottom}; break;
    default: return;
    }
    anchor = fixedCorner;
}

void EllipseFrame::SideResizeStep(const win::POINT& p)
{
    // The grabbed side follows the pointer's movement since the press, never
    // past a bound and never onto the opposite side.
    win::RECT r = rect;
    const win::POINT s = dragStartCorner;
    const win::POINT g = lastResize;
    switch (hitCode) {
    case 5: r.top = p.y < bounds.top ? bounds.top : p.y > r.bottom - 1 ? r.bottom - 1 : s.y + (p.y - g.y); break;
    case 6: r.right = p.x > bounds.right ? bounds.right : p.x < r.left + 1 ? r.left + 1 : s.x + (p.x - g.x); break;
    case 7: r.bottom = p.y > bounds.bottom ? bounds.bottom : p.y < r.top + 1 ? r.top + 1 : s.y + (p.y - g.y); break;
    case 8: r.left = p.x < bounds.left ? bounds.left : p.x > r.right - 1 ? r.right - 1 : s.x + (p.x - g.x); break;
    default: return;
    }
    if (!IsInsideBounds(r, true))
        return;
    rect = r;
    ApplyRect(rect);
    BuildHandles();
}
