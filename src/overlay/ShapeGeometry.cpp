#include "overlay/ShapeGeometry.h"

#include "overlay/AngleGeometry.h"

#include <algorithm>

win::POINT Midpoint(const win::POINT& a, const win::POINT& b)
{
    return {static_cast<int32_t>((static_cast<int64_t>(a.x) + b.x) / 2),
            static_cast<int32_t>((static_cast<int64_t>(a.y) + b.y) / 2)};
}

GdiRect BoundingRectOfPoints(std::span<const win::POINT> points)
{
    if (points.empty())
        return {};
    GdiRect r(points[0].x, points[0].y, points[0].x, points[0].y);
    for (const win::POINT& p : points.subspan(1)) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}

std::vector<win::POINT> HandlePoints(std::span<const win::POINT> corners)
{
    if (corners.size() < 4)
        return {};
    const win::POINT& c0 = corners[0];
    const win::POINT& c1 = corners[1];
    const win::POINT& c2 = corners[2];
    const win::POINT& c3 = corners[3];
    const win::POINT left = Midpoint(c0, c3);
    const win::POINT right = Midpoint(c1, c2);
    return {c0, Midpoint(c0, c1), c1, left, Midpoint(left, right), right, c3, Midpoint(c3, c2), c2};
}

std::array<win::POINT, 4> HandleSquare(const win::POINT& p, double radius, double angle)
{
    return {PolarOffset(p, radius, 135 - angle), PolarOffset(p, radius, 45 - angle),
            PolarOffset(p, radius, -angle - 45), PolarOffset(p, radius, -angle - 135)};
}

bool PointInConvexPolygon(std::span<const win::POINT> points, const win::POINT& p)
{
    if (points.size() < 3)
        return false;
    // The outline is closed by coming back to the first point, unless the
    // list already ends there.
    const bool closed = points.back() == points.front();
    const size_t count = closed ? points.size() : points.size() + 1;
    const auto at = [&](size_t i) -> const win::POINT& { return i < points.size() ? points[i] : points[0]; };
    const int s0 = Sign(static_cast<double>(CrossAt(at(0), at(1), p)));
    for (size_t i = 1; i + 1 < count; ++i)
        if (Sign(static_cast<double>(CrossAt(at(i), at(i + 1), p))) != s0)
            return false;
    return true;
}
