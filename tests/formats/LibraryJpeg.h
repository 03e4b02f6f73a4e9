#pragma once

// JPEG pictures made with the JPEG library directly rather than with our
// encoder, for the forms the cameras write and our encoder never does.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <jpeglib.h>
#include <vector>

namespace jpegtest {

struct LibraryJpegForm {
    J_COLOR_SPACE space = JCS_GRAYSCALE;
    int components = 1;
    int width = 8;
    int height = 8;
    int quality = 75;
    unsigned restartInterval = 0; // in 8 x 8 blocks; 0 for none
    bool progressive = false;
};

// `fill(y, row)` sets the samples of scanline y (width x components bytes).
inline std::vector<uint8_t> LibraryJpeg(const LibraryJpegForm& form,
                                        const std::function<void(int, std::vector<uint8_t>&)>& fill)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(form.width);
    cinfo.image_height = static_cast<JDIMENSION>(form.height);
    cinfo.input_components = form.components;
    cinfo.in_color_space = form.space;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, form.space);
    jpeg_set_quality(&cinfo, form.quality, TRUE);
    cinfo.restart_interval = form.restartInterval;
    if (form.progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(form.width) * static_cast<size_t>(form.components));
    while (cinfo.next_scanline < cinfo.image_height) {
        fill(static_cast<int>(cinfo.next_scanline), row);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<uint8_t> result(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return result;
}

// The picture with its last scan (from its SOS marker up to the EOI marker)
// repeated `copies` more times, as a crafted file of many scans has it.
inline std::vector<uint8_t> WithRepeatedLastScan(const std::vector<uint8_t>& jpeg, size_t copies)
{
    size_t sos = 0;
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA)
            sos = i;
    const size_t eoi = jpeg.size() - 2;
    std::vector<uint8_t> out(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(eoi));
    for (size_t n = 0; n < copies; ++n)
        out.insert(out.end(), jpeg.begin() + static_cast<std::ptrdiff_t>(sos), jpeg.begin() + static_cast<std::ptrdiff_t>(eoi));
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

} // namespace jpegtest
