#pragma once

// Rows of a 24-bit B,G,R image addressed in DIB order: row 0 is the bottom row
// of the picture. A bottom-up DIB buffer has a positive stride; a top-down
// Bitmap is viewed from its last row with a negative stride, so the pipeline
// needs no copy to flip it.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tone {

template <class Byte>
struct DibRowsOf {
    Byte* bottom = nullptr;
    ptrdiff_t stride = 0;

    Byte* row(int y) const { return bottom + static_cast<ptrdiff_t>(y) * stride; }

    // Writable rows can always be read.
    operator DibRowsOf<const Byte>() const
        requires(!std::is_const_v<Byte>)
    {
        return {bottom, stride};
    }
};

using DibRows = DibRowsOf<uint8_t>;
using ConstDibRows = DibRowsOf<const uint8_t>;

// Bytes in one padded 24-bit row.
constexpr ptrdiff_t DibStride24(int width)
{
    return (static_cast<ptrdiff_t>(width) * 3 + 3) & ~ptrdiff_t{3};
}

inline DibRows BottomUpRows(uint8_t* data, int width) { return {data, DibStride24(width)}; }
inline ConstDibRows BottomUpRows(const uint8_t* data, int width) { return {data, DibStride24(width)}; }

// Mirrors a coordinate about the image's first and last element (the edge
// itself is not repeated), as often as a very small image needs.
inline int MirrorIndex(int i, int n)
{
    if (n <= 1)
        return 0;
    while (i < 0 || i >= n) {
        if (i < 0)
            i = -i;
        if (i >= n)
            i = 2 * (n - 1) - i;
    }
    return i;
}

} // namespace tone
