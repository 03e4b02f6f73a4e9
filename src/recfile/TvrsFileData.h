#pragma once

// One part file of a recording: its path, its converter object and event
// sink, and the two block lists it reports (the frames it stores, and the
// whole recording as it sees it).

#include "recfile/SbiList.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class CTvrsConverter;

// A part's start time that is no time stamp, while its block list has to be
// made from it: what() is the formatted message for the user.
class InvalidBlockTime : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class CktTVRSEvents;

class TvrsFileData {
public:
    // Part states.
    static constexpr int32_t kNotOpen = -1;
    static constexpr int32_t kOpen = 0;
    static constexpr int32_t kCreationFailed = 1;

    TvrsFileData() = default;
    TvrsFileData(std::shared_ptr<CTvrsConverter> converter, CktTVRSEvents* sink, uint32_t cookie);
    virtual ~TvrsFileData() = default;
    TvrsFileData(const TvrsFileData&) = default;
    TvrsFileData& operator=(const TvrsFileData&) = default;

    // Empties the record: no path, converter or sink, not open, no lists.
    void Reset();

    // Reads the part's own (98) and recording-wide (91) block lists; a list
    // whose text does not parse keeps its old content. True when the
    // recording-wide text parsed.
    bool LoadBlockLists(int32_t timeFormat);

    // 1 for the camera families whose converter always gives microseconds,
    // else the converter's two-state mode.
    static int32_t GetBlockTimeFormat(CTvrsConverter& converter);
    // "BURST", "LINEAR", "MULTI" or "NORMAL", or the converter's own
    // recording-mode text; empty without a converter.
    static std::string GetModeText(CTvrsConverter* converter);
    // Parses a block information text into list. An empty text or "0" is
    // made from the part's first and last frame and start time; a start time
    // that is no time stamp throws InvalidBlockTime.
    static bool ParseBlockInfo(CTvrsConverter* converter, int32_t timeFormat, std::string text, SBILIST& list);

    std::string path;
    // Shared with the copies of this record; the set releases it.
    std::shared_ptr<CTvrsConverter> converter;
    // Not owned: the converter's connection keeps it alive; used only to
    // tell which part raised an event.
    CktTVRSEvents* sink = nullptr;
    SBILIST ownBlocks;
    SBILIST recordingBlocks;
    int32_t state = kNotOpen;
    uint32_t adviseCookie = 0;
    int32_t imageDelivered = 0;
};
