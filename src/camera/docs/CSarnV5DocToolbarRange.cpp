#include "camera/docs/CSarnV5Doc.h"

// The play range the playback toolbar shows: the camera's chip ranges for
// a selection over several chips, else the block list's selected range.

// The first and last used entries of the chip ranges (1573); false,
// the positions untouched, without one.
bool CSarnV5Doc::GetParamPlayRange(BlockFrame& start, BlockFrame& end)
{
    // The recorded range reads the chip ranges when the camera keeps them.
    bool present = false;
    const bool used = ranges_.ReadChipRanges(present).FirstUsedBlock() != -1;
    return present && used && GetRecordedRange(start, end);
}

// The selected range of the block list, without asking the camera: the
// range start of the list's first range block and the range end of its
// last, with their block numbers for a multi-trigger list. A range
// block outside the list leaves that position as it was; false, both
// untouched, for a list without blocks.
bool CSarnV5Doc::GetBlockPlayRange(BlockFrame& start, BlockFrame& end)
{
    if (!blockList.IsValid())
        return false;
    const auto inside = [this](int position) { return position >= 0 && position < blockList.GetBlockCount(); };
    const bool multiTrigger = blockList.mode == 2;
    if (const int a = blockList.firstBlock; inside(a)) {
        const SbiBlock& block = blockList.GetBlock(a);
        if (multiTrigger)
            start.block = block.number;
        start.frame = block.rangeStart;
    }
    if (const int b = blockList.lastBlock; inside(b)) {
        const SbiBlock& block = blockList.GetBlock(b);
        if (multiTrigger)
            end.block = block.number;
        end.frame = block.rangeEnd;
    }
    return true;
}
