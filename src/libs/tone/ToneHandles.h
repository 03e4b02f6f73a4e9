#pragma once

// The handles the library has handed out. A handle is an opaque number from a
// counter that never repeats, never an address: a released handle can never
// come back as a newer one, and a stale or foreign value is refused instead of
// being followed. A context stays alive until the last export or dialog still
// using it lets go, even when another thread terminates its handle.

#include "libs/tone/ToneContext.h"

#include <cstdint>
#include <memory>

namespace tone {

using HandleId = uintptr_t;

struct NewHandle {
    HandleId id = 0; // 0: no handle was made
    std::shared_ptr<ToneContext> context;
};

// A new registered handle; id 0 and no context when the size is out of range
// or memory runs out.
NewHandle CreateHandle(int width, int height);

// The context behind a handle, or null when the library does not hold it.
std::shared_ptr<ToneContext> FindHandle(HandleId handle);

// Forgets the handle; false when the library does not hold it.
bool ReleaseHandle(HandleId handle);

} // namespace tone
