#pragma once

// The exposure display of the frames a document shows: each document shows
// its frames as read (mode 0), with the over-exposed pixels red (mode 1) or
// in false colour by brightness band (mode 2). The converter belongs to the
// application, which installs it here; the display stage of a document
// applies it after its own stages, where the frame loads.

#include "formats/FramePool.h"
#include "formats/Bitmap.h"

#include <cstdint>
#include <memory>

enum ExposureDisplayMode : int {
    kExposureOriginal = 0,
    kExposureOverExposure = 1,
    kExposureFalseColour = 2,
};

// The application's exposure converter as a document reaches it; safe to
// call from any thread.
class ExposureColorPort {
public:
    virtual ~ExposureColorPort() = default;
    // The over-exposure threshold as it stands now (0 to 255).
    virtual uint32_t OverExposureThreshold() const = 0;
    // Rows first .. end - 1 of `source` (8, 24 or 32 bits) into the same
    // rows of `out` (24-bit, of the source's size) in the colours of `mode`
    // (1 or 2); `threshold` serves mode 1.
    virtual void ConvertRows(int mode, uint32_t threshold, const Bitmap& source, Bitmap& out, int32_t first,
                             int32_t end) const = 0;
};

// The converter every document uses; null (the start) shows frames as read.
// Any thread: a display stage holds the converter it took for its picture.
void SetExposureColorPort(std::shared_ptr<const ExposureColorPort> port);
std::shared_ptr<const ExposureColorPort> GetExposureColorPort();

// The picture in the mode's colours: `image` itself in mode 0, without a
// converter or without a picture, else a 24-bit bitmap of `pool` the
// converter filled (`image` when no bitmap can be had).
std::shared_ptr<const Bitmap> ApplyExposureColors(const std::shared_ptr<const Bitmap>& image, int mode,
                                                  uint32_t threshold, const ExposureColorPort* port, FramePool& pool);
