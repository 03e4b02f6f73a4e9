#pragma once

// The two time-stamp lists of a recording: trigger times tagged with their
// block, and event times tagged with the frame at which the event occurred.
// Both come as '/'-separated texts ("N/item/item/...") from recording files
// and the text files beside converted files; a malformed item stops the parse
// at that item and keeps the entries before it.

#include "common/AbsTime.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class SBILIST;
struct SbiBlock;

class CTrigTimeParam {
public:
    int32_t block = -1;
    AbsTime time;
    std::string text;
    int32_t frame = 0;

    CTrigTimeParam(const std::string& itemText, int32_t timeFormat, bool parseNow);
    virtual ~CTrigTimeParam() = default;
    CTrigTimeParam(const CTrigTimeParam&) = default;
    CTrigTimeParam& operator=(const CTrigTimeParam&) = default;

    // Reads `text` as a trigger item: block, "YYMMDDhhmmss", ms, fraction[, fraction].
    bool Parse(int32_t timeFormat);
    // The same with the event frame in place of the block.
    bool ParseEvent(int32_t timeFormat);

private:
    bool ParseItem(int32_t timeFormat, bool event);
};

class CTrigTimeList {
public:
    std::vector<CTrigTimeParam> entries;
    int32_t timeFormat = 1;

    CTrigTimeList() = default;
    virtual ~CTrigTimeList() = default;
    CTrigTimeList(const CTrigTimeList&) = default;
    CTrigTimeList& operator=(const CTrigTimeList&) = default;

    bool Parse(const std::string& infoText, int32_t timeFormat);
    bool GetTime(size_t index, AbsTime& out) const;
    std::string GetTimeText(size_t index, int layout) const;
    std::string GetTimeTextByFrame(int32_t frame, int layout) const;
    size_t size() const { return entries.size(); }

protected:
    bool ParseWith(const std::string& infoText, int32_t timeFormat, bool event);
};

class CEventTimeList : public CTrigTimeList {
public:
    bool Parse(const std::string& infoText, int32_t timeFormat) { return ParseWith(infoText, timeFormat, true); }
};

// The trigger time of block n: the trigger list's entry n when it has one,
// else the block's own time stamp (burst lists) or the time of its reference
// frame. Returns the stamp and its text in `layout`.
std::pair<AbsTime, std::string> GetBlockTriggerTime(int32_t rate, const SBILIST& list, const CTrigTimeList& triggers,
                                                    const SbiBlock& block, int16_t n, int layout);
std::pair<AbsTime, std::string> GetFirstBlockTriggerTime(int32_t rate, const SBILIST& list,
                                                         const CTrigTimeList& triggers, int16_t n, int layout);
