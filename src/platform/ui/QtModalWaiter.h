#pragma once

// The user-interface thread's modal wait: a local event loop that keeps
// painting, timers and posted messages going but holds back user input until
// the wait ends, so nothing the user does can close what the waiter holds.

#include <cstdint>
#include <functional>

namespace ui {

bool QtModalWait(const std::function<bool()>& done, uint32_t timeoutMs);

// Records the calling thread (the one running the QApplication) as the
// user-interface thread and makes ui::ModalWait use QtModalWait there.
void InstallQtModalWaiter();

} // namespace ui
