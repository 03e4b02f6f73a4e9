#pragma once

// Ownership of one waitable system object (a thread, an event, an open file):
// the object is released when its Handle is destroyed, and Wait blocks until
// it is signalled, as WaitForSingleObject does on a handle.

#include "platform/win/Types.h"

#include <memory>

// What a Handle owns; released by destruction.
class HandleObject {
public:
    virtual ~HandleObject() = default;
    // WAIT_OBJECT_0 once signalled within the time-out, else WAIT_TIMEOUT.
    virtual win::DWORD Wait(win::DWORD timeoutMs) = 0;
};

class Handle {
public:
    Handle() = default;
    virtual ~Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool IsValid() const { return object_ != nullptr; }
    // WAIT_FAILED when there is no object.
    win::DWORD Wait(win::DWORD timeoutMs);

protected:
    void Attach(std::unique_ptr<HandleObject> object) { object_ = std::move(object); }
    // Releases the object now (the destructor does the same).
    void Close() { object_.reset(); }
    HandleObject* Object() const { return object_.get(); }

private:
    std::unique_ptr<HandleObject> object_;
};
