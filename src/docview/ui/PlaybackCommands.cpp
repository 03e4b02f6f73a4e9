#include "docview/ui/PlaybackCommands.h"

#include "docview/BNLightDoc.h"
#include "docview/FrameCommandIds.h"
#include "docview/FrameNavigation.h"
#include "docview/PlaybarIds.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/PlayButtons.h"
#include "docview/ui/SplitBarCommands.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/CommandTarget.h"
#include "platform/app/CommandUpdate.h"
#include "platform/win/Format.h"

#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <iterator>

namespace {

constexpr uint32_t kMovingIds[] = {
    kCmdPlay,         kCmdPlayback,     kCmdReversePlay,      kCmdLoopSwitch,        kCmdLoopPlayback,
    kCmdStepBackward, kCmdStepForward,  kCmdJumpToStart,      kCmdJumpToEnd,         kCmdJumpToMark,
    kKeyStopOrPlay,   kKeyStopOrLoopPlay, kKeyStepForward,    kKeyStepBackward,      kKeyJumpToMark,
    kKeyJumpToStart,  kKeyJumpToEnd,    kKeyJumpToFirst,      kKeyJumpToLast,        kCmdStepForwardPress,
    kCmdStepBackwardPress};

} // namespace

bool PlaybackCommands::MovesDocument(uint32_t id)
{
    return std::find(std::begin(kMovingIds), std::end(kMovingIds), id) != std::end(kMovingIds) ||
           SplitBarCommands::MovesPane(id);
}

PlaybackCommands::PlaybackCommands(std::unique_ptr<PlaybackHost> host, SplitBarCommands& split)
    : host_(std::move(host)), split_(split)
{
}

bool PlaybackCommands::ShortcutsOn()
{
    return CBNLightDoc::AppSettings().GetKeyboardShortcut();
}

void PlaybackCommands::Register(ui::CommandTarget& target)
{
    target.MapCommand(kCmdPlay, [this] { Play(); });
    target.MapCommand(kCmdPlayback, [this] { Play(); });
    target.MapCommand(kCmdReversePlay, [this] { ReversePlay(); });
    target.MapCommand(kCmdLoopSwitch, [this] { LoopSwitch(); });
    target.MapCommand(kCmdLoopPlayback, [this] { LoopPlayback(); });
    target.MapCommand(kCmdStopPlaying, [this] { Stop(); });
    for (uint32_t id : {kCmdStepBackward, kKeyStepBackward})
        target.MapCommand(id, [this] { Step(-1); });
    for (uint32_t id : {kCmdStepForward, kKeyStepForward})
        target.MapCommand(id, [this] { Step(1); });
    for (uint32_t id : {kCmdJumpToStart, kKeyJumpToStart})
        target.MapCommand(id, [this] { Jump(JumpTarget::Start); });
    for (uint32_t id : {kCmdJumpToEnd, kKeyJumpToEnd})
        target.MapCommand(id, [this] { Jump(JumpTarget::End); });
    for (uint32_t id : {kCmdJumpToMark, kKeyJumpToMark})
        target.MapCommand(id, [this] { Jump(JumpTarget::Mark); });
    target.MapCommand(kKeyJumpToFirst, [this] { Jump(JumpTarget::First); });
    target.MapCommand(kKeyJumpToLast, [this] { Jump(JumpTarget::Last); });
    target.MapCommand(kCmdSetStart, [this] { SetRangeEdge(true); });
    target.MapCommand(kCmdSetEnd, [this] { SetRangeEdge(false); });
    target.MapCommand(kKeyStopOrPlay, [this] { StopOrPlay(false); });
    target.MapCommand(kKeyStopOrLoopPlay, [this] { StopOrPlay(true); });
    target.MapCommandRange(kCmdStepForwardPress, kCmdStepBackwardPress, [this](uint32_t) { LongPressBegin(); });
    target.MapCommandRange(kCmdStepForwardRelease, kCmdStepBackwardRelease, [this](uint32_t) { LongPressEnd(); });
    target.MapCommand(BarIds::kPlayRate, [this] { PlayRateBox(); });
    target.MapCommandRange(BarIds::kCurBlock, BarIds::kEndBlock, [this](uint32_t id) { BlockBox(static_cast<int>(id)); });

    const auto opened = [this] {
        CBNLightDoc* doc = host_->Doc();
        return doc && doc->IsOpened() != 0;
    };
    const auto hasImage = [this] {
        CBNLightDoc* doc = host_->Doc();
        return doc && doc->HasNoImageData() != 1;
    };
    target.MapUpdate(kCmdPlay, [=, this](ui::CommandUpdate& cmd) { cmd.Enable(opened() && !Loops(host_->Doc()) && hasImage()); });
    target.MapUpdate(kCmdPlayback, [=, this](ui::CommandUpdate& cmd) {
        cmd.Enable(opened() && !Loops(host_->Doc()) && hasImage() && !Plays(host_->Doc()));
    });
    target.MapUpdate(kCmdLoopSwitch,
              [=, this](ui::CommandUpdate& cmd) { cmd.SetCheck(!opened() || Loops(host_->Doc()) || !hasImage() ? 1 : 0); });
    target.MapUpdate(kCmdLoopPlayback, [this](ui::CommandUpdate& cmd) { cmd.Enable(!Loops(host_->Doc())); });
    target.MapUpdate(kCmdStopPlaying, [this](ui::CommandUpdate& cmd) {
        if (host_->IndependentTwoPane())
            cmd.Enable(split_.PlayFlag(0) != 0 || split_.PlayFlag(1) != 0);
        else
            cmd.Enable(host_->Doc() && host_->Doc()->IsPlaying() != 0);
    });
    for (uint32_t id : {kCmdStepBackward, kCmdStepForward})
        target.MapUpdate(id, [this](ui::CommandUpdate& cmd) { host_->EnableIfNotEmpty(cmd); });
    for (uint32_t id : {kKeyStepForward, kKeyStepBackward})
        target.MapUpdate(id, [this](ui::CommandUpdate& cmd) {
            if (host_->EnableIfNotEmpty(cmd) && !ShortcutsOn())
                cmd.Enable(false);
        });
    for (uint32_t id : {kCmdJumpToStart, kCmdJumpToEnd, kCmdJumpToMark})
        target.MapUpdate(id, [this](ui::CommandUpdate& cmd) { host_->CanEnableCommand(cmd); });
    for (uint32_t id : {kKeyJumpToMark, kKeyJumpToStart, kKeyJumpToEnd, kKeyJumpToLast, kKeyJumpToFirst})
        target.MapUpdate(id, [this](ui::CommandUpdate& cmd) {
            if (host_->CanEnableCommand(cmd) && !ShortcutsOn())
                cmd.Enable(false);
        });
    target.MapUpdate(kCmdSetStart, [this](ui::CommandUpdate& cmd) {
        if (host_->CanEnableCommand(cmd) && host_->Doc())
            cmd.Enable(host_->Doc()->GetCurFrame() <= host_->Doc()->GetEndFrame());
    });
    target.MapUpdate(kCmdSetEnd, [this](ui::CommandUpdate& cmd) {
        if (host_->CanEnableCommand(cmd) && host_->Doc())
            cmd.Enable(host_->Doc()->GetCurFrame() >= host_->Doc()->GetStartFrame());
    });
    for (uint32_t id : {kKeyStopOrPlay, kKeyStopOrLoopPlay})
        target.MapUpdate(id, [=, this](ui::CommandUpdate& cmd) { cmd.Enable(opened() && ShortcutsOn()); });
    target.MapUpdateRange(kCmdStepForwardPress, kCmdStepBackwardPress,
                   [this](ui::CommandUpdate& cmd) { cmd.Enable(!Plays(host_->Doc())); });
    target.MapUpdateRange(kCmdStepForwardRelease, kCmdStepBackwardRelease, [](ui::CommandUpdate& cmd) { cmd.Enable(true); });
}

void PlaybackCommands::Play()
{
    if (host_->IndependentTwoPane()) {
        split_.Play(0);
        split_.Play(1);
        return;
    }
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
    if (!doc || !bar)
        return;
    const bool longPressed = bar->GetButtonState(kCmdPlay) != 0;
    bar->ResetButton(kCmdPlay);
    if (Plays(doc) || longPressed) {
        // Play again while playing: the run restarts as a loop.
        doc->SetPlaying(0);
        doc->SetLoopPlay(1);
        bar->SetButtonIcon(kIconPlayRunning, kCmdPlay);
        host_->StartPlayback(doc, false);
        bar->SetButtonIcon(kIconLoopRunning, kCmdPlay);
    } else {
        bar->SetButtonIcon(kIconPlayRunning, kCmdPlay);
        host_->StartPlayback(doc, false);
    }
    host_->LockFrameEdits(true);
    doc->SetFrameMarkState(0);
    EnableMainClose(host_->Doc(), false);
}

void PlaybackCommands::ReversePlay()
{
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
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
        host_->StartPlayback(doc, true);
        if (longPressed) {
            doc->SetPlaying(0);
            doc->SetLoopPlay(1);
        }
    }
    host_->LockFrameEdits(true);
    doc->SetFrameMarkState(0);
}

void PlaybackCommands::LoopSwitch()
{
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
    if (!doc || !bar)
        return;
    const bool wasPlaying = Plays(doc);
    if (wasPlaying)
        doc->SetPlaying(0);
    doc->SetLoopPlay(1);
    if (!wasPlaying) {
        bar->SetButtonIcon(kIconPlayRunning, kCmdPlay);
        host_->StartPlayback(doc, false);
    }
    bar->SetButtonIcon(kIconLoopRunning, kCmdPlay);
    host_->LockFrameEdits(true);
    doc->SetFrameMarkState(0);
}

void PlaybackCommands::LoopPlayback()
{
    if (host_->IndependentTwoPane()) {
        split_.LoopPlayback(0);
        split_.LoopPlayback(1);
        return;
    }
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
    if (!doc || !bar)
        return;
    bar->SetButtonIcon(kIconLoopPlayback, kCmdPlay);
    doc->SetPlaying(0);
    doc->SetLoopPlay(1);
    host_->StartPlayback(doc, false);
    host_->LockFrameEdits(true);
    doc->SetFrameMarkState(0);
    EnableMainClose(host_->Doc(), false);
}

void PlaybackCommands::Stop()
{
    if (host_->IndependentTwoPane()) {
        split_.Stop(0);
        split_.Stop(1);
        return;
    }
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
    if (!doc)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (bar) {
        EnableBarControl(bar, kCmdStopPlaying, false);
        bar->SetButtonIcon(kIconPlayIdle, kCmdPlay);
        bar->SetButtonIcon(kIconReverseIdle, kCmdReversePlay);
    }
    host_->LockFrameEdits(false);
    doc->Stop();
    doc->SetLoopPlay(0);
    doc->SetFrameMarkState(0);
    host_->RefreshLayoutPanes();
    EnableMainClose(host_->Doc(), true);
    QApplication::restoreOverrideCursor();
}

void PlaybackCommands::Step(int direction)
{
    if (host_->IndependentTwoPane()) {
        split_.Step(0, direction);
        split_.Step(1, direction);
        return;
    }
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
    if (!doc || !bar || !doc->GetSavedPlayRateLabel().empty())
        return;
    if (doc->IsPlaying()) {
        if (direction > 0)
            doc->FasterRate();
        else
            doc->SlowerRate();
        host_->SelectPlayRateLabel(doc);
        return;
    }
    const TimedPosition target = direction > 0 ? host_->GetPositionTime2(*doc) : host_->GetPositionTime(*doc);
    if (WaveTabPort* graph = doc->GetWaveTabView())
        graph->SetPendingTime(target.time);
    bar->ShowPosition(target.position);
    bar->repaint();
}

void PlaybackCommands::Jump(JumpTarget target)
{
    if (host_->IndependentTwoPane()) {
        split_.Jump(0, target);
        split_.Jump(1, target);
        return;
    }
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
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

void PlaybackCommands::SetRangeEdge(bool start)
{
    if (host_->IndependentTwoPane()) {
        split_.SetRangeEdge(0, start);
        split_.SetRangeEdge(1, start);
        return;
    }
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
    if (!doc || !bar)
        return;
    if (start)
        bar->SetSelStart(doc->GetCurFrame());
    else
        bar->SetSelEnd(doc->GetCurFrame());
    doc->SetFrameMarkState(0);
}

void PlaybackCommands::StopOrPlay(bool loop)
{
    if (inPlayToggle_)
        return;
    // The layout's document decides; without a layout, the active one.
    CBNLightDoc* layoutDoc = host_->LayoutDoc();
    CBNLightDoc* doc = layoutDoc ? layoutDoc : host_->Doc();
    if (!doc)
        return;
    inPlayToggle_ = true;
    if (doc->IsPlaying())
        Stop();
    else if (loop)
        LoopPlayback();
    else
        Play();
    inPlayToggle_ = false;
}

void PlaybackCommands::LongPressBegin()
{
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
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
    host_->StartPlayback(doc, false);
    host_->LockFrameEdits(true);
    doc->SetFrameMarkState(0);
}

void PlaybackCommands::LongPressEnd()
{
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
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
        host_->ShowPlayRateLabel(doc);
        Stop();
    }
    doc->SetLimitToRecording(0);
}

void PlaybackCommands::PlayRateBox()
{
    CToolBarkt* bar = host_->PlayBar();
    CBNLightDoc* doc = host_->Doc();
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
    if (!host_->IndependentTwoPane()) {
        for (CBNLightDoc* other : host_->OpenDocuments())
            if (other != doc)
                apply(other);
    }
    host_->SelectPlayRateLabel(doc);
}

void PlaybackCommands::BlockBox(int comboId)
{
    CBNLightDoc* doc = host_->Doc();
    CToolBarkt* bar = host_->PlayBar();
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

void PlaybackCommands::PlayEnded()
{
    CBNLightDoc* doc = host_->Doc();
    if (!doc)
        return;
    host_->LockFrameEdits(false);
    if (CToolBarkt* bar = host_->PlayBar()) {
        bar->SetButtonIcon(kIconPlayIdle, kCmdPlay);
        bar->SetButtonIcon(kIconReverseIdle, kCmdReversePlay);
    }
    doc->SetLoopPlay(0);
    doc->RefreshToolbarPlayState();
    EnableMainClose(host_->Doc(), true);
}
