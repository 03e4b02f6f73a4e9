#include "docview/ui/SplitBarCommands.h"

#include "docview/BNLightDoc.h"
#include "docview/FrameNavigation.h"
#include "docview/PlaybarIds.h"
#include "docview/ui/PlayButtons.h"
#include "docview/ui/ToolBarSubkt.h"
#include "platform/app/CommandTarget.h"
#include "platform/app/CommandUpdate.h"

#include <QApplication>
#include <QComboBox>

namespace {

// One half of the split bar: its play, reverse and stop buttons, its step
// buttons (back, forward) and the commands that act on it.
struct HalfIds {
    int play, reverse, stop, stepBack, stepForward;
    uint32_t cmdPlay, cmdPlayOnly, cmdReverse, cmdLoopSwitch, cmdLoop, cmdStop, cmdBack, cmdForward;
    uint32_t cmdStart, cmdEnd, cmdMark, cmdSetStart, cmdSetEnd, cmdRate;
};
constexpr HalfIds kHalves[2] = {
    {kCmdLeftPlay, kCmdLeftReversePlay, kCmdLeftStop, kCmdLeftStepBackward, kCmdLeftStepForward, kCmdLeftPlay,
     kCmdLeftPlayback, kCmdLeftReversePlay, kCmdLeftLoopSwitch, kCmdLeftLoopPlayback, kCmdLeftStop,
     kCmdLeftStepBackward, kCmdLeftStepForward, kCmdLeftJumpToStart, kCmdLeftJumpToEnd, kCmdLeftJumpToMark,
     kCmdLeftSetStart, kCmdLeftSetEnd, kLeftHalfIds.playRate},
    {kCmdRightPlay, kCmdRightReversePlay, kCmdRightStop, kCmdRightStepBackward, kCmdRightStepForward, kCmdRightPlay,
     kCmdRightPlayback, kCmdRightReversePlay, kCmdRightLoopSwitch, kCmdRightLoopPlayback, kCmdRightStop,
     kCmdRightStepBackward, kCmdRightStepForward, kCmdRightJumpToStart, kCmdRightJumpToEnd, kCmdRightJumpToMark,
     kCmdRightSetStart, kCmdRightSetEnd, kRightHalfIds.playRate},
};

} // namespace

bool SplitBarCommands::MovesPane(uint32_t id)
{
    for (const HalfIds& h : kHalves)
        for (const uint32_t moving : {h.cmdPlay, h.cmdPlayOnly, h.cmdReverse, h.cmdLoopSwitch, h.cmdLoop, h.cmdBack,
                                      h.cmdForward, h.cmdStart, h.cmdEnd, h.cmdMark})
            if (id == moving)
                return true;
    return false;
}

SplitBarCommands::SplitBarCommands(std::unique_ptr<SplitBarHost> host) : host_(std::move(host)) {}

void SplitBarCommands::Register(ui::CommandTarget& target)
{
    for (int half = 0; half < 2; ++half) {
        const HalfIds& h = kHalves[half];
        target.MapCommand(h.cmdPlay, [this, half] { Play(half); });
        target.MapCommand(h.cmdPlayOnly, [this, half] { Play(half); });
        target.MapCommand(h.cmdReverse, [this, half] { ReversePlay(half); });
        target.MapCommand(h.cmdLoopSwitch, [this, half] { LoopSwitch(half); });
        target.MapCommand(h.cmdLoop, [this, half] { LoopPlayback(half); });
        target.MapCommand(h.cmdStop, [this, half] { Stop(half); });
        target.MapCommand(h.cmdBack, [this, half] { Step(half, -1); });
        target.MapCommand(h.cmdForward, [this, half] { Step(half, 1); });
        target.MapCommand(h.cmdStart, [this, half] { Jump(half, JumpTarget::Start); });
        target.MapCommand(h.cmdEnd, [this, half] { Jump(half, JumpTarget::End); });
        target.MapCommand(h.cmdMark, [this, half] { Jump(half, JumpTarget::Mark); });
        target.MapCommand(h.cmdSetStart, [this, half] { SetRangeEdge(half, true); });
        target.MapCommand(h.cmdSetEnd, [this, half] { SetRangeEdge(half, false); });
        target.MapCommand(h.cmdRate, [this, half] { PlayRateBox(half); });

        const auto paneOpenedWithImage = [this, half] {
            CBNLightDoc* d = host_->PaneDoc(half);
            return d && d->IsOpened() != 0 && d->HasNoImageData() != 1;
        };
        target.MapUpdate(h.cmdPlay, [=, this](ui::CommandUpdate& cmd) {
            cmd.Enable(paneOpenedWithImage() && !(Loops(host_->PaneDoc(half)) && PlayFlag(half) != 0));
        });
        target.MapUpdate(h.cmdPlayOnly,
                  [=, this](ui::CommandUpdate& cmd) { cmd.Enable(paneOpenedWithImage() && PlayFlag(half) == 0); });
        target.MapUpdate(h.cmdLoopSwitch, [=, this](ui::CommandUpdate& cmd) {
            cmd.SetCheck(!paneOpenedWithImage() || Loops(host_->PaneDoc(half)) ? 1 : 0);
        });
        target.MapUpdate(h.cmdLoop, [this, half](ui::CommandUpdate& cmd) { cmd.Enable(!Loops(host_->PaneDoc(half))); });
        target.MapUpdate(h.cmdStop, [this, half](ui::CommandUpdate& cmd) {
            cmd.Enable(host_->PaneDoc(half) != nullptr && PlayFlag(half) != 0);
        });
        for (uint32_t id : {h.cmdBack, h.cmdForward})
            target.MapUpdate(id, [this, half](ui::CommandUpdate& cmd) { host_->EnablePaneNavigation(cmd, half); });
        for (uint32_t id : {h.cmdStart, h.cmdEnd, h.cmdMark})
            target.MapUpdate(id, [this, half](ui::CommandUpdate& cmd) { host_->CanEnablePaneCommand(cmd, half); });
        target.MapUpdate(h.cmdSetStart, [this, half](ui::CommandUpdate& cmd) {
            if (host_->CanEnablePaneCommand(cmd, half) && host_->PaneDoc(half))
                cmd.Enable(host_->PaneDoc(half)->GetCurFrame() <= host_->PaneDoc(half)->GetEndFrame());
        });
        target.MapUpdate(h.cmdSetEnd, [this, half](ui::CommandUpdate& cmd) {
            if (host_->CanEnablePaneCommand(cmd, half) && host_->PaneDoc(half))
                cmd.Enable(host_->PaneDoc(half)->GetCurFrame() >= host_->PaneDoc(half)->GetStartFrame());
        });
    }
}

int SplitBarCommands::PlayFlag(int half) const
{
    CToolBarSubkt* sub = host_->SplitBar();
    return sub ? sub->panePlayFlags[static_cast<size_t>(half)][0] : 0;
}

void SplitBarCommands::SetFlags(int half, int playing, int looping)
{
    if (CToolBarSubkt* sub = host_->SplitBar()) {
        auto& flags = sub->panePlayFlags[static_cast<size_t>(half)];
        if (playing >= 0)
            flags[0] = playing;
        if (looping >= 0)
            flags[1] = looping;
    }
}

void SplitBarCommands::Play(int half)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    if (!d || !sub)
        return;
    const HalfIds& h = kHalves[half];
    PlayRateBox(half);
    const bool longPressed = sub->GetButtonState(h.play) != 0;
    sub->ResetButton(h.play);
    if (PlayFlag(half) != 0 || longPressed) {
        d->SetPlaying(0);
        SetFlags(half, -1, 1);
        d->SetLoopPlay(1);
        if (!Plays(d)) {
            sub->SetButtonIcon(kIconPlayRunning, h.play);
            host_->StartPlayback(d, false);
        }
        sub->SetButtonIcon(kIconLoopRunning, h.play);
    } else {
        sub->SetButtonIcon(kIconPlayRunning, h.play);
        host_->StartPlayback(d, false);
    }
    SetFlags(half, 1, -1);
    d->SetFrameMarkState(0);
    EnableMainClose(host_->FrameDoc(), false);
}

void SplitBarCommands::ReversePlay(int half)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    if (!d || !sub)
        return;
    const HalfIds& h = kHalves[half];
    const bool longPressed = sub->GetButtonState(h.reverse) != 0;
    sub->ResetButton(h.reverse);
    if (PlayFlag(half) == 0 && !longPressed) {
        sub->SetButtonIcon(kIconReverseRunning, h.reverse);
        host_->StartPlayback(d, true);
    } else {
        if (!Plays(d)) {
            sub->SetButtonIcon(kIconReverseRunning, h.reverse);
            host_->StartPlayback(d, true);
        }
        d->SetPlaying(0);
        d->SetLoopPlay(1);
    }
    d->SetFrameMarkState(0);
}

void SplitBarCommands::LoopSwitch(int half)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    if (!d || !sub)
        return;
    const HalfIds& h = kHalves[half];
    if (PlayFlag(half) != 0) {
        d->SetPlaying(0);
        d->SetLoopPlay(1);
    } else {
        d->SetLoopPlay(1);
        SetFlags(half, -1, 1);
    }
    if (!Plays(d)) {
        sub->SetButtonIcon(kIconPlayRunning, h.play);
        host_->StartPlayback(d, false);
    }
    sub->SetButtonIcon(kIconLoopRunning, h.play);
    SetFlags(half, 1, -1);
    d->SetFrameMarkState(0);
}

void SplitBarCommands::LoopPlayback(int half)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    if (!d || !sub)
        return;
    const bool wasPlaying = PlayFlag(half) != 0;
    sub->SetButtonIcon(kIconLoopPlayback, kHalves[half].play);
    d->SetPlaying(0);
    d->SetLoopPlay(1);
    SetFlags(half, -1, 1);
    if (!wasPlaying)
        host_->StartPlayback(d, false);
    SetFlags(half, 1, -1);
    d->SetFrameMarkState(0);
    EnableMainClose(host_->FrameDoc(), false);
}

void SplitBarCommands::Stop(int half)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    if (!d || !sub || PlayFlag(half) == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const HalfIds& h = kHalves[half];
    sub->SetButtonIcon(kIconPlayIdle, h.play);
    sub->SetButtonIcon(kIconReverseIdle, h.reverse);
    // One document in both panes keeps running while the other half plays it.
    const bool sharedAndBothPlay = host_->PaneDoc(0) == host_->PaneDoc(1) && PlayFlag(0) != 0 && PlayFlag(1) != 0;
    if (!sharedAndBothPlay) {
        d->Stop();
        d->SetLoopPlay(0);
        d->SetFrameMarkState(0);
    }
    SetFlags(half, 0, 0);
    EnableMainClose(host_->FrameDoc(), true);
    QApplication::restoreOverrideCursor();
}

void SplitBarCommands::Step(int half, int direction)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    if (!d || !sub || !d->GetSavedPlayRateLabel().empty())
        return;
    if (d->IsPlaying()) {
        if (direction > 0)
            d->FasterRate();
        else
            d->SlowerRate();
        host_->ShowHalfPlayRateLabel(half, d);
        return;
    }
    TimedPosition target = direction > 0 ? host_->GetPositionTime2(*d) : host_->GetPositionTime(*d);
    if (host_->IndependentTwoPane() && host_->PaneDoc(0) == host_->PaneDoc(1))
        target.position = BlockFrame(0, sub->GetCurrentFrame(half) + direction);
    else if (WaveTabPort* graph = d->GetWaveTabView(); graph && !host_->IndependentTwoPane())
        graph->SetPendingTime(target.time);
    sub->Half(half).ShowPosition(target.position);
    sub->repaint();
}

void SplitBarCommands::Jump(int half, JumpTarget target)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    if (!d || !sub)
        return;
    PlaybarHalf& bar = sub->Half(half);
    switch (target) {
    case JumpTarget::Start:
        bar.ShowPosition(d->GetStartFrame());
        break;
    case JumpTarget::End:
        bar.ShowPosition(d->GetEndFrame());
        break;
    case JumpTarget::Mark:
        bar.ShowPosition(GetNextMarkFrame(*d));
        break;
    case JumpTarget::First:
        bar.ShowPosition(d->GetFirstFrame());
        break;
    case JumpTarget::Last:
        bar.ShowPosition(d->GetLastFrame());
        break;
    }
}

void SplitBarCommands::SetRangeEdge(int half, bool start)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    if (!d || !sub)
        return;
    if (start)
        sub->Half(half).SetSelStart(d->GetCurFrame());
    else
        sub->Half(half).SetSelEnd(d->GetCurFrame());
    d->SetFrameMarkState(0);
}

void SplitBarCommands::PlayRateBox(int half)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    QComboBox* box = sub ? sub->Half(half).RateCombo() : nullptr;
    if (!d || !box || box->currentIndex() < 0)
        return;
    const std::string previous = d->GetPlayRateLabel();
    if (!d->SetPlayRateLabel(box->currentText().toStdString()))
        d->SetPlayRateLabel(previous);
    if (host_->IndependentTwoPane() && host_->PaneDoc(0) == host_->PaneDoc(1))
        if (QComboBox* other = sub->Half(1 - half).RateCombo())
            other->setCurrentIndex(box->currentIndex());
}

void SplitBarCommands::PlayEnded(int half)
{
    CBNLightDoc* d = host_->PaneDoc(half);
    CToolBarSubkt* sub = host_->SplitBar();
    if (!d || !sub)
        return;
    sub->SetButtonIcon(kIconPlayIdle, kHalves[half].play);
    sub->SetButtonIcon(kIconReverseIdle, kHalves[half].reverse);
    SetFlags(half, 0, -1);
    d->SetLoopPlay(0);
    EnableMainClose(host_->FrameDoc(), true);
}
