#pragma once

// A wait of a camera document on the user-interface thread: messages go on
// being handled in short slices until ready() or the limit, so a document
// never blocks the thread and its posted camera events arrive meanwhile.

#include "camera/sdk/WaitContext.h"

#include <cstdint>
#include <functional>

// True once ready(), false when ms passed first (at once for ms 0 unless
// ready() already holds).
bool WaitInSlices(const camsdk::WaitContext& wait, const std::function<bool()>& ready, uint32_t ms);
