#include "overlay/RectHelpers.h"

#include "common/Truncate.h"
#include "overlay/AngleGeometry.h"
#include "overlay/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Arithmetic on edges in 64 bits, brought back by saturation.
int32_t Edge(int64_t value)
{
    return SaturateToInt32(value);
}

int32_t Scaled(double value)
{
    return TruncTo<int32_t>(value);
}

} // namespace

void ResizeRectByHandle(GdiRect& rect, int code, const win::POINT& delta, int keepAspect, int noClamp)
{
    const int64_t width = static_cast<int64_t>(rect.right) - rect.left;
    const int64_t height = static_cast<int64_t>(rect.bottom) - rect.top;
    // A flat rectangle has no ratio to keep; dividing by a zero ratio would
    // throw the far edge out of all range.
    const double k = (height == 0 || width == 0) ? 1.0 : static_cast<double>(width) / static_cast<double>(height);
    const auto heightFromWidth = [&] {
        return Scaled(static_cast<double>(static_cast<int64_t>(rect.right) - rect.left) / k);
    };
    const auto widthFromHeight = [&] {
        return Scaled(static_cast<double>(static_cast<int64_t>(rect.bottom) - rect.top) * k);
    };
    const bool aspect = keepAspect != 0;
    bool clampLeft = false, clampRight = false, clampTop = false, clampBottom = false;
    switch (code) {
    case 0:
        rect.left = Edge(static_cast<int64_t>(rect.left) + delta.x);
        rect.top = aspect ? Edge(static_cast<int64_t>(rect.bottom) - heightFromWidth())
                          : Edge(static_cast<int64_t>(rect.top) + delta.y);
        clampLeft = clampTop = true;
        break;
    case 1:
        rect.top = Edge(static_cast<int64_t>(rect.top) + delta.y);
        if (aspect)
            rect.right = Edge(static_cast<int64_t>(rect.left) + widthFromHeight());
        clampTop = true;
        break;
    case 2:
        rect.right = Edge(static_cast<int64_t>(rect.right) + delta.x);
        rect.top = aspect ? Edge(static_cast<int64_t>(rect.bottom) - heightFromWidth())
                          : Edge(static_cast<int64_t>(rect.top) + delta.y);
        clampRight = clampTop = true;
        break;
    case 3:
        rect.left = Edge(static_cast<int64_t>(rect.left) + delta.x);
        if (aspect)
            rect.bottom = Edge(static_cast<int64_t>(rect.top) + heightFromWidth());
        clampLeft = true;
        break;
    case 5:
        rect.right = Edge(static_cast<int64_t>(rect.right) + delta.x);
        if (aspect)
            rect.bottom = Edge(static_cast<int64_t>(rect.top) + heightFromWidth());
        clampRight = true;
        break;
    case 6:
        rect.left = Edge(static_cast<int64_t>(rect.left) + delta.x);
        rect.bottom = aspect ? Edge(static_cast<int64_t>(rect.top) + heightFromWidth())
                             : Edge(static_cast<int64_t>(rect.bottom) + delta.y);
        clampLeft = clampBottom = true;
        break;
    case 7:
        rect.bottom = Edge(static_cast<int64_t>(rect.bottom) + delta.y);
        if (aspect)
            rect.right = Edge(static_cast<int64_t>(rect.left) + widthFromHeight());
        clampBottom = true;
        break;
    case 8:
        rect.right = Edge(static_cast<int64_t>(rect.right) + delta.x);
        rect.bottom = aspect ? Edge(static_cast<int64_t>(rect.top) + heightFromWidth())
                             : Edge(static_cast<int64_t>(rect.bottom) + delta.y);
        clampRight = clampBottom = true;
        break;
    case 9:
        rect.left = Edge(static_cast<int64_t>(rect.left) + delta.x);
        rect.right = Edge(static_cast<int64_t>(rect.right) + delta.x);
        rect.top = Edge(static_cast<int64_t>(rect.top) + delta.y);
        rect.bottom = Edge(static_cast<int64_t>(rect.bottom) + delta.y);
        return;
    default:
        return;
    }
    if (noClamp != 0)
        return;
    // The dragged edge stops at the opposite one.
    if (clampLeft && rect.left > rect.right)
        rect.left = rect.right;
    if (clampRight && rect.right < rect.left)
        rect.right = rect.left;
    if (clampTop && rect.top > rect.bottom)
        rect.top = rect.bottom;
    if (clampBottom && rect.bottom < rect.top)
        rect.bottom = rect.top;
}

void RectHandlePoints(const GdiRect& rect, std::vector<win::POINT>& points)
{
    const win::POINT corners[4] = {
        {rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    points = HandlePoints(corners);
}

int HitRectHandle(const GdiRect& rect, const win::POINT& p)
{
    std::vector<win::POINT> points;
    RectHandlePoints(rect, points);
    for (size_t i = 0; i < points.size(); ++i)
        if (SquareAroundPoint(points[i], 5).PtIn(p))
            return static_cast<int>(i);
    return -1;
}

GdiRect InflateRectCopy(const GdiRect& rect, int n)
{
    return GdiRect(Edge(static_cast<int64_t>(rect.left) - n), Edge(static_cast<int64_t>(rect.top) - n),
                   Edge(static_cast<int64_t>(rect.right) + n), Edge(static_cast<int64_t>(rect.bottom) + n));
}

GdiRect SquareAroundPoint(const win::POINT& p, int n)
{
    return InflateRectCopy(GdiRect(p.x, p.y, p.x, p.y), n);
}

GdiRect RectAroundPoint(const win::POINT& p, const win::SIZE& size)
{
    const int32_t left = Edge(static_cast<int64_t>(p.x) - (static_cast<int64_t>(size.cx) - 1) / 2);
    const int32_t top = Edge(static_cast<int64_t>(p.y) - (static_cast<int64_t>(size.cy) - 1) / 2);
    return GdiRect(left, top, Edge(static_cast<int64_t>(left) + size.cx - 1),
                   Edge(static_cast<int64_t>(top) + size.cy - 1));
}

GdiRect ScaleRect(const GdiRect& r, const GdiRect& source, const GdiRect& target)
{
    const double sx = (static_cast<double>(target.right) - target.left + 1) /
                      (static_cast<double>(source.right) - source.left + 1);
    const double sy = (static_cast<double>(target.bottom) - target.top + 1) /
                      (static_cast<double>(source.bottom) - source.top + 1);
    return GdiRect(Scaled(r.left * sx), Scaled(r.top * sy), Scaled(r.right * sx), Scaled(r.bottom * sy));
}

GdiRect ClampRectInto(const GdiRect& r, const GdiRect& bounds)
{
    const auto clampX = [&](int32_t x) { return std::max(std::min(x, bounds.right), bounds.left); };
    const auto clampY = [&](int32_t y) { return std::max(std::min(y, bounds.bottom), bounds.top); };
    return GdiRect(clampX(r.left), clampY(r.top), clampX(r.right), clampY(r.bottom));
}

GdiRect IntersectRectOrEmpty(const GdiRect& a, const GdiRect& b)
{
    if (!RectsIntersect(a, b))
        return {};
    return IntersectRects(a, b);
}

bool RectsIntersect(const GdiRect& a, const GdiRect& b)
{
    GdiRect na = a;
    GdiRect nb = b;
    na.Normalize();
    nb.Normalize();
    GdiRect common;
    return common.Intersect(na, nb);
}

bool IsRectInside(const GdiRect& a, const GdiRect& b)
{
    return IsInRange(a.left, b.left, b.right) && IsInRange(a.right, b.left, b.right) &&
           IsInRange(a.top, b.top, b.bottom) && IsInRange(a.bottom, b.top, b.bottom);
}

bool IsRectFlat(const GdiRect& r)
{
    return r.left == r.right || r.top == r.bottom;
}

win::POINT RectTopRight(const GdiRect& r)
{
    return {r.right, r.top};
}

win::POINT RectBottomLeft(const GdiRect& r)
{
    return {r.left, r.bottom};
}

win::POINT RectMinCorner(const GdiRect& r)
{
    return {std::min(r.left, r.right), std::min(r.top, r.bottom)};
}

win::POINT RectMaxXMinY(const GdiRect& r)
{
    return {std::max(r.left, r.right), std::min(r.top, r.bottom)};
}

win::POINT RectMinXMaxY(const GdiRect& r)
{
    return {std::min(r.left, r.right), std::max(r.top, r.bottom)};
}

win::POINT RectMaxCorner(const GdiRect& r)
{
    return {std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

namespace {

int QuarterAngle(int angle)
{
    return static_cast<int>(std::trunc(NormalizeAngle(angle)));
}

double ImageWidth(const GdiRect& image)
{
    return static_cast<double>(image.right) - image.left + 1;
}

double ImageHeight(const GdiRect& image)
{
    return static_cast<double>(image.bottom) - image.top + 1;
}

} // namespace

void RotatePointInImage(double& x, double& y, const GdiRect& image, int angle)
{
    const double w = ImageWidth(image);
    const double h = ImageHeight(image);
    const double oldX = x;
    const double oldY = y;
    switch (QuarterAngle(angle)) {
    case 180:
    case -180:
        x = w - oldX;
        y = h - oldY;
        break;
    case 90:
        x = h - oldY;
        y = oldX;
        break;
    case -90:
        x = oldY;
        y = w - oldX;
        break;
    default:
        break;
    }
}

void MirrorXInImage(int& x, const GdiRect& image)
{
    x = Scaled(ImageWidth(image) - x);
}

void MirrorYInImage(double& y, const GdiRect& image)
{
    y = ImageHeight(image) - y;
}

void RotateRectInImage(GdiRect& rect, const GdiRect& image, int angle)
{
    const int64_t w = static_cast<int64_t>(image.right) - image.left + 1;
    const int64_t h = static_cast<int64_t>(image.bottom) - image.top + 1;
    const int64_t l = rect.left;
    const int64_t t = rect.top;
    const int64_t rt = rect.right;
    const int64_t b = rect.bottom;
    switch (QuarterAngle(angle)) {
    case -90:
        rect = GdiRect(Edge(t), Edge(w - rt), Edge(b), Edge(w - rt + (rt - l)));
        break;
    case 90:
        rect = GdiRect(Edge(h - b), Edge(l), Edge(h - b + (b - t)), Edge(rt));
        break;
    case 180:
    case -180:
        rect = GdiRect(Edge(w - rt), Edge(h - b), Edge(w - rt + (rt - l)), Edge(h - b + (b - t)));
        break;
    default:
        break;
    }
}

void MirrorRectX(GdiRect& a, const GdiRect& container)
{
    const int64_t dx = ((static_cast<int64_t>(container.left) + container.right) / 2) * 2 -
                       ((static_cast<int64_t>(a.left) + a.right) / 2) * 2;
    a = GdiRect(Edge(a.left + dx), a.top, Edge(a.right + dx), a.bottom);
}

void MirrorRectY(GdiRect& a, const GdiRect& container)
{
    const int64_t dy = ((static_cast<int64_t>(container.top) + container.bottom) / 2 -
                        (static_cast<int64_t>(a.top) + a.bottom) / 2) *
                       2;
    a = GdiRect(a.left, Edge(a.top + dy), a.right, Edge(a.bottom + dy));
}
