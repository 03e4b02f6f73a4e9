#pragma once

// Which thread is the user-interface thread. The program records it once at
// start; code below the widgets checks against it without knowing Qt.

namespace ui {

// Records the calling thread as the user-interface thread.
void SetUserInterfaceThread();
// Forgets it again (tests that stand for a program without windows).
void ClearUserInterfaceThread();
// True when a user-interface thread is recorded and the caller is another
// thread; false on that thread and while none is recorded.
bool OffUserInterfaceThread();

} // namespace ui
