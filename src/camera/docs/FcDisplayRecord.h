#pragma once

// The display record a camera takes before a save that it converts while the
// frames are transferred: the document's save parameters (CFcParams) laid out
// as the camera side's properties. The SDK-v5 manager puts the record in one
// go (SetRecordParams); the third-generation control gets the same values
// property by property (ApplyFcParams, SarnV3FcParams.h).
//
// Which field feeds which property:
//   25 colour, 26 width, 27 height (16-bit), 37 the fifth number;
//   28-34 the image format's code and six numbers, 35 the sixth number,
//   36 the seventh number, 70 the image format's text;
//   38-42 the first three numbers, the first 64-bit value, the eighth number;
//   43-46 option bytes 8 to 11, 47 the ninth number, 54-65 option bytes 12
//   to 23 and 66 option byte 24 (each on when not 0);
//   48 the text record's 64-bit value (on when not 0), 68 its text, 49-53 and
//   69 its six numbers (49, 50, 51, 69, 52, 53);
//   71 the tenth number, 72 the last 64-bit value (on when not 0).

#include "camera/docs/CFcParams.h"
#include "camera/sdk/SarnRecordSettings.h"

camsdk::SarnRecordSettings MakeDisplayRecord(const CFcParams& params);
