#pragma once

// Counts the document-style locks the calling thread holds, so that code
// which must never run under one (a message box, a modal wait) can check.
// Locks that guard data shared with workers call NoteLockTaken after taking
// and NoteLockReleased before releasing.

namespace win {

void NoteLockTaken();
void NoteLockReleased();
int LocksHeldByThisThread();

} // namespace win
