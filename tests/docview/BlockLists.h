#pragma once

// Small block lists for the bar and frame tests.

#include "recfile/SbiList.h"

inline SbiBlock ListBlock(int16_t number, int32_t first, int32_t last)
{
    SbiBlock b;
    b.number = number;
    b.first = first;
    b.last = last;
    return b;
}

// One block of a single recording.
inline SBILIST SingleList(int32_t first, int32_t last)
{
    SBILIST list;
    list.SetSingleBlock(first, last, "", 0);
    return list;
}

// Trigger blocks in list order, each (first, last).
inline SBILIST MultiList(std::initializer_list<std::pair<int32_t, int32_t>> blocks)
{
    SBILIST list;
    list.mode = 2;
    int16_t number = 0;
    for (auto [first, last] : blocks)
        list.AddBlock(ListBlock(number++, first, last));
    return list;
}
