#pragma once

// The rectangle region frame, the only kind the program's windows create
// (the conversion's cut-out dialog): eight handles, drawn by drag, moved
// and resized inside its bounds. SquareFrameEx keeps its hit handles on the
// region however small it is.

#include "overlay/BoxFrame.h"

class SquareFrame : public BoxFrame {
public:
    SquareFrame() : BoxFrame(1) {}

    void SetFromPoints(const std::vector<win::POINT>& points) override;
    bool IsBoxShape() const override { return true; }
    void SetOutline(const win::POINT& topLeft, const win::POINT& bottomRight) override;
    void ApplyRect(const win::RECT& r) override;
    void SetHitHandles(const std::vector<win::POINT>& h) override;
    // While a drag runs: the region as it was when the drag began.
    void GetRect(win::RECT& out) const override;
    bool IsOutside(const win::POINT& p) override { return HitTest(p) == -1; }
    void SetRect(const win::RECT& r) override;
    void SetRectIfIdle(const win::RECT& r) override;
    bool HandlesOffset() const override { return handlesOffset; }
    bool GetHandlePoint(int index, win::POINT& out) const override;
    void GetVisibleHandles(std::vector<win::POINT>& out) const override;

    // -1 nothing, 0 the body, 1..4 the corners, 5..8 the sides; also kept in
    // `hitCode`. Uses the owner's window geometry once any of it is written.
    int HitTest(const win::POINT& p) override;
    void BuildHandles(const win::RECT& r);
    // From (left, bottom) round to (left, bottom), on the right and bottom
    // edges themselves; `penStyle` is a Qt::PenStyle.
    static void DrawOutline(QPainter& painter, const win::RECT& r, int penStyle, win::COLORREF colour);

    win::POINT fixedCorner = kUnsetPoint;
    bool handlesOffset = false;

protected:
    void BeginMove() override { BeginDrag(); }
    void BeginResize() override { BeginDrag(); }
    void MoveDragStep() override;
    void MoveDragEnd() override;
    void CreateDragStep() override { CreationStep(current); }
    void CreateDragEnd() override { CreationEnd(); }
    void ResizeDragStep() override { ResizeStep(current); }
    void ResizeDragEnd() override { SetHitHandles(handles); }

private:
    void BeginDrag();
    void MoveTo(const win::POINT& p);
    void CreationStep(const win::POINT& p);
    void CreationEnd();
    void ResizeStep(win::POINT p);
    // Whether handle `index` is offered: corners always, sides only on a side
    // longer than `minSideSize` (a side counts 0 without eight hit handles).
    bool SideHandleShown(size_t index) const;
};

class SquareFrameEx : public SquareFrame {
public:
    void SetHitHandles(const std::vector<win::POINT>& h) override;
};
