#pragma once

// The graph dialogs' warnings: an error box under the caption "Warning"
// with a message that may name one number.

#include <cstdint>

namespace wave {

struct Refusal;

void ShowWarning(uint32_t message, int number = 0);
void ShowWarning(const Refusal& refusal);

} // namespace wave
