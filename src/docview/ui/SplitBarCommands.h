#pragma once

// The split bar's commands, apart from the frame that shows the bar: in
// independent two-pane mode each half of the bar plays, stops, steps, jumps
// and marks the range of its own pane's document, with its own play rate.
// The frame hands what they act on through SplitBarHost and has them
// register on its command target once; a new command of a half lands here.

#include "docview/ui/BNLightChildFrame.h"

#include <memory>

class CBNLightDoc;
class CToolBarSubkt;

namespace ui {
class CommandTarget;
class CommandUpdate;
}

// What the split bar's commands need of the frame that shows the bar.
class SplitBarHost {
public:
    virtual ~SplitBarHost() = default;
    // The document of a half's pane; null for an empty pane.
    virtual CBNLightDoc* PaneDoc(int half) const = 0;
    // The split bar; null before the main window has made it.
    virtual CToolBarSubkt* SplitBar() const = 0;
    virtual bool IndependentTwoPane() const = 0;
    // The frame's document (whose window's Close item follows playing).
    virtual CBNLightDoc* FrameDoc() const = 0;
    virtual void StartPlayback(CBNLightDoc* doc, bool reverse) = 0;
    virtual void ShowHalfPlayRateLabel(int half, CBNLightDoc* doc) = 0;
    // The frame's step targets, back and forward.
    virtual TimedPosition GetPositionTime(const CBNLightDoc& doc) = 0;
    virtual TimedPosition GetPositionTime2(const CBNLightDoc& doc) = 0;
    // The frame's enabling rules for a half's navigation commands.
    virtual bool EnablePaneNavigation(ui::CommandUpdate& cmd, int half) = 0;
    virtual bool CanEnablePaneCommand(ui::CommandUpdate& cmd, int half) = 0;
};

class SplitBarCommands {
public:
    using JumpTarget = CBNLightChildFrame::JumpTarget;

    explicit SplitBarCommands(std::unique_ptr<SplitBarHost> host);

    // Maps every command of both halves and its update rule on the target.
    void Register(ui::CommandTarget& target);
    // Whether the command plays, steps or jumps a half.
    static bool MovesPane(uint32_t id);

    void Play(int half);
    void ReversePlay(int half);
    void LoopSwitch(int half);
    void LoopPlayback(int half);
    void Stop(int half);
    // One step back (-1) or forward (+1); while playing, one rate step.
    void Step(int half, int direction);
    void Jump(int half, JumpTarget target);
    void SetRangeEdge(int half, bool start);
    void PlayRateBox(int half);
    // The player of the half's document ended a run: the half idles.
    void PlayEnded(int half);
    // Whether the half plays (its bar's play flag).
    int PlayFlag(int half) const;

private:
    // A flag below 0 is left as it is.
    void SetFlags(int half, int playing, int looping);

    std::unique_ptr<SplitBarHost> host_;
};
