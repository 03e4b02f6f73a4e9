#pragma once

// What overlay objects and lists reach beyond themselves: the thumbnail
// layout (its shown panes and the mapping between a pane's image and view
// coordinates) and the overlay lists of the application's documents and
// panes. The application installs one host while it runs; without a host
// (or without a layout) shapes map to nothing, hit tests miss and the
// document-wide operations find no lists. User-interface thread only.

#include "overlay/OverlayListEdit.h"
#include "overlay/OverlayShape.h"
#include "platform/win/Types.h"

class OverlayList;

class OverlayHost {
public:
    virtual ~OverlayHost() = default;

    // Whether a thumbnail layout document is open.
    virtual bool HasLayout() const = 0;
    // Panes shown now (1 while one pane is maximised) and the layout's own
    // pane count (1, 2 or 4).
    virtual int GetShownPaneCount() const = 0;
    virtual int GetLayoutPaneCount() const = 0;
    // The offset of a pane's cell in the layout view.
    virtual win::POINT GetCellOffset(int pane) const = 0;
    // The image pixel under a view point of the pane, truncated.
    virtual win::POINT ViewToImageIntPoint(int pane, const win::POINT& p) const = 0;
    // A shape in the pane's image pixels mapped corner by corner to view
    // coordinates, rebuilt from the mapped corners with the shape's angle and
    // offset by the pane's cell offset.
    virtual OverlayShape ShapeImageToView(int pane, const OverlayShape& shape) const = 0;

    // The test list's documents in order; a null list where a document or its
    // list is missing.
    virtual int GetDocCount() const = 0;
    virtual OverlayList* GetDocOverlayList(int index) const = 0;
    // The list of the document shown in a pane, null when none.
    virtual OverlayList* GetPaneDocOverlayList(int pane) const = 0;
    // The layout's own list of pane 0..3 to read; null without a layout.
    virtual const OverlayList* GetPaneOverlayList(int pane) const = 0;
    // The same list to change (the layout's workers draw it): the edit holds
    // the layout's picture lock; empty without a layout.
    virtual OverlayListEdit EditPaneOverlayList(int pane) const = 0;
};

// The installed host or null.
OverlayHost* GetOverlayHost();
// Installs a host (null removes it); answers the one installed before.
OverlayHost* SetOverlayHost(OverlayHost* host);
