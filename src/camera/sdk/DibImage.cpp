#include "camera/sdk/DibImage.h"

#include <cstring>

namespace camsdk {

namespace {

struct DibHeader {
    uint32_t size;
    int32_t width;
    int32_t height;
    uint16_t planes;
    uint16_t bitCount;
    uint32_t compression;
    uint32_t sizeImage;
    int32_t xPelsPerMeter;
    int32_t yPelsPerMeter;
    uint32_t clrUsed;
    uint32_t clrImportant;
};
static_assert(sizeof(DibHeader) == kDibHeaderSize);

constexpr size_t kPlanesAt = 12;
constexpr size_t kSizeImageAt = 20;

uint64_t ImageSize(const DibHeader& h, bool rowPadded)
{
    if (h.sizeImage != 0)
        return h.sizeImage;
    uint64_t row = static_cast<uint64_t>(h.bitCount / 8) * static_cast<uint64_t>(h.width);
    if (rowPadded)
        row = (row + 3) / 4 * 4;
    return row * static_cast<uint64_t>(h.height);
}

std::optional<DibHeader> ReadHeader(std::span<const std::byte> image)
{
    if (image.size() < kDibHeaderSize)
        return std::nullopt;
    DibHeader h{};
    std::memcpy(&h, image.data(), sizeof h);
    if (h.size < kDibHeaderSize || h.width <= 0 || h.height <= 0)
        return std::nullopt;
    if (h.bitCount != 8 && h.bitCount != 16 && h.bitCount != 24 && h.bitCount != 32)
        return std::nullopt;
    if (h.clrUsed > 256)
        return std::nullopt;
    return h;
}

} // namespace

std::optional<size_t> DibByteCount(std::span<const std::byte> image, bool rowPadded)
{
    const std::optional<DibHeader> h = ReadHeader(image);
    if (!h)
        return std::nullopt;
    const uint64_t colours = h->clrUsed != 0 ? h->clrUsed : (h->bitCount <= 8 ? (1u << h->bitCount) : 0u);
    const uint64_t count = static_cast<uint64_t>(h->size) + ImageSize(*h, rowPadded) + 4 * colours;
    if (count > image.size())
        return std::nullopt;
    return static_cast<size_t>(count);
}

void CompleteDibHeader(std::span<std::byte> copy, bool rowPadded)
{
    const std::optional<DibHeader> h = ReadHeader(copy);
    if (!h)
        return;
    const uint16_t planes = 1;
    std::memcpy(copy.data() + kPlanesAt, &planes, sizeof planes);
    const uint32_t sizeImage = static_cast<uint32_t>(ImageSize(*h, rowPadded));
    std::memcpy(copy.data() + kSizeImageAt, &sizeImage, sizeof sizeImage);
}

} // namespace camsdk
