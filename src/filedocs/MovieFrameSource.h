#pragma once

// Where a movie document's frames come from: a reader fills one buffer of
// the source's with a packed DIB (40-byte header, 24-bit rows bottom-up), and
// the frame leaves as a bitmap from the source's pool, copied once. Reads are
// serialised, as the player, the user-interface thread and a converter may
// each ask for frames, and the readers behind serve one caller at a time.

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

    // Frames of `frameBytes` bytes as a packed DIB; 0 closes.
    void Open(size_t frameBytes);
    void Close() { Open(0); }
    bool IsOpen() const;

    // Frame `index` through the reader; null when it fails or its header
    // does not describe 24-bit rows that fit the buffer.
    std::shared_ptr<const Bitmap> Read(int32_t index, const PackedReader& reader);
    // Width and height in the header of the last frame read; false before.
    bool LastFrameSize(int32_t& width, int32_t& height) const;

private:
    mutable std::mutex lock_;
    std::vector<std::byte> buffer_;
    FramePool pool_{4};
};
