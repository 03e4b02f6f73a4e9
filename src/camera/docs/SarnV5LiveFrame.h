#pragma once

// Where things lie on an SDK-v5 camera's live image, read from the live
// record that came with it: the image size (fields 4, 5), the displayed
// offset (6, 7), the display scale in 16.16 fixed point (8, 9) and the
// reference point (10, 11). The recording frame and the camera's area
// setting are placed on a W x H display, turned and mirrored as the
// document shows its images.

#include "camera/sdk/CLiveData.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <string>

class SarnV5LiveFrame {
public:
    // How the document turns and mirrors the images it shows.
    struct Orientation {
        int angle = 0;
        bool flipLeftRight = false;
        bool flipTopBottom = false;
    };

    SarnV5LiveFrame(const camsdk::CLiveData& live, const Orientation& orientation)
        : live_(live), orientation_(orientation)
    {
    }

    // The live record of the text the camera handed over with an image.
    static camsdk::CLiveData Record(const std::string& text);
    // A field of the record as a number; 0 for one that is not.
    static long Field(const camsdk::CLiveData& live, int index);
    // Half the difference between the live image's size and the recording
    // frame's ("WxH").
    win::POINT CentreOffset(const std::string& frameSize) const;
    // The recording frame on the display; a tall model keeps the frame's
    // vertical centre on an even row. False, out unchanged, for a record or
    // a size that does not allow it, and for an empty frame.
    bool MapFrame(const std::string& frameSize, bool tallModel, int32_t W, int32_t H, win::RECT& out) const;
    // The area setting ("x y w h", y counted upwards from the reference
    // point) on the display, the corner rounded or cut; 0, out unchanged,
    // when the record or setting does not allow it.
    int MapArea(const std::string& areaText, bool truncate, int32_t W, int32_t H, win::RECT& out) const;
    // The display scale is the one that fits the image into a W x H video
    // output less its margins.
    bool IsScaleFitted(int32_t W, int32_t H) const;

private:
    win::RECT Shown(int32_t W, int32_t H, const win::RECT& frame) const;

    camsdk::CLiveData live_;
    Orientation orientation_;
};
