#pragma once

// The frame time table of a recording without blocks, as the property text
// and the file information of a conversion carry it: a line each for the
// top, bottom, trigger and T0 frame, then one per event ("Event(n)"), each
// "label,frame,absolute time,relative time" with the event time appended in
// event recordings. The conversion's table numbers its frames as the output
// does and times them by their source frames.

#include "recfile/SbiList.h"
#include "recfile/TimingTable.h"
#include "recfile/TrigTimeList.h"

#include <cstdint>
#include <optional>
#include <string>

struct FrameTimeTableInput {
    TimingDocument* document = nullptr; // required
    int32_t estMode = 0;            // the file's EST mode; 1..3 external sync
    bool exposureReference = false; // exposure-based frame times counted from T0
    int32_t rate = 0;
    int absLayout = 2;              // AbsTime layout of the absolute times
    int relLayout = 2;              // RelTime layout of the relative times
    int timeTextFormat = 3;         // rounding exponent (10^n ns): 3, or 2 with 100 ns times
    std::string recModeText;
    SBILIST list;                   // the file's block list (its first block is read)
    int32_t trigFrame = 0;          // the document's trigger frame of block 0
    CTrigTimeList triggers;
    CEventTimeList events;
    std::string eventFrames;        // the file's event frame numbers, blank-separated
};

// The absolute and relative time of frame f of block 0 against the base
// and T0 stamps; false with the two placeholders when no time can be given.
bool GetFrameTimeTexts(const FrameTimeTableInput& in, int32_t frame, const AbsTime& base, const AbsTime& t0,
                       std::string& abs, std::string& rel);

// The frames the table reads of a block: its first and last.
inline int32_t GetTopFrame(const SbiBlock& block) { return block.first; }
inline int32_t GetBottomFrame(const SbiBlock& block) { return block.last; }

// The table of the file.
std::string FrameTimeTable(const FrameTimeTableInput& in);

// The first and last output frame of the conversion's plan of block 0:
// output numbers and the source frames read for them (all 0 without one).
struct ConvFrameEnds {
    int32_t topOutput = 0;
    int32_t topSource = 0;
    int32_t bottomOutput = 0;
    int32_t bottomSource = 0;
};

// The table of a conversion: sourceBlocks is the converting dialog's copy of
// the document's list; the event texts list output numbers and source frames
// of the events inside the converted range, in the same order.
std::string GetConvFrameTimeTable(const FrameTimeTableInput& in, const ConvFrameEnds& ends, const SBILIST& sourceBlocks,
                               const std::string& eventOutputFrames, const std::string& eventSourceFrames);
