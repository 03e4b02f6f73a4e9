#pragma once

// Loads the user cancelled. An open that fails because its user cancelled a
// load has nothing to report: whoever tells of failed opens compares the
// count before and after the open.

#include <cstdint>

uint64_t CancelledLoads();
void CountCancelledLoad();
