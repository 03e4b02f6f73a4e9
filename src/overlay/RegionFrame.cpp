#include "overlay/RegionFrame.h"

#include "overlay/EllipseFrame.h"
#include "overlay/PolygonFrame.h"
#include "overlay/SquareFrame.h"

#include <algorithm>

bool IsUnsetPoint(const win::POINT& p) { return p.x == kUnsetCoord && p.y == kUnsetCoord; }

bool IsUnsetRect(const win::RECT& r)
{
    return r.left == kUnsetCoord && r.top == kUnsetCoord && r.right == kUnsetCoord && r.bottom == kUnsetCoord;
}

win::RECT NormalizedRect(const win::POINT& a, const win::POINT& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void ShapeCtrl::SetOutline(const win::POINT&, const win::POINT&) {}

void ShapeCtrl::ApplyRect(const win::RECT&) {}

void ShapeCtrl::GetOutline(std::vector<win::POINT>& out) { out = outline; }

const std::vector<win::POINT>& ShapeCtrl::OutlinePoints() { return outline; }

void ShapeCtrl::SetHitHandles(const std::vector<win::POINT>&) {}

bool ShapeCtrl::HandleEvent(ShapeEvent event, const win::POINT& point)
{
    changed = false;
    current = point;
    Dispatch(event);
    return changed;
}

void ShapeCtrl::Dispatch(ShapeEvent event)
{
    ShapeState next = state;
    switch (state) {
    case ShapeState::Initial: next = OnInitial(event); break;
    case ShapeState::Armed:
        // A press on the bounds' left or top edge anchors nothing.
        if (current.x > bounds.left && current.y > bounds.top)
            next = OnArmed(event);
        break;
    case ShapeState::Idle: next = OnIdle(event); break;
    case ShapeState::Anchored: next = OnAnchored(event); break;
    case ShapeState::OverBody: next = OnOverBody(event); break;
    case ShapeState::OverHandle: next = OnOverHandle(event); break;
    case ShapeState::Moving: next = OnMoving(event); break;
    case ShapeState::Creating: next = OnCreating(event); break;
    case ShapeState::Resizing: next = OnResizing(event); break;
    case ShapeState::PlacingInvalid: next = OnPlacingInvalid(event); break;
    case ShapeState::PlacingValid: next = OnPlacingValid(event); break;
    case ShapeState::PlacingPressedInvalid: next = OnPlacingPressedInvalid(event); break;
    case ShapeState::PlacingPressedValid: next = OnPlacingPressedValid(event); break;
    default: return;
    }
    state = next;
}

std::vector<win::POINT>& ShapeCtrl::CopyOutline(std::vector<win::POINT>& out) const
{
    out = outline;
    return out;
}

void ShapeCtrl::GetDragRect(win::RECT& out) const
{
    const bool dragging =
        state == ShapeState::Moving || state == ShapeState::Creating || state == ShapeState::Resizing;
    out = dragging ? rect : win::RECT{0, 0, 0, 0};
}

void ShapeCtrl::SetBounds(const win::POINT& start, const win::POINT& end) { bounds = {start.x, start.y, end.x, end.y}; }

win::RECT& ShapeCtrl::GetBounds(win::RECT& out) const
{
    out = bounds;
    return out;
}

bool ShapeCtrl::GetHandlePoint(int index, win::POINT& out) const
{
    if (index < 1 || static_cast<size_t>(index - 1) >= handles.size())
        return false;
    out = handles[static_cast<size_t>(index - 1)];
    return true;
}

bool ShapeCtrl::IsDragging() const
{
    switch (state) {
    case ShapeState::Anchored:
    case ShapeState::Moving:
    case ShapeState::Creating:
    case ShapeState::Resizing:
    case ShapeState::PlacingPressedInvalid:
    case ShapeState::PlacingPressedValid: return true;
    default: return false;
    }
}

bool ShapeCtrl::IsInsideBounds(const win::RECT& r, bool needArea) const
{
    if (r.left < bounds.left || r.top < bounds.top || r.right > bounds.right || r.bottom > bounds.bottom)
        return false;
    return !needArea || (r.right - r.left > 0 && r.bottom - r.top > 0);
}

ShapeState ShapeCtrl::OnInitial(ShapeEvent event)
{
    if (event == ShapeEvent::Arm)
        return ShapeState::Armed;
    if (event == ShapeEvent::Cancel)
        return ShapeState::Idle;
    return state;
}

ShapeState ShapeCtrl::OnArmed(ShapeEvent event)
{
    if (event != ShapeEvent::Press)
        return state;
    anchor = current;
    return ShapeState::Anchored;
}

int32_t ShapeCtrl::MoveAxis(int32_t p, int32_t last, int32_t grab, int32_t lo, int32_t hi, int32_t boundLo,
                            int32_t boundHi, bool& free, bool strict)
{
    int32_t shift = 0;
    if (free) {
        int32_t e = p - last;
        if (strict ? lo + e < boundLo : lo + e <= boundLo) {
            e = boundLo - lo;
            free = false;
        }
        if (strict ? hi + e > boundHi : hi + e >= boundHi) {
            e = boundHi - hi;
            free = false;
        }
        const bool shifts = strict ? hi - lo < boundHi - boundLo : hi - lo != boundHi - boundLo;
        if (shifts) {
            shift = e;
            lo += e;
            hi += e;
        }
    }
    if (!free) {
        bool set = false;
        int32_t e = 0;
        if (p > lo + grab && lo == boundLo && grab != 0) {
            e = p - boundLo - grab;
            set = true;
        } else if (p < lo + grab && hi == boundHi && grab != 0) {
            e = p - grab - lo;
            set = true;
        }
        if (set) {
            free = true;
            if (hi - lo < boundHi - boundLo)
                shift += e;
        }
    }
    return shift;
}

std::unique_ptr<ShapeCtrl> CreateShapeFrame(int type, const win::POINT& start, const win::POINT& end)
{
    std::unique_ptr<ShapeCtrl> frame;
    switch (type) {
    case 0: frame = std::make_unique<SquareFrame>(); break;
    case 1:
    case 2: frame = std::make_unique<EllipseFrame>(); break;
    case 3: frame = std::make_unique<PolygonFrame>(); break;
    case 4: frame = std::make_unique<SquareFrameEx>(); break;
    default: return nullptr;
    }
    frame->SetBounds(start, end);
    return frame;
}
