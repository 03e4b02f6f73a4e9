#pragma once

// The comma-separated timing table of a recording that the file
// information output of a document carries: one row per block for burst and
// multi-trigger recordings, or rows for the top, bottom, trigger and T0
// frames and every event for a recording without blocks. Times come from a
// recorded-data document's converter texts when one is given, else from the
// block list's time stamps; "--/--/-- --:--:--.------" and "---.------"
// stand for times that cannot be given.

#include "recfile/SbiList.h"
#include "recfile/TrigTimeList.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// What the table asks of a recorded-data document.
class TimingDocument {
public:
    virtual ~TimingDocument() = default;
    virtual bool IsModelFrameSizeOk() = 0;
    // The converter's absolute time text of a position; false when it is
    // empty or a dash placeholder.
    virtual bool GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text) = 0;
    virtual std::pair<int16_t, int32_t> FrameToBlockOffset(int32_t frame) = 0;
    virtual int32_t MapFrameForRateSwitch(int32_t frame) = 0;
    // 1: the converter's texts carry microsecond fractions.
    virtual bool TimeUnitMicroseconds() = 0;
};

struct TimingTableInput {
    int32_t rate = 0;
    std::string eventFrames;       // blank-separated event frame numbers
    SBILIST list;
    bool estSync = false;
    CTrigTimeList triggers;
    CEventTimeList events;
    int32_t rangeKind = 0;         // 1 selected ranges, 0 whole block spans
    bool normal = false;           // recording-mode text NORMAL, NORMAL(A) or NORMAL(L)
    bool exposureTiming = false;
    TimingDocument* document = nullptr; // the recorded-data document, or none
    int absLayout = 2;
    int relLayout = 1;
    int32_t selStart = 0;
    int32_t selEnd = -1;
};

// Blank-separated signed numbers (event frame lists); a piece without
// digits reads 0.
std::vector<int32_t> ReadFrameNumbers(const std::string& text);

// False, with out unchanged, for a list that is not valid. A converter text
// that does not read as a time throws AbsTime::Invalid_arg.
bool WriteTimingTable(const TimingTableInput& in, std::string& out);
