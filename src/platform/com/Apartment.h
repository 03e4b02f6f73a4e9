#pragma once

// Per-thread automation start-up and shut-down. Nothing here needs an
// apartment, so these only count, giving the results callers check: S_OK
// for a thread's first start, S_FALSE for a nested one.

#include <cstdint>

#include "platform/com/HResult.h"

namespace com {

inline constexpr uint32_t COINIT_MULTITHREADED = 0x0;
inline constexpr uint32_t COINIT_APARTMENTTHREADED = 0x2;

HRESULT CoInitializeEx(uint32_t coInit = COINIT_APARTMENTTHREADED);
// Ends one CoInitializeEx of the calling thread; does nothing when none is open.
void CoUninitialize();

} // namespace com
