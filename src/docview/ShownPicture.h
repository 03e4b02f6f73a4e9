#pragma once

// The picture a document shows, together with what it shows: the frame's
// position and time and a number that grows with every new picture. It is
// published as one immutable value, so a bar, an overlay or a frame-number
// text drawn with the picture reads the position of that picture, never a
// later one the player has moved on to.

#include "foundation/BlockFrame.h"
#include "formats/Bitmap.h"

#include <cstdint>
#include <memory>

struct ShownPicture {
    // As shown: after the kind's display pipeline (turn, mirror, tone, trim).
    std::shared_ptr<const Bitmap> image;
    // `image` in the format the views draw without converting (32-bit), made
    // where the frame loaded while a view paints the document (null while
    // none does); `image` itself when that is 32-bit already.
    std::shared_ptr<const Bitmap> paint;
    // As read from the file, before the pipeline. Null when the pipeline
    // made `image` of its own, with `paint` beside it, from a frame the
    // document reads again at the position (CBNLightDoc::SetReadFrame): the
    // frame's memory goes back to its reader instead of being held beside
    // two pictures made from it.
    std::shared_ptr<const Bitmap> source;
    // Whether the source (held or not) is the frame the document reads again
    // at the position.
    bool readAgain = false;
    BlockFrame position;
    // The time of the position in ms, as the loader gave it.
    double milliseconds = 0.0;
    // 0 for the empty picture a document starts with.
    uint64_t sequence = 0;
};

using ShownPicturePtr = std::shared_ptr<const ShownPicture>;
