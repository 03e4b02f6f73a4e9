#pragma once

// How many message boxes were asked so far in the process: a caller compares
// two counts to learn whether a call in between told the user something.

#include <cstdint>

namespace ui {

uint64_t MessageBoxesAsked();

} // namespace ui
