#pragma once

// Motion-JPEG frames decoded at a half, a quarter or an eighth of their size
// through the scaled inverse DCT, for a movie shown that much smaller: the
// decoder skips most of the work a full frame costs. A reduced frame is a
// bitmap of the reduced size, so its size alone says which decode made it;
// readers that need every pixel (measuring, saving, conversion) never take
// one.

#include "formats/Bitmap.h"
#include "outside/AviFrameReader.h"

#include <cstdint>

namespace outside {

// The width and height of the frames at 1 / denominator (2, 4 or 8), from
// the header of the stream's first frame; false (both 0) when the frames do
// not decode reduced: not Motion-JPEG, an unreadable first frame, or another
// denominator.
bool ScaledFrameSize(AviFrameReader& reader, int32_t denominator, int32_t& width, int32_t& height);

// Frame n into `frame`, top down, in its depth (24 bits, or 32 in the views'
// format), at the denominator whose reduced size is the bitmap's size.
// False, the bitmap's pixels undefined, when no denominator gives that size
// for this frame, a 24-bit frame is grey, or the sample does not decode.
bool DecodeScaledFrame(AviFrameReader& reader, int32_t n, Bitmap& frame);

} // namespace outside
