#pragma once

// Plane geometry shared by the overlay shapes, their drawing and the
// measurements: angles in degrees normalised into [-180, 180], distances,
// directions measured in screen coordinates (y downwards, so clockwise on
// screen), a rotated coordinate system and a few integer-point constructions.
// Every conversion of a double to an integer truncates towards zero and
// saturates instead of overflowing.

#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <climits>

inline constexpr double kPi = 3.141592653589793;

// Sums and differences of 32-bit coordinates are formed in 64 bits and
// brought back by saturation, so far-off coordinates never overflow.
constexpr int32_t SaturateToInt32(int64_t value)
{
    return value < INT32_MIN ? INT32_MIN : (value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value));
}
constexpr win::POINT AddPoints(const win::POINT& a, const win::POINT& b)
{
    return {SaturateToInt32(static_cast<int64_t>(a.x) + b.x), SaturateToInt32(static_cast<int64_t>(a.y) + b.y)};
}
constexpr win::POINT SubtractPoints(const win::POINT& a, const win::POINT& b)
{
    return {SaturateToInt32(static_cast<int64_t>(a.x) - b.x), SaturateToInt32(static_cast<int64_t>(a.y) - b.y)};
}

// x minus whole turns, then into [-180, 180]; both 180 and -180 stay.
double NormalizeAngle(double degrees);
double DegToRad(double degrees); // of the normalised angle
double RadToDeg(double radians); // normalised
// Halves away from zero: 2.5 gives 3, -2.5 gives -3.
double RoundHalfAway(double value);
bool IsInRange(double value, double lo, double hi); // both ends included
int Sign(double value);
bool SameSign(double a, double b);

double VectorLength(double x, double y);
double Distance(double x1, double y1, double x2, double y2);
double IntVectorLength(const win::POINT& v);
double PointDistance(const win::POINT& p, const win::POINT& q);
// Direction from the first point to the second; 90 points down the screen.
double DirectionAngle(double x1, double y1, double x2, double y2);
double PointDirectionAngle(const win::POINT& p, const win::POINT& q);
// Angle between the rays from the vertex to a and to b, in [0, 180]; 0 when
// either ray has no length.
double AngleAtVertex(double vx, double vy, double ax, double ay, double bx, double by);
// The angle between the directions p1->p2 and p3->p4.
double AngleBetweenSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                            double y4);
// value / pixelLength * actualLength; 0 when pixelLength is 0.
double ScaleLength(double value, double pixelLength, double actualLength);

// The point in a frame at (ox, oy) turned by angle degrees, and back again.
void ToRotatedFrame(double ox, double oy, double angle, double px, double py, double& u, double& v);
void FromRotatedFrame(double ox, double oy, double angle, double u, double v, double& px, double& py);

// p moved d along the direction angle, the sum truncated once.
win::POINT PolarPoint(const win::POINT& p, double d, double angle);
// p plus the truncated offset of d along the direction angle.
win::POINT PolarOffset(const win::POINT& p, double d, double angle);
win::POINT PointDifference(const win::POINT& p, const win::POINT& q); // q - p
// Foot of the perpendicular from q onto the line through p0 and p1; p0 when
// the two are the same point.
win::POINT ProjectPointOnLine(const win::POINT& p0, const win::POINT& p1, const win::POINT& q);
// Each component divided by the length and truncated: non-zero only for a
// vector along an axis, which is how quarter-turn rotations are recognised.
// (0, 0) for the zero vector.
win::POINT IntUnitVector(const win::POINT& v);
// Cross product of p0->p1 and p0->p2; its sign is exact for any 32-bit
// coordinates (the value saturates at the 64-bit range).
int64_t CrossAt(const win::POINT& p0, const win::POINT& p1, const win::POINT& p2);
// Edge by edge: the larger left and top, the smaller right and bottom; not
// tested for emptiness.
GdiRect IntersectRects(const GdiRect& a, const GdiRect& b);
