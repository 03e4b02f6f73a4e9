#pragma once

// What every export does around its work: finds the handle the caller holds
// and turns any escaping exception into the failure result, so that nothing
// unwinds into the caller.

#include "TONIX.h"
#include "libs/tone/ToneContext.h"
#include "libs/tone/ToneHandles.h"

#include <memory>

namespace tone::exports {

// Handles travel as the opaque pointer type of the interface but are
// numbers (ToneHandles.h), never addresses.
inline TONIX_HANDLE ToExported(HandleId id) { return reinterpret_cast<TONIX_HANDLE>(id); }
inline HandleId FromExported(TONIX_HANDLE handle) { return reinterpret_cast<HandleId>(handle); }

inline std::shared_ptr<ToneContext> Find(TONIX_HANDLE handle)
{
    return handle == nullptr ? nullptr : FindHandle(FromExported(handle));
}

// Runs `work` with the handle; 1 for an unknown handle or an exception.
template <class Work>
int32_t WithHandle(TONIX_HANDLE handle, Work work)
{
    try {
        const std::shared_ptr<ToneContext> h = Find(handle);
        return h ? work(*h) : Failed;
    } catch (...) {
        return Failed;
    }
}

} // namespace tone::exports
