#pragma once

// The time axis of the thumbnail layout, without any document: the layout's
// block list made from the panes' block lists by time, and the frame that
// each pane shows at a layout position. Layout positions are frame numbers at
// the highest pane rate; times are seconds.

#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <cstdint>
#include <memory>
#include <vector>

// One pane as the time axis sees it.
struct PaneTiming {
    bool present = false;    // a document that takes part in block timing
    int32_t rate = 0;        // its recording rate
    std::shared_ptr<const SBILIST> blocks;
};

struct LayoutBlocks {
    SBILIST list;     // mode 0 for fewer than two blocks, else 2
    BlockFrame first; // (0, 0) when there is no block
    BlockFrame last;
};

// Block j of the layout spans, in time, block j of every pane (the j-th
// non-empty block of its list); its frames are those times at `rate`. Empty
// blocks (0, -1) are skipped; a block whose last frame lies below its first
// adds nothing to the span; burst blocks count from 0.
LayoutBlocks BuildLayoutBlocks(const std::vector<PaneTiming>& panes, int32_t rate);

// Seconds of a frame at a rate, to a tenth of a microsecond; 0 for rate 0.
double LayoutFrameToTime(int32_t frame, int32_t rate);
// The frame of a time at a rate through a layout block list.
int32_t LayoutTimeToFrame(const SBILIST& layoutList, double seconds, int32_t rate);

// Where a pane goes for a layout position and its time: in the pane's block
// that layout block position.block was made from.
struct PaneTarget {
    bool inRange = false;  // the pane's recording covers the time
    BlockFrame position;   // the pane's frame for the time (valid when in range)
};
PaneTarget PaneTargetForTime(const SBILIST& layoutList, const PaneTiming& pane, const BlockFrame& layoutPosition,
                             double seconds);

// The position kept inside the layout's blocks: a frame inside its own
// block's frames, a block before the first or after the last at the first or
// last position. Without blocks only the frame is clamped, to first..last.
BlockFrame ClampLayoutPosition(const SBILIST& layoutList, const BlockFrame& first, const BlockFrame& last,
                               const BlockFrame& position);
