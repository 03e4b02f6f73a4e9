#pragma once

// Block lists and plan inputs of small synthetic recordings.

#include "conversion/PlanBuilder.h"

#include <initializer_list>
#include <utility>

namespace conversion_test {

// A list of the given mode with blocks numbered 0, 1, ... over the frame ranges.
inline SBILIST MakeList(int32_t mode, std::initializer_list<std::pair<int32_t, int32_t>> ranges)
{
    SBILIST list;
    list.mode = mode;
    int16_t number = 0;
    for (const auto& [first, last] : ranges) {
        SbiBlock block;
        block.number = number++;
        block.first = first;
        block.last = last;
        list.blocks.push_back(block);
    }
    list.count = static_cast<int16_t>(list.blocks.size());
    return list;
}

// Every block selected whole (one record for a burst list).
inline BlockRangeList SelectAll(const SBILIST& list)
{
    BlockRangeList ranges;
    if (list.IsBurstMode()) {
        ranges.push_back({0, list.blocks.front().first, list.blocks.back().last});
        return ranges;
    }
    for (int i = 0; i < list.GetBlockCount(); ++i)
        ranges.push_back({static_cast<int16_t>(i), list.GetBlock(i).first, list.GetBlock(i).last});
    return ranges;
}

} // namespace conversion_test
