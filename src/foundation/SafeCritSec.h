#pragma once

// The lock used throughout the program: a critical section (re-entrant for
// the thread that holds it) that can be deleted and created again. Locking a
// section that was deleted or never initialised creates it first.

#include "platform/win/CriticalSection.h"

#include <optional>

class SafeCritSec {
public:
    explicit SafeCritSec(bool initialise = true);
    SafeCritSec(const SafeCritSec&) = delete;
    SafeCritSec& operator=(const SafeCritSec&) = delete;

    void Init();
    void Lock();
    void Unlock();
    // Releases the section; nothing when it does not exist. Never while held.
    void Delete();
    bool IsInitialised() const { return section_.has_value(); }

    // So that std::scoped_lock can hold it for a scope.
    void lock() { Lock(); }
    void unlock() { Unlock(); }

private:
    std::optional<win::CriticalSection> section_;
};
