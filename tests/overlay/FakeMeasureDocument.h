#pragma once

// A document for the measurement tests: an image size, optional trimming and
// a range of frames 10 ms apart, with the shown frame set by the test.

#include "overlay/MeasureDocument.h"

class FakeMeasureDocument : public MeasureDocument {
public:
    win::SIZE GetImageSizePacked() const override { return imageSize; }
    bool IsTrimmingEnabled() const override { return trimming; }
    GdiRect GetTrimmingRect() const override { return trimRect; }
    int32_t GetFrameCount() const override { return frameCount; }
    int32_t GetCurrentFrameIndex() const override { return currentFrame; }
    double GetFrameTimeMs(int32_t index) const override { return 10.0 * index; }

    win::SIZE imageSize{100, 100};
    bool trimming = false;
    GdiRect trimRect;
    int32_t frameCount = 1;
    int32_t currentFrame = 0;
};
