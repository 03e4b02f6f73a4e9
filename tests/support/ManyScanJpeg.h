#pragma once

// A small progressive JPEG whose last scan is repeated thousands of times,
// as a crafted picture of ~50 KB has it: each scan costs a decoder a pass
// over the picture, so a reader without a scan cap takes many seconds.

#include "formats/LibraryJpeg.h"

#include <string>

namespace testing_support {

inline std::string ManyScanJpeg(size_t scans = 5000)
{
    jpegtest::LibraryJpegForm form;
    form.width = 16;
    form.height = 16;
    form.components = 3;
    form.space = JCS_RGB;
    form.progressive = true;
    const auto picture = jpegtest::LibraryJpeg(form, [](int y, std::vector<uint8_t>& row) {
        for (size_t x = 0; x < row.size(); ++x)
            row[x] = static_cast<uint8_t>(x * 7 + static_cast<size_t>(y));
    });
    const auto crafted = jpegtest::WithRepeatedLastScan(picture, scans);
    return std::string(crafted.begin(), crafted.end());
}

} // namespace testing_support
