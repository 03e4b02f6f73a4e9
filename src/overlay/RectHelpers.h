#pragma once

// Axis-aligned rectangles and single points beside the turnable shapes: the
// nine-handle resize of a rectangle (the trimming area), clamps and
// intersections, and how points and rectangles follow an image that is
// mirrored or turned by a quarter turn. Handle codes are those of OverlayHit.
// The image rectangle r of the image mappings is the inclusive pixel
// rectangle (0, 0, width - 1, height - 1): r.right - r.left + 1 is the width.

#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

#include <vector>

// Drags one handle of rect by delta, measured from the rectangle as it was
// when the drag began. keepAspect keeps the width/height ratio; unless
// noClamp is set, a dragged edge stops at the opposite one.
void ResizeRectByHandle(GdiRect& rect, int code, const win::POINT& delta, int keepAspect, int noClamp);
// The handle points of the corners (left, top), (right, top), (right,
// bottom), (left, bottom).
void RectHandlePoints(const GdiRect& rect, std::vector<win::POINT>& points);
// The first handle whose 10 by 10 square holds the point; -1 when none.
int HitRectHandle(const GdiRect& rect, const win::POINT& p);
GdiRect InflateRectCopy(const GdiRect& rect, int n);
GdiRect SquareAroundPoint(const win::POINT& p, int n); // (x - n, y - n, x + n, y + n)
// A w by h area (inclusive edges) around p, the odd pixel to the right and
// below.
GdiRect RectAroundPoint(const win::POINT& p, const win::SIZE& size);
// r scaled by the ratio of the inclusive sizes of target and source.
GdiRect ScaleRect(const GdiRect& r, const GdiRect& source, const GdiRect& target);
// Each edge clamped into the bounds' span.
GdiRect ClampRectInto(const GdiRect& r, const GdiRect& bounds);
// The common part, not normalised; (0, 0, 0, 0) when RectsIntersect is false.
GdiRect IntersectRectOrEmpty(const GdiRect& a, const GdiRect& b);
// Normalised copies overlap in more than an edge.
bool RectsIntersect(const GdiRect& a, const GdiRect& b);
// All four edges of a within b's spans, edges included.
bool IsRectInside(const GdiRect& a, const GdiRect& b);
bool IsRectFlat(const GdiRect& r); // no width or no height

win::POINT RectTopRight(const GdiRect& r);
win::POINT RectBottomLeft(const GdiRect& r);
win::POINT RectMinCorner(const GdiRect& r);
win::POINT RectMaxXMinY(const GdiRect& r);
win::POINT RectMinXMaxY(const GdiRect& r);
win::POINT RectMaxCorner(const GdiRect& r);

// A point carried along when the image turns by angle degrees (normalised
// first: 90, -90 and 180 act, any other angle leaves the point).
void RotatePointInImage(double& x, double& y, const GdiRect& image, int angle);
void MirrorXInImage(int& x, const GdiRect& image);
void MirrorYInImage(double& y, const GdiRect& image);
void RotateRectInImage(GdiRect& rect, const GdiRect& image, int angle);
// a moved to the mirror position of its centre within the container.
void MirrorRectX(GdiRect& a, const GdiRect& container);
void MirrorRectY(GdiRect& a, const GdiRect& container);
