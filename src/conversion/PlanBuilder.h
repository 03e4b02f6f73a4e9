#pragma once

// Builds the frame plan of a conversion from what the source recording
// offers: its block list, the selected ranges, its rates, event frames,
// trigger and white-balance frames. Besides the plan it gives the block lists
// in output numbering and the mark texts that the information text reports.

#include "conversion/FramePlan.h"
#include "recfile/SbiList.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace conversion {

struct PlanInputs {
    SBILIST blocks;                     // the recording's block list
    BlockRangeList selected;            // one record per block (burst: one record); block -1 = empty
    int32_t recordRate = 0;
    int32_t outputPps = 0;              // 0: every recorded frame
    std::vector<int32_t> eventFrames;   // in the recording's order
    std::vector<int32_t> triggerFrames; // by block index; missing or 0 = none
    int32_t whiteBalanceFrame = INT_MIN; // INT_MIN or INT_MAX = none
    // The block list a recording with the converter's two-state mode gives
    // in mode 0; the information text reports the range by it.
    std::optional<SBILIST> modeBlocks;
};

struct PlanOutputs {
    ConvFnoAllBlock plan;
    SBILIST selList;  // selected ranges in output numbering
    SBILIST fullList; // whole recording in output numbering
    SBILIST modeList; // the mode-0 list in output numbering (modeBlocks only)
    // The marks, the white-balance frame and the triggers in output numbers;
    // with modeBlocks, those of the mode-0 list.
    std::string outMarkTexts;
    std::string srcMarkTexts;
    int32_t awbOutFrame = INT_MAX;
    std::vector<int32_t> convTriggers; // output numbers of triggers (rate-converted runs)
    int64_t total = 0;
    // Set when thinning leaves no frame in the selection.
    std::string rateMissMessage;
};

// The output rate of a run: the requested rate when it is set and not above
// the recording rate, else the recording rate.
int32_t EffectiveOutputRate(int32_t recordRate, int32_t outputPps);

// Fills `out` and returns its total (the frames the conversion writes);
// 0 means nothing can be converted.
int64_t BuildFramePlan(const PlanInputs& in, PlanOutputs& out);

} // namespace conversion
