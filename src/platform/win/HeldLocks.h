#pragma once

// Counts the document-style locks the calling thread holds, so that code
// which must never run under one (a message box, a modal wait) can check.
// Locks that guard data shared with workers call NoteLockTaken after taking
// and NoteLockReleased before releasing.
//
// Some locks bar only modal waits (a wait lets through painting and posted
// messages, which may need the lock): WaitBarringMutex counts those apart.

#include <mutex>

namespace win {

void NoteLockTaken();
void NoteLockReleased();
int LocksHeldByThisThread();

// Locks held by this thread under which no modal wait may run: the document
// locks and every WaitBarringMutex held.
int WaitBarringLocksHeldByThisThread();

// A recursive mutex under which no modal wait runs (std::lock_guard and
// std::unique_lock take it as they take any mutex).
class WaitBarringMutex {
public:
    void lock()
    {
        mutex_.lock();
        Noted(+1);
    }
    bool try_lock()
    {
        if (!mutex_.try_lock())
            return false;
        Noted(+1);
        return true;
    }
    void unlock()
    {
        Noted(-1);
        mutex_.unlock();
    }

private:
    static void Noted(int change);
    std::recursive_mutex mutex_;
};

} // namespace win
