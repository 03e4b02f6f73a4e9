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
    int32_t f = LayoutTimeToFrame(layoutList, seconds, pane.rate);
    int16_t lastValid = 0;
    for (const SbiBlock& block : list.blocks)
        if (block.IsValid())
            lastValid = block.number;
    const auto b = static_cast<int16_t>(layoutPosition.block + lastValid);
    SbiBlock block;
    if (!list.FindBlock(b, block))
        return target;
    int32_t w = block.first;
    int32_t c = block.last;
    int16_t paneBlock = b;
    if (list.IsBurstMode() && b != 0) {
        f += w;
        c -= w;
        w = 0;
        paneBlock = 0;
    }
    target.position = BlockFrame(paneBlock, f);
    target.inRange = LayoutFrameToTime(w, pane.rate) <= seconds && seconds <= LayoutFrameToTime(c, pane.rate);
    return target;
}
