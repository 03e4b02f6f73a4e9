#pragma once

// Where the centre mark of a live image goes: the live record seen through
// a 270-degree turn of the camera, and the mark following the turn and the
// mirroring of the shown image.

#include "camera/sdk/CLiveData.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <string>

// A live record as a camera mounted turned by 270 degrees reports it: with
// the flag set, the area's width and height (fields 4, 5), the live image's
// position in it (6, 7), the scales (8, 9) and the marker (10, 11) are
// swapped over to the turned live bitmap of width W; other fields and a
// clear flag give the plain record's.
class CLiveDataVRot : public camsdk::CLiveData {
public:
    CLiveDataVRot(bool rotated, int32_t bitmapHeight, int32_t bitmapWidth)
        : rotated_(rotated), bitmapHeight_(bitmapHeight), bitmapWidth_(bitmapWidth)
    {
    }
    std::string GetField(int index) const override;

private:
    bool rotated_;
    int32_t bitmapHeight_;
    int32_t bitmapWidth_;
};

// A mark at (x, y) of an L x M bitmap turned by 90, 180 or 270 degrees
// (other angles leave it), then mirrored top-bottom and left-right.
win::POINT TurnMarker(win::POINT mark, int32_t rotation, int32_t L, int32_t M);
win::POINT MirrorMarker(win::POINT mark, int32_t L, int32_t M, bool topBottom, bool leftRight);
