// The frame's playback and navigation commands: play, reverse and loop play,
// stop, steps, jumps, the trigger-mark cycle, the range edges, the long
// press on a step button and the play-rate box, on the active document and
// the playback bar, or on the split bar's halves in independent two-pane
// mode; and the viewer commands of the document window's menu.

#include "docview/ui/BNLightChildFrame.h"

#include "common/SdbgLog.h"
#include "docview/BNLightDoc.h"
#include "docview/DocMessages.h"
#include "docview/FrameCommandIds.h"
#include "docview/FrameNavigation.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/DocFileDialogs.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PlayButtons.h"
#include "docview/ui/PosInView.h"
#include "docview/ui/PropertyDlg.h"
#include "docview/ui/SplitBarCommands.h"
#include "docview/ui/ToolBarSubkt.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/CommandUpdate.h"
#include "platform/win/Format.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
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

void CBNLightChildFrame::MapPlaybackCommands()
{
    MapCommand(kCmdPlay, [this] { OnPlay(); });
    MapCommand(kCmdPlayback, [this] { OnPlay(); });
    MapCommand(kCmdReversePlay, [this] { OnReversePlay(); });
    MapCommand(kCmdLoopSwitch, [this] { OnLoopSwitch(); });
    MapCommand(kCmdLoopPlayback, [this] { OnLoopPlayback(); });
    MapCommand(kCmdStopPlaying, [this] { OnStop(); });
    for (uint32_t id : {kCmdStepBackward, kKeyStepBackward})
        MapCommand(id, [this] { OnStep(-1); });
    for (uint32_t id : {kCmdStepForward, kKeyStepForward})
        MapCommand(id, [this] { OnStep(1); });
    for (uint32_t id : {kCmdJumpToStart, kKeyJumpToStart})
        MapCommand(id, [this] { OnJump(JumpTarget::Start); });
    for (uint32_t id : {kCmdJumpToEnd, kKeyJumpToEnd})
        MapCommand(id, [this] { OnJump(JumpTarget::End); });
    for (uint32_t id : {kCmdJumpToMark, kKeyJumpToMark})
        MapCommand(id, [this] { OnJump(JumpTarget::Mark); });
    MapCommand(kKeyJumpToFirst, [this] { OnJump(JumpTarget::First); });
    MapCommand(kKeyJumpToLast, [this] { OnJump(JumpTarget::Last); });
    MapCommand(kCmdSetStart, [this] { OnSetRangeEdge(true); });
    MapCommand(kCmdSetEnd, [this] { OnSetRangeEdge(false); });
    MapCommand(kKeyStopOrPlay, [this] { OnStopOrPlay(false); });
    MapCommand(kKeyStopOrLoopPlay, [this] { OnStopOrPlay(true); });
    MapCommandRange(kCmdStepForwardPress, kCmdStepBackwardPress, [this](uint32_t) { OnLongPressBegin(); });
    MapCommandRange(kCmdStepForwardRelease, kCmdStepBackwardRelease, [this](uint32_t) { OnLongPressEnd(); });
    MapCommand(BarIds::kPlayRate, [this] { OnPlayRateBox(); });
    MapCommandRange(BarIds::kCurBlock, BarIds::kEndBlock, [this](uint32_t id) { OnBlockBox(static_cast<int>(id)); });
    MapCommand(BarIds::kZoomEdit, [this] { OnZoomBoxLeft(); });

    const auto opened = [this] {
        CBNLightDoc* doc = GetDoc();
        return doc && doc->IsOpened() != 0;
    };
    const auto hasImage = [this] {
        CBNLightDoc* doc = GetDoc();
        return doc && doc->HasNoImageData() != 1;
    };
    MapUpdate(kCmdPlay, [=, this](ui::CommandUpdate& cmd) { cmd.Enable(opened() && !Loops(GetDoc()) && hasImage()); });
    MapUpdate(kCmdPlayback, [=, this](ui::CommandUpdate& cmd) {
        cmd.Enable(opened() && !Loops(GetDoc()) && hasImage() && !Plays(GetDoc()));
    });
    MapUpdate(kCmdLoopSwitch,
              [=, this](ui::CommandUpdate& cmd) { cmd.SetCheck(!opened() || Loops(GetDoc()) || !hasImage() ? 1 : 0); });
    MapUpdate(kCmdLoopPlayback, [this](ui::CommandUpdate& cmd) { cmd.Enable(!Loops(GetDoc())); });
    MapUpdate(kCmdStopPlaying, [this](ui::CommandUpdate& cmd) {
        if (IndependentTwoPane())
            cmd.Enable(splitBar_->PlayFlag(0) != 0 || splitBar_->PlayFlag(1) != 0);
        else
            cmd.Enable(GetDoc() && GetDoc()->IsPlaying() != 0);
    });
    for (uint32_t id : {kCmdStepBackward, kCmdStepForward})
        MapUpdate(id, [this](ui::CommandUpdate& cmd) { EnableIfNotEmpty(cmd); });
    for (uint32_t id : {kKeyStepForward, kKeyStepBackward})
        MapUpdate(id, [this](ui::CommandUpdate& cmd) {
            if (EnableIfNotEmpty(cmd) && !ShortcutsOn())
                cmd.Enable(false);
        });
    for (uint32_t id : {kCmdJumpToStart, kCmdJumpToEnd, kCmdJumpToMark})
        MapUpdate(id, [this](ui::CommandUpdate& cmd) { CanEnableCommand(cmd); });
    for (uint32_t id : {kKeyJumpToMark, kKeyJumpToStart, kKeyJumpToEnd, kKeyJumpToLast, kKeyJumpToFirst})
        MapUpdate(id, [this](ui::CommandUpdate& cmd) {
            if (CanEnableCommand(cmd) && !ShortcutsOn())
                cmd.Enable(false);
        });
    MapUpdate(kCmdSetStart, [this](ui::CommandUpdate& cmd) {
        if (CanEnableCommand(cmd) && GetDoc())
            cmd.Enable(GetDoc()->GetCurFrame() <= GetDoc()->GetEndFrame());
    });
    MapUpdate(kCmdSetEnd, [this](ui::CommandUpdate& cmd) {
        if (CanEnableCommand(cmd) && GetDoc())
            cmd.Enable(GetDoc()->GetCurFrame() >= GetDoc()->GetStartFrame());
    });
    for (uint32_t id : {kKeyStopOrPlay, kKeyStopOrLoopPlay})
        MapUpdate(id, [=, this](ui::CommandUpdate& cmd) { cmd.Enable(opened() && ShortcutsOn()); });
    MapUpdateRange(kCmdStepForwardPress, kCmdStepBackwardPress,
                   [this](ui::CommandUpdate& cmd) { cmd.Enable(!Plays(GetDoc())); });
    MapUpdateRange(kCmdStepForwardRelease, kCmdStepBackwardRelease, [](ui::CommandUpdate& cmd) { cmd.Enable(true); });
    splitBar_ = std::make_unique<SplitBarCommands>(std::make_unique<SplitHost>(*this));
    splitBar_->Register(*this);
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
        cmd.Enable(!IsDocBusy());
    });
    MapUpdate(kCmdFrameCounterTime, [this](ui::CommandUpdate& cmd) {
        cmd.SetCheck(GetDoc() && GetDoc()->GetFrameCounterMode() == 1 ? 1 : 0);
        cmd.Enable(!IsDocBusy());
    });
    for (int size = 0; size < 3; ++size)
        MapCommand(kCmdFontSmall + static_cast<uint32_t>(size), [this, size] {
            if (CBNLightDoc* doc = GetDoc())
                doc->SetSiFontSizeType(size);
        });
    MapCommand(kCmdFontExtraLarge, [this] {
        if (CBNLightDoc* doc = GetDoc())
            doc->SetSiFontSizeType(3);
    });
    MapCommand(kCmdWarningDisplay, [] { CBNLightDoc::AppSettings().SetWarningDisplay(1); });
    MapUpdate(kCmdWarningDisplay, [this](ui::CommandUpdate& cmd) {
        cmd.SetCheck(0);
        // Camera documents answer for their own connection.
        cmd.Enable(GetDoc() && GetDoc()->GetDocType() == kDocRecordedData && !IsDocBusy());
    });
    MapUpdate(1012, [this](ui::CommandUpdate& cmd) {
        CanEnableCommand(cmd);
        cmd.Enable(false);
    });
    for (uint32_t id : {1704u, 1706u, 1707u})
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

void CBNLightChildFrame::LockFrameEdits(bool locked)
{
    if (CToolBarkt* bar = GetMainPlayToolBar())
        SetFrameEditsReadOnly(bar, locked);
}

bool CBNLightChildFrame::ShortcutsOn() const { return CBNLightDoc::AppSettings().GetKeyboardShortcut(); }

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

// ---- the single bar ------------------------------------------------------------

void CBNLightChildFrame::OnPlay()
{
    if (IndependentTwoPane()) {
        splitBar_->Play(0);
        splitBar_->Play(1);
        return;
    }
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar)
        return;
    const bool longPressed = bar->GetButtonState(kCmdPlay) != 0;
    bar->ResetButton(kCmdPlay);
    if (Plays(doc) || longPressed) {
        // Play again while playing: the run restarts as a loop.
        doc->SetPlaying(0);
        doc->SetLoopPlay(1);
        bar->SetButtonIcon(kIconPlayRunning, kCmdPlay);
        StartPlayback(doc);
        bar->SetButtonIcon(kIconLoopRunning, kCmdPlay);
    } else {
        bar->SetButtonIcon(kIconPlayRunning, kCmdPlay);
        StartPlayback(doc);
    }
    LockFrameEdits(true);
    doc->SetFrameMarkState(0);
    EnableMainClose(GetDoc(), false);
}

void CBNLightChildFrame::OnReversePlay()
{
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar)
        return;
    const bool longPressed = bar->GetButtonState(kCmdReversePlay) != 0;
    bar->ResetButton(kCmdReversePlay);
    if (Plays(doc)) {
        // Reverse while playing turns the run into a loop without a restart.
        doc->SetPlaying(0);
        doc->SetLoopPlay(1);
    } else {
        bar->SetButtonIcon(kIconReverseRunning, kCmdReversePlay);
        StartPlayback(doc, true);
        if (longPressed) {
            doc->SetPlaying(0);
            doc->SetLoopPlay(1);
        }
    }
    LockFrameEdits(true);
    doc->SetFrameMarkState(0);
}

void CBNLightChildFrame::OnLoopSwitch()
{
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar)
        return;
    const bool wasPlaying = Plays(doc);
    if (wasPlaying)
        doc->SetPlaying(0);
    doc->SetLoopPlay(1);
    if (!wasPlaying) {
        bar->SetButtonIcon(kIconPlayRunning, kCmdPlay);
        StartPlayback(doc);
    }
    bar->SetButtonIcon(kIconLoopRunning, kCmdPlay);
    LockFrameEdits(true);
    doc->SetFrameMarkState(0);
}

void CBNLightChildFrame::OnLoopPlayback()
{
    if (IndependentTwoPane()) {
        splitBar_->LoopPlayback(0);
        splitBar_->LoopPlayback(1);
        return;
    }
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar)
        return;
    bar->SetButtonIcon(kIconLoopPlayback, kCmdPlay);
    doc->SetPlaying(0);
    doc->SetLoopPlay(1);
    StartPlayback(doc);
    LockFrameEdits(true);
    doc->SetFrameMarkState(0);
    EnableMainClose(GetDoc(), false);
}

void CBNLightChildFrame::OnStop()
{
    if (IndependentTwoPane()) {
        splitBar_->Stop(0);
        splitBar_->Stop(1);
        return;
    }
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (bar) {
        EnableBarControl(bar, kCmdStopPlaying, false);
        bar->SetButtonIcon(kIconPlayIdle, kCmdPlay);
        bar->SetButtonIcon(kIconReverseIdle, kCmdReversePlay);
    }
    LockFrameEdits(false);
    doc->Stop();
    doc->SetLoopPlay(0);
    doc->SetFrameMarkState(0);
    RefreshLayoutPanes();
    EnableMainClose(GetDoc(), true);
    QApplication::restoreOverrideCursor();
}

void CBNLightChildFrame::OnStep(int direction)
{
    if (IndependentTwoPane()) {
        splitBar_->Step(0, direction);
        splitBar_->Step(1, direction);
        return;
    }
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar || !doc->GetSavedPlayRateLabel().empty())
        return;
    if (doc->IsPlaying()) {
        if (direction > 0)
            doc->FasterRate();
        else
            doc->SlowerRate();
        SelectPlayRateLabel(doc);
        return;
    }
    const TimedPosition target = direction > 0 ? GetStepForwardTarget(*doc) : GetStepBackTarget(*doc);
    if (WaveTabPort* graph = doc->GetWaveTabView())
        graph->SetPendingTime(target.time);
    bar->ShowPosition(target.position);
    bar->repaint();
}

void CBNLightChildFrame::OnJump(JumpTarget target)
{
    if (IndependentTwoPane()) {
        splitBar_->Jump(0, target);
        splitBar_->Jump(1, target);
        return;
    }
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar)
        return;
    switch (target) {
    case JumpTarget::Start:
        bar->ShowPosition(doc->GetStartFrame());
        break;
    case JumpTarget::End:
        bar->ShowPosition(doc->GetEndFrame());
        break;
    case JumpTarget::Mark:
        bar->ShowPosition(GetNextMarkFrame(*doc));
        break;
    case JumpTarget::First:
        bar->ShowPosition(doc->GetFirstFrame());
        break;
    case JumpTarget::Last:
        bar->ShowPosition(doc->GetLastFrame());
        break;
    }
}

void CBNLightChildFrame::OnSetRangeEdge(bool start)
{
    if (IndependentTwoPane()) {
        splitBar_->SetRangeEdge(0, start);
        splitBar_->SetRangeEdge(1, start);
        return;
    }
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar)
        return;
    if (start)
        bar->SetSelStart(doc->GetCurFrame());
    else
        bar->SetSelEnd(doc->GetCurFrame());
    doc->SetFrameMarkState(0);
}

void CBNLightChildFrame::OnStopOrPlay(bool loop)
{
    if (inPlayToggle_)
        return;
    MainFramePlaybars* bars = Bars();
    // The layout's document decides; without a layout, the active one.
    CBNLightDoc* layoutDoc = bars ? bars->thumbnailDoc() : nullptr;
    CBNLightDoc* doc = layoutDoc ? layoutDoc : GetDoc();
    if (!doc)
        return;
    inPlayToggle_ = true;
    if (doc->IsPlaying())
        OnStop();
    else if (loop)
        OnLoopPlayback();
    else
        OnPlay();
    inPlayToggle_ = false;
}

void CBNLightChildFrame::OnLongPressBegin()
{
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar)
        return;
    doc->SetSavedPlayRateLabel(doc->GetPlayRateLabel());
    const std::string stepRate = CBNLightDoc::AppSettings().GetStepPlayRateText();
    std::string rate;
    if (bar->GetButtonState(kCmdStepBackward) != 0)
        rate = "-" + stepRate;
    else if (bar->GetButtonState(kCmdStepForward) != 0)
        rate = stepRate;
    if (!rate.empty())
        doc->SetLimitToRecording(1);
    if (doc->IsPlaying()) {
        bar->ResetButton(kCmdStepBackward);
        bar->ResetButton(kCmdStepForward);
    }
    doc->SetPlayRateText(rate);
    bar->SetButtonIcon(kIconPlayRunning, kCmdPlay);
    StartPlayback(doc);
    LockFrameEdits(true);
    doc->SetFrameMarkState(0);
}

void CBNLightChildFrame::OnLongPressEnd()
{
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    if (!doc || !bar)
        return;
    if (bar->GetButtonState(kCmdStepBackward) != 0 || bar->GetButtonState(kCmdStepForward) != 0) {
        bar->ResetButton(kCmdStepBackward);
        bar->ResetButton(kCmdStepForward);
    }
    if (!doc->GetSavedPlayRateLabel().empty()) {
        const std::string saved = doc->GetSavedPlayRateLabel();
        doc->SetSavedPlayRateLabel({});
        doc->SetPlayRateText(saved);
        ShowPlayRateLabel(doc);
        OnStop();
    }
    doc->SetLimitToRecording(0);
}

void CBNLightChildFrame::OnPlayRateBox()
{
    CToolBarkt* bar = GetMainPlayToolBar();
    CBNLightDoc* doc = GetDoc();
    QComboBox* box = bar ? bar->Half().RateCombo() : nullptr;
    if (!doc || !box)
        return;
    const std::string label = box->currentText().toStdString();
    const auto apply = [&label](CBNLightDoc* d) {
        const std::string previous = d->GetPlayRateLabel();
        if (!d->SetPlayRateLabel(label))
            d->SetPlayRateLabel(previous);
    };
    apply(doc);
    if (!IndependentTwoPane()) {
        for (CBNLightDoc* other : OpenDocuments())
            if (other != doc)
                apply(other);
    }
    SelectPlayRateLabel(doc);
}

void CBNLightChildFrame::OnBlockBox(int comboId)
{
    CBNLightDoc* doc = GetDoc();
    CToolBarkt* bar = GetMainPlayToolBar();
    auto* combo = bar ? BarControlAs<QComboBox>(bar, comboId) : nullptr;
    if (!doc || !combo || combo->currentIndex() < 0)
        return;
    const BlockFrame position = comboId == BarIds::kCurBlock     ? doc->GetCurFrame()
                                : comboId == BarIds::kStartBlock ? doc->GetStartFrame()
                                                                 : doc->GetEndFrame();
    const std::string blockText = combo->currentText().toStdString();
    const auto number = static_cast<int16_t>(win::ParseLeadingInt(blockText));
    const int32_t frame = doc->GetBlockList().ClampFrame(static_cast<int16_t>(number - 1), position.frame);
    const std::string frameText = win::FormatString("%ld", static_cast<long>(frame));
    if (comboId == BarIds::kCurBlock)
        bar->ParseCurFrameText(blockText, frameText, false);
    else if (comboId == BarIds::kStartBlock)
        bar->Half().ParseStartFrameText(blockText, frameText, false);
    else
        bar->Half().ParseEndFrameText(blockText, frameText, false);
}

void CBNLightChildFrame::OnZoomBoxLeft()
{
    CPosInView* view = GetPosInView();
    auto* box = BarControlAs<QLineEdit>(GetMainPlayToolBar(), BarIds::kZoomEdit);
    if (!view || !box)
        return;
    const std::string text = box->text().toStdString();
    if (text == std::to_string(ViewZoomPercent()))
        return;
    CommitBarEdit(BarIds::kZoomEdit, text);
    view->fitMode = CPosInView::FitFree;
}

void CBNLightChildFrame::OnPlayEnded()
{
    CBNLightDoc* doc = GetDoc();
    if (!doc)
        return;
    LockFrameEdits(false);
    if (CToolBarkt* bar = GetMainPlayToolBar()) {
        bar->SetButtonIcon(kIconPlayIdle, kCmdPlay);
        bar->SetButtonIcon(kIconReverseIdle, kCmdReversePlay);
    }
    doc->SetLoopPlay(0);
    doc->RefreshToolbarPlayState();
    EnableMainClose(GetDoc(), true);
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
    if (!doc)
        return;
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
