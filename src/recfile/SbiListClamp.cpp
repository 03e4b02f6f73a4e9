// A download range cut to the frames the blocks of a recording really hold.

#include "recfile/SbiList.h"

#include <algorithm>

namespace {

using Frames = std::pair<int32_t, int32_t>;
constexpr Frames kNothing{0, -1};

bool Outside(int32_t frame, int32_t first, int32_t last) { return frame < first || frame > last; }

} // namespace

bool SBILIST::ClampRangeToBlocks(const BlockFrame& start, const BlockFrame& end, BlockFrame& clampedStart,
                                 BlockFrame& clampedEnd, bool sameRange, std::vector<Frames>* perBlock) const
{
    // The outputs may be the inputs.
    const BlockFrame from = start;
    const BlockFrame to = end;
    clampedStart = from;
    clampedEnd = to;

    int firstValid = -1;
    int lastValid = -1;
    for (int i = 0; i < GetBlockCount(); ++i) {
        if (!GetBlock(i).IsValid())
            continue;
        if (firstValid < 0)
            firstValid = i;
        lastValid = i;
    }

    bool outside = false;
    if (firstValid >= 0) {
        if (IsBurstMode()) {
            const int32_t lo = GetBlock(firstValid).first;
            const int32_t hi = GetBlock(lastValid).last;
            outside = Outside(from.frame, lo, hi) || Outside(to.frame, lo, hi);
        } else {
            for (const SbiBlock& b : blocks) {
                if ((b.number == from.block && Outside(from.frame, b.first, b.last)) ||
                    (b.number == to.block && Outside(to.frame, b.first, b.last)))
                    outside = true;
            }
        }
    }

    std::vector<Frames> ranges;
    int64_t total = 0;
    const int firstNumber = firstValid >= 0 ? GetBlock(firstValid).number : GetBlockCount();
    for (int g = firstNumber; g < GetBlockCount(); ++g) {
        Frames frames = kNothing;
        if (IsBurstMode()) {
            if (!GetValidFrameSpan(frames.first, frames.second))
                frames = kNothing;
        } else if (SbiBlock b; FindBlock(static_cast<int16_t>(g), b)) {
            frames = {b.first, b.last};
        }
        const auto [t, o] = frames;

        Frames wanted = kNothing;
        if (sameRange)
            wanted = {from.frame, to.frame};
        else if (g < from.block || g > to.block)
            wanted = kNothing;
        else if (g == from.block)
            wanted = {from.frame, from.block == to.block ? to.frame : o};
        else if (g == to.block)
            wanted = {t, to.frame};
        else
            wanted = {t, o};
        if (wanted.first > wanted.second)
            wanted = kNothing;
        const auto [u, a] = wanted;

        Frames range = kNothing;
        // A block asked for nothing gives nothing; a request that misses the
        // block's frames takes the nearest frame of the block.
        if (wanted != kNothing) {
            const bool blockValid = t <= o || frames == kNothing;
            const int32_t h = std::max(u, t);
            const int32_t l = std::min(a, o);
            if (blockValid && h <= l)
                range = {h, l};
            else if (u < t)
                range = {t, t};
            else if (a > o)
                range = {o, o};
            else
                range = wanted;
        }
        ranges.push_back(range);
        total += static_cast<int64_t>(range.second) - range.first + 1;
    }
    if (perBlock)
        *perBlock = ranges;

    if (total > 0 && !ranges.empty()) {
        if (outside) {
            for (size_t r = 0; r < ranges.size(); ++r) {
                if (ranges[r].first <= ranges[r].second) {
                    clampedStart = {static_cast<int16_t>(firstNumber + static_cast<int>(r)), ranges[r].first};
                    break;
                }
            }
            for (size_t r = ranges.size(); r-- > 0;) {
                if (ranges[r].first <= ranges[r].second) {
                    clampedEnd = {static_cast<int16_t>(firstNumber + static_cast<int>(r)), ranges[r].second};
                    break;
                }
            }
        }
        return true;
    }
    clampedStart = {0, 0};
    clampedEnd = {0, -1};
    return false;
}
