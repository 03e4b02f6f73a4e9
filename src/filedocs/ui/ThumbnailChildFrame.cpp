#include "filedocs/ui/ThumbnailChildFrame.h"

#include "docview/DocMessages.h"
#include "docview/FrameCommandIds.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/LayoutFrameCommands.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ThumbnailOverlayHost.h"
#include "docview/PlaybarIds.h"
#include "docview/ui/PlaybackCommands.h"
#include "docview/ui/ToolBarkt.h"
#include "filedocs/LayoutTrimming.h"
#include "filedocs/ui/LayoutAnnotationCommand.h"
#include "filedocs/ui/LayoutImageQualityCommand.h"
#include "filedocs/ui/LayoutSnapshotCommand.h"
#include "filedocs/ui/LayoutT0Command.h"
#include "filedocs/ui/LayoutMeasurementCommand.h"
#include "filedocs/ui/LayoutReportCommand.h"
#include "filedocs/ui/ThumbnailView.h"
#include "overlay/ui/ImageMeasurementDlg.h"
#include "filedocs/ui/VideoWriterDialog.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/CommandRouter.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <iterator>

namespace {

// Items of the document windows' menus that the layout does not offer.
constexpr uint32_t kRemovedIds[] = {
    kCmdZoomIn,   kCmdZoomOut,          kCmdFileOpen,        kCmdFileClose,         kCmdRecentFile,     kCmdOpenCamera,
    kCmdDownload, kCmdFormatConversion, kCmdUnbuiltFileItem, kCmdOpenDataCartridge, kCmdUnbuiltEditItem};

// The refresh after an activation: a timer of period 0 whose expiry posts
// the window its refresh message, which arrives after whatever the
// activation itself posted.
constexpr uint32_t kRefreshTimerId = 32771;
constexpr uint32_t kMsgRefreshAfterActivation = 0x8001;

} // namespace

CThumbnailChildFrame::CThumbnailChildFrame(CThumbnailDoc& layout, ui::DocTemplate& docTemplate,
                                           DocumentList openDocuments)
    : CBNLightChildFrame(layout, docTemplate), layout_(layout), openDocuments_(std::move(openDocuments))
{
    setObjectName(QStringLiteral("CThumbnailChildFrame"));
    overlayHost_ = std::make_unique<ThumbnailOverlayHost>(&layout_);
    previousHost_ = SetOverlayHost(overlayHost_.get());
    imageQuality_ = std::make_unique<LayoutImageQuality>(*this);
    timers_ = new ui::Timers(
        [this](uint32_t id) {
            if (id != kRefreshTimerId)
                return;
            timers_->KillTimer(id);
            if (const std::shared_ptr<ui::MessageTarget> target = FrameTarget())
                target->PostMessage(kMsgRefreshAfterActivation);
        },
        this);
    MapLayoutCommands();
}

void CThumbnailChildFrame::UpdateMainFrameBars(bool active)
{
    CBNLightChildFrame::UpdateMainFrameBars(active);
    if (active)
        timers_->SetTimer(kRefreshTimerId, 0);
    else
        StopRefreshTimer();
}

bool CThumbnailChildFrame::StopRefreshTimer() { return timers_->KillTimer(kRefreshTimerId); }

CThumbnailChildFrame::~CThumbnailChildFrame()
{
    if (GetOverlayHost() == overlayHost_.get())
        SetOverlayHost(previousHost_);
}

CThumbnailView* CThumbnailChildFrame::LayoutView() const
{
    return dynamic_cast<CThumbnailView*>(GetImageView());
}

std::vector<CBNLightDoc*> CThumbnailChildFrame::OpenDocuments() const
{
    return openDocuments_ ? openDocuments_() : std::vector<CBNLightDoc*>{&layout_};
}

void CThumbnailChildFrame::MapLayoutCommands()
{
    for (uint32_t id : kRemovedIds)
        MapUpdate(id, [](ui::CommandUpdate& cmd) {
            if (cmd.FromMenu())
                cmd.Remove();
            else
                cmd.Enable(false);
        });
    const auto refresh = [this] {
        if (CThumbnailView* view = LayoutView())
            view->RefreshIfIdle(true);
    };
    for (int step = 0; step < 4; ++step) {
        const uint32_t id = kCmdRotate0 + static_cast<uint32_t>(step);
        const int angle = step * 90;
        MapCommand(id, [this, angle, refresh] {
            RotateAllPanes(layout_, angle);
            refresh();
        });
        MapUpdate(id, [this, angle](ui::CommandUpdate& cmd) {
            cmd.Enable(true);
            cmd.SetCheck(AllPanesAtAngle(layout_, angle) ? 1 : 0);
        });
    }
    for (const auto& [id, topBottom] : {std::pair{kCmdTopBottom, true}, std::pair{kCmdLeftRight, false}}) {
        const bool flag = topBottom;
        MapCommand(id, [this, flag, refresh] {
            FlipAllPanes(layout_, flag);
            refresh();
        });
        MapUpdate(id, [this, flag](ui::CommandUpdate& cmd) {
            cmd.Enable(true);
            cmd.SetCheck(AllPanesFlipped(layout_, flag) ? 1 : 0);
        });
    }
    MapCommand(kCmdShowTitles, [this, refresh] {
        ToggleLayoutTitles(layout_);
        refresh();
    });
    MapUpdate(kCmdShowTitles, [this](ui::CommandUpdate& cmd) {
        cmd.Enable(true);
        cmd.SetCheck(layout_.PanesPort().GetOptions().showTitles ? 1 : 0);
    });
    MapCommand(kCmdCentring, [this, refresh] {
        ToggleLayoutCentring(layout_);
        refresh();
    });
    MapUpdate(kCmdCentring, [this](ui::CommandUpdate& cmd) {
        cmd.Enable(true);
        cmd.SetCheck(layout_.PanesPort().GetOptions().alignCenter ? 1 : 0);
    });
    MapCommand(kCmdExportVideo, [this] { OnExportVideo(); });
    MapUpdate(kCmdExportVideo, [this](ui::CommandUpdate& cmd) { cmd.Enable(layout_.PanesPort().CountPaneDocs() > 0); });
    MapLayoutAnnotationCommand(*this, layout_, this, refresh);
    report_ = MapLayoutReportCommand(*this, layout_, this);
    MapLayoutMeasurementCommand(*this);
    MapImageOverlayCommands();
    MapCommand(kCmdLayoutSnapshot, [this] { OnSnapshot(); });
    MapUpdate(kCmdLayoutSnapshot,
              [this](ui::CommandUpdate& cmd) { cmd.Enable(layout_.PanesPort().CountPaneDocs() > 0); });
    MapLayoutT0Commands(*this);
    imageQuality_->MapCommands();
    MapViewCommands();
}

void CThumbnailChildFrame::MapViewCommands()
{
    const auto relayout = [this] {
        layout_.SetLayoutStale();
        if (CThumbnailView* view = LayoutView())
            view->RefreshIfIdle(true);
    };
    MapCommand(kCmdEnableTrimming, [this, relayout] {
        EnableTrimmingAllPanes(layout_);
        relayout();
    });
    MapCommand(kCmdEditTrimming, [this, relayout] {
        EditTrimmingAllPanes(layout_);
        relayout();
    });
    for (const uint32_t id : {kCmdEnableTrimming, kCmdEditTrimming})
        MapUpdate(id, [](ui::CommandUpdate& cmd) { cmd.Enable(true); });
    // Checked while every pane shown is fitted to its cell.
    MapUpdate(kCmdFullScreen, [this](ui::CommandUpdate& cmd) {
        cmd.Enable(true);
        const LiveBackParam geometry = layout_.GetImageLayout();
        bool fitted = layout_.GetLayoutCount() > 0;
        for (int pane = 0; pane < layout_.GetLayoutCount() && pane < CThumbnailDoc::kMaxPanes; ++pane)
            fitted = fitted && geometry.panes[static_cast<size_t>(pane)].mode == LiveDrawCamParam::Fit;
        cmd.SetCheck(fitted ? 1 : 0);
    });
}

bool CThumbnailChildFrame::OnCreateClient()
{
    if (!CBNLightChildFrame::OnCreateClient())
        return false;
    if (CThumbnailView* view = LayoutView())
        view->SetHost(this);
    return true;
}

void CThumbnailChildFrame::OnSnapshot() { RunLayoutSnapshot(*this); }

void CThumbnailChildFrame::OnFullScreen()
{
    if (CThumbnailView* view = LayoutView())
        view->FitAllPanes(false);
}

void CThumbnailChildFrame::ZoomTo100()
{
    if (CThumbnailView* view = LayoutView())
        view->ActualSizeAllPanes();
}

void CThumbnailChildFrame::OnImageQuality() { imageQuality_->Run(); }

bool CThumbnailChildFrame::ToneDialogsOpen() const { return imageQuality_->DialogsOpen(); }

void CThumbnailChildFrame::ToneDialogsHidden() { imageQuality_->DialogsHidden(); }

void CThumbnailChildFrame::RunPaneWindowCommand(uint32_t id, int pane)
{
    switch (id) {
    case kCmdPaneImageQuality: OnImageQuality(); return;
    case kCmdPaneAnnotation:
        if (ui::CommandRouter* router = Router())
            router->Execute(kCmdAnnotation);
        return;
    case kCmdPaneProperty:
        if (CBNLightDoc* doc = layout_.GetLayoutPaneDoc(pane))
            ShowProperty(*doc);
        return;
    case kCmdPaneCloseFile:
        if (layout_.GetLayoutPaneDoc(pane) && services_.closePaneFile)
            services_.closePaneFile(pane);
        return;
    default: return;
    }
}

void CThumbnailChildFrame::OnExportVideo()
{
    if (!CanExportVideo(layout_)) {
        ui::MessageBox(win::LoadStringText(IDS_NO_EXPORT_IN_INDEPENDENT_PLAY), ui::MB_OK | ui::MB_ICONEXCLAMATION,
                       win::LoadStringText(IDS_PROGRAM_NAME));
        return;
    }
    if (!exportDialog_)
        exportDialog_ = new VideoWriterDialog(layout_, this); // owned by this frame
    exportDialog_->show();
    exportDialog_->raise();
}

void CThumbnailChildFrame::HideMeasurementDlg()
{
    // The measurement dialog is this window's child, made by its command.
    for (CImageMeasurementDlg* dialog : findChildren<CImageMeasurementDlg*>())
        if (dialog->isVisible())
            dialog->hide();
}

void CThumbnailChildFrame::StopLayoutPlayback()
{
    if (layout_.IsPlaying())
        layout_.Stop();
}

bool CThumbnailChildFrame::StepForwardMoved() { return StepMoved(kCmdStepForward); }

bool CThumbnailChildFrame::StepBackwardMoved() { return StepMoved(kCmdStepBackward); }

bool CThumbnailChildFrame::StepMoved(uint32_t stepCommand)
{
    // A step moves the playback bar's slider at once; the layout follows
    // when the bar's notice of the move arrives.
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!bar)
        return false;
    const int32_t before = bar->Half().GetSliderPos();
    OnCommand(stepCommand);
    return bar->Half().GetSliderPos() != before;
}

void CThumbnailChildFrame::HideReportDlg()
{
    if (report_.hide)
        report_.hide();
}

void CThumbnailChildFrame::HideVideoWriterDlg()
{
    if (exportDialog_ && exportDialog_->isVisible())
        exportDialog_->hide();
}

bool CThumbnailChildFrame::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    if (imageQuality_->OnToneMessage(msg))
        return true;
    if (msg == kMsgRefreshAfterActivation) {
        if (ui::CommandRouter* router = Router())
            router->UpdateIdle();
        return true;
    }
    if (msg == kMsgCloseDocument) {
        StopRunningWork();
        layout_.CarryOutClose(wParam, [this] { close(); });
        return true;
    }
    return CBNLightChildFrame::OnMessage(msg, wParam, lParam);
}

bool CThumbnailChildFrame::OnUpdate(ui::CommandUpdate& update)
{
    if (PlaybackCommands::MovesDocument(update.Id()) && layout_.IsLayoutBusy()) {
        update.Enable(false);
        return true;
    }
    return CBNLightChildFrame::OnUpdate(update);
}

bool CThumbnailChildFrame::OnCommand(uint32_t id)
{
    if (PlaybackCommands::MovesDocument(id) && layout_.IsLayoutBusy())
        return true;
    return CBNLightChildFrame::OnCommand(id);
}

bool CThumbnailChildFrame::OnClose()
{
    StopRunningWork();
    return CBNLightChildFrame::OnClose();
}

void CThumbnailChildFrame::StopRunningWork()
{
    // The export's progress dialog tells of its own stop.
    if (exportDialog_)
        exportDialog_->StopRunningExport();
    if (report_.stop && report_.stop())
        ui::MessageBox(win::LoadStringText(IDS_REPORT_STOPPED_BY_CLOSE), ui::MB_OK | ui::MB_ICONEXCLAMATION,
                       win::LoadStringText(IDS_PROGRAM_NAME));
}
