#include "overlay/PolygonFrame.h"

#include <algorithm>

namespace {

// Differences of 32-bit coordinates take 33 bits, their products 66.
using Wide = __int128;

Wide Cross(const win::POINT& o, const win::POINT& a, const win::POINT& b)
{
    return Wide(static_cast<int64_t>(a.x) - o.x) * (static_cast<int64_t>(b.y) - o.y) -
           Wide(static_cast<int64_t>(a.y) - o.y) * (static_cast<int64_t>(b.x) - o.x);
}

int Sign(Wide v) { return (v > 0) - (v < 0); }

// p on the closed segment a-b, given that the three are collinear.
bool WithinBox(const win::POINT& a, const win::POINT& b, const win::POINT& p)
{
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

} // namespace

LineEquation LineSlope(const win::POINT& a, const win::POINT& b)
{
    const win::POINT& left = a.x <= b.x ? a : b;
    const win::POINT& right = a.x <= b.x ? b : a;
    const double slope = static_cast<double>(static_cast<int64_t>(right.y) - left.y) /
                         static_cast<double>(static_cast<int64_t>(right.x) - left.x);
    return {slope, left.y - left.x * slope};
}

bool SegmentsIntersect(const win::POINT& a, const win::POINT& b, const win::POINT& c, const win::POINT& d)
{
    const int d1 = Sign(Cross(c, d, a));
    const int d2 = Sign(Cross(c, d, b));
    const int d3 = Sign(Cross(a, b, c));
    const int d4 = Sign(Cross(a, b, d));
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    return (d1 == 0 && WithinBox(c, d, a)) || (d2 == 0 && WithinBox(c, d, b)) || (d3 == 0 && WithinBox(a, b, c)) ||
           (d4 == 0 && WithinBox(a, b, d));
}

bool SameSlope(const win::POINT& a, const win::POINT& b, const win::POINT& c, const win::POINT& d)
{
    const int64_t ux = static_cast<int64_t>(b.x) - a.x;
    const int64_t uy = static_cast<int64_t>(b.y) - a.y;
    const int64_t vx = static_cast<int64_t>(d.x) - c.x;
    const int64_t vy = static_cast<int64_t>(d.y) - c.y;
    return Wide(ux) * vy == Wide(uy) * vx;
}

bool PolygonFrame::PointNear(const win::POINT& p, const win::POINT& c) const
{
    const int s = std::abs(dragSize);
    return p.x >= c.x - s && p.x < c.x + s && p.y >= c.y - s && p.y < c.y + s;
}

void PolygonFrame::GetOutline(std::vector<win::POINT>& out)
{
    out.insert(out.end(), outline.begin(), outline.end());
    if (closed) {
        if (!outline.empty())
            out.push_back(outline.front());
    } else if (rubberPoint != win::POINT{0, 0}) {
        out.push_back(rubberPoint);
    }
}

void PolygonFrame::RefreshRect()
{
    if (outline.empty())
        return;
    win::RECT r{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
    for (const win::POINT& v : outline) {
        r.left = std::min(r.left, v.x);
        r.top = std::min(r.top, v.y);
        r.right = std::max(r.right, v.x);
        r.bottom = std::max(r.bottom, v.y);
    }
    rect = r;
}

const std::vector<win::POINT>& PolygonFrame::OutlinePoints()
{
    if (state != ShapeState::PlacingInvalid && state != ShapeState::PlacingValid)
        RefreshRect();
    return outline;
}

bool PolygonFrame::IsSimpleWith(int mode, int k) const
{
    const std::vector<win::POINT>& v = outline;
    const int n = static_cast<int>(v.size());
    const win::POINT p = current;
    const auto at = [&](int i) { return v[static_cast<size_t>(((i % n) + n) % n)]; };
    if (n == 0)
        return false;
    if (mode == 0) {
        for (int i = 1; i < n; ++i)
            if (PointNear(p, v[static_cast<size_t>(i)]))
                return false;
        if (n < 2)
            return true;
        // Near the first vertex the release closes the polygon with the edge
        // from the last vertex to the first, which touches the first edge at
        // its start by right; that edge is the one to test.
        const bool closing = PointNear(p, v[0]);
        const win::POINT end = closing ? v[0] : p;
        const int firstEdge = closing ? 1 : 0;
        for (int i = firstEdge; i <= n - 3; ++i)
            if (SegmentsIntersect(end, v[static_cast<size_t>(n - 1)], at(i), at(i + 1)))
                return false;
        if (SameSlope(end, v[static_cast<size_t>(n - 1)], v[static_cast<size_t>(n - 1)], v[static_cast<size_t>(n - 2)]))
            return false;
        return !closing || !SameSlope(v[static_cast<size_t>(n - 1)], v[0], v[0], v[1]);
    }
    if (k < 0 || k >= n)
        return false;
    for (int i = 0; i < n; ++i)
        if (i != k && PointNear(p, v[static_cast<size_t>(i)]))
            return false;
    const int prev = k - 1, pp = k - 2, next = k + 1, nn = k + 2;
    const auto norm = [n](int i) { return ((i % n) + n) % n; };
    const auto edgeCrosses = [&](const win::POINT& a, const win::POINT& b, std::initializer_list<int> skip) {
        for (int i = 0; i < n; ++i) {
            if (std::any_of(skip.begin(), skip.end(), [&](int s) { return norm(s) == i; }))
                continue;
            if (SegmentsIntersect(a, b, at(i), at(i + 1)))
                return true;
        }
        return false;
    };
    const win::POINT vp = at(prev), vn = at(next), vk = at(k);
    if (edgeCrosses(p, vp, {pp, prev, k}) || SameSlope(p, vp, at(pp), vp) || SameSlope(p, vp, vk, vn))
        return false;
    if (edgeCrosses(p, vn, {next, k, prev}) || SameSlope(p, vn, at(nn), vn) || SameSlope(p, vn, vk, vp))
        return false;
    return true;
}

bool PolygonFrame::IsValidNextVertex()
{
    const std::vector<win::POINT>& v = outline;
    bool valid = false;
    const bool inBounds = current.x >= bounds.left && current.x <= bounds.right && current.y >= bounds.top &&
                          current.y <= bounds.bottom;
    if (!inBounds || v.empty())
        valid = false;
    else if (v.size() == 1)
        valid = !PointNear(current, v[0]);
    else if (v.size() == 2)
        valid = !PointNear(current, v[0]) && !PointNear(current, v[1]);
    else
        valid = IsSimpleWith(0, 0);
    if (valid)
        hitCode = -1;
    return valid;
}

void PolygonFrame::AddVertex(const win::POINT& p)
{
    if (p.x >= bounds.left && p.x <= bounds.right && p.y >= bounds.top && p.y <= bounds.bottom)
        outline.push_back(p);
    changed = true;
}

int PolygonFrame::HitVertex(const win::POINT& p, win::POINT* vertex)
{
    const std::vector<win::POINT>& v = OutlinePoints();
    for (size_t i = 0; i < v.size(); ++i) {
        if (PointNear(p, v[i])) {
            if (vertex)
                *vertex = v[i];
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool PolygonFrame::InRect(const win::POINT& p) const
{
    return p.x >= rect.left && p.x < rect.right && p.y >= rect.top && p.y < rect.bottom;
}

ShapeState PolygonFrame::OnArmed(ShapeEvent event)
{
    if (event != ShapeEvent::Press)
        return state;
    rubberPoint = current;
    AddVertex(current);
    if (IsValidNextVertex()) {
        vertexInvalid = false;
        return ShapeState::PlacingPressedValid;
    }
    return ShapeState::PlacingPressedInvalid;
}

ShapeState PolygonFrame::PressWhilePlacing()
{
    rubberPoint = current;
    const bool valid = IsValidNextVertex();
    vertexInvalid = !valid;
    return valid ? ShapeState::PlacingPressedValid : ShapeState::PlacingPressedInvalid;
}

ShapeState PolygonFrame::OnPlacingPressedInvalid(ShapeEvent event)
{
    if (event == ShapeEvent::Move) {
        rubberPoint = current;
        changed = true;
        if (IsValidNextVertex()) {
            vertexInvalid = false;
            return ShapeState::PlacingPressedValid;
        }
        return state;
    }
    if (event == ShapeEvent::Release) {
        rubberPoint = {0, 0};
        return ShapeState::PlacingInvalid;
    }
    return state;
}

ShapeState PolygonFrame::OnPlacingPressedValid(ShapeEvent event)
{
    if (event == ShapeEvent::Move) {
        rubberPoint = current;
        changed = true;
        if (!IsValidNextVertex()) {
            vertexInvalid = true;
            return ShapeState::PlacingPressedInvalid;
        }
        return state;
    }
    if (event == ShapeEvent::Release) {
        rubberPoint = current;
        if (!outline.empty() && PointNear(current, outline.front())) {
            closed = true;
            RefreshRect();
            return ShapeState::Idle;
        }
        AddVertex(current);
        return ShapeState::PlacingValid;
    }
    return state;
}

ShapeState PolygonFrame::OnPlacingInvalid(ShapeEvent event)
{
    if (event == ShapeEvent::Press)
        return PressWhilePlacing();
    if (event == ShapeEvent::Move) {
        if (IsValidNextVertex()) {
            vertexInvalid = false;
            return ShapeState::PlacingValid;
        }
        if (rubberPoint != win::POINT{0, 0})
            vertexInvalid = true;
    }
    return state;
}

ShapeState PolygonFrame::OnPlacingValid(ShapeEvent event)
{
    if (event == ShapeEvent::Press)
        return PressWhilePlacing();
    if (event == ShapeEvent::Move) {
        if (IsValidNextVertex() || PointNear(current, rubberPoint)) {
            vertexInvalid = false;
            return state;
        }
        vertexInvalid = true;
        return ShapeState::PlacingInvalid;
    }
    return state;
}

ShapeState PolygonFrame::OnIdle(ShapeEvent event)
{
    if (event != ShapeEvent::Move)
        return state;
    if (HitVertex(current) >= 0) {
        hitCode = 5;
        return ShapeState::OverHandle;
    }
    if (InRect(current)) {
        hitCode = 0;
        return ShapeState::OverBody;
    }
    return state;
}

ShapeState PolygonFrame::OnOverBody(ShapeEvent event)
{
    if (event == ShapeEvent::Press) {
        lastMove = current;
        grabOffset = {current.x - rect.left, current.y - rect.top};
        return ShapeState::Moving;
    }
    if (event == ShapeEvent::Move) {
        if (HitVertex(current) >= 0) {
            hitCode = 5;
            return ShapeState::OverHandle;
        }
        if (!InRect(current)) {
            hitCode = -1;
            return ShapeState::Idle;
        }
    }
    return state;
}

ShapeState PolygonFrame::OnOverHandle(ShapeEvent event)
{
    if (event == ShapeEvent::Press) {
        pressPoint = prevPoint = current;
        win::POINT vertex{};
        vertexIndex = HitVertex(current, &vertex);
        if (vertexIndex < 0) {
            // The vertex left the pointer since the hover: nothing to drag.
            hitCode = -1;
            return ShapeState::Idle;
        }
        vertexGrab = {current.x - vertex.x, current.y - vertex.y};
        dragOrigin_ = vertex;
        return ShapeState::Resizing;
    }
    if (event == ShapeEvent::Move && HitVertex(current) < 0) {
        if (InRect(current)) {
            hitCode = 0;
            return ShapeState::OverBody;
        }
        hitCode = -1;
        return ShapeState::Idle;
    }
    return state;
}

ShapeState PolygonFrame::OnMoving(ShapeEvent event)
{
    if (event == ShapeEvent::Move) {
        MoveStep();
        lastMove = current;
        return state;
    }
    if (event == ShapeEvent::Release) {
        xFree = yFree = true;
        grabOffset = {0, 0};
        return ShapeState::Idle;
    }
    return state;
}

ShapeState PolygonFrame::OnResizing(ShapeEvent event)
{
    if (vertexIndex < 0 || static_cast<size_t>(vertexIndex) >= outline.size())
        return state;
    if (event == ShapeEvent::Move) {
        VertexDragStep();
        return state;
    }
    if (event == ShapeEvent::Release) {
        if (vertexInvalid) {
            // The drag is undone: the vertex goes back where it was.
            outline[static_cast<size_t>(vertexIndex)] = dragOrigin_;
            vertexInvalid = false;
            changed = true;
        }
        hitCode = -1;
        RefreshRect();
        return ShapeState::Idle;
    }
    return state;
}

void PolygonFrame::MoveStep()
{
    RefreshRect();
    const win::RECT box = rect;
    const int32_t dx =
        MoveAxis(current.x, lastMove.x, grabOffset.x, box.left, box.right, bounds.left, bounds.right, xFree, true);
    const int32_t dy =
        MoveAxis(current.y, lastMove.y, grabOffset.y, box.top, box.bottom, bounds.top, bounds.bottom, yFree, true);
    for (win::POINT& v : outline) {
        v.x += dx;
        v.y += dy;
    }
    changed = true;
    RefreshRect();
}

void PolygonFrame::VertexDragStep()
{
    // The vertex takes the previous step's position; the flag judges the
    // pointer's position now.
    vertexInvalid = !IsSimpleWith(1, vertexIndex);
    win::POINT& v = outline[static_cast<size_t>(vertexIndex)];
    v.x = std::clamp(prevPoint.x - vertexGrab.x, bounds.left, std::max(bounds.left, bounds.right));
    v.y = std::clamp(prevPoint.y - vertexGrab.y, bounds.top, std::max(bounds.top, bounds.bottom));
    changed = true;
    prevPoint = current;
}
