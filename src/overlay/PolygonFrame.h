#pragma once

// The polygon region frame: vertices placed one by one (press, drag,
// release; the release point becomes the vertex), closed by releasing near
// the first vertex, then moved or reshaped by dragging a vertex. It stays a
// simple polygon: a position that would make two edges cross is marked
// invalid and adds nothing, and a vertex dragged there goes back on release.
// No window of the program creates one yet; the factory offers it.

#include "overlay/RegionFrame.h"

// The line through a and b as y = slope * x + intercept, the points taken
// in increasing x: a vertical line gives an infinite slope (and an
// intercept that is infinite or not a number), a single point neither.
struct LineEquation {
    double slope;
    double intercept;
};
LineEquation LineSlope(const win::POINT& a, const win::POINT& b);

// Exact integer tests on segments (cross products in 128 bits): vertical,
// parallel, zero-length and collinear-overlapping edges are decided exactly.
// Whether the closed segments a-b and c-d share a point.
bool SegmentsIntersect(const win::POINT& a, const win::POINT& b, const win::POINT& c, const win::POINT& d);
// Whether a-b and c-d run in the same or opposite direction (a zero-length
// segment counts as parallel to anything).
bool SameSlope(const win::POINT& a, const win::POINT& b, const win::POINT& c, const win::POINT& d);

class PolygonFrame : public ShapeCtrl {
public:
    void SetFromPoints(const std::vector<win::POINT>&) override {}
    void ReservedA() override {}
    void ReservedB() override {}
    bool IsBoxShape() const override { return false; }
    // The vertices, then the first again when closed, else the rubber-band point.
    void GetOutline(std::vector<win::POINT>& out) override;
    // The vertices; `rect` becomes their bounding box (not while placing).
    const std::vector<win::POINT>& OutlinePoints() override;

    // p within `dragSize` of c (right and bottom edges of the square excluded).
    bool PointNear(const win::POINT& p, const win::POINT& c) const;
    // Whether `current` keeps the polygon simple: mode 0 as a vertex added
    // after the last, mode 1 as vertex k moved there.
    bool IsSimpleWith(int mode, int k) const;
    bool IsValidNextVertex();
    void AddVertex(const win::POINT& p);
    // Index of the first vertex near p, -1 for none; the vertex in `vertex`.
    int HitVertex(const win::POINT& p, win::POINT* vertex = nullptr);

    win::POINT rubberPoint{0, 0};
    win::POINT lastMove{0, 0};
    win::POINT pressPoint{0, 0};
    win::POINT prevPoint{0, 0};
    int vertexIndex = -1;
    win::POINT vertexGrab{0, 0};

protected:
    ShapeState OnArmed(ShapeEvent event) override;
    ShapeState OnIdle(ShapeEvent event) override;
    ShapeState OnOverBody(ShapeEvent event) override;
    ShapeState OnOverHandle(ShapeEvent event) override;
    ShapeState OnMoving(ShapeEvent event) override;
    ShapeState OnResizing(ShapeEvent event) override;
    ShapeState OnPlacingInvalid(ShapeEvent event) override;
    ShapeState OnPlacingValid(ShapeEvent event) override;
    ShapeState OnPlacingPressedInvalid(ShapeEvent event) override;
    ShapeState OnPlacingPressedValid(ShapeEvent event) override;

private:
    bool InRect(const win::POINT& p) const;
    ShapeState PressWhilePlacing();
    void MoveStep();
    void VertexDragStep();
    void RefreshRect();
    // Where the dragged vertex was when the drag began.
    win::POINT dragOrigin_{0, 0};
};
