#pragma once

// The picture of the cut-out dialog's preview: the part of a frame that the
// preview shows at the current scale and magnification, stretched to the
// preview square (nearest pixel), mirrored as the document shows its frames,
// the background where the image does not reach. Made once per frame, scale
// or magnification; a drag only draws the frame over it.

#include "platform/win/Types.h"

#include <QColor>
#include <QImage>

class Bitmap;

namespace conversion {

// `source` is the image rectangle (x, y, width, height) that fills the
// `side` x `side` square.
QImage MakeCutOutPreview(const Bitmap& frame, const win::RECT& source, int side, bool flipTopBottom,
                         bool flipLeftRight, QColor background);

} // namespace conversion
