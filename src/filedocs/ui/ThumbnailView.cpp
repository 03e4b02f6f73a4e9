#include "filedocs/ui/ThumbnailView.h"

#include "filedocs/FileCtrlDoc.h"
#include "filedocs/ImageOverlayAreas.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/LayoutOverlayInput.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayOperations.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWheelStep = 120;

win::POINT ToPoint(QPoint p) { return {p.x(), p.y()}; }
QPoint ToQPoint(win::POINT p) { return {p.x, p.y}; }

QAction* AddCommand(QMenu& menu, const QString& text, uint32_t id, bool checked)
{
    QAction* action = menu.addAction(text);
    action->setData(static_cast<uint>(id));
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

} // namespace

CThumbnailView::CThumbnailView(CThumbnailDoc* layout, BNLightViewFrame* frame, QWidget* parent)
    : CBNLightView(layout, frame, {}, parent), layout_(layout)
{
    SetGeometry(&placement_);
    toolMode = ToolNone;
    ShowWholePicture();
    new LayoutOverlayInput(*this); // a child of this view
}

void CThumbnailView::ShowWholePicture() { SetZoom(1, 1, false); }

win::POINT CThumbnailView::PicturePointAt(QPointF viewportPoint) const
{
    // The pixel under the point, also left of or above the picture.
    const win::POINT pixel{static_cast<int32_t>(std::floor(viewportPoint.x())),
                           static_cast<int32_t>(std::floor(viewportPoint.y()))};
    return Control().ClientToImage(pixel, true);
}

void CThumbnailView::RefreshPane(int pane, bool updateViews)
{
    if (!layout_ || layout_->IsPlaying())
        return;
    DrawPane(pane, updateViews);
}

void CThumbnailView::DrawPane(int pane, bool updateViews)
{
    layout_->DrawPaneImage(pane, layout_->PaneShowsPlaceholder(pane));
    if (updateViews)
        RefreshImage();
}

void CThumbnailView::RefreshPanes(bool updateViews)
{
    if (!layout_)
        return;
    layout_->DrawAllPanes();
    if (updateViews)
        RefreshImage();
}

void CThumbnailView::RefreshIfIdle(bool updateViews)
{
    if (layout_ && !layout_->IsPlaying())
        RefreshPanes(updateViews);
}

void CThumbnailView::FitAllPanes(bool changedOnly)
{
    if (!layout_)
        return;
    setFocus();
    layout_->EditImageLayout([&](LiveBackParam& geometry) {
        for (LiveDrawCamParam& item : geometry.panes) {
            if (changedOnly && item.mode != LiveDrawCamParam::Fit)
                continue;
            item.mode = LiveDrawCamParam::Fit;
            item.dirty = true;
        }
        geometry.dirty = true;
        return true;
    });
    RefreshIfIdle(true);
}

void CThumbnailView::ActualSizeAllPanes()
{
    if (!layout_)
        return;
    layout_->EditImageLayout([&](LiveBackParam& geometry) {
        for (int pane = 0; pane < layout_->GetLayoutCount() && pane < CThumbnailDoc::kMaxPanes; ++pane) {
            LiveDrawCamParam& item = geometry.panes[static_cast<size_t>(pane)];
            item.mode = LiveDrawCamParam::Actual;
            item.zoom.Reset();
            item.dirty = true;
        }
        geometry.dirty = true;
        return true;
    });
    RefreshIfIdle(true);
}

void CThumbnailView::resizeEvent(QResizeEvent* event)
{
    CBNLightView::resizeEvent(event);
    if (!layout_)
        return;
    const QSize size = ClientSize();
    layout_->SetViewRect({0, 0, size.width(), size.height()});
    ShowWholePicture();
    RefreshIfIdle(true);
}

void CThumbnailView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!layout_ || panning_ || (event->buttons() & (Qt::LeftButton | Qt::MiddleButton)))
        return;
    const win::POINT at = PicturePointAt(event->position());
    const int pane = layout_->GetImageLayout().HitTestImage(at);
    const int delta = event->angleDelta().y();
    const int steps = std::abs(delta) / kWheelStep;
    if (pane < 0 || steps == 0)
        return;
    if (layout_->EditImageLayout([&](LiveBackParam& g) { return delta < 0 ? g.ZoomOutAt(at, steps) : g.ZoomInAt(at, steps); }))
        RefreshPane(pane, true);
}

void CThumbnailView::BeginMiddleDrag(win::POINT at)
{
    panPane_ = layout_->GetImageLayout().HitTestImage(at);
    panning_ = panPane_ >= 0;
    lastPan_ = ToQPoint(at);
}

void CThumbnailView::EndMiddleDrag() { panning_ = false; }

void CThumbnailView::HandleLButtonDown(QMouseEvent* event)
{
    if (!layout_)
        return;
    const win::POINT at = PicturePointAt(event->position());
    if (measurementMouse_ && measurementMouse_(event, ToQPoint(at)))
        return;
    if (ToolPress(event, at))
        return;
    const LiveBackParam geometry = layout_->GetImageLayout();
    if (event->button() == Qt::MiddleButton) {
        BeginMiddleDrag(at);
        return;
    }
    if (event->button() == Qt::RightButton) {
        HandleRButtonDown(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const int cell = geometry.HitTest(geometry.paneCount, at);
    // The overlay's mapping mode: a drag from a pane's image draws its
    // reference segment, while every pane opened is shown.
    const int image = geometry.HitTestImage(at);
    const int opened = layout_->PanesPort().GetCountAtOpening();
    if (layout_->ImageOverlay().mappingMode && image >= 0 && opened >= 2 && layout_->GetLayoutCount() == opened) {
        segmentPane_ = image;
        segmentStart_ = geometry.ViewToItemImagePoint(image, at);
        return;
    }
    if (layout_->IsPaneSelection() && cell >= 0 && cell != layout_->GetSelectedPane()) {
        const int before = layout_->GetSelectedPane();
        layout_->SetSelectedPane(cell);
        SwitchToneDialog(before, cell);
    }
    bool changed = false;
    {
        auto lock = layout_->LockPicture();
        changed = OverlayMouseAction(cell, OverlayMouse::Press, at, event->modifiers() & Qt::ShiftModifier ? 1 : 0);
    }
    // A press that took no overlay may begin a drag of the trimming area.
    if (!changed)
        BeginTrimDrag(cell, at);
    if (changed || layout_->IsPaneSelection())
        RefreshIfIdle(true);
}

void CThumbnailView::HandleMouseMove(QMouseEvent* event)
{
    if (!layout_)
        return;
    const win::POINT at = PicturePointAt(event->position());
    UpdatePointInfo(at);
    if (measurementMouse_ && measurementMouse_(event, ToQPoint(at)))
        return;
    if (panning_) {
        const QPoint p = ToQPoint(at);
        const QPoint delta = p - lastPan_;
        lastPan_ = p;
        // The picture follows the hand.
        layout_->PanPane(panPane_, {delta.x(), delta.y()});
        RefreshPane(panPane_, true);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (segmentPane_ >= 0) {
        const win::POINT end = layout_->GetImageLayout().ViewToItemImagePoint(segmentPane_, at);
        if (SetReferenceSegment(*layout_, segmentPane_, segmentStart_, end) && overlayChanged_)
            overlayChanged_();
        RefreshIfIdle(true);
        return;
    }
    if (DragTrim(event, at))
        return;
    const int cell = layout_->GetImageLayout().HitTest(layout_->GetLayoutCount(), at);
    bool changed = false;
    {
        auto lock = layout_->LockPicture();
        changed = OverlayMouseAction(cell, OverlayMouse::Move, at, event->modifiers() & Qt::ShiftModifier ? 1 : 0);
    }
    if (changed)
        RefreshIfIdle(true);
}

void CThumbnailView::HandleLButtonUp(QMouseEvent* event)
{
    if (!layout_)
        return;
    const win::POINT at = PicturePointAt(event->position());
    if (measurementMouse_ && measurementMouse_(event, ToQPoint(at)))
        return;
    if (event->button() == Qt::MiddleButton) {
        EndMiddleDrag();
        return;
    }
    if (ToolRelease(event) || event->button() != Qt::LeftButton)
        return;
    trimPane_ = -1;
    trimHandle_ = -1;
    if (segmentPane_ >= 0) {
        segmentPane_ = -1;
        return;
    }
    const int cell = layout_->GetImageLayout().HitTest(layout_->GetLayoutCount(), at);
    bool changed = false;
    {
        auto lock = layout_->LockPicture();
        changed = OverlayMouseAction(cell, OverlayMouse::Release, at, 0);
    }
    if (changed)
        RefreshIfIdle(true);
    // An area moved or resized may have changed its mirroring.
    if (changed && overlayChanged_)
        overlayChanged_();
}

void CThumbnailView::BuildPaneMenu(QMenu& menu, QPoint point)
{
    if (!layout_)
        return;
    const LiveBackParam geometry = layout_->GetImageLayout();
    const win::POINT at = ToPoint(point);
    const int cell = geometry.HitTest(geometry.paneCount, at);
    if (cell < 0)
        return;
    layout_->SetSelectedPane(cell);
    const int pane = geometry.HitTestImage(at);
    if (pane < 0)
        return;
    AddCommand(menu, ui::StringText(kCmdPaneFullScreen), kCmdPaneFullScreen, geometry.IsFitAt(at));
    AddCommand(menu, ui::StringText(IDS_ACTUAL_SIZE_TEXT), kCmdPaneActualSize, geometry.IsActualAt(at));
    QAction* maximize = AddCommand(menu, ui::StringText(kCmdPaneMaximize), kCmdPaneMaximize, layout_->GetLayoutCount() == 1);
    maximize->setEnabled(layout_->PanesPort().GetCountAtOpening() > 1 && layout_->Panes() && !layout_->IsLayoutBusy());
    CBNLightDoc* doc = layout_->GetLayoutPaneDoc(pane);
    if (!doc)
        return;
    const auto* file = dynamic_cast<const CFileCtrlDoc*>(doc);
    QMenu* rotate = menu.addMenu(ui::StringText(IDS_ROTATE_MENU));
    for (int k = 0; k < 4; ++k)
        AddCommand(*rotate, QString::number(90 * k), kCmdPaneRotate0 + static_cast<uint32_t>(k),
                   file && file->GetDisplayAngle() == 90 * k);
    QMenu* reverse = menu.addMenu(ui::StringText(IDS_REVERSE_MENU));
    AddCommand(*reverse, ui::StringText(IDS_TOP_BOTTOM_TEXT), kCmdPaneTopBottom, file && file->GetFlipTopBottom());
    AddCommand(*reverse, ui::StringText(IDS_LEFT_RIGHT_TEXT), kCmdPaneLeftRight, file && file->GetFlipLeftRight());
    AddTrimmingMenu(menu, pane);
    menu.addAction(ui::StringText(IDS_IMAGE_QUALITY_TEXT))->setData(static_cast<uint>(kCmdPaneImageQuality));
    menu.addAction(ui::StringText(IDS_PANE_ANNOTATION_TEXT))->setData(static_cast<uint>(kCmdPaneAnnotation));
    menu.addSeparator();
    menu.addAction(ui::StringText(IDS_PANE_PROPERTY_TEXT))->setData(static_cast<uint>(kCmdPaneProperty));
    QAction* close = menu.addAction(ui::StringText(IDS_PANE_CLOSE_FILE_TEXT));
    close->setData(static_cast<uint>(kCmdPaneCloseFile));
    // A busy layout keeps its panes (CThumbnailDoc::IsLayoutBusy).
    close->setEnabled(!layout_->IsLayoutBusy());
}

void CThumbnailView::FitImageAt(win::POINT at)
{
    if (layout_->EditImageLayout([&](LiveBackParam& g) { return g.SetFitAt(at); }))
        RefreshIfIdle(true);
}

void CThumbnailView::ActualSizeAt(win::POINT at)
{
    if (layout_->EditImageLayout([&](LiveBackParam& g) { return g.SetActualAt(at); }))
        RefreshIfIdle(true);
}

void CThumbnailView::RunPaneCommand(uint32_t id, QPoint point)
{
    if (!layout_)
        return;
    const win::POINT at = ToPoint(point);
    const int pane = layout_->GetImageLayout().HitTestImage(at);
    CBNLightDoc* doc = layout_->GetLayoutPaneDoc(pane);
    switch (id) {
    case kCmdPaneFullScreen: FitImageAt(at); return;
    case kCmdPaneActualSize: ActualSizeAt(at); return;
    case kCmdPaneTopBottom:
    case kCmdPaneLeftRight:
        if (auto* file = dynamic_cast<CFileCtrlDoc*>(doc)) {
            if (id == kCmdPaneTopBottom)
                file->SetFlipTopBottom(!file->GetFlipTopBottom());
            else
                file->SetFlipLeftRight(!file->GetFlipLeftRight());
        }
        RefreshPane(pane, true);
        return;
    case kCmdPaneMaximize: {
        LayoutPaneTable* table = layout_->Panes();
        const int opened = layout_->PanesPort().GetCountAtOpening();
        if (!table || opened <= 1 || layout_->IsLayoutBusy())
            return;
        const bool maximised = table->GetLayoutCount() != opened;
        const int a = maximised ? table->GetMaximisedPane() : pane;
        table->SwapPanes(0, a);
        if (!layout_->SwapPaneOverlays(0, a))
            ui::MessageBox(IDS_SWAP_FAILED, ui::MB_OK);
        table->SetMaximisedPane(maximised ? -1 : a);
        table->SetLayoutCount(maximised ? opened : 1);
        layout_->StopPanesAndRebuild();
        layout_->ResyncPanes();
        RefreshImage();
        return;
    }
    case kCmdPaneImageQuality:
    case kCmdPaneAnnotation:
    case kCmdPaneProperty:
    case kCmdPaneCloseFile:
        // The window's commands, on the pane under the point.
        if (host_ && pane >= 0) {
            layout_->SetSelectedPane(pane);
            host_->RunPaneWindowCommand(id, pane);
        }
        return;
    default:
        if (RunTrimmingCommand(id, pane, at))
            return;
        if (id >= kCmdPaneRotate0 && id < kCmdPaneRotate0 + 4) {
            if (doc)
                doc->SetRotation(static_cast<uint16_t>(90 * (id - kCmdPaneRotate0)));
            layout_->SetLayoutStale();
            RefreshIfIdle(true);
        }
        return;
    }
}

void CThumbnailView::HandleRButtonDown(QMouseEvent* event)
{
    contextPoint_ = event->position();
    const QPoint point = ToQPoint(GetContextPoint());
    QMenu menu(this);
    BuildPaneMenu(menu, point);
    RefreshIfIdle(true);
    if (menu.isEmpty())
        return;
    if (QAction* chosen = menu.exec(viewport()->mapToGlobal(event->position().toPoint())))
        RunPaneCommand(chosen->data().toUInt(), point);
}
