#pragma once

// The image overlay's render area blended straight into a picture, 24-bit or
// in the views' 32-bit format: the source picture's area, nearest pixel,
// stretched (and mirrored by a negative extent) onto an unturned destination
// at a constant opacity. The pane painter draws every render area this way
// when it can, as the general drawing through QPainter costs many times the
// pane's own image; it blends its areas into each row of its cell as soon as
// the row's image is drawn, while the row is still in the cache.

#include "formats/Bitmap.h"
#include "overlay/GdiRect.h"
#include "platform/win/Types.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// One area over a picture, prepared once for any number of rows: the
// picture rows and columns it covers and the source pixel each one takes.
// `origin`, `width`, `height`: the destination in picture coordinates, as the
// area's shape gives them (a negative extent runs left or up from the
// origin); only pixels inside `clip` change, and only those whose source
// pixel lies in the source picture. The source must be 24-bit and outlive
// the plan.
class RenderAreaRows {
public:
    RenderAreaRows(const GdiRect& clip, const win::POINT& origin, int32_t width, int32_t height,
                   const Bitmap& source, const GdiRect& sourceRect, int alpha);

    bool IsEmpty() const { return first_ >= last_ || top_ >= bottom_; }
    uint8_t Alpha() const { return alpha_; }
    // The columns from .. to - 1 of picture row y that take a source pixel,
    // cut at `width`; false when there are none. `pixels` then points at
    // the source pixel of column `from` and the next ones in order: in the
    // source row itself, or in `gathered` filled for them.
    bool Row(int32_t y, int32_t width, int32_t& from, int32_t& to, const uint8_t*& pixels,
             std::vector<uint8_t>& gathered) const;

private:
    const Bitmap* source_ = nullptr;
    uint8_t alpha_ = 0;
    // The rows top_ .. bottom_ - 1 and the columns first_ .. last_ - 1 that
    // take a source pixel, and which one (by row from top_; by column from
    // left_).
    int32_t top_ = 0;
    int32_t bottom_ = 0;
    int32_t left_ = 0;
    int32_t first_ = 0;
    int32_t last_ = 0;
    std::vector<int32_t> rows_;
    std::vector<int32_t> columns_;
    // The columns take consecutive source pixels from left to right.
    bool straight_ = false;
};

// The buffers row blending reuses from row to row; one for each thread.
struct AreaRowScratch {
    std::vector<std::vector<uint8_t>> gathered;
    std::vector<int32_t> cuts;
    struct Span {
        int32_t from;
        int32_t to;
        const uint8_t* pixels;
        uint8_t alpha;
    };
    std::vector<Span> spans;
    std::vector<const uint8_t*> sources;
    std::vector<uint8_t> alphas;
    // Columns of a row in the views' format, mixed in 24 bits.
    std::vector<uint8_t> staged;
};

// Columns from .. to - 1 of a row whose pixels are not in the row yet: they
// are those at `pixels` on, in order (an image drawn one to one).
struct RowBase {
    const uint8_t* pixels = nullptr;
    int32_t from = 0;
    int32_t to = 0;
};

// Picture row y (its bytes, `width` pixels) with every area that covers it
// blended in, in their order, each over what those before it left: the
// pixels of blending each area over the whole picture in turn. The columns
// of `base` start from its pixels instead of the row's: copied, or mixed
// from them where an area covers them, so that they are read once. Returns
// the columns changed as [from, to); empty when the row is left as it was.
std::pair<int32_t, int32_t> BlendAreasIntoRow(uint8_t* row, int32_t y, int32_t width,
                                             std::span<const RenderAreaRows> areas, AreaRowScratch& scratch,
                                             const RowBase& base = {});
// The same pixels into a row of the views' 32-bit format (B, G, R, 255).
std::pair<int32_t, int32_t> BlendAreasIntoRow(uint32_t* row, int32_t y, int32_t width,
                                             std::span<const RenderAreaRows> areas, AreaRowScratch& scratch,
                                             const RowBase& base = {});

// One area over the whole picture, 24-bit or in the views' format. False,
// with nothing drawn, when the source is not 24-bit or the picture neither.
bool BlendAreaInto(Bitmap& picture, const GdiRect& clip, const win::POINT& origin, int32_t width, int32_t height,
                   const Bitmap& source, const GdiRect& sourceRect, int alpha);
