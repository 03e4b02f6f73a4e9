#pragma once

// The live image of a third-generation camera: each incoming frame becomes
// a 32-bit live bitmap, mirrored by the reverse-image flags, with the
// event-mark dot in its top-right corner, and the live divisor follows from
// the full-resolution width the live setting names. The camera's live
// setting is compared with the bitmap after a frame-rate change.

#include "camparam/NumericSettingParams.h"
#include "formats/Bitmap.h"

#include <array>
#include <cstdint>
#include <optional>

struct SarnLiveDraw {
    int32_t rotation = 0;        // the display rotation in degrees
    bool topBottom = false;      // reverse image flags
    bool leftRight = false;
    int32_t fullWidth = 0;       // the live setting's third value
    bool eventMark = false;      // the position carries an event mark
    // Rows at the frame's bottom edge drawn black on 24-bit frames, at the
    // live divisors 1, 2 and 4 (none at any other): reduced images of some
    // sensors carry a dark ring there.
    std::array<int32_t, 3> ringRows{};
    // A picture laid over the live image (the camera's composite display),
    // fitted to its height or its width; none when null.
    const Bitmap* composite = nullptr;
    bool compositeFitHeight = false;
};

struct SarnLiveImage {
    Bitmap image;                // 32 bits per pixel, the frame's size
    int32_t divisor = 1;         // full-resolution width over the frame's reference side
};

// None for a frame without pixels, of no width or height, of a depth the
// program does not hold, or for a rotation other than 0, 90, 180 and 270.
// The reference side is the width at 0 and 180 degrees, the height at 90
// and 270.
std::optional<SarnLiveImage> RenderSarnLiveImage(const Bitmap& frame, const SarnLiveDraw& draw);

// The rows hidden at a live divisor: none at a divisor other than 1, 2, 4.
int32_t RingRowsAt(const std::array<int32_t, 3>& ringRows, int32_t divisor);

// The side of the event-mark dot at a divisor: 16 at 1, 8 at 2, 5 at 4,
// 16 at any other.
int32_t EventMarkDotSide(int32_t divisor);
// A yellow dot with a one-pixel black outline in the box from (w - s, 0)
// to (w - 1, s - 1) of a 32-bit image; nothing on another depth.
void DrawEventMarkDot(Bitmap& image, int32_t divisor);

// What the live-size check does with the bitmap's size.
enum class LiveSizeCheck {
    Matches,  // the bitmap has the setting's size: the check ends
    Resend,   // another size: the setting goes to the camera again
    Unknown,  // the setting names no divisor (0): no size to compare, the check ends
};
LiveSizeCheck CompareLiveBitmapSize(const CLiveSettingParam& setting, int32_t width, int32_t height);

// The image centre the reticle marks, in the live bitmap's pixels: the
// middle of a w x h image, taken from the far corner at 180 and 270
// degrees, and mirrored by the reverse-image flags.
struct SarnImagePoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const SarnImagePoint&) const = default;
};
SarnImagePoint SarnReticleCentre(int32_t w, int32_t h, int32_t rotation, bool topBottom, bool leftRight);
