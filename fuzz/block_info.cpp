// Block information strings come from recording files: parse any bytes, then
// exercise what the documents do with a parsed list (print it back, walk the
// running index, map times to frames) without reading outside the list.

#include "recfile/SbiList.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int32_t mode = data[0] % 4;
    const int32_t timeFormat = data[1] & 1;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    SBILIST list;
    list.Parse(mode, text, timeFormat);
    const std::string printed = list.GetBlockSummaryTextFull();
    SBILIST again(mode, printed, timeFormat);
    (void)again.GetBlockListText(timeFormat);

    for (int32_t i = -3; i < 40; i += 7) {
        int16_t block = 0;
        int32_t frame = 0;
        list.IndexToBlockFrame(i, block, frame);
        int32_t index = 0;
        list.BlockFrameToIndex(block, frame, index);
        (void)list.FrameToTime(30, block, frame);
        (void)list.FramePositionTimeText(30, block, frame, 1);
    }
    (void)list.TimeToFrame(1000, 0.5);
    (void)list.TimeToFrame(7, -1e12);
    BlockFrame a;
    BlockFrame b;
    list.GetSelectedRange(a, b);
    list.GetBlockBounds(1, a, b);
    int32_t s = 0;
    int32_t e = 0;
    list.GetFramesInTimeRange(30, 0, -1073.741824, 1073.7418235, s, e);
    list.GetSelectedIndexRange(s, e);
    std::string t;
    list.RefFrameTimeText(30, 0, t, 2);
    list.SetRangeStart(0, 0, 5);
    list.SetRangeEnd(0, 1, 50);
    list.SetBlockFrameOffset(30, 0, -7);
    list.SetRanges(ParseBlockRangeList(text, timeFormat));
    return 0;
}
