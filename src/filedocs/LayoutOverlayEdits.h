#pragma once

// What the layout view's annotation popup and its keys do to the overlays of
// the layout's panes: find the object a right-click is on, select it alone,
// delete it, change its place in its pane's stacking order, and change an
// annotation box in place after its editor's OK. Every change is made through
// the pane's list edit (the layout's picture lock held), and every object is
// looked up again in its list before it is used, so an object that went
// meanwhile is never touched.

#include "filedocs/Menu128CommandIds.h"
#include "overlay/AnnotationItem.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <optional>

class COverlayObject;
class CThumbnailDoc;

// An object of a pane's overlay list; only compared, never followed.
struct LayoutOverlayTarget {
    int pane = -1;
    const COverlayObject* object = nullptr;
    explicit operator bool() const { return object != nullptr; }
};

// The object a right-click at the view point of the cell is on: the
// selected one when the point hits it and some object with the menu flags is
// hit, else the topmost such object hit; none outside a cell.
LayoutOverlayTarget FindContextOverlay(const CThumbnailDoc& layout, int cell, const win::POINT& point);
// The topmost annotation box at the point, for its editor.
LayoutOverlayTarget FindAnnotationAt(const CThumbnailDoc& layout, int cell, const win::POINT& point);
// Whether the object is (still) in its pane's list, shown and offering the
// annotation popup.
bool OffersOverlayMenu(const CThumbnailDoc& layout, const LayoutOverlayTarget& target);
// Every selection of every overlay list cleared, then the target selected
// (none: nothing selected); true when the picture needs drawing again.
bool SelectOnlyOverlay(CThumbnailDoc& layout, const LayoutOverlayTarget& target);

// Whether the popup's command would act on the target now: the object must
// be one the user may delete and restack, and a restacking command must move
// it (never below the system part of the list, never above the top).
bool CanRunOverlayCommand(const CThumbnailDoc& layout, const LayoutOverlayTarget& target, uint32_t id);
// Runs a command other than Edit; false when it could not act.
bool RunOverlayCommand(CThumbnailDoc& layout, const LayoutOverlayTarget& target, uint32_t id);
// The Delete key: the selected overlay, when the user may delete it, out of
// every list; false when nothing was deleted.
bool DeleteSelectedOverlay(CThumbnailDoc& layout);

// The annotation box's item as its editor shows it, and whether its size and
// place are locked; none when the target is no annotation box (any more).
std::optional<AnnotationItem> AnnotationOf(const CThumbnailDoc& layout, const LayoutOverlayTarget& target,
                                           bool* geometryLocked = nullptr);
// The edited item applied to the box it came from; false when the box went.
bool ApplyEditedAnnotation(CThumbnailDoc& layout, const LayoutOverlayTarget& target, const AnnotationItem& item);
