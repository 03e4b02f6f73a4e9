#pragma once

// The recording texts of the recorded-data document that are pure
// arithmetic on converter values: rates, shutter and exposure, the
// image-intensifier gate, trigger frames. "---" stands for a value that
// cannot be computed (a rate or shutter of 0, a text without digits).

#include "recfile/PropertyValueTexts.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>


// The exposure from numerator n and denominator d (seconds): "---" with an
// image intensifier, "?us" for d = 0 or the ko family, tenths of a
// microsecond for nanosecond counts (d = 1000000000), else whole microseconds.
std::string ExposureText(int32_t numerator, int32_t denominator, bool intensifier, bool koFamily);

struct ShutterInput {
    int32_t shutter = 0;   // 0 open, -1 exposure fraction, -999 none, else 1/N s
    int32_t rateCap = 0;   // 0: none
    int32_t recordRate = 0;
    bool estOn = false;
    std::string exposureText; // ExposureText of the file
};
std::string ShutterText(const ShutterInput& in);

struct ShutterUsInput {
    std::string shutterText;
    int32_t rate = 0;
    int32_t denominator = 0;   // exposure denominator (1000000000: nanoseconds)
    bool frameTimeModel = false;
    int32_t exposure68 = 0;    // exposure of the frame-time models
    std::string exposureText;
};
// The shutter as microseconds; "---" when the shutter or the rate is 0.
std::string ShutterToUsText(const ShutterUsInput& in);

// The gate of the image intensifier from its nanosecond digits:
// 5 -> "5.0ns", 123 -> "123ns", 12345 -> "12.3us", 1234567 -> "1.23ms".
std::string IIGateText(const std::string& digits);

// "block:frame" (blocks counted from 1) for every block given with a trigger
// frame other than 0, separated by blanks.
std::string TrigFramesText(const std::vector<std::pair<int16_t, int32_t>>& triggers);

// From a frame time text ("YYYY/MM/DD hh:mm:ss mmm uuu...") and a trigger
// time list ("N/block YYMMDDhhmmss mmm uuu/..."), the frame's time and the
// first trigger's time as "YY/MM/DD hh:mm:ss.mmmuuu". The fields are read,
// not cut at fixed places; false when either text does not hold them.
bool FrameZeroAndTriggerTimes(const std::string& frameTimeText, const std::string& triggerList,
                              std::string& frameTime, std::string& triggerTime);

// Whether a conversion to the extension may start, by the process memory in
// use, what opening the recording took and the converter's per-frame value
// (property 143): 0 yes, 1 and 2 the two levels of too much. Signed
// 64-bit arithmetic throughout.
int EstimateConversionMemory(int64_t inUse, int64_t openUse, int64_t value143, const std::string& extension);

// The packed image size (width in the high 16 bits, height in the low) of a
// file whose size value is fileSize. An N-CAM from serial 10000 on gives its
// size as the text "WxH": the width is read there and the height capped by
// the size value's; a text that does not read (or of 32 characters or more)
// gives 0. Every other file answers its size value.
int32_t FileImageSize(bool ncamHighSerial, const std::string& sizeText, int32_t fileSize);

// A GPU failure's message (string id of a text taking the code, the code's
// system text, a number and the converter's text) with its values.
std::string GpuFailureText(uint32_t stringId, int32_t code, int32_t number, const std::string& text);
