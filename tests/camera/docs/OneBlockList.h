#pragma once

// A recording of one block, frames 0 to last, all of it selected.

#include "recfile/SbiList.h"

#include <cstdint>

namespace camdoctest {

inline SBILIST OneBlockList(int32_t last)
{
    SBILIST list;
    list.count = 1;
    SbiBlock block;
    block.number = 0;
    block.first = 0;
    block.last = last;
    block.rangeEnd = last;
    list.blocks = {block};
    return list;
}

} // namespace camdoctest
