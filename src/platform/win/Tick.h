#pragma once

// Monotonic millisecond clocks and sleeping.

#include "platform/win/Types.h"

#include <cstdint>

namespace win {

inline constexpr UINT TIMERR_NOERROR = 0;

// Milliseconds since an arbitrary start, wrapping at 2^32 as on Win32.
DWORD GetTickCount();
uint64_t GetTickCount64();
DWORD timeGetTime();
// Timer resolution requests: the monotonic clock is already fine enough.
UINT timeBeginPeriod(UINT periodMs);
UINT timeEndPeriod(UINT periodMs);

void Sleep(DWORD ms);

} // namespace win
