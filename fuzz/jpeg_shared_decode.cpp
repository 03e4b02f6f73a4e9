// Decodes arbitrary bytes on one thread and on two (the shared decode a
// held step uses), in every row order, into buffers filled with different
// bytes first, and stops on any difference in the result, or, where both
// decodes succeed, in a single byte: the two must be the same decode, for
// damaged and hostile frames too, and neither may leave a byte unwritten.

#include "formats/JpegCodec.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    JpegHeader header;
    if (ReadJpegHeader(data, size, header) != 0)
        return 0;
    const size_t bound = size_t(4) << 20;
    for (const JpegRows order : {JpegRows::BottomUp, JpegRows::TopDown, JpegRows::TopDownPaint}) {
        const size_t bytes = order == JpegRows::TopDownPaint
                                 ? JpegStride(header.width, 4) * static_cast<size_t>(std::max(header.height, 0))
                                 : header.imageSize();
        if (bytes == 0 || bytes > bound)
            return 0;
        std::vector<uint8_t> one(bytes, 0xA5);
        std::vector<uint8_t> two(bytes, 0x5A);
        const int32_t alone = DecodeJpegToBuffer(data, size, one.data(), one.size(), JpegDctFast, order);
        const int32_t shared = DecodeJpegShared(data, size, two.data(), two.size(), JpegDctFast, order);
        if (alone != shared || (alone == 0 && one != two))
            std::abort();
    }
    return 0;
}
