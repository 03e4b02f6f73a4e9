#include "docview/FrameMarkSet.h"

#include "docview/CmdArg.h"
#include "platform/win/Format.h"
#include "recfile/SbiList.h"

void FrameMarkSet::ParseList(const std::string& text)
{
    const cmdarg pieces(text.c_str());
    marks.clear();
    for (const std::string& piece : pieces.args)
        marks.insert(BlockFrame(0, static_cast<int32_t>(win::ParseLeadingInt(piece))));
}

void FrameMarkSet::SetFromList(const std::vector<BlockFrame>& positions)
{
    marks.clear();
    marks.insert(positions.begin(), positions.end());
}

bool FrameMarkSet::Contains(const BlockFrame& position) const { return marks.count(position) != 0; }

namespace {

// Burst lists select by block positions in the list; a number outside the
// stored blocks has no range and gives the empty bounds.
const SbiBlock* StoredBlock(const SBILIST& list, int index)
{
    if (index < 0 || index >= list.GetBlockCount())
        return nullptr;
    return &list.GetBlock(index);
}

} // namespace

BlockFrame SelectionStartPosition(const SBILIST& list)
{
    if (!list.IsValid())
        return {};
    if (list.mode == 0)
        return BlockFrame(0, list.GetBlock(0).rangeStart);
    const SbiBlock* b = StoredBlock(list, list.firstBlock);
    if (!b)
        return {};
    return BlockFrame(list.IsBurstMode() ? int16_t(0) : list.firstBlock, b->rangeStart);
}

BlockFrame SelectionEndPosition(const SBILIST& list)
{
    if (!list.IsValid())
        return {};
    if (list.mode == 0)
        return BlockFrame(0, list.GetBlock(0).rangeEnd);
    const SbiBlock* b = StoredBlock(list, list.lastBlock);
    if (!b)
        return {};
    return BlockFrame(list.IsBurstMode() ? int16_t(0) : list.lastBlock, b->rangeEnd);
}

bool FrameMarkSet::FindNext(const BlockFrame& current, const SBILIST& list, int direction)
{
    const BlockFrame previous = lastPosition;
    lastPosition = current;
    if (marks.empty())
        return false;

    const BlockFrame selStart = SelectionStartPosition(list);
    const BlockFrame selEnd = SelectionEndPosition(list);
    auto inSelection = [&](const BlockFrame& m) { return selStart <= m && m <= selEnd; };

    // Looped playback jumped back to the start (or, in reverse, to the end):
    // the stretch passed is the rest of the selection plus its beginning.
    if (direction > 0 && previous > current) {
        for (const BlockFrame& m : marks) {
            if (inSelection(m) && (m > previous || m < current))
                return true;
        }
        return false;
    }
    if (direction < 0 && previous < current) {
        for (const BlockFrame& m : marks) {
            if (inSelection(m) && (m < previous || m > current))
                return true;
        }
        return false;
    }

    const bool reverse = direction < 0;
    const BlockFrame from = reverse ? current : previous;
    const BlockFrame to = reverse ? previous : current;
    for (const BlockFrame& m : marks) {
        if (list.mode == 2) {
            SbiBlock b;
            if (!list.FindBlock(m.block, b) || m.frame < b.rangeStart || m.frame > b.rangeEnd)
                continue;
        }
        const bool passed = reverse ? (from <= m && m < to) : (from < m && m <= to);
        if (passed)
            return true;
    }
    return false;
}
