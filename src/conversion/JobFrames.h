#pragma once

// The frames a conversion job writes, worked out once for the run and for
// what the format conversion dialog tells the user about it: the job's range
// over its recording's blocks, and each block cut to that range.

#include "conversion/JobRecords.h"
#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"

#include <string>

namespace conversion {

// The job's range over its recording's blocks: it begins in the first block
// that reaches the begin frame and ends in the last block that has begun by
// the end frame (each end is cut to that block). Without blocks: block 0.
BlockFrame JobStart(const FCParam& job, int32_t frame);
BlockFrame JobEnd(const FCParam& job, int32_t frame);

// Each block of the list cut to start .. end (a block outside them selects
// nothing: {-1, 0, -1}); a burst list is one range of frame numbers.
BlockRangeList SelectedBlockRanges(const SBILIST& blocks, const BlockFrame& start, const BlockFrame& end);

// What a run of the job writes, for the user: "200 frames are written:
// block 1 -50 .. 49, ..." (blocks counted from 1), or that none is.
std::string JobWrittenFramesText(const FCParam& job);

} // namespace conversion
