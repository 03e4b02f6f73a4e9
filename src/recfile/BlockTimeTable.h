#pragma once

// The block time table of a recording with blocks, as the property text and
// the file information of a conversion carry it: one line per block,
// "Block(n),top,top time,bottom,bottom time,trigger time,interval,..." with
// the top absolute time and burst relative time of a burst list, or the T0
// time and trigger frame time of other lists.

#include "recfile/SbiList.h"
#include "recfile/TimingTable.h"
#include "recfile/TrigTimeList.h"

#include <cstdint>
#include <string>
#include <vector>

struct BlockTimeTableInput {
    TimingDocument* document = nullptr; // required
    int32_t estMode = 0;            // the file's EST mode; 1..3 external sync
    int32_t rate = 0;               // the document's recording rate
    int absLayout = 2;              // AbsTime layout of the absolute times
    int blockRelLayout = 1;         // RelTime layout of the relative times
    int timeTextFormat = 3;         // rounding exponent (10^n ns): 3, or 2 with 100 ns times
    // Multi-trigger times count from each block's trigger (the file's frame
    // time mode is not 0 and the document's relative-time setting is 1).
    bool triggerRelative = false;
    CTrigTimeList triggers;
    std::vector<int32_t> trigFrames; // the document's trigger frame by block number (0 beyond)
};

// The relative time of a position of a block table.
std::string GetBlockRelativeTime(const BlockTimeTableInput& in, int16_t block, int32_t frame, const SBILIST& list);

// The frames the tables read of a block: its first and last in the file's
// table (burst lists and the others), its converted range in a
// conversion's (the range as the list holds it, set or not).
inline int32_t GetBurstBlockTopFrame(const SbiBlock& block) { return block.first; }
inline int32_t GetBurstBlockBottomFrame(const SbiBlock& block) { return block.last; }
inline int32_t GetBlockTopFrame(const SbiBlock& block) { return block.first; }
inline int32_t GetBlockBottomFrame(const SbiBlock& block) { return block.last; }
inline int32_t GetBurstRangeStart(const SbiBlock& block) { return block.rangeStart; }
inline int32_t GetBlockRangeStart(const SbiBlock& block) { return block.rangeStart; }
inline int32_t GetBlockRangeEnd(const SbiBlock& block) { return block.rangeEnd; }

// The table of the file's list (parsed from its block information).
std::string BlockTimeTable(const BlockTimeTableInput& in, const SBILIST& list);

// One output frame of a conversion plan: its number in the output and the
// frame of the recording read for it.
struct ConvFrame {
    int32_t output = 0;
    int32_t source = 0;
};
// The output frames a conversion plan makes of one block, in output order.
struct ConvBlockPlan {
    int16_t blockNo = 0;
    std::vector<ConvFrame> frames;
};

struct ConvBlockTableInput {
    SBILIST blocks;        // the converting dialog's list with each block's converted range
    SBILIST docBlocks;     // a copy of the document's list
    SBILIST infoList;      // the block information read as a burst list
    std::vector<ConvBlockPlan> plan;
    int32_t selStart = 0;  // the document's selected range (frame numbers)
    int32_t selEnd = -1;
};

// The converted range's end of a burst block: the document's selected end
// where it lies in the block's range and the two overlap, else the range's.
int32_t GetBurstRangeEnd(const SbiBlock& block, int32_t selStart, int32_t selEnd);

// The table of a conversion; a block without a converted range (0, -1)
// gives no line and still counts in the numbering.
std::string GetConvBlockTimeTable(const BlockTimeTableInput& in, const ConvBlockTableInput& conv);
