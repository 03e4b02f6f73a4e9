#pragma once

// The ellipse region frame: an ellipse given by its bounding rectangle, with
// a handle in the middle of each side (hit codes 5..8) and no corner handles.
// No window of the program creates one yet; the factory offers it.

#include "overlay/RegionFrame.h"

class EllipseFrame : public ShapeCtrl {
public:
    void SetFromPoints(const std::vector<win::POINT>& points) override;
    bool IsBoxShape() const override { return true; }
    void SetOutline(const win::POINT& topLeft, const win::POINT& bottomRight) override;
    void ApplyRect(const win::RECT& r) override;

    int HitTest(const win::POINT& p);
    void BuildHandles();

    win::POINT lastMove{0, 0};
    win::POINT lastResize{0, 0};
    win::POINT fixedCorner{0, 0};

protected:
    ShapeState OnIdle(ShapeEvent event) override;
    ShapeState OnAnchored(ShapeEvent event) override;
    ShapeState OnOverBody(ShapeEvent event) override;
    ShapeState OnOverHandle(ShapeEvent event) override;
    ShapeState OnMoving(ShapeEvent event) override;
    ShapeState OnCreating(ShapeEvent event) override;
    ShapeState OnResizing(ShapeEvent event) override;

private:
    void CreationStep(const win::POINT& p);
    void BeginSideDrag();
    void SideResizeStep(const win::POINT& p);
};
