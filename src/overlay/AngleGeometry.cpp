#include "overlay/AngleGeometry.h"

#include "common/Truncate.h"

#include <algorithm>
#include <climits>
#include <cmath>

double NormalizeAngle(double degrees)
{
    double a = degrees - std::trunc(degrees / 360.0) * 360.0;
    if (a > 180.0)
        a -= 360.0;
    if (a < -180.0)
        a += 360.0;
    return a;
}

double DegToRad(double degrees)
{
    return NormalizeAngle(degrees) / 180.0 * kPi;
}

double RadToDeg(double radians)
{
    return NormalizeAngle(radians * 180.0 / kPi);
}

double RoundHalfAway(double value)
{
    return value >= 0 ? std::floor(value + 0.5) : -std::floor(0.5 - value);
}

bool IsInRange(double value, double lo, double hi)
{
    return lo <= value && value <= hi;
}

int Sign(double value)
{
    if (value > 0)
        return 1;
    if (value < 0)
        return -1;
    return 0;
}

bool SameSign(double a, double b)
{
    return Sign(a) == Sign(b);
}

double VectorLength(double x, double y)
{
    return std::sqrt(x * x + y * y);
}

double Distance(double x1, double y1, double x2, double y2)
{
    return VectorLength(x1 - x2, y1 - y2);
}

double IntVectorLength(const win::POINT& v)
{
    return VectorLength(v.x, v.y);
}

double PointDistance(const win::POINT& p, const win::POINT& q)
{
    return Distance(p.x, p.y, q.x, q.y);
}

double DirectionAngle(double x1, double y1, double x2, double y2)
{
    return RadToDeg(std::atan2(y2 - y1, x2 - x1));
}

double PointDirectionAngle(const win::POINT& p, const win::POINT& q)
{
    return DirectionAngle(p.x, p.y, q.x, q.y);
}

double AngleAtVertex(double vx, double vy, double ax, double ay, double bx, double by)
{
    const double d1x = ax - vx;
    const double d1y = ay - vy;
    const double s1 = d1x * d1x + d1y * d1y;
    if (s1 == 0)
        return 0;
    const double d2x = bx - vx;
    const double d2y = by - vy;
    const double s2 = d2x * d2x + d2y * d2y;
    if (s2 == 0)
        return 0;
    // Rounding can push the cosine of (anti)parallel rays just past 1, where
    // acos has no value.
    const double k = std::clamp((d2y * d1y + d2x * d1x) / std::sqrt(s1 * s2), -1.0, 1.0);
    return RadToDeg(std::acos(k));
}

double AngleBetweenSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                            double y4)
{
    return AngleAtVertex(0, 0, x2 - x1, y2 - y1, x4 - x3, y4 - y3);
}

double ScaleLength(double value, double pixelLength, double actualLength)
{
    if (pixelLength == 0)
        return 0;
    return value / pixelLength * actualLength;
}

void ToRotatedFrame(double ox, double oy, double angle, double px, double py, double& u, double& v)
{
    const double dx = px - ox;
    const double dy = py - oy;
    const double t = DegToRad(angle);
    u = dx * std::cos(t) - dy * std::sin(t);
    v = dx * std::sin(t) + dy * std::cos(t);
}

void FromRotatedFrame(double ox, double oy, double angle, double u, double v, double& px, double& py)
{
    const double t = DegToRad(angle);
    px = ox + u * std::cos(t) + v * std::sin(t);
    py = oy - u * std::sin(t) + v * std::cos(t);
}

win::POINT PolarPoint(const win::POINT& p, double d, double angle)
{
    const double t = DegToRad(angle);
    return {TruncTo<int32_t>(p.x + d * std::cos(t)), TruncTo<int32_t>(p.y + d * std::sin(t))};
}

win::POINT PolarOffset(const win::POINT& p, double d, double angle)
{
    const double t = DegToRad(angle);
    return {TruncTo<int32_t>(p.x + static_cast<double>(TruncTo<int32_t>(d * std::cos(t)))),
            TruncTo<int32_t>(p.y + static_cast<double>(TruncTo<int32_t>(d * std::sin(t))))};
}

win::POINT PointDifference(const win::POINT& p, const win::POINT& q)
{
    return SubtractPoints(q, p);
}

win::POINT ProjectPointOnLine(const win::POINT& p0, const win::POINT& p1, const win::POINT& q)
{
    const double dx = static_cast<double>(p1.x) - p0.x;
    const double dy = static_cast<double>(p1.y) - p0.y;
    const double len = VectorLength(dx, dy);
    if (len == 0)
        return p0;
    const double ux = dx / len;
    const double uy = dy / len;
    const double h = (static_cast<double>(q.y) - p0.y) * uy + (static_cast<double>(q.x) - p0.x) * ux;
    return {TruncTo<int32_t>(ux * h + p0.x), TruncTo<int32_t>(uy * h + p0.y)};
}

win::POINT IntUnitVector(const win::POINT& v)
{
    const double len = IntVectorLength(v);
    if (len == 0)
        return {0, 0};
    return {TruncTo<int32_t>(v.x / len), TruncTo<int32_t>(v.y / len)};
}

int64_t CrossAt(const win::POINT& p0, const win::POINT& p1, const win::POINT& p2)
{
    // Differences of 32-bit coordinates need 33 bits, their products 66: the
    // sum is taken in 128 bits and saturated, which keeps its sign.
    using Wide = __int128;
    const Wide cross = static_cast<Wide>(static_cast<int64_t>(p1.x) - p0.x) * (static_cast<int64_t>(p2.y) - p0.y) -
                       static_cast<Wide>(static_cast<int64_t>(p1.y) - p0.y) * (static_cast<int64_t>(p2.x) - p0.x);
    return static_cast<int64_t>(std::clamp<Wide>(cross, INT64_MIN, INT64_MAX));
}

GdiRect IntersectRects(const GdiRect& a, const GdiRect& b)
{
    return GdiRect(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom));
}
