#pragma once

// What the T=0 dialogs decide without their widgets: the texts of each mode,
// the operation code each button sends, which controls a document allows,
// the operation a refresh presets, the frame-number step and the refusal of
// split recordings.

#include "app/T0Dispatch.h"

#include <cstdint>
#include <string>
#include <vector>

enum class T0Button : int { CurrentBlock = 0, AllBlocks = 1, AllFiles = 2 };

// The operation that stands for "refused for this recording kind".
constexpr int kT0RefusedOperation = static_cast<int>(T0Request::Refused);
// The buttons send their own codes.
constexpr int kT0ButtonOperation = -1;

struct T0DialogTexts {
    std::string caption;
    std::string buttons[3]; // current block, all blocks, all files
    bool hasFrameNumber = false;
};
T0DialogTexts T0TextsFor(T0Mode mode);

// The code a button sends in a mode: reset 3, 4, 5; set and frame number
// 0, 1, 2.
int T0OperationFor(T0Mode mode, T0Button button);

// The active document as the dialogs see it.
struct T0DocumentState {
    bool present = false;
    bool hasBlocks = false;
    bool playing = false;
    bool noImageData = false;
    bool layout = false;       // the thumbnail layout
    bool multiTrigger = false; // its block list is in multi-trigger mode
    int blockCount = 0;
};

struct T0ControlStates {
    bool currentBlock = false;
    bool allBlocks = false;
    bool frameNumber = false; // the edit and its up-down
};
// Nothing for no document, an empty list, a blocked or playing document or
// one without image data; the current-block button except for the layout;
// all blocks only for a multi-trigger list of other than one block.
T0ControlStates T0ControlsFor(const T0DocumentState& doc, bool blocked);

// The operation a refresh presets: refused for a burst or linear
// recording, so that every press is told why; otherwise the buttons' own.
int T0RefreshOperation(bool burstOrLinear);

// The frame number one step of the up-down gives: the proposed change is
// taken away, never past the 32-bit range.
int32_t T0StepFrameNumber(int32_t value, int delta);
// The typed frame number: leading decimal digits, 0 for none, clamped to
// the 32-bit range.
int32_t T0ParseFrameNumber(const std::string& text);

// The refusal of split recordings (string 4010); for the all-files button
// each split recording's path on a line of its own after a tab.
std::string T0SplitRefusalText(const std::vector<std::string>& splitPaths, bool listPaths);
