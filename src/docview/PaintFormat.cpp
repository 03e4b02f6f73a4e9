#include "docview/PaintFormat.h"

#include "formats/ParallelBands.h"
#include "formats/PaintRows.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstring>

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

void RowFrom8(const uint8_t* from, uint32_t* to, int32_t width, const std::array<uint32_t, 256>& colours)
{
    for (int32_t x = 0; x < width; ++x)
        to[x] = colours[from[x]];
}

// Columns left .. right - 1 of the image's rows top .. bottom - 1 into
// `out`, a 32-bit bitmap of its width, from its row outTop on.
bool ConvertAreaToPaint(const Bitmap& image, Bitmap& out, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        int32_t outTop);

} // namespace

bool ConvertToPaintRows(const Bitmap& image, Bitmap& out, int32_t top, int32_t bottom)
{
    return ConvertToPaintArea(image, out, 0, top, image.width(), bottom);
}

bool ConvertToPaintArea(const Bitmap& image, Bitmap& out, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    if (out.height() != image.height() || top < 0 || bottom > image.height() || top > bottom)
        return false;
    return ConvertAreaToPaint(image, out, left, top, right, bottom, top);
}

bool ConvertStripToPaint(const Bitmap& strip, Bitmap& out, int32_t outTop)
{
    if (outTop < 0 || outTop > out.height() - strip.height())
        return false;
    return ConvertAreaToPaint(strip, out, 0, 0, strip.width(), strip.height(), outTop);
}

namespace {

bool ConvertAreaToPaint(const Bitmap& image, Bitmap& out, int32_t left, int32_t top, int32_t right, int32_t bottom,
                        int32_t outTop)
{
    const int32_t bits = image.bitCount();
    if (image.isNull() || (bits != 24 && bits != 8) || out.bitCount() != 32 || out.width() != image.width() ||
        top < 0 || bottom > image.height() || top > bottom || left < 0 || right > image.width() || left > right)
        return false;
    const int32_t width = right - left;
    const size_t bytes = static_cast<size_t>(bits / 8) * static_cast<size_t>(left);
    // Made only for 8-bit pictures: a call may convert a single short row.
    std::array<uint32_t, 256> colours;
    if (bits == 8) {
        const auto& palette = image.palette();
        for (size_t i = 0; i < colours.size(); ++i) {
            const auto grey = static_cast<uint32_t>(i);
            colours[i] = kOpaque | (i < palette.size() ? palette[i] : grey | grey << 8 | grey << 16);
        }
    }
    for (int32_t y = top; y < bottom; ++y) {
        auto* to = reinterpret_cast<uint32_t*>(out.row(outTop + y - top)) + left;
        if (bits == 24)
            PaintRowFrom24(image.row(y) + bytes, to, width);
        else
            RowFrom8(image.row(y) + bytes, to, width, colours);
    }
    return true;
}

} // namespace

bool ConvertFromPaintRows(const Bitmap& paint, Bitmap& out, int32_t top, int32_t bottom)
{
    if (paint.isNull() || paint.bitCount() != 32 || out.bitCount() != 24 || out.width() != paint.width() ||
        out.height() != paint.height() || top < 0 || bottom > paint.height() || top > bottom)
        return false;
    const int32_t width = paint.width();
    if (width == 0)
        return true;
    for (int32_t y = top; y < bottom; ++y)
        PaintRowTo24(paint.row(y), out.row(y), width);
    return true;
}

bool CopyArea(const Bitmap& from, Bitmap& to, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int32_t fromBits = from.bitCount();
    const int32_t toBits = to.bitCount();
    if (from.isNull() || (fromBits != 24 && fromBits != 32) || (toBits != 24 && toBits != 32) ||
        from.width() != to.width() || from.height() != to.height() || left < 0 || top < 0 ||
        right > from.width() || bottom > from.height() || left > right || top > bottom)
        return false;
    if (fromBits == 24 && toBits == 32)
        return ConvertToPaintArea(from, to, left, top, right, bottom);
    const int32_t width = right - left;
    if (width == 0)
        return true;
    const auto bytes = static_cast<size_t>(fromBits / 8);
    const auto toBytes = static_cast<size_t>(toBits / 8);
    for (int32_t y = top; y < bottom; ++y) {
        const uint8_t* row = from.row(y) + bytes * static_cast<size_t>(left);
        uint8_t* out = to.row(y) + toBytes * static_cast<size_t>(left);
        if (fromBits == toBits)
            std::memcpy(out, row, bytes * static_cast<size_t>(width));
        else
            PaintRowTo24(row, out, width);
    }
    return true;
}

std::shared_ptr<const Bitmap> PaintFormatOf(const std::shared_ptr<const Bitmap>& image, FramePool& pool)
{
    if (!image || image->isNull() || (image->bitCount() != 24 && image->bitCount() != 8))
        return image;
    std::shared_ptr<Bitmap> out = pool.AcquireOrAllocate(image->width(), image->height(), 32);
    if (!out)
        return nullptr;
    ParallelBands::RunRows(image->height(),
                           [&](int32_t first, int32_t end) { ConvertToPaintRows(*image, *out, first, end); });
    return out;
}

std::shared_ptr<const Bitmap> ImageFromPaint(const Bitmap& paint, FramePool* pool)
{
    if (paint.isNull() || paint.bitCount() != 32)
        return nullptr;
    // Every pixel is written by the bands: no pass clears the memory first.
    const int32_t height = paint.height();
    std::shared_ptr<Bitmap> made;
    if (pool) {
        made = pool->AcquireOrAllocate(paint.width(), height, 24);
    } else {
        made = std::make_shared<Bitmap>();
        if (!made->allocateForOverwrite(paint.width(), height, 24))
            made = nullptr;
    }
    if (!made)
        return nullptr;
    // A reader on the player's thread waits for a fraction of a whole
    // conversion.
    std::atomic<bool> failed{false};
    ParallelBands::RunRows(height, [&](int32_t first, int32_t end) {
        if (!ConvertFromPaintRows(paint, *made, first, end))
            failed = true;
    });
    if (failed)
        return nullptr;
    return made;
}
