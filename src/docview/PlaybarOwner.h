#pragma once

// What a playback bar asks of the window that owns it: the bar holds no
// document, so positions it reads from its slider or edits go back through
// these operations, which apply them to the active document (the single
// bar) or to a layout pane's document (a half of the two-pane bar; pane 0
// or 1).

#include "foundation/BlockFrame.h"

#include <cstdint>
#include <string>

class PlaybarOwner {
public:
    virtual ~PlaybarOwner() = default;

    // The frame the active document shows for a position; without one the
    // frame itself.
    virtual int32_t RoundFrameNumber(const BlockFrame& position) = 0;
    // The same for the pane's document; 0 without one.
    virtual int32_t TranslatePanePosition(const BlockFrame& position, int pane) = 0;
    // Moves the active document, or the pane's, there.
    virtual void SetActiveDocPosition(const BlockFrame& position) = 0;
    virtual void SetPanePosition(const BlockFrame& position, int pane) = 0;
    // Keeps the frame as the current one without moving the document.
    virtual void NoteCurrentFrame(const BlockFrame& position) = 0;
    // The play range's start and end, of the active document or the pane's.
    virtual void SetPlayStart(const BlockFrame& position) = 0;
    virtual void SetPlayEnd(const BlockFrame& position) = 0;
    virtual void SetPanePlayStart(const BlockFrame& position, int pane) = 0;
    virtual void SetPanePlayEnd(const BlockFrame& position, int pane) = 0;
    // The user chose a play rate in the bar's rate box.
    virtual void SetDocPlayRate(int pane, const std::string& label) = 0;
    virtual void BeginBusyCursor() = 0;
    virtual void ResetBusyCursor() = 0;
    // A message the owner deferred while the bar committed a typed range.
    virtual void PostDeferred(uint32_t message) = 0;
};
