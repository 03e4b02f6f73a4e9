#include "filedocs/LayoutOverlayEdits.h"

#include "filedocs/ThumbnailDoc.h"
#include "overlay/AnnotationAsShown.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayOperations.h"
#include "overlay/OverlayRect.h"

#include <typeinfo>

namespace {

// The target's object as its list holds it now, null when it went.
COverlayObject* Resolve(const CThumbnailDoc& layout, const LayoutOverlayTarget& target, OverlayList** owner = nullptr)
{
    OverlayList* list = layout.GetPaneOverlayList(target.pane);
    if (!list || !target.object)
        return nullptr;
    const int k = list->IndexOf(target.object);
    if (k < 0)
        return nullptr;
    if (owner)
        *owner = list;
    return list->GetAt(k);
}

// An annotation box the user made or loaded, as its editor edits it; the
// measurement's boxes and the image overlay's areas are other kinds.
COverlayRect* AnnotationBox(COverlayObject* object)
{
    if (!object || typeid(*object) != typeid(COverlayRect) || !object->deletable)
        return nullptr;
    return static_cast<COverlayRect*>(object);
}

// Whether the restacking command moves the object at k (Algorithms of the
// stacking commands: a user object stays above the marker).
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
    COverlayObject* selected = list->GetSelected();
    if (selected && !selected->IsHit(cell, point))
        selected = nullptr;
    COverlayObject* hit = list->HitObject(cell, point, 1, 1);
    if (!hit)
        return {};
    return {cell, selected ? selected : hit};
}

LayoutOverlayTarget FindAnnotationAt(const CThumbnailDoc& layout, int cell, const win::POINT& point)
{
    auto lock = layout.LockPicture();
    const OverlayList* list = layout.GetPaneOverlayList(cell);
    COverlayObject* hit = list ? list->HitObject(cell, point, 1, 1) : nullptr;
    return AnnotationBox(hit) ? LayoutOverlayTarget{cell, hit} : LayoutOverlayTarget{};
}

bool OffersOverlayMenu(const CThumbnailDoc& layout, const LayoutOverlayTarget& target)
{
    auto lock = layout.LockPicture();
    const COverlayObject* object = Resolve(layout, target);
    return object && object->visible && object->hasContextMenu && object->interactive;
}

bool SelectOnlyOverlay(CThumbnailDoc& layout, const LayoutOverlayTarget& target)
{
    auto lock = layout.LockPicture();
    bool changed = DeselectAllOverlays();
    if (COverlayObject* object = Resolve(layout, target)) {
        changed = changed || !object->selected;
        object->selected = 1;
    }
    return changed;
}

bool DeselectLayoutOverlays(CThumbnailDoc& layout)
{
    auto lock = layout.LockPicture();
    return DeselectAllOverlays();
}

bool CanRunOverlayCommand(const CThumbnailDoc& layout, const LayoutOverlayTarget& target, uint32_t id)
{
    auto lock = layout.LockPicture();
    OverlayList* list = nullptr;
    COverlayObject* object = Resolve(layout, target, &list);
    if (!object)
        return false;
    if (id == kCmdOverlayEdit)
        return AnnotationBox(object) != nullptr;
    if (!object->deletable)
        return false;
    return id == kCmdOverlayDelete || MovesInStack(*list, list->IndexOf(object), id);
}

bool RunOverlayCommand(CThumbnailDoc& layout, const LayoutOverlayTarget& target, uint32_t id)
{
    if (!CanRunOverlayCommand(layout, target, id) || id == kCmdOverlayEdit)
        return false;
    auto lock = layout.LockPicture();
    OverlayList* list = nullptr;
    const COverlayObject* object = Resolve(layout, target, &list);
    if (!object)
        return false;
    switch (id) {
    case kCmdOverlayDelete:
        list->Remove(object, 1);
        return true;
    case kCmdOverlayToFront:
        list->BringToTop(object);
        return true;
    case kCmdOverlayForward:
        list->BringForward(object);
        return true;
    case kCmdOverlayBackward:
        list->SendBackward(object);
        return true;
    case kCmdOverlayToBack:
        list->MoveToUserBottom(object);
        return true;
    default:
        return false;
    }
}

bool DeleteSelectedOverlay(CThumbnailDoc& layout)
{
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
    const COverlayRect* box = AnnotationBox(Resolve(layout, target));
    if (!box)
        return std::nullopt;
    if (geometryLocked)
        *geometryLocked = box->resizable == 0;
    return AnnotationItemAsShown(*box);
}

bool ApplyEditedAnnotation(CThumbnailDoc& layout, const LayoutOverlayTarget& target, const AnnotationItem& item)
{
    auto lock = layout.LockPicture();
    COverlayRect* box = AnnotationBox(Resolve(layout, target));
    if (!box)
        return false;
    ApplyAnnotationToOverlay(box, item);
    return true;
}
