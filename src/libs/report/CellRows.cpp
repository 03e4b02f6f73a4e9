#include "libs/report/CellRows.h"

#include "platform/win/MappedFile.h"

#include <immintrin.h>

namespace report {

namespace {

void SwapRedAndBlueScalar(const uint8_t* in, uint8_t* out, int pixels)
{
    for (int x = 0; x < pixels; ++x, in += 3, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
}

// Four pixels a step: sixteen bytes read and written, the last four
// written again by the next step (or the scalar tail), so no step reaches
// past either row.
__attribute__((target("ssse3"))) void SwapRedAndBlueSsse3(const uint8_t* in, uint8_t* out, int pixels)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15);
    int x = 0;
    for (; x + 6 <= pixels; x += 4, in += 12, out += 12)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), order));
    SwapRedAndBlueScalar(in, out, pixels - x);
}

void DropFourthScalar(const uint8_t* in, uint8_t* out, int pixels)
{
    for (int x = 0; x < pixels; ++x, in += 4, out += 3) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    }
}

// Four pixels a step: sixteen bytes read, twelve written (with four more
// the next step writes again), so no step reaches past either row.
__attribute__((target("ssse3"))) void DropFourthSsse3(const uint8_t* in, uint8_t* out, int pixels)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    int x = 0;
    for (; x + 6 <= pixels; x += 4, in += 16, out += 12)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), order));
    DropFourthScalar(in, out, pixels - x);
}

bool HasSsse3()
{
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    return ssse3;
}

} // namespace

CellRows::CellRows(const Bitmap& bitmap) : bitmap_(bitmap)
{
    if (bitmap.bitCount() != 8)
        return;
    const auto& palette = bitmap.palette();
    for (size_t i = 0; i < table_.size() && i < palette.size(); ++i)
        table_[i] = {static_cast<uint8_t>(palette[i] >> 16), static_cast<uint8_t>(palette[i] >> 8),
                     static_cast<uint8_t>(palette[i])};
}

bool CellRows::IsReadable() const
{
    const int32_t bits = bitmap_.bitCount();
    return !bitmap_.isNull() && (bits == 8 || bits == 24 || bits == 32);
}

void CellRows::Row(int32_t y, int32_t x, int32_t pixels, uint8_t* out) const
{
    const uint8_t* row = bitmap_.row(y);
    switch (bitmap_.bitCount()) {
    case 24:
        (HasSsse3() ? SwapRedAndBlueSsse3 : SwapRedAndBlueScalar)(row + 3 * x, out, pixels);
        break;
    case 32:
        (HasSsse3() ? DropFourthSsse3 : DropFourthScalar)(row + 4 * x, out, pixels);
        break;
    case 8:
        for (int32_t i = 0; i < pixels; ++i, out += 3) {
            const auto& rgb = table_[row[x + i]];
            out[0] = rgb[0];
            out[1] = rgb[1];
            out[2] = rgb[2];
        }
        break;
    default: break;
    }
}

bool ReadFrameRow(const FrameRows& rows, int32_t y, int32_t x, int32_t pixels, uint8_t* out)
{
    struct Read {
        const uint8_t* in;
        uint8_t* out;
        int32_t pixels;
    } read{rows.Row(y) + 3 * static_cast<size_t>(x), out, pixels};
    return win::ReadMapped(
        [](void* context) {
            const auto* r = static_cast<const Read*>(context);
            (HasSsse3() ? SwapRedAndBlueSsse3 : SwapRedAndBlueScalar)(r->in, r->out, r->pixels);
        },
        &read);
}

} // namespace report
