#pragma once

// Which of the two intervals between the first three frames of a recorded
// block is the longer one, from the frames' headers as the camera answers
// them (parameter 3070).

#include "recfile/SbiList.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sarnv5intervals {

// The flag of a block whose headers the camera did not give or that do
// not read.
constexpr int kUnknown = 2;

// The camera's header text of a frame of a block; empty when it gave none.
using HeaderQuery = std::function<std::string(int16_t block, int32_t frame)>;

// Per block of the list (its reserved field), whether the interval after
// the even frame of its first three is the longer (1) or not (0), else
// kUnknown; the answer is block 0's flag.
int MarkBlocks(SBILIST& list, const HeaderQuery& header);

} // namespace sarnv5intervals
