#pragma once

// Waits on events with a time-out, with the Win32 results.

#include "platform/win/Types.h"

#include <span>

namespace win {

class Event;

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// WAIT_OBJECT_0 when the event is set within the time-out, else WAIT_TIMEOUT.
DWORD WaitForSingleObject(Event& event, DWORD timeoutMs);

// waitAll == false: WAIT_OBJECT_0 + i for the lowest-index set event (only
// that one is taken). waitAll == true: WAIT_OBJECT_0 once all are set at the
// same time; all are taken together. WAIT_TIMEOUT otherwise; WAIT_FAILED for
// an empty list or a null entry.
DWORD WaitForMultipleObjects(std::span<Event* const> events, bool waitAll, DWORD timeoutMs);
DWORD WaitForMultipleObjects(DWORD count, Event* const* events, BOOL waitAll, DWORD timeoutMs);

} // namespace win
