#pragma once

// The overlay objects' view of the thumbnail layout (overlay/OverlayHost.h):
// the panes shown, the mapping between a pane's image and the layout view,
// and the layout's overlay lists. Stored-file documents keep no overlay list
// of their own, so the documents' lists are all null. The application
// installs one for the open layout (SetOverlayHost).

#include "overlay/OverlayHost.h"

class CThumbnailDoc;

class ThumbnailOverlayHost : public OverlayHost {
public:
    explicit ThumbnailOverlayHost(CThumbnailDoc* layout) : layout_(layout) {}

    bool HasLayout() const override { return layout_ != nullptr; }
    int GetShownPaneCount() const override;
    int GetLayoutPaneCount() const override;
    win::POINT GetCellOffset(int pane) const override;
    win::POINT ViewToImageIntPoint(int pane, const win::POINT& p) const override;
    OverlayShape ShapeImageToView(int pane, const OverlayShape& shape) const override;
    int GetDocCount() const override;
    OverlayList* GetDocOverlayList(int) const override { return nullptr; }
    OverlayList* GetPaneDocOverlayList(int) const override { return nullptr; }
    const OverlayList* GetPaneOverlayList(int pane) const override;
    OverlayListEdit EditPaneOverlayList(int pane) const override;

private:
    CThumbnailDoc* layout_;
};
