#pragma once

// The picture a document shows, together with what it shows: the frame's
// position and time and a number that grows with every new picture. It is
// published as one immutable value, so a bar, an overlay or a frame-number
// text drawn with the picture reads the position of that picture, never a
// later one the player has moved on to.

#include "foundation/BlockFrame.h"
#include "formats/Bitmap.h"
#include "formats/FramePool.h"

#include <cstdint>
#include <memory>
#include <mutex>

struct ShownPicture {
    // As shown: after the kind's display pipeline (turn, mirror, tone, trim).
    // Null when the picture is kept in `paint` alone (imageInPaint): readers
    // ask Image().
    std::shared_ptr<const Bitmap> image;
    // `image` in the format the views draw without converting (32-bit), made
    // where the frame loaded while a view paints the document (null while
    // none does); `image` itself when that is 32-bit already.
    std::shared_ptr<const Bitmap> paint;
    // As read from the file, before the pipeline. Null when the pipeline
    // made `image` of its own, with `paint` beside it, from a frame the
    // document reads again at the position (CBNLightDoc::SetReadFrame): the
    // frame's memory goes back to its reader instead of being held beside
    // two pictures made from it. Null too when the picture is kept in
    // `paint` alone.
    std::shared_ptr<const Bitmap> source;
    // Whether the source (held or not) is the frame the document reads again
    // at the position.
    bool readAgain = false;
    BlockFrame position;
    // The time of the position in ms, as the loader gave it.
    double milliseconds = 0.0;
    // 0 for the empty picture a document starts with.
    uint64_t sequence = 0;

    // ---- a picture kept in the paint format alone
    // True when a 24-bit `image` was let go once `paint` was made of it, or
    // was never made because the pipeline made `paint` straight away: a
    // painted picture then holds one copy of its pixels, not two. `paint`
    // holds every byte of it; Image() makes it again for a reader.
    bool imageInPaint = false;
    // True when `paint` is the frame as read, decoded straight in the views'
    // format: no copy of the document's own was made for it.
    bool paintAsRead = false;
    // `image`, or the 24-bit picture made again from `paint`: made at the
    // first reader's call and kept with the picture, so every later reader
    // gets that same bitmap and a frame is converted back once at most.
    // Null for no picture.
    std::shared_ptr<const Bitmap> Image() const;
    // Where Image() takes the bitmap it makes the 24-bit picture in: the
    // document's pool, so that a reader asking for every frame touches no
    // fresh memory. Null: a bitmap of its own.
    std::shared_ptr<FramePool> remadePool;
    // Whether there is a picture, held as `image` or in `paint`.
    bool HasImage() const { return image != nullptr || imageInPaint; }
    // The picture's size without making it again; false for no picture.
    bool ImageSize(int32_t& width, int32_t& height) const;

private:
    // Shared by the copies of one picture (a copy differs in its number or
    // its position, never in its pixels).
    struct Remade {
        std::mutex lock;
        std::shared_ptr<const Bitmap> image;
    };
    std::shared_ptr<Remade> remade_ = std::make_shared<Remade>();
};

using ShownPicturePtr = std::shared_ptr<const ShownPicture>;
