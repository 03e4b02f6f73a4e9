#pragma once

// The geometry of one overlay object: a rectangle that may be turned and
// mirrored, kept both as position, size and angle and as the four integer
// corners derived from them. A positive angle turns the shape
// counter-clockwise on the screen (y downwards); a negative width or height
// means the shape extends the other way along its own axis. Setters with
// `update` set and UpdateCorners make position, size and angle primary;
// corner moves make the corners primary and read the size back from them.

#include "overlay/GdiRect.h"
#include "overlay/ShapeGeometry.h"
#include "platform/win/Types.h"

#include <array>
#include <vector>

class OverlayShape {
public:
    OverlayShape() = default;
    OverlayShape(const win::POINT& position, double width, double height, double angle);
    explicit OverlayShape(const GdiRect& rect);
    // The corners are kept as given; position and size are read back from them.
    OverlayShape(const win::POINT& c0, const win::POINT& c1, const win::POINT& c2, const win::POINT& c3,
                 double angle);

    void Assign(const OverlayShape& other) { *this = other; }

    win::POINT GetPosition() const { return position_; }
    double GetWidth() const { return width_; }
    double GetHeight() const { return height_; }
    double GetAngle() const { return angle_; }

    // Index 0..3: top-left, top-right, bottom-right, bottom-left.
    win::POINT GetCorner(int i) const { return corners_[static_cast<size_t>(i)]; }
    void SetCorner(int i, const win::POINT& p) { corners_[static_cast<size_t>(i)] = p; }
    win::POINT GetTopLeft() const { return corners_[0]; }
    win::POINT GetTopRight() const { return corners_[1]; }
    win::POINT GetBottomRight() const { return corners_[2]; }
    win::POINT GetBottomLeft() const { return corners_[3]; }
    const std::array<win::POINT, 4>& Corners() const { return corners_; }
    void CopyCorners(std::vector<win::POINT>& out) const;
    // (corner 0, corner 2) as they stand, not normalised.
    GdiRect GetCornerRect() const;
    GdiRect GetBoundingRect() const;
    win::POINT GetCentre() const;

    void SetPosition(const win::POINT& p, int update);
    void Offset(const win::POINT& d, int update);
    void SetWidth(double width, int update);
    void SetHeight(double height, int update);
    void SetAngle(double angle, int update);
    void AddAngle(double angle);
    // The same area with the own x (y) axis reversed.
    void FlipWidth();
    void FlipHeight();
    void NormalizeWidth();
    void NormalizeHeight();

    void UpdateCorners();
    double WidthFromCorners() const;
    double HeightFromCorners() const;
    // One corner moves to p, the opposite one stays; position and size are
    // read back, so a corner dragged across the opposite one gives negative
    // sizes.
    void MoveTopLeftTo(const win::POINT& p);
    void MoveTopRightTo(const win::POINT& p);
    void MoveBottomLeftTo(const win::POINT& p);
    void MoveBottomRightTo(const win::POINT& p);
    // A handle dragged by delta from the shape as it was when the drag began.
    void ResizeByHandle(int code, const win::POINT& delta, int lockAspect);

    // screenAngle turns clockwise on the screen, as directions are measured.
    void RotateAbout(double cx, double cy, double screenAngle);
    void RotateAboutCentre(double screenAngle);
    void RotateAboutPoint(const win::POINT& p, double screenAngle);
    // The screen direction of the shape's own x axis, plus 180 for each
    // negative size; not normalised.
    double GetRotation() const;
    // Turns the shape so that its top faces p.
    void RotateTowards(const win::POINT& p);
    // 40 pixels outside the middle of the top edge.
    win::POINT GetRotationHandlePoint() const;

    int HitHandle(const win::POINT& p) const; // 0..8 or -1
    bool Contains(const win::POINT& p) const;
    bool HitRotationHandle(const win::POINT& p) const;
    bool IntersectsRect(const GdiRect& r) const;
    // Grown by n on every side (shrunk for a negative n).
    OverlayShape Inflated(int n) const;
    // Moved to the mirror position of its centre within r.
    void MirrorCentreX(const GdiRect& r);
    void MirrorCentreY(const GdiRect& r);
    // Carried along when the image turns by a quarter angle; r is the image's
    // inclusive pixel rectangle.
    OverlayShape RotateInImage(const GdiRect& r, int quarterAngle) const;

    friend bool operator==(const OverlayShape&, const OverlayShape&) = default;

private:
    void ReadBackFromCorners();
    // The moved corner takes p exactly; one neighbour takes the displacement
    // across the shape's own x axis, the other the part along it; the
    // opposite corner stays.
    void MoveCorner(int moved, const win::POINT& p, int acrossTaker, int alongTaker);

    win::POINT position_;
    double width_ = 0;
    double height_ = 0;
    double angle_ = 0;
    std::array<win::POINT, 4> corners_{};
};
