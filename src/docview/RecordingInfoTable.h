#pragma once

// The recording information table that converted files carry in their
// information lines: a "Recording Mode: " line, a header line beginning
// "Field," and one row per block ("Block(n), ...") and per event
// ("Event(n), ..."). Rows of the conversion-range form give the selected
// range of each block instead of its recorded frames.

#include "recfile/SbiList.h"
#include "recfile/TrigTimeList.h"

#include <string>

struct RecordingTableInputs {
    int32_t recordRate = 0;
    // The T=0 frames, "%ld " each.
    std::string t0FramesText;
    const CTrigTimeList* triggers = nullptr;
    const CEventTimeList* events = nullptr;
    int form = 0; // 0 recording, 1 conversion range
};

// The table text, lines ended by "\n"; empty for a list that is not valid.
std::string RecordingInfoTableText(const SBILIST& list, const RecordingTableInputs& in);

// The name of a list's recording mode as the table shows it.
std::string RecordingModeName(int32_t mode);
