#include "camera/docs/SarnV5FrameIntervals.h"

#include "camera/docs/FrameHeader.h"

namespace sarnv5intervals {

int MarkBlocks(SBILIST& list, const HeaderQuery& header)
{
    int result = kUnknown;
    for (size_t i = 0; i < list.blocks.size(); ++i) {
        SbiBlock& block = list.blocks[i];
        block.reserved = kUnknown;
        const int32_t first = block.first;
        std::string texts[3];
        for (int k = 0; k < 3; ++k)
            texts[k] = header(block.number, first + k);
        if (texts[0].empty() || texts[1].empty() || texts[2].empty())
            continue;
        FrameHeaderBytes headers[3];
        // A header that does not read leaves the block unknown; partly read
        // bytes would decide it by chance.
        if (!ParseFrameHeader(texts[0], headers[0]) || !ParseFrameHeader(texts[1], headers[1]) ||
            !ParseFrameHeader(texts[2], headers[2]))
            continue;
        const uint64_t g = FrameTimeDiff(headers[1], headers[0]);
        const uint64_t h = FrameTimeDiff(headers[2], headers[1]);
        const int flag = first % 2 != 0 ? (g < h) : (g >= h);
        block.reserved = flag;
        if (i == 0)
            result = flag;
    }
    return result;
}

} // namespace sarnv5intervals
