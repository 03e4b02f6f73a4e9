#pragma once

// Counts the document-style locks the calling thread holds, so that code
// which must never run under one (a message box, a modal wait) can check.
// Locks that guard data shared with workers call NoteLockTaken after taking
// and NoteLockReleased before releasing, or are a NotedRecursiveMutex.

#include <mutex>

namespace win {

void NoteLockTaken();
void NoteLockReleased();
int LocksHeldByThisThread();

// A recursive mutex that counts as such a lock while held (std::lock_guard
// and std::unique_lock take it as they take any mutex).
class NotedRecursiveMutex {
public:
    void lock()
    {
        mutex_.lock();
        NoteLockTaken();
    }
    bool try_lock()
    {
        if (!mutex_.try_lock())
            return false;
        NoteLockTaken();
        return true;
    }
    void unlock()
    {
        NoteLockReleased();
        mutex_.unlock();
    }

private:
    std::recursive_mutex mutex_;
};

} // namespace win
