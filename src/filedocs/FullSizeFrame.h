#pragma once

// A movie frame decoded smaller for a pane that shows it small keeps its
// full size for every other reader: measuring, overlays, pixel read-outs and
// the video export take the full frame, decoded once per picture at the
// first reader's call, never at every step.

#include "docview/ShownPicture.h"
#include "formats/Bitmap.h"
#include "foundation/BlockFrame.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// Whether a picture of width x height is a frame of frameWidth x
// frameHeight decoded at a half, a quarter or an eighth of its size (its
// width rounded up, its height no larger than the frame's).
bool IsReducedFrame(int32_t width, int32_t height, int32_t frameWidth, int32_t frameHeight);

class FullSizeFrame {
public:
    // The frame at `position` at full size; null when it cannot be read.
    using Reader = std::function<std::shared_ptr<const Bitmap>(const BlockFrame& position)>;

    // The full frame behind `shown`, read by `read` at the first call for
    // that picture and kept: later calls for the same picture get the same
    // bitmap, a new picture reads again. Null when the read fails (tried
    // again at the next call).
    std::shared_ptr<const Bitmap> Of(const ShownPicture& shown, const Reader& read);
    // Lets the kept frame go.
    void Clear();

private:
    std::mutex lock_;
    uint64_t sequence_ = 0;
    std::shared_ptr<const Bitmap> frame_;
};
