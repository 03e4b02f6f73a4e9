#pragma once

// What the box frames (rectangle and ellipse) share: the states over the
// body or a handle, a press there that starts a move or a resize, and drags
// that take a step on each move and end on the release. Each frame gives its
// hit codes and the steps themselves.

#include "overlay/RegionFrame.h"

class BoxFrame : public ShapeCtrl {
public:
    void ReservedA() override {}
    void ReservedB() override {}
    // -1 nothing, 0 the body, else the handle's code; also kept in `hitCode`.
    virtual int HitTest(const win::POINT& p) = 0;

    // The region spanned by p and q, normalised, becomes the frame's.
    void SetRectFromPoints(const win::POINT& p, const win::POINT& q);

    win::POINT lastMove{0, 0};
    win::POINT lastResize{0, 0};

protected:
    // The frame's handles answer hit codes firstHandle..8.
    explicit BoxFrame(int firstHandle) : firstHandle_(firstHandle) {}

    ShapeState OnIdle(ShapeEvent event) override { return Hover(event); }
    ShapeState OnAnchored(ShapeEvent event) override;
    ShapeState OnOverBody(ShapeEvent event) override { return Hover(event); }
    ShapeState OnOverHandle(ShapeEvent event) override { return Hover(event); }
    ShapeState OnMoving(ShapeEvent event) override;
    ShapeState OnCreating(ShapeEvent event) override;
    ShapeState OnResizing(ShapeEvent event) override;

    // After the press over the body has noted where the body was grabbed.
    virtual void BeginMove() {}
    // The press over a handle.
    virtual void BeginResize() = 0;
    // A move of each drag at `current`, and its release.
    virtual void MoveDragStep() = 0;
    virtual void MoveDragEnd() = 0;
    virtual void CreateDragStep() = 0;
    virtual void CreateDragEnd() = 0;
    virtual void ResizeDragStep() = 0;
    virtual void ResizeDragEnd() = 0;

private:
    ShapeState Hover(ShapeEvent event);
    ShapeState Drag(ShapeEvent event, void (BoxFrame::*step)(), void (BoxFrame::*end)());

    int firstHandle_;
};
