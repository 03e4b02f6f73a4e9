#pragma once

// Short recordings with visible moving content for the sample test folder and
// for tests: a bar that crosses the picture and the frame number drawn in
// large digits, over a gradient, so a wrong frame, a flipped picture or a
// swapped colour shows at a glance (and in a pixel check).

#include "formats/Bitmap.h"

#include <string>

namespace sample {

// Frame `index` of `count`: 24-bit, top-down.
Bitmap MakeFrame(int32_t width, int32_t height, int index, int count);

struct AviOptions {
    int32_t width = 320;
    int32_t height = 240;
    int frames = 30;
    uint32_t rate = 30;
    bool motionJpeg = false;
    int quality = 90;         // 1..100, Motion-JPEG only
    std::string text;         // the recording text ("txts" chunk); none when empty
};

// Writes an AVI file (OpenDML layout, uncompressed or Motion-JPEG); false
// when it cannot be written (no file is left under the name then).
bool WriteAvi(const std::string& path, const AviOptions& options);

// Writes frames first .. first + count - 1 as "<folder>/<name><number>.<ext>"
// (number zero-padded to `digits`); ext "bmp", "jpg" or "tif".
bool WriteSequence(const std::string& folder, const std::string& name, const std::string& ext, int32_t width,
                   int32_t height, int first, int count, int digits = 6);

} // namespace sample
