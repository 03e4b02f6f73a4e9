#pragma once

// The ellipse region frame: an ellipse given by its bounding rectangle, with
// a handle in the middle of each side (hit codes 5..8) and no corner handles.
// No window of the program creates one yet; the factory offers it.

#include "overlay/BoxFrame.h"

class EllipseFrame : public BoxFrame {
public:
    EllipseFrame() : BoxFrame(5) {}

    void SetFromPoints(const std::vector<win::POINT>& points) override;
    bool IsBoxShape() const override { return true; }
    void SetOutline(const win::POINT& topLeft, const win::POINT& bottomRight) override;
    void ApplyRect(const win::RECT& r) override;

    int HitTest(const win::POINT& p) override;
    void BuildHandles();

    win::POINT fixedCorner{0, 0};

protected:
    void BeginResize() override { BeginSideDrag(); }
    void MoveDragStep() override;
    void MoveDragEnd() override { xFree = yFree = true; }
    void CreateDragStep() override { CreationStep(current); }
    void CreateDragEnd() override;
    void ResizeDragStep() override { SideResizeStep(current); }
    void ResizeDragEnd() override;

private:
    void CreationStep(const win::POINT& p);
    void BeginSideDrag();
    void SideResizeStep(const win::POINT& p);
};
