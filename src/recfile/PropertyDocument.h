#pragma once

// What the property texts of a recording ask of the document that holds it:
// its file set, its block lists and the texts it computes. The recorded-data
// document implements it; tests may give their own.

#include "recfile/SbiList.h"
#include "recfile/TrigTimeList.h"

#include <cstdint>
#include <string>
#include <utility>

class RecordFileSet;

class PropertyDocument {
public:
    virtual ~PropertyDocument() = default;

    virtual RecordFileSet& PropertyFiles() = 0;
    virtual void PropertyImageSize(int32_t& width, int32_t& height) const = 0;
    // The main block list, and the list as the file gave it.
    virtual SBILIST PropertyBlockList() const = 0;
    virtual SBILIST PropertyOriginalBlockList() const = 0;
    // The time format of the document's lists (1: microsecond fractions).
    virtual int32_t PropertyListTimeFormat() const = 0;
    virtual std::string PropertyShutterUsText(const std::string& shutterText, int rate) = 0;
    virtual bool PropertyTrigFrame(int16_t block, int32_t& frame) = 0;
    virtual bool PropertyHasTrigFrameList() = 0;
    // The time text of the current position; empty while nothing is open.
    virtual std::string PropertyRecTimeText() = 0;
    virtual bool PropertyLuminanceEncodingText(std::string& text) = 0;
    // The value of the document's information line that begins with label.
    virtual std::string PropertyInfoValue(const std::string& label) const = 0;
    // Camera-series flags of the open file.
    virtual bool PropertyKtSeries() const = 0;
    virtual bool PropertyLSeries() const = 0;
    // The further L models (l1m, l1v).
    virtual bool PropertyLFurther() const = 0;
    virtual int PropertyEffectiveRecordRate() = 0;
    // The trigger time of the block holding the current frame, with
    // nanoseconds.
    virtual std::string PropertyTriggerTimeNsText() = 0;
    // The time stamp layout the application shows (2 or 3).
    virtual int PropertyTimeTextLayout() const { return 3; }
    // The block information form the application asks for (7 or 8).
    virtual uint16_t PropertyBlockInfoMode() const { return 7; }

    // ---- what the time tables of the recording table ask ----
    // Whether the frame times of a frame-time model can be trusted (its
    // frame size allows them).
    virtual bool PropertyModelFrameSizeOk() = 0;
    // The converter's time text of a position; false when it has none.
    virtual bool PropertyValidFrameTimeText(int16_t block, int32_t frame, std::string& text) = 0;
    // (block, offset in the block) of a frame of a burst recording.
    virtual std::pair<int16_t, int32_t> PropertyFrameToBlockOffset(int32_t frame) = 0;
    // The frame as the recording's rate switch counts it.
    virtual int32_t PropertyMapFrameForRateSwitch(int32_t frame) = 0;
    virtual CTrigTimeList GetTrigTimeList() const = 0;
    virtual CEventTimeList GetEventTimeList() const = 0;
    // The document's T=0 offsets applied to a list read from its information.
    virtual void PropertyApplyT0Offsets(SBILIST& list) const = 0;
    // The frame-counter setting the document was opened with (1: times).
    virtual int PropertyRelativeTimeSetting() const = 0;
};
