#include "filedocs/ui/LayoutOverlayInput.h"

#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/LayoutAnnotationCommand.h"
#include "filedocs/ui/ThumbnailView.h"
#include "platform/ui/StringText.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

win::POINT ToPoint(QPoint p) { return {p.x(), p.y()}; }

} // namespace

LayoutOverlayInput::LayoutOverlayInput(CThumbnailView& view) : QObject(&view), view_(view)
{
    view.installEventFilter(this);
    view.viewport()->installEventFilter(this);
}

int LayoutOverlayInput::CellAt(QPoint point) const
{
    const LiveBackParam geometry = view_.Layout()->GetImageLayout();
    return geometry.HitTest(geometry.paneCount, ToPoint(point));
}

void LayoutOverlayInput::BuildMenu(QMenu& menu, const LayoutOverlayTarget& target) const
{
    CThumbnailDoc& layout = *view_.Layout();
    const auto add = [&](uint32_t id) {
        QAction* action = menu.addAction(ui::StringText(id));
        action->setData(static_cast<uint>(id));
        action->setEnabled(CanRunOverlayCommand(layout, target, id));
    };
    add(kCmdOverlayEdit);
    menu.addSeparator();
    add(kCmdOverlayDelete);
    menu.addSeparator();
    for (uint32_t id : {kCmdOverlayToFront, kCmdOverlayForward, kCmdOverlayBackward, kCmdOverlayToBack})
        add(id);
}

void LayoutOverlayInput::RunCommand(uint32_t id, const LayoutOverlayTarget& target)
{
    CThumbnailDoc& layout = *view_.Layout();
    const bool changed = id == kCmdOverlayEdit ? EditAnnotation(layout, target, &view_)
                                               : RunOverlayCommand(layout, target, id);
    if (changed)
        view_.RefreshIfIdle(true);
}

LayoutOverlayTarget LayoutOverlayInput::ContextAt(QPoint point)
{
    CThumbnailDoc& layout = *view_.Layout();
    const int cell = CellAt(point);
    if (cell < 0)
        return {};
    const LayoutOverlayTarget target = FindContextOverlay(layout, cell, ToPoint(point));
    if (SelectOnlyOverlay(layout, target))
        view_.RefreshIfIdle(true);
    return OffersOverlayMenu(layout, target) ? target : LayoutOverlayTarget{};
}

bool LayoutOverlayInput::OnRightPress(QPoint point, QPoint viewportPoint)
{
    CThumbnailDoc* layout = view_.Layout();
    // The zoom tool zooms out and the overlay's mapping mode offers no menu:
    // both are the view's.
    if (!layout || view_.toolMode == CPosInView::ToolZoom || layout->ImageOverlay().mappingMode)
        return false;
    const LayoutOverlayTarget target = ContextAt(point);
    if (!target)
        return false;
    layout->SetSelectedPane(target.pane);
    QMenu menu(&view_);
    BuildMenu(menu, target);
    if (QAction* chosen = menu.exec(view_.viewport()->mapToGlobal(viewportPoint)))
        RunCommand(chosen->data().toUInt(), target);
    return true;
}

bool LayoutOverlayInput::OnDoubleClick(QPoint point)
{
    CThumbnailDoc* layout = view_.Layout();
    if (!layout || view_.toolMode != CPosInView::ToolNone)
        return false;
    const int cell = CellAt(point);
    const LayoutOverlayTarget target = cell >= 0 ? FindAnnotationAt(*layout, cell, ToPoint(point)) : LayoutOverlayTarget{};
    if (!target)
        return false;
    RunCommand(kCmdOverlayEdit, target);
    return true;
}

bool LayoutOverlayInput::eventFilter(QObject* watched, QEvent* event)
{
    // Only input is looked at: the view also reports its own destruction here,
    // when it is a view no more.
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched != view_.viewport() || !view_.Layout())
            return false;
        const win::POINT at = view_.PicturePointAt(mouse->position());
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton)
            return OnRightPress(QPoint(at.x, at.y), mouse->position().toPoint());
        if (type == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton)
            return OnDoubleClick(QPoint(at.x, at.y));
        return false;
    }
    if (type == QEvent::KeyPress && watched == &view_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (!view_.Layout() || !DeleteSelectedOverlay(*view_.Layout()))
            return false;
        view_.RefreshIfIdle(true);
        return true;
    }
    return false;
}
