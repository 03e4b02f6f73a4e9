#pragma once

// A reader that can also give its frames as the file's decoder renders
// them, packed device-independent bitmaps, when nothing of the document is
// drawn or changed on them: a conversion then hands them to its writer as
// they are (a raw conversion).

#include "docview/FrameReader.h"

#include <cstdint>
#include <vector>

class DibFrameReader : public FrameReader {
public:
    // Whether the frames Read gives are the file's own, so that ReadDib may
    // stand for Read.
    virtual bool ReadsDibs() const = 0;
    // The frame at the position as the file's decoder renders it, into
    // `dib` (resized to the decoder's buffer); false when it cannot be read.
    // An empty `dib` may come back in a buffer that KeepDib kept.
    virtual bool ReadDib(const BlockFrame& position, std::vector<uint8_t>& dib) = 0;
    // Keeps the buffer of a frame done with, for the reads of this reader's
    // document in a run to come, or frees it; any thread.
    virtual void KeepDib(std::vector<uint8_t> dib) = 0;
};
