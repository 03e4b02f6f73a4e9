#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/FrameHeader.h"

// Which of the two intervals between the first three frames of a recorded
// block is the longer one, from the frames' headers (3070).

namespace {


} // namespace

int CSarnV5Doc::CheckBlockFrameIntervals(int32_t segment, SBILIST& list)
{
    if (!IsPlayParam3074On() || GetPlayParam3060Text() != "ON")
        return CDevCtlDoc::CheckBlockFrameIntervals(segment, list);
    return CheckIntervals(segment, list);
}

int CSarnV5Doc::CheckIntervals(int32_t segment, SBILIST& list)
{
    int result = kIntervalUnknown;
    for (size_t i = 0; i < list.blocks.size(); ++i) {
        SbiBlock& block = list.blocks[i];
        block.reserved = kIntervalUnknown;
        const int32_t first = block.first;
        std::string texts[3];
        for (int k = 0; k < 3; ++k)
            texts[k] = QueryParam3070(segment, block.number, first + k);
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
