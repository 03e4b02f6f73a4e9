// The layout view's pointer tools, the trimming area's drag, the arrow keys
// and the status bar's read-outs (the rest of the view is ThumbnailView.cpp).

#include "filedocs/ui/ThumbnailView.h"

#include "filedocs/FileCtrlDoc.h"
#include "filedocs/FullSizeFrame.h"
#include "filedocs/LayoutTrimming.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ThumbnailRender.h"
#include "filedocs/ui/ToneDialogVisibility.h"
#include "overlay/OverlayOperations.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <tuple>

namespace {

CFileCtrlDoc* FileDocOf(const CThumbnailDoc& layout, int pane)
{
    return pane >= 0 && pane < layout.GetLayoutCount() ? dynamic_cast<CFileCtrlDoc*>(layout.GetLayoutPaneDoc(pane))
                                                       : nullptr;
}

bool IsHandTool(int mode) { return mode == CPosInView::ToolHand || mode == CPosInView::ToolHandDragging; }

} // namespace

bool CThumbnailView::ToolPress(QMouseEvent* event, win::POINT at)
{
    if (toolMode == ToolZoom && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        // Left zooms the pane under the pointer in a step, right out.
        const int pane = layout_->GetImageLayout().HitTestImage(at);
        const bool in = event->button() == Qt::LeftButton;
        if (layout_->EditImageLayout([&](LiveBackParam& g) { return in ? g.ZoomInAt(at, 1) : g.ZoomOutAt(at, 1); })) {
            if (in)
                RefreshPane(pane, true);
            else
                RefreshIfIdle(true);
        }
        return true;
    }
    if (IsHandTool(toolMode) && event->button() == Qt::LeftButton) {
        BeginMiddleDrag(at);
        return true;
    }
    return false;
}

bool CThumbnailView::ToolRelease(QMouseEvent* event)
{
    if (!IsHandTool(toolMode) || event->button() != Qt::LeftButton)
        return false;
    EndMiddleDrag();
    return true;
}

bool CThumbnailView::BeginTrimDrag(int cell, win::POINT at)
{
    // The handles on an area's edge reach out of its cell: a press just
    // outside takes them too.
    const LiveBackParam geometry = layout_->GetImageLayout();
    for (int pane = -1; pane < layout_->GetLayoutCount(); ++pane) {
        const int tried = pane < 0 ? cell : pane;
        CFileCtrlDoc* doc = FileDocOf(*layout_, tried);
        if (!doc || !doc->IsTrimEditing() || (pane >= 0 && pane == cell))
            continue;
        const win::RECT area = doc->GetTrimRect();
        const int handle = TrimHandleAt(geometry, tried, area, at);
        // Outside its own cell only a handle counts.
        if (handle < 0 || (tried != cell && handle == 9))
            continue;
        trimHandle_ = handle;
        trimPane_ = tried;
        trimDown_ = at;
        trimStart_ = area;
        return true;
    }
    return false;
}

bool CThumbnailView::DragTrim(QMouseEvent* event, win::POINT at)
{
    if (trimPane_ < 0)
        return false;
    CFileCtrlDoc* doc = FileDocOf(*layout_, trimPane_);
    if (!doc || !doc->IsTrimEditing() || trimHandle_ < 0)
        return true;
    const LiveBackParam geometry = layout_->GetImageLayout();
    const win::POINT now = geometry.ViewToItemImagePoint(trimPane_, at);
    const win::POINT down = geometry.ViewToItemImagePoint(trimPane_, trimDown_);
    const win::SIZE bounds = TrimBounds(*doc);
    doc->SetTrimRect(DragTrimArea(trimStart_, trimHandle_, {now.x - down.x, now.y - down.y},
                                  (event->modifiers() & Qt::ControlModifier) != 0, bounds.cx, bounds.cy));
    RefreshIfIdle(true);
    return true;
}

void CThumbnailView::UpdatePointInfo(win::POINT at)
{
    lastMouse_ = at;
    const LiveBackParam geometry = layout_->GetImageLayout();
    const int cell = geometry.HitTest(layout_->GetLayoutCount(), at);
    if (cell < 0 || !layout_->IsPanePlaying(cell))
        UpdatePixelInfo(false);
    if (cell >= 0 && cell < layout_->GetLayoutCount()) {
        const ImagePointF p = geometry.ViewToImagePointFlipped(cell, at);
        emit ImagePointOver(true, p.x, p.y);
    } else {
        emit ImagePointOver(false, 0, 0);
    }
}

void CThumbnailView::UpdatePixelInfo(bool forced)
{
    if (!layout_)
        return;
    const LiveBackParam geometry = layout_->GetImageLayout();
    const int pane = geometry.HitTestImage(lastMouse_);
    if (pane < 0) {
        emit PixelValueOver(false, 0);
        return;
    }
    if (!forced && layout_->IsPanePlaying(pane))
        return;
    CBNLightDoc* doc = layout_->GetLayoutPaneDoc(pane);
    if (!doc)
        return;
    const win::POINT p = geometry.ViewToItemImagePoint(pane, lastMouse_);
    // The colour as shown: the views' copy when there is one (its pixels are
    // the picture's), so a picture kept in that format alone is not made
    // again for one pixel.
    const ShownPicturePtr shown = doc->GetShownPicture();
    std::shared_ptr<const Bitmap> picture = shown->paint ? shown->paint : shown->Image();
    // A frame its pane shows decoded smaller is read at full size.
    int32_t width = 0;
    int32_t height = 0;
    if (picture && doc->GetImageSize(width, height) &&
        IsReducedFrame(picture->width(), picture->height(), width, height))
        picture = doc->GetBitmap();
    QRgb colour = 0;
    if (picture && !picture->isNull()) {
        const QImage image = PixelsOf(*picture);
        if (image.valid(p.x, p.y))
            colour = image.pixel(p.x, p.y);
    }
    emit PixelValueOver(true, colour);
}

void CThumbnailView::RefreshImage()
{
    CBNLightView::RefreshImage();
    // The pane under the pointer may show another frame now.
    if (lastMouse_.x >= 0)
        UpdatePixelInfo(true);
}

void CThumbnailView::leaveEvent(QEvent* event)
{
    lastMouse_ = {-1, -1};
    emit ImagePointOver(false, 0, 0);
    emit PixelValueOver(false, 0);
    CBNLightView::leaveEvent(event);
}

void CThumbnailView::keyPressEvent(QKeyEvent* event)
{
    int dx = 0;
    int dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: CBNLightView::keyPressEvent(event); return;
    }
    bool moved = false;
    if (layout_) {
        // The lock the lists' edits hold (OverlayListEdit.h), kept until the
        // object has moved: the layout's workers draw it.
        auto lock = layout_->LockPicture();
        COverlayObject* selected = GetSelectedOverlay();
        if (selected && selected->movable) {
            selected->Offset(dx, dy);
            moved = true;
        }
    }
    if (moved)
        RefreshIfIdle(true);
    event->accept();
}

void CThumbnailView::HideToneDialogs()
{
    if (!layout_)
        return;
    for (int pane = 0; pane < layout_->GetLayoutCount(); ++pane)
        if (CFileCtrlDoc* doc = FileDocOf(*layout_, pane); doc && IsToneDialogVisible(*doc))
            doc->HideToneDialog();
    layout_->SetSelectedPane(0);
    layout_->SetPaneSelection(false);
    if (host_)
        host_->ToneDialogsHidden();
}

void CThumbnailView::SwitchToneDialog(int before, int now)
{
    if (!host_ || !host_->ToneDialogsOpen())
        return;
    CFileCtrlDoc* old = FileDocOf(*layout_, before);
    CFileCtrlDoc* next = FileDocOf(*layout_, now);
    if (!old || !next)
        return;
    if (old != next && IsToneDialogVisible(*old))
        old->HideToneDialog();
    if (!IsToneDialogVisible(*next))
        host_->RunPaneWindowCommand(kCmdPaneImageQuality, now);
}

void CThumbnailView::AddTrimmingMenu(QMenu& menu, int pane)
{
    const CFileCtrlDoc* doc = FileDocOf(*layout_, pane);
    if (!doc)
        return;
    QMenu* trimming = menu.addMenu(ui::StringText(IDS_TRIMMING_POPUP));
    for (const auto& [id, text, on] : {std::tuple{kCmdPaneEnableTrimming, IDS_ENABLE_TRIMMING_MENU, doc->IsTrimEnabled()},
                                       std::tuple{kCmdPaneEditTrimming, IDS_EDIT_TRIMMING_MENU, doc->IsTrimEditing()}}) {
        QAction* action = trimming->addAction(ui::StringText(text));
        action->setData(static_cast<uint>(id));
        action->setCheckable(true);
        action->setChecked(on);
    }
}

bool CThumbnailView::RunTrimmingCommand(uint32_t id, int pane, win::POINT at)
{
    if (id != kCmdPaneEnableTrimming && id != kCmdPaneEditTrimming)
        return false;
    CFileCtrlDoc* doc = FileDocOf(*layout_, pane);
    if (!doc)
        return true;
    // The pane fits its new picture when trimming changes it.
    const bool refit = id == kCmdPaneEnableTrimming || TogglePaneTrimEditing(*doc);
    if (id == kCmdPaneEnableTrimming)
        TogglePaneTrimming(*doc);
    if (refit)
        layout_->EditImageLayout([&](LiveBackParam& g) { return g.SetFitAt(at); });
    RefreshIfIdle(true);
    return true;
}
