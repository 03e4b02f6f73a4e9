#include "camera/docs/X9LiveRecord.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kWidthOffset = 24;
constexpr size_t kHeightOffset = 26;
constexpr size_t kPixelOffset = 96;

uint16_t Word(const std::vector<uint8_t>& record, size_t offset)
{
    uint16_t value = 0;
    std::memcpy(&value, record.data() + offset, sizeof value);
    return value;
}

} // namespace

void X9LiveRecord::Take(std::span<const std::byte> record)
{
    std::fill(bytes_.begin(), bytes_.end(), 0);
    std::memcpy(bytes_.data(), record.data(), std::min(record.size(), bytes_.size()));
}

std::optional<Bitmap> X9LiveRecord::Picture() const
{
    const int32_t width = Word(bytes_, kWidthOffset);
    const int32_t height = Word(bytes_, kHeightOffset);
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    if (width == 0 || height == 0 || kPixelOffset + rowBytes * static_cast<size_t>(height) > bytes_.size())
        return std::nullopt;
    Bitmap image(width, height, 24);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* from = bytes_.data() + kPixelOffset + rowBytes * static_cast<size_t>(y);
        uint8_t* to = image.row(y);
        for (int32_t x = 0; x < width; ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return image;
}
