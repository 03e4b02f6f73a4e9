#pragma once

// What the measurement reads of the document whose points it measures: the
// image size, the trimming area and the frames of the document's range. The
// documents implement it; the measurement itself never reaches a document
// any other way, so it is tested without one.

#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

#include <cstdint>

class MeasureDocument {
public:
    virtual ~MeasureDocument() = default;

    // The full image, before any trimming: width and height together.
    virtual win::SIZE GetImageSizePacked() const = 0;
    virtual bool IsTrimmingEnabled() const = 0;
    // In image pixels; right and bottom edges lie outside.
    virtual GdiRect GetTrimmingRect() const = 0;
    // Frames of the document's range, first and last included.
    virtual int32_t GetFrameCount() const = 0;
    // The shown frame counted from the first frame of the range.
    virtual int32_t GetCurrentFrameIndex() const = 0;
    // Milliseconds of the frame `index` frames after the range's first one.
    virtual double GetFrameTimeMs(int32_t index) const = 0;
};
