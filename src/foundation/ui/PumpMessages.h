#pragma once

// Keeps the user interface alive inside a long operation on the GUI thread:
// every pending event is dispatched now, re-entrantly, so the caller's own
// widgets (and commands) may run during the call.

void PumpMessages();
