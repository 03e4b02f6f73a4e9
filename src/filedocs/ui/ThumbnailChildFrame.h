#pragma once

// The "Test" window: the layout view of an open test, the layout menu's
// commands over all panes (turning, mirroring, titles, centring), the video
// export dialog, and the items of other windows that this menu does not
// offer. Stepping and playing are the root frame's; the layout document
// moves its panes with every position.

#include "docview/ui/BNLightChildFrame.h"
#include "filedocs/ui/LayoutFrameServices.h"
#include "filedocs/ui/ThumbnailView.h"
#include "filedocs/ui/LayoutReportCommand.h"
#include "filedocs/ui/VideoWriterDialog.h"
#include "platform/ui/Timers.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class CImageSuperimposeDlg;
class CThumbnailDoc;
class CThumbnailView;
class OverlayHost;
class ThumbnailOverlayHost;
class LayoutImageQuality;

class CThumbnailChildFrame : public CBNLightChildFrame, private LayoutViewHost {
    Q_OBJECT
public:
    using DocumentList = std::function<std::vector<CBNLightDoc*>()>;
    CThumbnailChildFrame(CThumbnailDoc& layout, ui::DocTemplate& docTemplate, DocumentList openDocuments);
    ~CThumbnailChildFrame() override;

    CThumbnailDoc& Layout() const { return layout_; }
    CThumbnailView* LayoutView() const;
    std::vector<CBNLightDoc*> OpenDocuments() const override;
    // The program's services (LayoutFrameServices.h); none until given.
    void SetServices(LayoutFrameServices services) { services_ = std::move(services); }
    const LayoutFrameServices& Services() const { return services_; }
    bool OnCreateClient() override;

    // File > Snapshot: saved at once into the options' folder.
    void OnSnapshot() override;
    // "Full screen" and "Actual size" fit or size every pane.
    void OnFullScreen() override;
    void ZoomTo100() override;
    // Tools > Adjust Image Quality on the selected pane.
    void OnImageQuality();
    bool ToneDialogsOpen() const override;

    // "Export Video": refused in independent play; else the dialog, made once.
    void OnExportVideo();
    VideoWriterDialog* ExportDialog() const { return exportDialog_; }
    // Every close first asks the window's running report and video export
    // to stop: each pins the layout, and the close is carried out when they
    // let go. The user is told that the report was stopped. Close All calls it before it closes
    // the layout, whose document it closes without this window.
    void StopRunningWork();
    void HideVideoWriterDlg();
    // The measurement and report dialogs, each only when shown.
    void HideMeasurementDlg();
    // The measurement dialog stops the layout's playback.
    void StopLayoutPlayback();
    // One step of the layout forward or back, as the playback bar's step
    // buttons give it (while it plays, a rate step; nothing while it is
    // busy); true when the step sends the layout to another position, which
    // it shows once the playback bar's notice of the move has arrived.
    bool StepForwardMoved();
    bool StepBackwardMoved();
    void HideReportDlg();

    // "Image Overlay" (ThumbnailImageOverlay.cpp): the dialog, made once,
    // shown over the layout's settings; nothing while it is shown.
    void OnImageOverlay();
    void HideSuperimposeDlg();

    // The refresh after an activation: the window's commands and bars are
    // brought up to date once the activation has settled. Stopped when the
    // window stops being active; true when it was still waiting.
    bool StopRefreshTimer();
    // An activation also starts the refresh.
    void UpdateMainFrameBars(bool active) override;

protected:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    bool OnClose() override;
    // While the layout is busy (a report or video export runs), the commands
    // that move the layout or its panes (play, step, jump, the panes' own
    // play) are greyed and do nothing: each page shows the frame the run
    // moved the layout to.
    bool OnUpdate(ui::CommandUpdate& update) override;
    bool OnCommand(uint32_t id) override;

private:
    void MapLayoutCommands();
    void MapImageOverlayCommands();
    void MapViewCommands();
    void ToneDialogsHidden() override;
    void RunPaneWindowCommand(uint32_t id, int pane) override;
    bool StepMoved(uint32_t stepCommand);

    CThumbnailDoc& layout_;
    DocumentList openDocuments_;
    LayoutReportRun report_;
    QPointer<VideoWriterDialog> exportDialog_;
    QPointer<CImageSuperimposeDlg> overlayDialog_;
    // The overlays' view of this layout, installed while the window lives.
    std::unique_ptr<ThumbnailOverlayHost> overlayHost_;
    OverlayHost* previousHost_ = nullptr;
    LayoutFrameServices services_;
    std::unique_ptr<LayoutImageQuality> imageQuality_;
    ui::Timers* timers_; // child of this frame
};
