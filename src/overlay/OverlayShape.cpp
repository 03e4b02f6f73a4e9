#include "overlay/OverlayShape.h"

#include "common/Truncate.h"
#include "overlay/AngleGeometry.h"
#include "overlay/RectHelpers.h"

#include <cmath>

namespace {

// An integer coordinate plus an offset truncated once.
int32_t Shifted(int32_t base, double offset)
{
    return TruncTo<int32_t>(static_cast<double>(base) + std::trunc(offset));
}

int32_t Truncated(double value)
{
    return TruncTo<int32_t>(value);
}

// The parts of a corner's displacement along the shape's own axes.
struct Displacement {
    double along;  // e cos c: the own x component
    double across; // e sin c: the own y component, with the sign the corner moves use
};

Displacement Split(const win::POINT& from, const win::POINT& to, double angle)
{
    const double e = PointDistance(from, to);
    const double c = DegToRad(-PointDirectionAngle(from, to) - angle);
    return {e * std::cos(c), e * std::sin(c)};
}

// The neighbour that takes the own y component.
void TakeAcross(win::POINT& corner, const Displacement& d, double a)
{
    corner.x = Shifted(corner.x, -(std::sin(a) * d.across));
    corner.y = Shifted(corner.y, -(std::cos(a) * d.across));
}

// The neighbour that takes the own x component.
void TakeAlong(win::POINT& corner, const Displacement& d, double a)
{
    corner.x = Shifted(corner.x, d.along * std::cos(a));
    corner.y = Shifted(corner.y, -(d.along * std::sin(a)));
}

} // namespace

OverlayShape::OverlayShape(const win::POINT& position, double width, double height, double angle)
    : position_(position), width_(width), height_(height), angle_(angle)
{
    UpdateCorners();
}

OverlayShape::OverlayShape(const GdiRect& rect)
    : position_{rect.left, rect.top},
      width_(static_cast<double>(rect.right) - rect.left),
      height_(static_cast<double>(rect.bottom) - rect.top)
{
    UpdateCorners();
}

OverlayShape::OverlayShape(const win::POINT& c0, const win::POINT& c1, const win::POINT& c2, const win::POINT& c3,
                           double angle)
    : angle_(angle), corners_{c0, c1, c2, c3}
{
    ReadBackFromCorners();
}

void OverlayShape::CopyCorners(std::vector<win::POINT>& out) const
{
    out.assign(corners_.begin(), corners_.end());
}

GdiRect OverlayShape::GetCornerRect() const
{
    return GdiRect(corners_[0].x, corners_[0].y, corners_[2].x, corners_[2].y);
}

GdiRect OverlayShape::GetBoundingRect() const
{
    return BoundingRectOfPoints(corners_);
}

win::POINT OverlayShape::GetCentre() const
{
    return {Truncated((static_cast<double>(corners_[0].x) + corners_[2].x) * 0.5),
            Truncated((static_cast<double>(corners_[0].y) + corners_[2].y) * 0.5)};
}

void OverlayShape::SetPosition(const win::POINT& p, int update)
{
    position_ = p;
    if (update != 0)
        UpdateCorners();
}

void OverlayShape::Offset(const win::POINT& d, int update)
{
    position_ = AddPoints(position_, d);
    if (update != 0)
        UpdateCorners();
}

void OverlayShape::SetWidth(double width, int update)
{
    width_ = width;
    if (update != 0)
        UpdateCorners();
}

void OverlayShape::SetHeight(double height, int update)
{
    height_ = height;
    if (update != 0)
        UpdateCorners();
}

void OverlayShape::SetAngle(double angle, int update)
{
    angle_ = angle;
    if (update != 0)
        UpdateCorners();
}

void OverlayShape::AddAngle(double angle)
{
    SetAngle(angle_ + angle, 1);
}

void OverlayShape::FlipWidth()
{
    width_ = -width_;
    SetPosition(corners_[1], 1);
}

void OverlayShape::FlipHeight()
{
    height_ = -height_;
    SetPosition(corners_[3], 1);
}

void OverlayShape::NormalizeWidth()
{
    if (width_ < 0)
        FlipWidth();
}

void OverlayShape::NormalizeHeight()
{
    if (height_ < 0)
        FlipHeight();
}

void OverlayShape::UpdateCorners()
{
    const double a = DegToRad(angle_);
    const double b = DegToRad(angle_ - 90);
    const int32_t x = position_.x;
    const int32_t y = position_.y;
    corners_[0] = {x, y};
    corners_[1] = {Shifted(x, width_ * std::cos(a)), Shifted(y, -(width_ * std::sin(a)))};
    corners_[2] = {Shifted(x, height_ * std::cos(b) + width_ * std::cos(a)),
                   Shifted(y, -(height_ * std::sin(b) + width_ * std::sin(a)))};
    corners_[3] = {Shifted(x, height_ * std::cos(b)), Shifted(y, -(height_ * std::sin(b)))};
}

double OverlayShape::WidthFromCorners() const
{
    const double e = PointDirectionAngle(corners_[0], corners_[1]);
    const double d = NormalizeAngle(std::abs(NormalizeAngle(-e) - angle_));
    return PointDistance(corners_[0], corners_[1]) * (std::abs(d) <= 90 ? 1 : -1);
}

double OverlayShape::HeightFromCorners() const
{
    const double e = PointDirectionAngle(corners_[0], corners_[3]);
    const double d = NormalizeAngle(std::abs(NormalizeAngle(90 - e) - angle_));
    return PointDistance(corners_[0], corners_[3]) * (std::abs(d) <= 90 ? 1 : -1);
}

void OverlayShape::ReadBackFromCorners()
{
    position_ = corners_[0];
    width_ = WidthFromCorners();
    height_ = HeightFromCorners();
}

void OverlayShape::MoveCorner(int moved, const win::POINT& p, int acrossTaker, int alongTaker)
{
    const double a = DegToRad(angle_);
    const Displacement d = Split(corners_[static_cast<size_t>(moved)], p, angle_);
    corners_[static_cast<size_t>(moved)] = p;
    TakeAcross(corners_[static_cast<size_t>(acrossTaker)], d, a);
    TakeAlong(corners_[static_cast<size_t>(alongTaker)], d, a);
    ReadBackFromCorners();
}

void OverlayShape::MoveTopLeftTo(const win::POINT& p)
{
    MoveCorner(0, p, 1, 3);
}

void OverlayShape::MoveTopRightTo(const win::POINT& p)
{
    MoveCorner(1, p, 0, 2);
}

void OverlayShape::MoveBottomLeftTo(const win::POINT& p)
{
    MoveCorner(3, p, 2, 0);
}

void OverlayShape::MoveBottomRightTo(const win::POINT& p)
{
    MoveCorner(2, p, 3, 1);
}

void OverlayShape::ResizeByHandle(int code, const win::POINT& delta, int lockAspect)
{
    // A flat shape has no ratio to keep; dividing by a zero ratio would give
    // a size that is not a number.
    const double r = (height_ == 0 || width_ == 0) ? 1.0 : width_ / height_;
    const bool lock = lockAspect != 0;
    // Only the part of the drag across an edge moves that edge.
    const auto across = [&](int from, int to) {
        const win::POINT target = AddPoints(Midpoint(corners_[from], corners_[to]), delta);
        return SubtractPoints(target, ProjectPointOnLine(corners_[from], corners_[to], target));
    };
    // Puts corner i back where it was before the step.
    const auto keepCorner = [&](int i, const win::POINT& before) {
        Offset(SubtractPoints(before, corners_[static_cast<size_t>(i)]), 1);
    };
    switch (code) {
    case OverlayHit::HitTopLeft: {
        const win::POINT fixed = corners_[2];
        MoveTopLeftTo(AddPoints(corners_[0], delta));
        if (lock) {
            SetHeight(width_ / r, 1);
            keepCorner(2, fixed);
        }
        break;
    }
    case OverlayHit::HitTop:
        MoveTopLeftTo(AddPoints(corners_[0], across(0, 1)));
        if (lock)
            SetWidth(r * height_, 1);
        break;
    case OverlayHit::HitTopRight: {
        const win::POINT fixed = corners_[3];
        MoveTopRightTo(AddPoints(corners_[1], delta));
        if (lock) {
            SetHeight(width_ / r, 1);
            keepCorner(3, fixed);
        }
        break;
    }
    case OverlayHit::HitLeft:
        MoveBottomLeftTo(AddPoints(corners_[3], across(3, 0)));
        if (lock)
            SetHeight(width_ / r, 1);
        break;
    case OverlayHit::HitCentre:
    case OverlayHit::HitBody:
        Offset(delta, 1);
        break;
    case OverlayHit::HitRight:
        MoveTopRightTo(AddPoints(corners_[1], across(1, 2)));
        if (lock)
            SetHeight(width_ / r, 1);
        break;
    case OverlayHit::HitBottomLeft:
        MoveBottomLeftTo(AddPoints(corners_[3], delta));
        if (lock)
            SetHeight(width_ / r, 1);
        break;
    case OverlayHit::HitBottom:
        MoveBottomRightTo(AddPoints(corners_[2], across(2, 3)));
        if (lock)
            SetWidth(r * height_, 1);
        break;
    case OverlayHit::HitBottomRight:
        MoveBottomRightTo(AddPoints(corners_[2], delta));
        if (lock)
            SetHeight(width_ / r, 1);
        break;
    default:
        break;
    }
}

void OverlayShape::RotateAbout(double cx, double cy, double screenAngle)
{
    if (height_ < 0)
        screenAngle += 180;
    const double m = -screenAngle;
    const double g = std::atan2(width_ * 0.5, height_ * 0.5);
    const double l = PointDistance(corners_[0], {Truncated(cx), Truncated(cy)});
    const double o = DegToRad(m) + g + kPi / 2;
    position_ = {Truncated(RoundHalfAway(cx + std::cos(o) * l)), Truncated(RoundHalfAway(cy - std::sin(o) * l))};
    SetAngle(m, 1);
}

void OverlayShape::RotateAboutCentre(double screenAngle)
{
    RotateAbout((static_cast<double>(corners_[0].x) + corners_[2].x) * 0.5,
                (static_cast<double>(corners_[0].y) + corners_[2].y) * 0.5, screenAngle);
}

void OverlayShape::RotateAboutPoint(const win::POINT& p, double screenAngle)
{
    RotateAbout(p.x, p.y, screenAngle);
}

double OverlayShape::GetRotation() const
{
    double rotation = PointDirectionAngle(GetCentre(), Midpoint(corners_[1], corners_[2]));
    if (width_ < 0)
        rotation += 180;
    if (height_ < 0)
        rotation += 180;
    return rotation;
}

void OverlayShape::RotateTowards(const win::POINT& p)
{
    RotateAboutCentre(PointDirectionAngle(GetCentre(), p) + 90);
}

win::POINT OverlayShape::GetRotationHandlePoint() const
{
    const win::POINT m = Midpoint(corners_[0], corners_[1]);
    const double a = DegToRad(90 - angle_);
    const double d = height_ >= 0 ? 40 : -40;
    return {Shifted(m.x, -(std::cos(a) * d)), Shifted(m.y, -(std::sin(a) * d))};
}

int OverlayShape::HitHandle(const win::POINT& p) const
{
    const std::vector<win::POINT> handles = HandlePoints(corners_);
    for (size_t i = 0; i < handles.size(); ++i)
        if (PointInConvexPolygon(HandleSquare(handles[i], kHandleRadius, angle_), p))
            return static_cast<int>(i);
    return OverlayHit::HitNone;
}

bool OverlayShape::Contains(const win::POINT& p) const
{
    return PointInConvexPolygon(corners_, p);
}

bool OverlayShape::HitRotationHandle(const win::POINT& p) const
{
    return PointInConvexPolygon(HandleSquare(GetRotationHandlePoint(), kHandleRadius, angle_), p);
}

bool OverlayShape::IntersectsRect(const GdiRect& r) const
{
    return RectsIntersect(GetBoundingRect(), r);
}

OverlayShape OverlayShape::Inflated(int n) const
{
    OverlayShape copy = *this;
    copy.MoveTopLeftTo(SubtractPoints(copy.corners_[0], {n, n}));
    copy.MoveBottomRightTo(AddPoints(copy.corners_[2], {n, n}));
    return copy;
}

void OverlayShape::MirrorCentreX(const GdiRect& r)
{
    const int64_t dx = ((static_cast<int64_t>(r.left) + r.right) / 2 - GetCentre().x) * 2;
    Offset({SaturateToInt32(dx), 0}, 1);
}

void OverlayShape::MirrorCentreY(const GdiRect& r)
{
    const int64_t dy = ((static_cast<int64_t>(r.top) + r.bottom) / 2 - GetCentre().y) * 2;
    Offset({0, SaturateToInt32(dy)}, 1);
}

OverlayShape OverlayShape::RotateInImage(const GdiRect& r, int quarterAngle) const
{
    std::array<win::POINT, 4> mapped{};
    for (size_t i = 0; i < 4; ++i) {
        double x = corners_[i].x;
        double y = corners_[i].y;
        RotatePointInImage(x, y, r, quarterAngle);
        mapped[i] = {Truncated(x), Truncated(y)};
    }
    return OverlayShape(mapped[0], mapped[1], mapped[2], mapped[3], angle_ + quarterAngle);
}
