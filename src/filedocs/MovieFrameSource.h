#pragma once

// Where a movie document's frames come from: a reader fills the rows of a
// bitmap from the source's pool with the frame, or a fetcher hands over a
// bitmap of its own, so nothing lies between the reader and the bitmap the
// views get. Reads through the source are serialised, as the player and the
// user-interface thread may each ask for frames and the readers behind serve
// one caller at a time; the size is asked without waiting for a read. A
// conversion's workers read with readers of their own, not through here.

#include "formats/FramePool.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>

class MovieFrameSource {
public:
    // Fills the rows of a 24-bit bitmap (top-down, the bitmap's stride) with
    // frame `index`; false when it cannot.
    using RowReader = std::function<bool(int32_t index, std::span<std::byte> rows)>;
    // Frame `index` in a 24-bit bitmap the fetcher's source no longer writes,
    // or one in the views' 32-bit format when the source makes them so; null
    // when it cannot.
    using Fetcher = std::function<std::shared_ptr<const Bitmap>(int32_t index)>;

    // Frames of the size; a size of 0 closes.
    void Open(int32_t width, int32_t height);
    void Close() { Open(0, 0); }
    bool IsOpen() const;

    // Frame `index` read into a pooled bitmap; null when the source is not
    // open or the reader fails.
    std::shared_ptr<const Bitmap> Read(int32_t index, const RowReader& reader);
    // Frame `index` as the fetcher hands it over; null when the source is
    // not open, the fetcher fails or its frame is not of the source's size
    // (with `reduced`, also one decoded at a half, a quarter or an eighth of
    // it) and of one of those depths.
    std::shared_ptr<const Bitmap> Fetch(int32_t index, const Fetcher& fetcher, bool reduced = false);
    // Tells the source behind, as a read would, the frames asked for next,
    // in order; nothing when not open.
    using Expecter = std::function<void(std::span<const int32_t> indexes)>;
    void Expect(std::span<const int32_t> indexes, const Expecter& expecter);
    // Of the frame asked for next, the one the source behind serves without
    // waiting, asked as a read would; `index` itself when not open.
    using Chooser = std::function<int32_t(int32_t index)>;
    int32_t Showable(int32_t index, const Chooser& chooser);
    // Width and height of the frames; false when not open.
    bool FrameSize(int32_t& width, int32_t& height) const;

private:
    mutable std::mutex lock_; // the size
    // Held across a read: the reader or fetcher behind serves one caller at
    // a time. Taken before lock_, never after.
    std::mutex readLock_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    // Allocated only by Read: a fetcher's frames live in its own pool.
    FramePool pool_{4};
};
