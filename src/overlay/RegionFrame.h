#pragma once

// Region frames: an editable region over an image (rectangle, ellipse or
// polygon) that its owner window feeds with mouse events. The frame keeps the
// region, its handles and the bounds it must stay inside, and answers after
// each event whether the region changed; it paints nothing by itself (the
// owner draws it with the operations of RegionFrameDrawing.cpp). Coordinates
// are the owner's image pixels; rectangles include their right and bottom
// edges. User-interface thread only.

#include "platform/win/Types.h"

#include <climits>
#include <memory>
#include <vector>

class QPainter;

enum class ShapeEvent { Arm = 1, Cancel = 2, Press = 3, Move = 4, Release = 5 };

enum class ShapeState {
    Initial = 1,
    Armed = 2,
    Idle = 3,
    Anchored = 4,
    OverBody = 5,
    OverHandle = 6,
    Moving = 7,
    Creating = 8,
    Resizing = 9,
    PlacingInvalid = 10,
    PlacingValid = 11,
    PlacingPressedInvalid = 12,
    PlacingPressedValid = 13,
};

// The "unset" value of a point or rectangle coordinate.
inline constexpr int32_t kUnsetCoord = INT32_MIN;
inline constexpr win::POINT kUnsetPoint{kUnsetCoord, kUnsetCoord};
inline constexpr win::RECT kUnsetRect{kUnsetCoord, kUnsetCoord, kUnsetCoord, kUnsetCoord};
bool IsUnsetPoint(const win::POINT& p);
bool IsUnsetRect(const win::RECT& r);
win::RECT NormalizedRect(const win::POINT& a, const win::POINT& b);

class Shape {
public:
    virtual ~Shape() = default;
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    virtual void SetFromPoints(const std::vector<win::POINT>& points) = 0;
    // Reserved slots of the frames' interface: every kind fills them with
    // nothing, so that a kind added later has its place in the order.
    virtual void ReservedA() = 0;
    virtual void ReservedB() = 0;
    virtual bool IsBoxShape() const = 0;

    std::vector<win::POINT> outline;
    std::vector<win::POINT> handles;
    std::vector<win::POINT> hitHandles;
    bool xFree = true;
    bool yFree = true;
    win::POINT grabOffset{0, 0};

protected:
    Shape() = default;
};

class ShapeCtrl : public Shape {
public:
    virtual void SetOutline(const win::POINT& topLeft, const win::POINT& bottomRight);
    virtual void ApplyRect(const win::RECT& r);
    virtual void GetOutline(std::vector<win::POINT>& out);
    virtual const std::vector<win::POINT>& OutlinePoints();
    virtual void SetHitHandles(const std::vector<win::POINT>& h);
    // Stores the point and runs the state's handler; true when the region changed.
    virtual bool HandleEvent(ShapeEvent event, const win::POINT& point);
    virtual void Dispatch(ShapeEvent event);
    virtual void SetState(ShapeState s) { state = s; }
    virtual void GetRect(win::RECT& out) const { out = rect; }
    virtual std::vector<win::POINT>& CopyOutline(std::vector<win::POINT>& out) const;
    // The live region while a drag runs, else (0, 0, 0, 0).
    virtual void GetDragRect(win::RECT& out) const;
    virtual bool IsOutside(const win::POINT&) { return true; }
    virtual void SetRect(const win::RECT&) {}
    virtual void SetRectIfIdle(const win::RECT&) {}
    virtual void SetBounds(const win::POINT& start, const win::POINT& end);
    virtual win::RECT& GetBounds(win::RECT& out) const;
    virtual void ReservedC() {}
    virtual bool HandlesOffset() const { return false; }
    virtual bool GetHandlePoint(int index, win::POINT& out) const;
    virtual void GetVisibleHandles(std::vector<win::POINT>& out) const { out = handles; }
    virtual bool IsDragging() const;

    bool IsInsideBounds(const win::RECT& r, bool needArea) const;

    // The handle squares of half size `dragSize`, see RegionFrameDrawing.cpp.
    void DrawHandles(QPainter& painter, std::vector<win::POINT> points, int penStyle, win::COLORREF fill,
                     win::COLORREF pen) const;
    static void DrawHandle(QPainter& painter, const win::POINT& p, int penStyle, win::COLORREF fill,
                           win::COLORREF pen, int halfSize);

    int hitCode = -1;
    bool vertexInvalid = false;
    ShapeState state = ShapeState::Initial;
    win::POINT current{0, 0};
    win::POINT anchor{0, 0};
    win::RECT rect{0, 0, 0, 0};
    win::POINT dragStartCorner = kUnsetPoint;
    win::RECT bounds{0, 0, 0, 0};
    bool changed = false;
    bool closed = false;
    int dragSize = 4;
    int minSideSize = 25;
    int dragPosEx = 11;
    int moveAddSize = 4;
    win::POINT screenPoint = kUnsetPoint;
    win::RECT screenRect = kUnsetRect;
    std::vector<win::POINT> screenHandles;

protected:
    ShapeCtrl() = default;

    // The state handlers; each answers the next state.
    virtual ShapeState OnInitial(ShapeEvent event);
    virtual ShapeState OnArmed(ShapeEvent event);
    virtual ShapeState OnIdle(ShapeEvent) { return state; }
    virtual ShapeState OnAnchored(ShapeEvent) { return state; }
    virtual ShapeState OnOverBody(ShapeEvent) { return state; }
    virtual ShapeState OnOverHandle(ShapeEvent) { return state; }
    virtual ShapeState OnMoving(ShapeEvent) { return state; }
    virtual ShapeState OnCreating(ShapeEvent) { return state; }
    virtual ShapeState OnResizing(ShapeEvent) { return state; }
    virtual ShapeState OnPlacingInvalid(ShapeEvent) { return state; }
    virtual ShapeState OnPlacingValid(ShapeEvent) { return state; }
    virtual ShapeState OnPlacingPressedInvalid(ShapeEvent) { return state; }
    virtual ShapeState OnPlacingPressedValid(ShapeEvent) { return state; }

    // One axis of a move step over a box lo..hi: the box follows the pointer
    // by its movement, stops at a bound and takes the pointer again only once
    // it is back past the grab point. `strict` (polygons) holds an axis only
    // when the box would cross a bound and shifts only a box narrower than
    // the bounds. Answers the shift to apply, 0 for none.
    static int32_t MoveAxis(int32_t p, int32_t last, int32_t grab, int32_t lo, int32_t hi, int32_t boundLo,
                            int32_t boundHi, bool& free, bool strict);
};

// A new frame: 0 rectangle, 1 and 2 ellipse, 3 polygon, 4 rectangle with
// fixed hit handles; null for any other type. The bounds span start to end.
std::unique_ptr<ShapeCtrl> CreateShapeFrame(int type, const win::POINT& start, const win::POINT& end);
