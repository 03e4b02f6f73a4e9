#pragma once

// One thing drawn over the image of a layout pane and handled by the mouse
// there: geometry, flags, hit testing in the pane's view coordinates and the
// drag protocol. Every drag step starts again from the shape saved when the
// drag began and applies the whole displacement since then, so rounding
// never accumulates and a drag that comes back to its start restores the
// shape exactly. Objects are owned by their overlay list and never copied.

#include "overlay/OverlayShape.h"
#include "platform/win/Types.h"

#include <string>

class COverlayObject {
public:
    explicit COverlayObject(std::string name);
    virtual ~COverlayObject() = default;
    COverlayObject(const COverlayObject&) = delete;
    COverlayObject& operator=(const COverlayObject&) = delete;

    std::string GetName() const { return name; }
    OverlayShape GetShape() const { return shape; }
    OverlayShape GetDragOrigin() const { return dragOrigin; }
    void SaveDragOrigin() { dragOrigin = shape; }

    // A shape of this object in view coordinates of the pane (image-bound
    // shapes through the layout's mapping, others offset by the pane's cell);
    // an empty shape without a layout or for a pane that is not shown.
    OverlayShape ShapeToPane(int pane, const OverlayShape& s) const;
    OverlayShape GetShapeInPane(int pane) const { return ShapeToPane(pane, shape); }
    // Handle 0..8 (whether selected or not), 9 on the body of a shape with
    // area, 10 on the rotation handle of a selected object; -1 for nothing.
    virtual int HitTest(int pane, const win::POINT& p) const;
    bool IsHit(int pane, const win::POINT& p) const;

    void BeginDrag(int pane, const win::POINT& p, int code);
    void DragTo(const win::POINT& p);
    void DragHandle(int pane, int code, const win::POINT& p, const win::POINT& start);
    void EndDrag() { dragging = 0; }
    // One step of the arrow keys.
    void Offset(int dx, int dy);

    // Free text of the owner: an annotation box keeps its item here.
    std::string key;
    std::string name;
    // In image pixels when imageBound is set, else in pane pixels.
    OverlayShape shape;
    OverlayShape dragOrigin;
    int rotatable = 1;
    int movable = 1;
    int resizable = 1; // when clear only a body drag acts
    int dragging = 0;
    int lockAspect = 0;
    int hasContextMenu = 1;
    int dragPane = -1;
    win::POINT dragStart;
    int dragHandle = -1;
    int interactive = 1; // mouse actions and the selection query consider it
    int selected = 0;
    int visible = 1;
    int deletable = 1; // the user may delete it and change its stacking
    int imageBound = 0;

protected:
    int HitTestOffering(int pane, const win::POINT& p, bool rotationHandle) const;
};
