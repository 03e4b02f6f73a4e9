#include "filedocs/LayoutOverlayEdits.h"

#include "filedocs/ThumbnailDoc.h"
#include "overlay/AnnotationAsShown.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayOperations.h"
#include "overlay/OverlayRect.h"

#include <typeinfo>

namespace {

// Where the target's object lies in its list now; -1 when it went.
int IndexIn(const OverlayList* list, const LayoutOverlayTarget& target)
{
    return list && target.object ? list->IndexOf(target.object) : -1;
}

// An annotation box the user made or loaded, as its editor edits it; the
// measurement's boxes and the image overlay's areas are other kinds.
bool IsAnnotationBox(const COverlayObject* object)
{
    return object && typeid(*object) == typeid(COverlayRect) && object->deletable;
}

// Whether the restacking command moves the object at k (a user object stays
// above the marker).
bool MovesInStack(const OverlayList& list, int k, uint32_t id)
{
    const int top = list.GetCount() - 1;
    const int s = list.FindIndex(kPartitionSplitterName);
    const int lowest = s >= 0 && k > s ? s + 1 : 0;
    switch (id) {
    case kCmdOverlayToFront:
    case kCmdOverlayForward:
        return k < top;
    case kCmdOverlayBackward:
    case kCmdOverlayToBack:
        return k > lowest;
    default:
        return false;
    }
}

} // namespace

LayoutOverlayTarget FindContextOverlay(const CThumbnailDoc& layout, int cell, const win::POINT& point)
{
    auto lock = layout.LockPicture();
    const OverlayList* list = layout.GetPaneOverlayList(cell);
    if (!list)
        return {};
    const COverlayObject* selected = list->GetSelected();
    if (selected && !selected->IsHit(cell, point))
        selected = nullptr;
    const COverlayObject* hit = list->HitObject(cell, point, 1, 1);
    if (!hit)
        return {};
    return {cell, selected ? selected : hit};
}

LayoutOverlayTarget FindAnnotationAt(const CThumbnailDoc& layout, int cell, const win::POINT& point)
{
    auto lock = layout.LockPicture();
    const OverlayList* list = layout.GetPaneOverlayList(cell);
    const COverlayObject* hit = list ? list->HitObject(cell, point, 1, 1) : nullptr;
    return IsAnnotationBox(hit) ? LayoutOverlayTarget{cell, hit} : LayoutOverlayTarget{};
}

bool OffersOverlayMenu(const CThumbnailDoc& layout, const LayoutOverlayTarget& target)
{
    auto lock = layout.LockPicture();
    const OverlayList* list = layout.GetPaneOverlayList(target.pane);
    const int k = IndexIn(list, target);
    const COverlayObject* object = k >= 0 ? list->GetAt(k) : nullptr;
    return object && object->visible && object->hasContextMenu && object->interactive;
}

bool SelectOnlyOverlay(CThumbnailDoc& layout, const LayoutOverlayTarget& target)
{
    bool changed = DeselectAllOverlays();
    const OverlayListEdit list = layout.EditPaneOverlayList(target.pane);
    const int k = IndexIn(list ? &*list : nullptr, target);
    if (k >= 0) {
        COverlayObject* object = list->GetAt(k);
        changed = changed || !object->selected;
        object->selected = 1;
    }
    return changed;
}

bool CanRunOverlayCommand(const CThumbnailDoc& layout, const LayoutOverlayTarget& target, uint32_t id)
{
    auto lock = layout.LockPicture();
    const OverlayList* list = layout.GetPaneOverlayList(target.pane);
    const int k = IndexIn(list, target);
    if (k < 0)
        return false;
    const COverlayObject* object = list->GetAt(k);
    if (id == kCmdOverlayEdit)
        return IsAnnotationBox(object);
    if (!object->deletable)
        return false;
    return id == kCmdOverlayDelete || MovesInStack(*list, k, id);
}

bool RunOverlayCommand(CThumbnailDoc& layout, const LayoutOverlayTarget& target, uint32_t id)
{
    if (id == kCmdOverlayEdit || !CanRunOverlayCommand(layout, target, id))
        return false;
    const OverlayListEdit list = layout.EditPaneOverlayList(target.pane);
    if (IndexIn(list ? &*list : nullptr, target) < 0)
        return false;
    switch (id) {
    case kCmdOverlayDelete:
        list->Remove(target.object, 1);
        return true;
    case kCmdOverlayToFront:
        list->BringToTop(target.object);
        return true;
    case kCmdOverlayForward:
        list->BringForward(target.object);
        return true;
    case kCmdOverlayBackward:
        list->SendBackward(target.object);
        return true;
    case kCmdOverlayToBack:
        list->MoveToUserBottom(target.object);
        return true;
    default:
        return false;
    }
}

bool DeleteSelectedOverlay(CThumbnailDoc& layout)
{
    // One lock for the look-up and the removal: the object found is the one removed.
    auto lock = layout.LockPicture();
    const COverlayObject* object = GetSelectedOverlay();
    if (!object || !object->deletable)
        return false;
    RemoveOverlayEverywhere(object, 1);
    return true;
}

std::optional<AnnotationItem> AnnotationOf(const CThumbnailDoc& layout, const LayoutOverlayTarget& target,
                                           bool* geometryLocked)
{
    auto lock = layout.LockPicture();
    const OverlayList* list = layout.GetPaneOverlayList(target.pane);
    const int k = IndexIn(list, target);
    const COverlayObject* object = k >= 0 ? list->GetAt(k) : nullptr;
    if (!IsAnnotationBox(object))
        return std::nullopt;
    if (geometryLocked)
        *geometryLocked = object->resizable == 0;
    return AnnotationItemAsShown(static_cast<const COverlayRect&>(*object));
}

bool ApplyEditedAnnotation(CThumbnailDoc& layout, const LayoutOverlayTarget& target, const AnnotationItem& item)
{
    const OverlayListEdit list = layout.EditPaneOverlayList(target.pane);
    const int k = IndexIn(list ? &*list : nullptr, target);
    COverlayObject* object = k >= 0 ? list->GetAt(k) : nullptr;
    if (!IsAnnotationBox(object))
        return false;
    ApplyAnnotationToOverlay(static_cast<COverlayRect*>(object), item);
    return true;
}
