// The layout window's "Image Overlay" command (Tools menu and the camera
// control bar's button) and its dialog.

#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ImageSuperimposeDlg.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "platform/app/CommandUpdate.h"

void CThumbnailChildFrame::MapImageOverlayCommands()
{
    for (uint32_t id : {kCmdImageOverlay, kCmdImageOverlayButton}) {
        MapCommand(id, [this] { OnImageOverlay(); });
        MapUpdate(id, [](ui::CommandUpdate& cmd) { cmd.Enable(true); });
    }
}

void CThumbnailChildFrame::OnImageOverlay()
{
    if (overlayDialog_ && overlayDialog_->isVisible())
        return;
    const auto refresh = [this] {
        if (CThumbnailView* view = LayoutView())
            view->RefreshIfIdle(true);
    };
    if (!overlayDialog_) {
        overlayDialog_ = new CImageSuperimposeDlg(layout_, refresh, this); // owned by this frame
        overlayDialog_->setWindowFlag(Qt::Window);
        // Drags in the mapping mode and edits of the areas show in the dialog.
        if (CThumbnailView* view = LayoutView())
            view->SetOverlayChangedHook([dialog = overlayDialog_] {
                if (dialog) {
                    dialog->ExchangeToControls();
                    dialog->UpdateFlipChecks();
                }
            });
    }
    overlayDialog_->AttachSettings(&layout_.ImageOverlay());
    overlayDialog_->show();
    overlayDialog_->raise();
    refresh();
}

void CThumbnailChildFrame::HideSuperimposeDlg()
{
    if (overlayDialog_ && overlayDialog_->isVisible())
        overlayDialog_->hide();
}
