#include "overlay/OverlayObject.h"

#include "overlay/AngleGeometry.h"
#include "overlay/OverlayHost.h"

#include <cmath>
#include <utility>

COverlayObject::COverlayObject(std::string name) : name(std::move(name)) {}

OverlayShape COverlayObject::ShapeToPane(int pane, const OverlayShape& s) const
{
    const OverlayHost* host = GetOverlayHost();
    if (host == nullptr || !host->HasLayout() || pane < 0 || pane > host->GetShownPaneCount() - 1)
        return {};
    if (imageBound != 0)
        return host->ShapeImageToView(pane, s);
    OverlayShape moved = s;
    moved.Offset(host->GetCellOffset(pane), 1);
    return moved;
}

int COverlayObject::HitTest(int pane, const win::POINT& p) const
{
    return HitTestOffering(pane, p, selected != 0);
}

int COverlayObject::HitTestOffering(int pane, const win::POINT& p, bool rotationHandle) const
{
    const OverlayShape t = GetShapeInPane(pane);
    int code = t.HitHandle(p);
    // A flat shape has no body to grab, only its handles.
    if (code < 0 && t.Contains(p) && std::abs(t.GetWidth()) > 0 && std::abs(t.GetHeight()) > 0)
        code = OverlayHit::HitBody;
    if (code < 0 && rotationHandle && t.HitRotationHandle(p))
        code = OverlayHit::HitRotate;
    return code;
}

bool COverlayObject::IsHit(int pane, const win::POINT& p) const
{
    return pane >= 0 && pane <= 3 && visible != 0 && dragging == 0 && HitTest(pane, p) >= 0;
}

void COverlayObject::BeginDrag(int pane, const win::POINT& p, int code)
{
    dragging = 1;
    selected = 1;
    SaveDragOrigin();
    dragPane = pane;
    dragStart = p;
    dragHandle = code;
}

void COverlayObject::DragTo(const win::POINT& p)
{
    DragHandle(dragPane, dragHandle, p, dragStart);
}

void COverlayObject::DragHandle(int pane, int code, const win::POINT& p, const win::POINT& start)
{
    if (code == OverlayHit::HitRotate) {
        if (rotatable == 0)
            return;
        // The turn is measured in view coordinates and applied about the
        // centre in the shape's own coordinates.
        OverlayShape view = ShapeToPane(pane, dragOrigin);
        view.RotateTowards(p);
        OverlayShape turned = dragOrigin;
        turned.RotateAboutCentre(view.GetRotation());
        shape = turned;
        return;
    }
    win::POINT delta = SubtractPoints(p, start);
    if (imageBound != 0) {
        const OverlayHost* host = GetOverlayHost();
        if (host == nullptr || !host->HasLayout())
            return;
        // While one pane is maximised it is shown through the layout's pane 0.
        const int mapPane = host->GetShownPaneCount() < host->GetLayoutPaneCount() ? 0 : pane;
        delta = SubtractPoints(host->ViewToImageIntPoint(mapPane, p), host->ViewToImageIntPoint(mapPane, start));
    }
    int effective = code;
    if (movable == 0 || (resizable == 0 && code != OverlayHit::HitBody))
        effective = OverlayHit::HitNone;
    OverlayShape resized = dragOrigin;
    resized.ResizeByHandle(effective, delta, lockAspect);
    shape = resized;
}

void COverlayObject::Offset(int dx, int dy)
{
    OverlayShape moved = shape;
    moved.Offset({dx, dy}, 1);
    shape = moved;
}
