#pragma once

// A 24-bit B,G,R frame as it lies in a mapped recording: DIB rows stored
// bottom-up with the DIB stride. The picture is those rows exactly, so a
// reader that turns rows over (a page's cells) reads them straight from the
// file's pages rather than from a copy. The mapping stays while any view of
// it is held. Its memory is read only through win::ReadMapped: a file cut
// short under the mapping makes the read fail instead of the program.

#include "platform/win/MappedFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct FrameRows {
    int32_t width = 0;
    int32_t height = 0;
    const uint8_t* bottom = nullptr; // the last row of the picture, first in the file
    size_t stride = 0;
    std::shared_ptr<const win::MappedFile> file;

    // Row y counted from the top of the picture.
    const uint8_t* Row(int32_t y) const { return bottom + static_cast<size_t>(height - 1 - y) * stride; }
};

class Bitmap;

// The frame as a bitmap of its own (top-down); null when memory runs out or
// its rows had gone from the file.
std::shared_ptr<const Bitmap> CopyFrameRows(const FrameRows& rows);
