#include "platform/app/ModalWait.h"

#include "platform/app/UiThread.h"
#include "platform/win/HeldLocks.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace ui {

namespace {

std::atomic<ModalWaiter> installedWaiter{nullptr};

bool PlainWait(const std::function<bool()>& done, uint32_t timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const bool unlimited = timeoutMs == 0xFFFFFFFF;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (!unlimited && Clock::now() >= end)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace

bool ModalWait(const std::function<bool()>& done, uint32_t timeoutMs)
{
    // Whatever the wait lets through (painting, posted messages) may need the
    // lock the caller holds: a wait under it could never end. Debug builds
    // stop at the caller; release builds refuse the wait.
    if (win::WaitBarringLocksHeldByThisThread() > 0) {
#ifndef NDEBUG
        std::fprintf(stderr, "modal wait asked while a document lock is held\n");
        std::abort();
#else
        return done();
#endif
    }
    // The installed waiter runs the user-interface thread's event loop; any
    // other thread waits plainly.
    if (ModalWaiter waiter = installedWaiter.load(); waiter && !OffUserInterfaceThread())
        return waiter(done, timeoutMs);
    return PlainWait(done, timeoutMs);
}

void InstallModalWaiter(ModalWaiter waiter)
{
    installedWaiter.store(waiter);
}

} // namespace ui
