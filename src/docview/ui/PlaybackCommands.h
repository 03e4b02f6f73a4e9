#pragma once

// The playback and navigation commands of the playback bar, apart from the
// frame that shows the document: play, reverse and loop play, stop, steps,
// jumps, the range edges, the long press on a step button, the play-rate and
// block boxes, and the end of a run. In independent two-pane mode they act on
// the split bar's halves instead. The frame hands what they act on through
// PlaybackHost and has them register on its command target once; a new
// playback command lands here.

#include "docview/ui/BNLightChildFrame.h"

#include <memory>
#include <vector>

class CBNLightDoc;
class CToolBarkt;
class SplitBarCommands;

namespace ui {
class CommandTarget;
class CommandUpdate;
}

// What the playback commands need of the frame that shows the document.
class PlaybackHost {
public:
    virtual ~PlaybackHost() = default;
    // The frame's document; null without one.
    virtual CBNLightDoc* Doc() const = 0;
    // The playback bar; null before the main window has made it.
    virtual CToolBarkt* PlayBar() const = 0;
    virtual bool IndependentTwoPane() const = 0;
    // The open layout's document; null without a layout.
    virtual CBNLightDoc* LayoutDoc() const = 0;
    // Every open document of the program.
    virtual std::vector<CBNLightDoc*> OpenDocuments() const = 0;
    virtual void StartPlayback(CBNLightDoc* doc, bool reverse) = 0;
    // The frame's step targets, back and forward.
    virtual TimedPosition GetPositionTime(const CBNLightDoc& doc) = 0;
    virtual TimedPosition GetPositionTime2(const CBNLightDoc& doc) = 0;
    // The playback bar's frame edits read-only while playing.
    virtual void LockFrameEdits(bool locked) = 0;
    virtual void SelectPlayRateLabel(CBNLightDoc* doc) = 0;
    virtual void ShowPlayRateLabel(CBNLightDoc* doc) = 0;
    virtual void RefreshLayoutPanes() = 0;
    // The frame's enabling rules.
    virtual bool EnableIfNotEmpty(ui::CommandUpdate& cmd) = 0;
    virtual bool CanEnableCommand(ui::CommandUpdate& cmd) = 0;
};

class PlaybackCommands {
public:
    using JumpTarget = CBNLightChildFrame::JumpTarget;

    // The split bar's commands take the halves in independent two-pane mode.
    PlaybackCommands(std::unique_ptr<PlaybackHost> host, SplitBarCommands& split);

    // Maps every playback command and its update rule on the target.
    void Register(ui::CommandTarget& target);
    // Whether the command plays, steps or jumps the document, or a half of
    // the split bar.
    static bool MovesDocument(uint32_t id);

    void Jump(JumpTarget target);
    // The player ended a run: the bar idles.
    void PlayEnded();

private:
    // Starts the document's player; play again while playing loops.
    void Play();
    void ReversePlay();
    void LoopSwitch();
    void LoopPlayback();
    void Stop();
    // One step back (-1) or forward (+1); while playing, one rate step.
    void Step(int direction);
    // The current position becomes the start (true) or the end of the range.
    void SetRangeEdge(bool start);
    // Stops a playing document, else plays it (loop: loop playback).
    void StopOrPlay(bool loop);
    void LongPressBegin();
    void LongPressEnd();
    void PlayRateBox();
    // A block chosen in the current, start or end block box: the position
    // moves into that block, its frame clamped.
    void BlockBox(int comboId);
    static bool ShortcutsOn();

    std::unique_ptr<PlaybackHost> host_;
    SplitBarCommands& split_;
    // Set while Ctrl+Space or Ctrl+Shift+Space runs, which must not re-enter.
    bool inPlayToggle_ = false;
};
