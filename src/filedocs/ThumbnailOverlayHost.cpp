#include "filedocs/ThumbnailOverlayHost.h"

#include "filedocs/ThumbnailDoc.h"

int ThumbnailOverlayHost::GetShownPaneCount() const { return layout_ ? layout_->GetLayoutCount() : 0; }

int ThumbnailOverlayHost::GetLayoutPaneCount() const
{
    return layout_ ? layout_->PanesPort().GetCountAtOpening() : 0;
}

win::POINT ThumbnailOverlayHost::GetCellOffset(int pane) const
{
    return layout_ ? layout_->GetImageLayout().GetCellOffset(pane) : win::POINT{};
}

win::POINT ThumbnailOverlayHost::ViewToImageIntPoint(int pane, const win::POINT& p) const
{
    return layout_ ? layout_->GetImageLayout().ViewToItemImagePoint(pane, p) : win::POINT{};
}

OverlayShape ThumbnailOverlayHost::ShapeImageToView(int pane, const OverlayShape& shape) const
{
    if (!layout_ || pane < 0 || pane >= GetShownPaneCount())
        return {};
    const LiveBackParam layout = layout_->GetImageLayout();
    const win::POINT offset = layout.GetCellOffset(pane);
    std::array<win::POINT, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const win::POINT p = layout.ImageToViewPoint(pane, shape.GetCorner(i));
        corners[static_cast<size_t>(i)] = {p.x + offset.x, p.y + offset.y};
    }
    return OverlayShape(corners[0], corners[1], corners[2], corners[3], shape.GetAngle());
}

int ThumbnailOverlayHost::GetDocCount() const { return layout_ ? layout_->PanesPort().CountPaneDocs() : 0; }

const OverlayList* ThumbnailOverlayHost::GetPaneOverlayList(int pane) const
{
    return layout_ ? layout_->GetPaneOverlayList(pane) : nullptr;
}

OverlayListEdit ThumbnailOverlayHost::EditPaneOverlayList(int pane) const
{
    return layout_ ? layout_->EditPaneOverlayList(pane) : OverlayListEdit();
}
