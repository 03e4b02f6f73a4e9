#include "filedocs/LayoutTime.h"

#include <algorithm>

namespace {

constexpr double kUnset = 999999.0;

struct Span {
    double start = kUnset;
    double end = kUnset;
    bool IsSet() const { return start != kUnset || end != kUnset; }
};

bool IsEmptyBlock(const SbiBlock& block) { return block.first == 0 && block.last == -1; }

int CountValidBlocks(const SBILIST& list)
{
    return static_cast<int>(std::count_if(list.blocks.begin(), list.blocks.end(),
                                          [](const SbiBlock& b) { return b.IsValid(); }));
}

// The n-th block of the list that is not the empty pair, counting as the
// layout's blocks were made (no further than the list's valid blocks).
const SbiBlock* NthNonEmptyBlock(const SBILIST& list, int16_t n)
{
    if (n < 0 || n >= CountValidBlocks(list))
        return nullptr;
    int16_t j = 0;
    for (const SbiBlock& block : list.blocks) {
        if (IsEmptyBlock(block))
            continue;
        if (j == n)
            return &block;
        ++j;
    }
    return nullptr;
}

} // namespace

double LayoutFrameToTime(int32_t frame, int32_t rate) { return FrameToTimePrecise(rate, frame); }

int32_t LayoutTimeToFrame(const SBILIST& layoutList, double seconds, int32_t rate)
{
    return layoutList.TimeToFrame(rate, seconds);
}

LayoutBlocks BuildLayoutBlocks(const std::vector<PaneTiming>& panes, int32_t rate)
{
    std::vector<Span> spans;
    std::vector<AbsTime> times;
    for (const PaneTiming& pane : panes) {
        if (!pane.present || !pane.blocks)
            continue;
        const SBILIST& list = *pane.blocks;
        const size_t valid = static_cast<size_t>(CountValidBlocks(list));
        if (valid > spans.size()) {
            spans.resize(valid);
            times.resize(valid);
        }
        size_t j = 0;
        for (const SbiBlock& block : list.blocks) {
            if (IsEmptyBlock(block))
                continue;
            // A list with more non-empty than valid blocks: the rest is ignored.
            if (j >= valid)
                break;
            int32_t u = block.first;
            int32_t v = block.last;
            if (list.IsBurstMode()) {
                v -= u;
                u = 0;
            }
            if (block.time.IsValid())
                times[j] = block.time;
            if (v >= u) {
                const double a = LayoutFrameToTime(u, pane.rate);
                const double b = LayoutFrameToTime(v, pane.rate);
                Span& span = spans[j];
                if (!span.IsSet())
                    span = {a, b};
                else
                    span = {std::min(span.start, a), std::max(span.end, b)};
            }
            ++j;
        }
    }

    LayoutBlocks result;
    result.list.mode = spans.size() < 2 ? 0 : 2;
    result.list.count = 0;
    const SBILIST plain; // converts without blocks: frames = time x rate
    bool any = false;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (!spans[i].IsSet())
            continue;
        SbiBlock block;
        block.number = static_cast<int16_t>(i);
        block.first = plain.TimeToFrame(rate, spans[i].start);
        block.last = plain.TimeToFrame(rate, spans[i].end);
        block.time = times[i];
        result.list.AddBlock(block);
        if (!any)
            result.first = BlockFrame(block.number, block.first);
        result.last = BlockFrame(block.number, block.last);
        any = true;
    }
    if (any) {
        result.list.firstBlock = result.first.block;
        result.list.lastBlock = result.last.block;
    }
    return result;
}

PaneTarget PaneTargetForTime(const SBILIST& layoutList, const PaneTiming& pane, const BlockFrame& layoutPosition,
                             double seconds)
{
    PaneTarget target;
    if (!pane.present || !pane.blocks)
        return target;
    const SBILIST& list = *pane.blocks;
    // Layout block j was made from the j-th non-empty block of each pane
    // (BuildLayoutBlocks): that block is the one to show.
    const SbiBlock* found = NthNonEmptyBlock(list, layoutPosition.block);
    if (!found || !found->IsValid())
        return target;
    int32_t f = LayoutTimeToFrame(layoutList, seconds, pane.rate);
    int32_t w = found->first;
    int32_t c = found->last;
    int16_t paneBlock = found->number;
    if (list.IsBurstMode() && paneBlock != 0) {
        f += w;
        c -= w;
        w = 0;
        paneBlock = 0;
    }
    target.position = BlockFrame(paneBlock, f);
    target.inRange = LayoutFrameToTime(w, pane.rate) <= seconds && seconds <= LayoutFrameToTime(c, pane.rate);
    return target;
}

BlockFrame ClampLayoutPosition(const SBILIST& layoutList, const BlockFrame& first, const BlockFrame& last,
                               const BlockFrame& position)
{
    if (layoutList.blocks.empty())
        return BlockFrame(position.block,
                          std::clamp(position.frame, first.frame, std::max(first.frame, last.frame)));
    if (position.block < first.block)
        return first;
    if (position.block > last.block)
        return last;
    if (SbiBlock block; layoutList.FindBlock(position.block, block))
        return BlockFrame(position.block, std::clamp(position.frame, block.first, std::max(block.first, block.last)));
    // A block number between the layout's blocks that none of the panes fills.
    return last;
}
