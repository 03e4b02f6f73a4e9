#include "platform/win/HeldLocks.h"

namespace win {

namespace {
thread_local int heldLocks = 0;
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

} // namespace win
