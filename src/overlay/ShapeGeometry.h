#pragma once

// The point constructions of the overlay shapes: midpoints, bounding
// rectangles, the nine handle points of four corners, the turned hit square
// around a handle and the strict inside test of a convex polygon.

#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

#include <array>
#include <span>
#include <vector>

// Hit codes of a shape: the nine handles in row-major order of a 3 by 3 grid,
// then the body and the rotation handle.
namespace OverlayHit {
inline constexpr int HitNone = -1;
inline constexpr int HitTopLeft = 0;
inline constexpr int HitTop = 1;
inline constexpr int HitTopRight = 2;
inline constexpr int HitLeft = 3;
inline constexpr int HitCentre = 4;
inline constexpr int HitRight = 5;
inline constexpr int HitBottomLeft = 6;
inline constexpr int HitBottom = 7;
inline constexpr int HitBottomRight = 8;
inline constexpr int HitBody = 9;
inline constexpr int HitRotate = 10;
} // namespace OverlayHit

// Every hit square of the overlays has this radius (a 10 by 10 pixel square
// when unturned).
inline constexpr double kHandleRadius = 8;

// Each coordinate halved towards zero.
win::POINT Midpoint(const win::POINT& a, const win::POINT& b);
// (min x, min y, max x, max y): plain coordinates, not an exclusive edge; a
// single point gives a rectangle of no size, no points (0, 0, 0, 0).
GdiRect BoundingRectOfPoints(std::span<const win::POINT> points);
// Corners in the order top-left, top-right, bottom-right, bottom-left give
// the handle points indexed by hit code 0..8; fewer than four give none.
std::vector<win::POINT> HandlePoints(std::span<const win::POINT> corners);
// The square of the given radius around p, turned with a shape's angle.
std::array<win::POINT, 4> HandleSquare(const win::POINT& p, double radius, double angle);
// Strictly inside: a point on the outline is outside, unless the polygon has
// no area and the point lies on it. Fewer than three points hold nothing.
bool PointInConvexPolygon(std::span<const win::POINT> points, const win::POINT& p);
