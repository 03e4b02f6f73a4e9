#pragma once

// Stretching the visible part of a 24-bit picture into a rectangle of a
// picture of 24 bits or of the views' 32-bit format, by nearest pixel or
// bilinear with weights in 1/256 of a pixel, one band of destination rows at
// a time: the layout draws its panes in bands on several threads. Every band
// gives the same pixels as the whole.

#include "docview/LiveDrawCamParam.h"
#include "formats/Bitmap.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <vector>

class StretchPlan {
public:
    // Which source pixels and weights each row and column of `dest` takes
    // from `source` (rectangles with inclusive edges; `dest` relative to the
    // origin given to Draw). The source rectangle is cut to a source picture
    // of the size given; nothing is drawn when either is empty or the source
    // starts outside the picture.
    StretchPlan(const PixelRect& dest, const PixelRect& source, int32_t sourceWidth, int32_t sourceHeight,
                bool smooth);

    // Draws the rows of the destination that land on picture rows top .. bottom - 1,
    // inside `clip` (exclusive right and bottom), with the destination's origin at
    // `origin`. `source` must have the size the plan was made for and 24 bits;
    // a 32-bit picture takes the same pixels in the views' format (B, G, R, 255).
    void Draw(const Bitmap& source, Bitmap& picture, win::POINT origin, const win::RECT& clip, int32_t top,
              int32_t bottom) const;

    bool IsEmpty() const { return weights_.empty() || rows_.empty(); }
    // Every row a run of its source row: nearest pixel, one source pixel a
    // column, left to right.
    bool IsStraight() const { return straight_; }
    // For a straight plan, the source pixels that Draw puts on picture row y
    // at columns from .. to - 1, in order; null when it puts none there.
    const uint8_t* StraightRow(const Bitmap& source, const Bitmap& picture, win::POINT origin, const win::RECT& clip,
                               int32_t y, int32_t& from, int32_t& to) const;

private:
    struct Tap {
        int32_t first = 0;  // source pixel at or before the centre
        int32_t second = 0; // the next one (the first again at the edge)
        int32_t weight = 0; // of the second, 0..256
    };
    static std::vector<Tap> AxisTaps(int32_t from, int32_t count, int32_t to, bool smooth);
    // The destination columns x0 .. x1 - 1 inside the clip and the picture,
    // for the destination's left edge at picture column `left`.
    void Columns(int32_t left, const win::RECT& clip, int32_t pictureWidth, int32_t& x0, int32_t& x1) const;
    // Draw's bilinear rows y0 .. y1 - 1 at columns x0 .. x1 - 1, inside the
    // picture, for the destination's corner at (left, upper).
    void DrawSmooth(const Bitmap& source, Bitmap& picture, int32_t left, int32_t upper, int32_t x0, int32_t x1,
                    int32_t y0, int32_t y1) const;

    PixelRect dest_;
    bool smooth_ = false;
    bool straight_ = false;
    int32_t sourceWidth_ = 0;
    std::vector<Tap> rows_;
    // Byte offsets in a source row of the two pixels each column takes.
    std::vector<int32_t> firstBytes_;
    std::vector<int32_t> secondBytes_;
    std::vector<int32_t> weights_;
    // (256 - weight) | weight << 16: the weights as 16-bit pairs.
    std::vector<uint32_t> weightPairs_;
};
