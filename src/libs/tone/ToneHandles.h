#pragma once

// The handles the library has handed out. Callers hold plain pointers; every
// export looks its pointer up here, so a stale or foreign pointer is refused
// instead of being followed, and a handle stays alive until the last export
// or dialog still using it lets go, even when another thread terminates it.

#include "libs/tone/ToneContext.h"

#include <memory>

namespace tone {

// A new registered handle; null when the size is out of range or memory
// runs out.
std::shared_ptr<ToneContext> CreateHandle(int width, int height);

// The handle behind a pointer, or null when the library does not hold it.
std::shared_ptr<ToneContext> FindHandle(const void* handle);

// Forgets the handle; false when the library does not hold it.
bool ReleaseHandle(const void* handle);

} // namespace tone
