#pragma once

// A cell's bitmap read as the page's 24-bit R,G,B rows: 24-bit B,G,R and
// 32-bit B,G,R,X pixels turned over (four pixels a step where the processor
// can), 8-bit ones through their colour table. A cell shown at its own size
// goes into its page this way in one pass, where it lands.

#include "formats/Bitmap.h"
#include "formats/FrameRows.h"

#include <array>
#include <cstdint>

namespace report {

class CellRows {
public:
    // The bitmap stays the caller's and must outlive the reader.
    explicit CellRows(const Bitmap& bitmap);

    // Whether the bitmap's depth is one this reads (8, 24 or 32 bits).
    bool IsReadable() const;
    // Pixels x .. x + pixels - 1 of row y (from the top) into `out`, three
    // bytes a pixel; the range lies inside the bitmap.
    void Row(int32_t y, int32_t x, int32_t pixels, uint8_t* out) const;

private:
    const Bitmap& bitmap_;
    // R, G, B of each colour table entry, for an 8-bit bitmap.
    std::array<std::array<uint8_t, 3>, 256> table_{};
};

// Pixels x .. x + pixels - 1 of row y (from the top) of a mapped frame
// into `out` as R,G,B, read as CellRows reads a 24-bit bitmap; false when
// the row's pages had gone from the file (then `out` is partly written).
bool ReadFrameRow(const FrameRows& rows, int32_t y, int32_t x, int32_t pixels, uint8_t* out);

} // namespace report
