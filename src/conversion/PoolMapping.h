#pragma once

// Frames mapped into a pool before the workers that fill them start. A
// frame mapped while other workers read into theirs holds the process's
// memory map against every one of their page faults; mapped before, its
// pages are only touched, on any worker, by what fills them.

#include "formats/FramePool.h"

#include <cstddef>
#include <cstdint>

namespace conversion {

// Maps as many free frames of the shape into the pool as it keeps, or as
// fit `bytes`. Frames whose rows carry padding are not mapped: a new frame's
// padding is zeroed, which would touch every page of frames most of which
// no read needs. Answers how many were mapped (fewer when memory runs out);
// never throws.
size_t MapPoolFrames(FramePool& pool, int32_t width, int32_t height, int32_t bitCount, size_t bytes);

} // namespace conversion
