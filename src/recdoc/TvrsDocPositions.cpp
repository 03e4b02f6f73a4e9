// The selected range of a recorded-data document: on a multi-trigger
// recording each block keeps its own selected frames on the block list,
// besides the root document's start and end positions.

#include "recdoc/TvrsDoc.h"

namespace {

// Burst recordings select one stretch of their running frames: the root
// document's positions alone say it.
bool KeepsRangesOnBlocks(const SBILIST& list)
{
    return list.IsValid() && !list.IsEmpty() && list.IsMultiTriggerMode();
}

} // namespace

win::BOOL CTvrsDoc::SetStartFrame(const BlockFrame& p)
{
    if (KeepsRangesOnBlocks(blockList)) {
        const int16_t first = blockList.firstBlock;
        const bool same = p.block == first && first >= 0 && first < blockList.GetBlockCount() &&
                          blockList.GetBlock(first).rangeStart == p.frame;
        if (!same)
            blockList.SetRangeStart(0, p.block, p.frame);
    }
    CAviDoc::SetStartFrame(p);
    return win::TRUE;
}

win::BOOL CTvrsDoc::SetEndFrame(const BlockFrame& p)
{
    if (KeepsRangesOnBlocks(blockList)) {
        const int16_t last = blockList.lastBlock;
        const bool same = p.block == last && last >= 0 && last < blockList.GetBlockCount() &&
                          blockList.GetBlock(last).rangeEnd == p.frame;
        if (!same)
            blockList.SetRangeEnd(0, p.block, p.frame);
    }
    CAviDoc::SetEndFrame(p);
    return win::TRUE;
}

BlockFrame CTvrsDoc::GetStartFrame() const
{
    if (!KeepsRangesOnBlocks(blockList))
        return CAviDoc::GetStartFrame();
    BlockFrame start, end;
    return blockList.GetSelectedRange(start, end) ? start : BlockFrame{0, 0};
}

BlockFrame CTvrsDoc::GetEndFrame() const
{
    if (!KeepsRangesOnBlocks(blockList))
        return CAviDoc::GetEndFrame();
    BlockFrame start, end;
    return blockList.GetSelectedRange(start, end) ? end : BlockFrame{0, 0};
}
