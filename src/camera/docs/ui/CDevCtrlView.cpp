#include "camera/docs/ui/CDevCtrlView.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraViewMenu.h"
#include "camera/docs/ui/CDevCtrlChildFrame.h"
#include "docview/CameraMenuCommandIds.h"
#include "platform/ui/MainFrameBase.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

void Fill(QMenu& menu, const PopupMenu& items, const std::set<uint32_t>& checks)
{
    for (const PopupMenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.addSeparator();
        } else if (item.IsSubMenu()) {
            Fill(*menu.addMenu(QString::fromStdString(item.text)), item.items, checks);
        } else {
            QAction* action = menu.addAction(QString::fromStdString(item.text));
            action->setData(item.id);
            action->setEnabled(item.enabled);
            action->setCheckable(true);
            action->setChecked(checks.count(item.id) != 0);
        }
    }
}

} // namespace

CDevCtrlView::CDevCtrlView(CBNLightDoc* doc, BNLightViewFrame* frame, const ZoomViewSettings& settings,
                           QWidget* parent)
    : CBNLightView(doc, frame, settings, parent)
{
    MapCommand(kCmdCompositeDisplay, [this] {
        if (CDevCtrlChildFrame* camera = GetCameraFrame())
            camera->OnCompositeDisplay();
    });
    MapCommand(kCmdCompositeFile, [this] {
        if (CDevCtrlChildFrame* camera = GetCameraFrame())
            camera->OnSelectCompositeFile();
    });
    MapCommandRange(kCmdFitHeight, kCmdFitWidth, [this](uint32_t id) {
        if (CDevCtrlChildFrame* camera = GetCameraFrame())
            camera->OnCompositeFitDirection(id);
    });
}

CDevCtrlChildFrame* CDevCtrlView::GetCameraFrame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CDevCtrlChildFrame*>(w))
            return frame;
    return nullptr;
}

CDevCtlDoc* CDevCtrlView::GetCameraDocument() const
{
    return dynamic_cast<CDevCtlDoc*>(GetDocument());
}

void CDevCtrlView::HandleRButtonDown(QMouseEvent* event)
{
    CDevCtlDoc* doc = GetCameraDocument();
    if (doc && CameraContextMenuAllowed(toolMode, doc->PlaybackSnapshot()->PlaysOrLoops(), doc->GetStatusText())) {
        const PopupMenu items = CameraViewPopup(GetContextMenuIndex());
        if (!items.empty()) {
            QMenu popup(this);
            Fill(popup, items,
                 CameraContextMenuChecks(doc->GetExposureDisplay(), doc->IsCompositeOn(), doc->IsCompositeFitHeight()));
            AdjustContextMenu(popup);
            const uint32_t chosen = TrackContextMenu(popup, mapToGlobal(event->position().toPoint()));
            if (auto* main = qobject_cast<ui::MainFrameBase*>(window()); main && chosen != 0)
                main->Router().Execute(chosen);
        }
    }
    // The camera's image popup takes the place of the document's popup.
    CPosInView::OnRightButtonDown(event);
}

uint32_t CDevCtrlView::TrackContextMenu(QMenu& popup, const QPoint& globalPos)
{
    const QAction* chosen = popup.exec(globalPos);
    return chosen ? chosen->data().toUInt() : 0;
}

void CDevCtrlView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        event->accept();
    else
        event->ignore();
}
