#pragma once

// Where a movie document's frames come from, as bitmaps from the source's
// pool. Either a reader fills the bitmap's rows itself (frames of a known
// size: nothing between the reader and the bitmap), or it fills one buffer
// of the source's with a packed DIB (40-byte header, 24-bit rows bottom-up)
// that is copied into the bitmap. Reads are serialised, as the player, the
// user-interface thread and a converter may each ask for frames, and the
// readers behind serve one caller at a time.

#include "docview/FramePool.h"
#include "filedocs/FileDocStringIds.h"
#include "foundation/Dib.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

class MovieFrameSource {
public:
    // Fills the buffer with frame `index`; false when it cannot.
    using PackedReader = std::function<bool(int32_t index, std::span<std::byte> packed)>;

    // Fills the rows of a 24-bit bitmap (top-down, the bitmap's stride) with
    // frame `index`; false when it cannot.
    using RowReader = std::function<bool(int32_t index, std::span<std::byte> rows)>;

    // Frames of `frameBytes` bytes as a packed DIB; 0 closes.
    void Open(size_t frameBytes);
    // Frames of the size, read by a RowReader; a size of 0 closes.
    void OpenRows(int32_t width, int32_t height);
    void Close() { Open(0); }
    bool IsOpen() const;

    // Frame `index` through the reader; null when it fails or its header
    // does not describe 24-bit rows that fit the buffer.
    std::shared_ptr<const Bitmap> Read(int32_t index, const PackedReader& reader);
    // Frame `index` read into a pooled bitmap; null when the source is not
    // open for rows or the reader fails.
    std::shared_ptr<const Bitmap> ReadRows(int32_t index, const RowReader& reader);
    // Width and height of the frames read as rows, else in the header of the
    // last frame read; false before.
    bool LastFrameSize(int32_t& width, int32_t& height) const;

private:
    mutable std::mutex lock_;
    std::vector<std::byte> buffer_;
    int32_t width_ = 0; // frames read as rows
    int32_t height_ = 0;
    FramePool pool_{4};
};
