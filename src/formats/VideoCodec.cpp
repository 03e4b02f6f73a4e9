#include "formats/VideoCodec.h"

#include <cstdlib>
#include <limits>

uint32_t DibRowBytes(int32_t width, int32_t bitCount)
{
    const size_t row = DibStride(width, bitCount);
    return row > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(row);
}

uint32_t DibImageBytes(int32_t width, int32_t height, int32_t bitCount)
{
    const uint64_t rows = static_cast<uint64_t>(std::llabs(static_cast<long long>(height)));
    const uint64_t bytes = static_cast<uint64_t>(DibRowBytes(width, bitCount)) * rows;
    return bytes > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(bytes);
}

DibHeader DecodedFrameFormat(const DibHeader& stream)
{
    DibHeader out;
    out.biWidth = stream.biWidth;
    out.biHeight = stream.biHeight == std::numeric_limits<int32_t>::min() ? 0 : std::abs(stream.biHeight);
    out.biBitCount = 24;
    out.biSizeImage = DibImageBytes(out.biWidth, out.biHeight, 24);
    return out;
}
