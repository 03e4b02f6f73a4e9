#include "platform/win/HeldLocks.h"

namespace win {

namespace {
thread_local int heldLocks = 0;
thread_local int waitBarringLocks = 0;
}

void NoteLockTaken()
{
    ++heldLocks;
}

void NoteLockReleased()
{
    if (heldLocks > 0)
        --heldLocks;
}

int LocksHeldByThisThread()
{
    return heldLocks;
}

int WaitBarringLocksHeldByThisThread()
{
    return heldLocks + waitBarringLocks;
}

void WaitBarringMutex::Noted(int change)
{
    waitBarringLocks += change;
}

} // namespace win
