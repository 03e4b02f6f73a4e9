#pragma once

// What the playback bars show and accept, without a widget: the slider
// index of a position and back, the block and frame texts of a position,
// the reading of a typed position, the checked moves of the play-range
// band, the frame marks the slider may show and the play-range band's
// indexes. One model per bar half; the widgets only apply its answers.

#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// The block text, the frame text, and whether the block combo shows the
// block (only multi-block recordings).
struct PositionTexts {
    std::string block;
    std::string frame;
    bool blockApplies = false;
};

// How a checked move of the band's start or end ends.
enum class SelectionMove {
    Accepted, // the value is written and its change notified
    Rejected, // the old value is notified again and the edit's text selected
    Restored, // the slider's range was not a valid range: the old value is written back
};

class PlaybarModel {
public:
    SBILIST blockList;
    // Frames per second; 0 shows frame numbers, above 0 times.
    int32_t recordRate = 0;
    // Time texts with 100-ns digits (the OPTION/DISP_TIME_100NSEC setting).
    bool time100ns = false;

    // The slider index of a position: the frame for a burst list or a
    // recording without a list, else the running index over the valid
    // blocks. Empty when no block of the list has that number: such a
    // position is refused rather than taken for the first frame.
    std::optional<int32_t> IndexOf(const BlockFrame& position) const;
    BlockFrame PositionOf(int32_t index) const;

    PositionTexts TextsOf(const BlockFrame& position) const;
    // "%+09d" for frame numbers, else the time of the frame.
    std::string FrameText(int32_t frame) const;

    // A typed position: the frame text as a whole number, or with timeInput
    // and a record rate as seconds; the block text is 1-based ("" is block
    // 1). Empty when the frame text is empty or not a number as a whole.
    std::optional<BlockFrame> ReadTyped(const std::string& blockText, const std::string& frameText,
                                        bool timeInput) const;
    // The frame of a typed text in seconds (fractions allowed); frame
    // numbers are truncated when there is no record rate. 0 when it is no number.
    int32_t TextToFrame(const std::string& text) const;

    // Keeps the marks strictly inside the recording (the first block's
    // frames for a multi-block list); each mark as a slider index followed
    // by a blank, trailing blanks removed. An invalid list passes the
    // trimmed text unchanged.
    std::string FilterFrameMarks(const std::string& text) const;

    // The band's indexes for a play range: a whole block with nothing
    // chosen (start frame 0, end frame -1 in one block) shows no band, so
    // both indexes are the slider's minimum.
    std::pair<int32_t, int32_t> PlayRangeIndexes(const BlockFrame& start, const BlockFrame& end,
                                                 int32_t sliderMin) const;

    // The layout code of RelTime texts for the time display.
    int TimeLayout() const { return time100ns ? 9 : 1; }
};

// The checked move of the band's start to index i, with the band (s, e) and
// the slider's range (lo, hi); (0, -1) counts as a valid empty range.
SelectionMove CheckSelStart(int32_t i, int32_t s, int32_t e, int32_t lo, int32_t hi);
SelectionMove CheckSelEnd(int32_t i, int32_t s, int32_t e, int32_t lo, int32_t hi);

// The drop-frame icon of a kind: 1 playing without drops, 2 with drops,
// anything else the neutral icon.
int PlayStateIconId(int kind);
