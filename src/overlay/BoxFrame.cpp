#include "overlay/BoxFrame.h"

// Idle, over the body or over a handle: a move follows the hit code under
// the pointer; over the body or a handle, a press starts a move or a resize
// and a cancel leaves the frame idle.
ShapeState BoxFrame::Hover(ShapeEvent event)
{
    if (event == ShapeEvent::Move) {
        const int code = HitTest(current);
        if (code == -1)
            return ShapeState::Idle;
        if (code == 0)
            return ShapeState::OverBody;
        if (code >= firstHandle_ && code <= 8)
            return ShapeState::OverHandle;
        return state;
    }
    if (state == ShapeState::Idle)
        return state;
    if (event == ShapeEvent::Cancel)
        return ShapeState::Idle;
    if (event != ShapeEvent::Press)
        return state;
    if (state == ShapeState::OverBody) {
        lastMove = current;
        grabOffset = {current.x - rect.left, current.y - rect.top};
        BeginMove();
        return ShapeState::Moving;
    }
    BeginResize();
    return ShapeState::Resizing;
}

ShapeState BoxFrame::Drag(ShapeEvent event, void (BoxFrame::*step)(), void (BoxFrame::*end)())
{
    if (event == ShapeEvent::Move) {
        (this->*step)();
        return state;
    }
    if (event == ShapeEvent::Release) {
        (this->*end)();
        return ShapeState::Idle;
    }
    return state;
}

ShapeState BoxFrame::OnAnchored(ShapeEvent event)
{
    if (event != ShapeEvent::Move)
        return state;
    SetRectFromPoints(anchor, current);
    return ShapeState::Creating;
}

void BoxFrame::SetRectFromPoints(const win::POINT& p, const win::POINT& q)
{
    rect = NormalizedRect(p, q);
    ApplyRect(rect);
}

ShapeState BoxFrame::OnMoving(ShapeEvent event)
{
    return Drag(event, &BoxFrame::MoveDragStep, &BoxFrame::MoveDragEnd);
}

ShapeState BoxFrame::OnCreating(ShapeEvent event)
{
    return Drag(event, &BoxFrame::CreateDragStep, &BoxFrame::CreateDragEnd);
}

ShapeState BoxFrame::OnResizing(ShapeEvent event)
{
    return Drag(event, &BoxFrame::ResizeDragStep, &BoxFrame::ResizeDragEnd);
}
