#pragma once

// Keeps a resizable dialog's controls in place. At the start it notes the
// dialog's client rectangle and each listed control's rectangle; on every
// resize each control's four edges are worked out again from rules that tie
// an edge to an edge of an anchor (the dialog itself, or a control listed
// earlier in the table), and the controls are moved. A visible control that
// comes to overlap an earlier visible one is collapsed to an empty rectangle
// at 0, 0, so controls never draw over each other; a control with the
// kClipSiblingsProperty property set draws only inside its own area, so it
// neither collapses nor makes another collapse (nor does a hidden control).
// Controls are found by their ids (BarControl).

#include "platform/win/Types.h"

#include <cstdint>
#include <span>
#include <vector>

class QWidget;

// Set (true) on a control that may overlap its siblings.
inline constexpr char kClipSiblingsProperty[] = "clipSiblings";

// How an edge follows its anchor. kind: 1 keeps its distance to the anchor's
// edge, 2 scales with the anchor's extent, 3 keeps the control's width (for
// the right edge), 4 keeps its height (for the bottom edge); any other kind
// puts the edge at 0. anchorId 0 is the dialog. anchorEdge: 1 left, 2 top,
// 3 right, 4 bottom, 5 horizontal centre, 6 vertical centre.
struct LayoutRule {
    int32_t kind = 0;
    int32_t anchorId = 0;
    int32_t anchorEdge = 0;
};

// One control's row of the dialog's table: its rules for the left, top,
// right and bottom edge.
struct LayoutItem {
    int32_t controlId = 0;
    LayoutRule left, top, right, bottom;
};

class ControlLayout {
public:
    // The table stays the dialog's; it must outlive the layout's use.
    // `rect` is the dialog's start rectangle, null for its client area now.
    bool Init(QWidget* dialog, const win::RECT* rect, std::span<const LayoutItem> table);
    // Works out every row in table order and moves the controls; the
    // dialog's resize handler calls it.
    void Layout();
    // Id 0: the dialog's client rectangle now; otherwise the control's
    // rectangle in the dialog's client coordinates. False (and an empty
    // rectangle) for an id without a control.
    bool GetControlRect(int32_t id, win::RECT& rect) const;
    // Row i's new rectangle from its rules; rows before i are placed.
    void PlaceItem(size_t i);
    // Collapses the overlapping controls, then moves every control.
    void Apply();
    void Clear();

private:
    struct StartRect {
        win::RECT rect;
        const LayoutItem* item;
    };
    struct Placed {
        int32_t id = 0;
        win::RECT rect;
        bool overlapTest = false; // visible, and does not clip its siblings
        bool hidden = false;      // collapsed for an overlap
    };
    win::RECT StartRectOf(int32_t id) const;
    win::RECT CurrentRectOf(int32_t id) const;

    QWidget* dialog_ = nullptr;
    win::RECT dialogStart_;
    std::vector<StartRect> startRects_;
    std::vector<Placed> placed_;
    size_t placedCount_ = 0;
};
