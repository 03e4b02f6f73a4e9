// The frame's side of the playback commands (what PlaybackCommands and
// SplitBarCommands act on, handed to them through their hosts) and the
// viewer commands of the document window's menu.

#include "docview/ui/BNLightChildFrame.h"

#include "common/SdbgLog.h"
#include "docview/BNLightDoc.h"
#include "docview/DocMessages.h"
#include "docview/FrameCommandIds.h"
#include "docview/FrameNavigation.h"
#include "docview/ui/DocFileDialogs.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PlayButtons.h"
#include "docview/ui/PlaybackCommands.h"
#include "docview/ui/PropertyDlg.h"
#include "docview/ui/SplitBarCommands.h"
#include "docview/ui/ToolBarSubkt.h"
#include "docview/ui/ToolBarkt.h"
#include "docview/ui/ViewStateCommands.h"
#include "platform/app/CommandUpdate.h"
#include "platform/win/Format.h"

#include <QTimer>

#include <fstream>
#include <unistd.h>

namespace {

// Icons of the property dialog by document kind.
int PropertyIconOf(int kind)
{
    switch (kind) {
    case 8:
        return 1393;
    case 9:
    case 13:
    case 15:
    case 16:
    case 17:
        return 126;
    case 18:
        return 125;
    default:
        return 1368;
    }
}

// The process's committed virtual memory in bytes, as the property command
// notes it in the log.
unsigned long long CommitSize()
{
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    statm >> pages;
    return pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE));
}

} // namespace

// ---- wiring ------------------------------------------------------------------

class CBNLightChildFrame::SplitHost : public SplitBarHost {
public:
    explicit SplitHost(CBNLightChildFrame& frame) : frame_(frame) {}
    CBNLightDoc* PaneDoc(int half) const override { return frame_.PaneDoc(half); }
    CToolBarSubkt* SplitBar() const override { return frame_.GetSubPlayToolBar(); }
    bool IndependentTwoPane() const override { return frame_.IndependentTwoPane(); }
    CBNLightDoc* FrameDoc() const override { return frame_.GetDoc(); }
    TimedPosition GetPositionTime(const CBNLightDoc& doc) override { return frame_.GetPositionTime(doc); }
    TimedPosition GetPositionTime2(const CBNLightDoc& doc) override { return frame_.GetPositionTime2(doc); }
    void StartPlayback(CBNLightDoc* doc, bool reverse) override { frame_.StartPlayback(doc, reverse); }
    void ShowHalfPlayRateLabel(int half, CBNLightDoc* doc) override { frame_.ShowHalfPlayRateLabel(half, doc); }
    bool EnablePaneNavigation(ui::CommandUpdate& cmd, int half) override
    {
        return frame_.EnablePaneNavigation(cmd, half);
    }
    bool CanEnablePaneCommand(ui::CommandUpdate& cmd, int half) override
    {
        return frame_.CanEnablePaneCommand(cmd, half);
    }

private:
    CBNLightChildFrame& frame_;
};

class CBNLightChildFrame::PlayHost : public PlaybackHost {
public:
    explicit PlayHost(CBNLightChildFrame& frame) : frame_(frame) {}
    CBNLightDoc* Doc() const override { return frame_.GetDoc(); }
    CToolBarkt* PlayBar() const override { return frame_.GetMainPlayToolBar(); }
    bool IndependentTwoPane() const override { return frame_.IndependentTwoPane(); }
    CBNLightDoc* LayoutDoc() const override
    {
        MainFramePlaybars* bars = frame_.Bars();
        return bars ? bars->thumbnailDoc() : nullptr;
    }
    std::vector<CBNLightDoc*> OpenDocuments() const override { return frame_.OpenDocuments(); }
    void StartPlayback(CBNLightDoc* doc, bool reverse) override { frame_.StartPlayback(doc, reverse); }
    TimedPosition GetPositionTime(const CBNLightDoc& doc) override { return frame_.GetPositionTime(doc); }
    TimedPosition GetPositionTime2(const CBNLightDoc& doc) override { return frame_.GetPositionTime2(doc); }
    void LockFrameEdits(bool locked) override
    {
        if (CToolBarkt* bar = frame_.GetMainPlayToolBar())
            frame_.SetFrameEditsReadOnly(bar, locked);
    }
    void SelectPlayRateLabel(CBNLightDoc* doc) override { frame_.SelectPlayRateLabel(doc); }
    void ShowPlayRateLabel(CBNLightDoc* doc) override { frame_.ShowPlayRateLabel(doc); }
    void RefreshLayoutPanes() override { frame_.RefreshLayoutPanes(); }
    bool EnableIfNotEmpty(ui::CommandUpdate& cmd) override { return frame_.EnableIfNotEmpty(cmd); }
    bool CanEnableCommand(ui::CommandUpdate& cmd) override { return frame_.CanEnableCommand(cmd); }

private:
    CBNLightChildFrame& frame_;
};

void CBNLightChildFrame::MapPlaybackCommands()
{
    splitBar_ = std::make_unique<SplitBarCommands>(std::make_unique<SplitHost>(*this));
    splitBar_->Register(*this);
    playback_ = std::make_unique<PlaybackCommands>(std::make_unique<PlayHost>(*this), *splitBar_);
    playback_->Register(*this);
    MapCommand(BarIds::kZoomEdit, [this] { viewState_->ZoomBoxLeft(); });
}

TimedPosition CBNLightChildFrame::GetPositionTime(const CBNLightDoc& doc) { return GetStepBackTarget(doc); }

TimedPosition CBNLightChildFrame::GetPositionTime2(const CBNLightDoc& doc) { return GetStepForwardTarget(doc); }

void CBNLightChildFrame::OnJump(JumpTarget target)
{
    playback_->Jump(target);
}

void CBNLightChildFrame::MapViewerCommands()
{
    MapCommand(kCmdProperty, [this] { OnProperty(); });
    MapUpdate(kCmdProperty, [this](ui::CommandUpdate& cmd) {
        const MainFramePlaybars* bars = Bars();
        cmd.Enable(!bars || !bars->IsBusy());
    });
    MapCommand(kCmdSnapshot, [this] { OnSnapshot(); });
    MapUpdate(kCmdSnapshot, [this](ui::CommandUpdate& cmd) {
        MainFramePlaybars* bars = Bars();
        const bool layoutOpen = bars && bars->thumbnailDoc() != nullptr;
        cmd.Enable(GetDoc() && !layoutOpen && !Plays(GetDoc()) && !Loops(GetDoc()));
    });
    MapCommand(kCmdEventMarkDisplay, [this] { SetEventMarkDisplay(!CBNLightDoc::AppSettings().GetShowFrameMark()); });
    MapUpdate(kCmdEventMarkDisplay, [this](ui::CommandUpdate& cmd) {
        cmd.SetCheck(CBNLightDoc::AppSettings().GetShowFrameMark() ? 1 : 0);
        cmd.Enable(GetDoc() && GetDoc()->IsPlaying() == 0);
    });
    MapUpdate(kCmdFrameCounterFrame, [this](ui::CommandUpdate& cmd) {
        cmd.SetCheck(GetDoc() && GetDoc()->GetFrameCounterMode() == 0 ? 1 : 0);
        // A wave window counts its samples as frames: the item always shows it.
        cmd.Enable((GetDoc() && GetDoc()->GetDocType() == kDocWave) || !IsDocBusy());
    });
    MapUpdate(kCmdFrameCounterTime, [this](ui::CommandUpdate& cmd) {
        cmd.SetCheck(GetDoc() && GetDoc()->GetFrameCounterMode() == 1 ? 1 : 0);
        cmd.Enable(!IsDocBusy());
    });
    for (uint32_t id : {kCmdFontSmall, kCmdFontMiddle, kCmdFontLarge}) {
        MapCommand(id, [this, id] { SetFontSize(id); });
        MapUpdate(id, [this](ui::CommandUpdate& cmd) { UpdateFontSizeItems(cmd); });
    }
    MapCommand(kCmdFontExtraLarge, [this] { SetFontSizeExtraLarge(); });
    MapUpdate(kCmdFontExtraLarge, [this](ui::CommandUpdate& cmd) { UpdateFontSizeExtraLarge(cmd); });
    MapCommand(kCmdWarningDisplay, [] { CBNLightDoc::AppSettings().SetWarningDisplay(1); });
    MapUpdate(kCmdWarningDisplay, [this](ui::CommandUpdate& cmd) {
        cmd.SetCheck(0);
        // Camera documents answer for their own connection.
        cmd.Enable(GetDoc() && GetDoc()->GetDocType() == kDocRecordedData && !IsDocBusy());
    });
    MapUpdate(BarIds::kNoHandler, [this](ui::CommandUpdate& cmd) {
        CanEnableCommand(cmd);
        cmd.Enable(false);
    });
    for (uint32_t id : {kCmdGraphBarGraph, kCmdGraphBarTool, kCmdGraphBarView})
        MapUpdate(id, [](ui::CommandUpdate& cmd) { cmd.Enable(true); });
}

// ---- helpers -------------------------------------------------------------------

bool CBNLightChildFrame::IndependentTwoPane() const
{
    MainFramePlaybars* bars = Bars();
    return bars && bars->IndependentTwoPane();
}

CBNLightDoc* CBNLightChildFrame::PaneDoc(int half) const
{
    MainFramePlaybars* bars = Bars();
    return bars ? bars->paneDoc(half) : nullptr;
}

void CBNLightChildFrame::StartPlayback(CBNLightDoc* doc, bool reverse)
{
    if (!doc)
        return;
    int16_t numerator = 0;
    int16_t denominator = 0;
    doc->GetPlayRateParts(numerator, denominator);
    if (denominator != 0)
        doc->SetPlayRate(static_cast<double>(numerator) / denominator);
    const int direction = numerator > 0 ? 1 : -1;
    doc->SetPlayStep(reverse ? -direction : direction);
    ShowPlayRateLabel(doc);
    doc->Play();
}

// ---- the split bar's halves ----------------------------------------------------

// ---- viewer commands -----------------------------------------------------------

void CBNLightChildFrame::OnProperty()
{
    MainFramePlaybars* bars = Bars();
    CBNLightDoc* doc = GetDoc();
    // The layout shows its first pane's document.
    if (doc && doc->GetDocType() == kDocThumbnail && bars && bars->layoutMode() == 1 && bars->paneDoc(0))
        doc = bars->paneDoc(0);
    if (doc)
        ShowProperty(*doc);
}

void CBNLightChildFrame::ShowProperty(CBNLightDoc& shown)
{
    CBNLightDoc* doc = &shown;
    DebugLog().Write(win::FormatString("\n ### commit size: %llu\n", CommitSize()));
    const std::string text = doc->WriteInfoText();
    DebugLog().Write("\n// Property");
    DebugLog().Write(text);
    CPropertyDlg dialog(this);
    dialog.SetText(text);
    dialog.SetIconId(PropertyIconOf(doc->GetDocType()));
    dialog.exec();
}

void CBNLightChildFrame::OnSnapshot()
{
    if (CBNLightDoc* doc = GetDoc())
        RunSnapshotDialog(*doc, this);
}

void CBNLightChildFrame::SetEventMarkDisplay(bool on)
{
    CBNLightDoc::AppSettings().SetShowFrameMark(on);
    if (CBNLightDoc* doc = GetDoc())
        doc->SetCurFrame(doc->GetCurFrame());
    RefreshLayoutPanes();
}

void CBNLightChildFrame::RefreshLayoutPanes()
{
    // From the event loop, not now: a stop also comes while the main window
    // takes its frames down, when the layout's pane documents may be gone.
    MainFramePlaybars* bars = Bars();
    if (!bars)
        return;
    QTimer::singleShot(0, bars, [bars] {
        CBNLightDoc* layout = bars->thumbnailDoc();
        if (layout && layout->IsPlaying() == 0)
            layout->SetCurFrame(layout->GetCurFrame());
    });
}
