#pragma once

// Scales a camera picture into a caller's bitmap, as the live-image and
// composite displays draw it: the source keeps its aspect, following the
// destination's height (fitHeight) or its width; the scaled picture is
// centred, the side that does not fit cropped, and only every other line of
// it is copied (lines 0, 2, 4 ... of the copied area), the lines between
// keeping what the destination held.

class Bitmap;

// False when either bitmap is empty; an empty destination is also told to
// the user, since it is the one a caller can get wrong.
bool StretchBitmapToDib(Bitmap& destination, const Bitmap& source, bool fitHeight);
