#pragma once

// The superimposed texts of one frame of a recording, computed from values
// the document has read: the counter (frame number or time), trigger time
// and mode, scene, ID, model, shutter or gate, rate with its external-sync
// mark, CID, name and comment, and the event-mark switches. Drawing them is
// the overlay item set's job; these functions only decide the texts.

#include "common/AbsTime.h"
#include "common/RelTime.h"
#include "foundation/BlockFrame.h"
#include "recfile/SbiList.h"
#include "recfile/TrigTimeList.h"

#include <cstdint>
#include <optional>
#include <string>

// "START" ... "LINEAR" for trigger modes 0 to 5, else "???". For the bza0
// family the trigger position follows: " 5%", " 50%", " 95%", or for the
// custom mode 3 the custom position (when known) rounded down to 5, "%3d%%".
std::string TriggerModeItemText(int32_t mode, bool bza0, std::optional<int32_t> customPosition);

// "%ld" of the rate; unless a conversion runs at a capped rate, the EST mark
// of the document's EST mode follows: 1 "EST1" for the frame-time model
// families and "EST" for the others, 2 "EST1", 3 "EST2".
std::string RateItemText(int32_t rate, int32_t estMode, bool frameTimeModel, bool conversion, bool capped);

struct ShutterItemInput {
    bool conversion = false;
    bool capped = false;
    std::string cappedShutterText;   // the document's shutter text, used while capped
    bool frameSizeOk = false;
    std::string value145;            // "ON": the frame size is being recovered
    int32_t value24 = 0;             // 0 open, -1 exposure fraction, else the shutter rate
    std::string exposureText;        // the exposure text of the file
    bool estSyncOn = false;
    int32_t value68 = 0;             // exposure numerator
    int32_t value69 = 0;             // exposure denominator (1000000000: nanoseconds)
    int32_t value120 = 0;            // 1: an image intensifier's gate stands for the shutter
    std::string gateText;
};
struct ShutterItem {
    std::string caption; // "Gate" for the gate; empty keeps the item set's own caption
    std::string text;
    friend bool operator==(const ShutterItem&, const ShutterItem&) = default;
};
ShutterItem ShutterItemOf(const ShutterItemInput& in);

// The CID item: empty for a "jcam" recording.
std::string CidItemText(const std::string& cameraType, const std::string& cid);
// The model item: the display name, "***" when the type code has none.
std::string ModelItemText(const std::string& displayName);

struct CounterLayoutInput {
    bool time100ns = false;      // OPTION/DISP_TIME_100NSEC
    bool bza0 = false;
    int32_t frameType = 0;       // the document's siFrameType
    int32_t conversionFrameType = 0; // CONVERSION/SI_FRAME_TYPE (4: custom time form)
    int32_t unit = 0;            // CONVERSION/SPI_FTIME_UNIT
    int32_t digits = 0;          // CONVERSION/SPI_FTIME_DIGITS
};
// The relative-time layout of the counter value.
int CounterValueLayout(const CounterLayoutInput& in);
inline int RelativeTriggerLayout(bool time100ns) { return time100ns ? 6 : 2; }
inline int AbsoluteCounterLayout(bool time100ns) { return time100ns ? 7 : 3; }

struct CounterInput {
    CounterLayoutInput layout;
    BlockFrame position;          // block and frame used for the times
    int32_t rate = 0;
    const SBILIST* list = nullptr; // the main block list; required
    bool hasFileSet = true;
    bool frameSizeOk = false;
    bool estSyncOn = false;
    bool frameTimeModel = false;  // bz, pz, l families
    // The converter's times of the position when it could give them: the
    // relative time (frame types 1, 3, 4) and the middle of the frame's
    // three absolute times (frame type 2).
    std::optional<RelTime> converterRelTime;
    std::optional<AbsTime> converterAbsTime;
};
struct CounterItem {
    std::string label;
    std::string value;
    friend bool operator==(const CounterItem&, const CounterItem&) = default;
};
CounterItem CounterItemOf(const CounterInput& in);

// The trigger-time item of block b: the trigger list's entry b, else the
// block list's reference-frame time of b; layout R.
std::string TriggerTimeItemText(const CTrigTimeList& triggers, const SBILIST& list, int32_t rate, int16_t block,
                                int layout);

// Event marks: the switch of the item set, by the superimpose type (1 and 2
// on, 3 by the custom item), for display also by PROGRAM/DSP_EVTMK.
bool EventMarkSwitch(int32_t siType, bool customEventItem, bool display, bool displayEventMarks);

// What the document has read for one frame's information items.
struct FrameTextValues {
    bool conversion = false;      // a conversion asks, not the display
    int32_t recordRate = 0;       // the recording rate (GetRecordRateInt)
    int32_t effectiveRate = 0;    // the rate a conversion writes
    int32_t rateCap = 0;          // 0: none
    int32_t estMode = 0;          // the document's EST mode
    bool bza0 = false;
    bool frameTimeModel = false;  // bz, pz, l families
    std::string idText;           // converter property 3
    std::string cidText;          // converter property 5
    std::string cameraType;       // converter property 4
    std::string modelName;        // display name of the camera type; empty when none
    int32_t scene = 0;            // converter property 14
    int32_t triggerMode = 0;      // converter property 16
    std::optional<int32_t> customTriggerPosition;
    std::string name;             // the document's display name
    std::string comment;          // converter property 15
    ShutterItemInput shutter;     // conversion and capped are filled in here
};

// The information items other than the counter and the trigger time.
struct FrameTextItems {
    std::string id;
    std::string scene;
    std::string triggerMode;
    std::string name;
    std::string cid;
    std::string rate;
    ShutterItem shutter;
    std::string model;
    std::string comment;
    friend bool operator==(const FrameTextItems&, const FrameTextItems&) = default;
};
FrameTextItems MakeFrameTextItems(const FrameTextValues& values);
