#pragma once

// Frames mapped into a pool before the workers that fill them start, their
// pages given memory at once, in one thread. A frame mapped while other
// workers read into theirs holds the process's memory map against every one
// of their page faults, and the first read into a fresh frame faults on
// every page of it, each fault waiting on the memory map while the other
// workers fault into theirs.

#include "formats/FramePool.h"

#include <cstddef>
#include <cstdint>

namespace conversion {

// Maps as many free frames of the shape into the pool as it keeps, or as
// fit `bytes`, and gives their pages memory. Frames whose rows carry padding are not mapped: a new frame's
// padding is zeroed, which would touch every page of frames most of which
// no read needs. Answers how many were mapped (fewer when memory runs out);
// never throws.
size_t MapPoolFrames(FramePool& pool, int32_t width, int32_t height, int32_t bitCount, size_t bytes);

} // namespace conversion
