#pragma once

// The one way to wait on the user-interface thread for something another
// thread finishes (a player stopping, a program exiting).

#include <cstdint>
#include <functional>

namespace ui {

// Waits until done() is true or timeoutMs pass (0xFFFFFFFF: no limit) and
// returns done()'s last answer. On the user-interface thread, once the program
// installs its waiter, windows keep painting and posted messages keep
// arriving, but no user input is taken, so nothing the user does can close
// what the caller holds. Anywhere else it waits without an event loop.
// Never under a document lock (win::NoteLockTaken) or a win::WaitBarringMutex
// (the layout's picture lock, a recording's converter lock): debug builds
// abort there, release builds answer done() at once without waiting.
bool ModalWait(const std::function<bool()>& done, uint32_t timeoutMs);

using ModalWaiter = bool (*)(const std::function<bool()>& done, uint32_t timeoutMs);
// Installs the user-interface thread's waiter; null puts the plain wait back.
void InstallModalWaiter(ModalWaiter waiter);

} // namespace ui
