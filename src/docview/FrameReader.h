#pragma once

// Reads the frames of one document for one thread. A reader may keep state
// of its own (a file handle, a decoder, buffers), so that several threads
// read one document side by side without waiting for each other or moving
// the reads the document's player makes ahead. One reader serves one thread
// at a time; the document outlives its readers.

#include "formats/Bitmap.h"
#include "foundation/BlockFrame.h"

#include <memory>

class FrameReader {
public:
    virtual ~FrameReader() = default;
    // The frame at the position, as CBNLightDoc::ReadFrame gives it; null
    // when it cannot be read.
    virtual std::shared_ptr<const Bitmap> Read(const BlockFrame& position) = 0;
};
