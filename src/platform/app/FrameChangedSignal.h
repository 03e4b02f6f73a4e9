#pragma once

// "The frame changed" from any thread to the view that shows it, and
// "presented" back. However often the frame changes before the view gets to
// it, the view fetches and paints once; every change is numbered, and a
// player paces on the number being presented, bounded by a time limit, so it
// never decodes into pixels being painted and never waits for a view that is
// gone.

#include "platform/app/MessageTarget.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace win {
class Event;
}

namespace ui {

class FrameChangedSignal {
public:
    // msg is posted to the view whenever a change finds none waiting.
    FrameChangedSignal(std::shared_ptr<MessageTarget> view, uint32_t msg);

    // A new frame; returns its number (0 when the view is gone).
    uint64_t Notify();

    // For the view: takes the waiting change and returns the newest number,
    // which the painting about to happen presents.
    uint64_t Take();
    // For the view: everything up to `number` is on screen.
    void MarkPresented(uint64_t number);
    // For the view's end: waiters return at once from now on.
    void Detach();

    // Up to which number frames are presented.
    uint64_t Presented() const;
    // Waits until frame `number` is presented; false when timeoutMs passed
    // first or the view went away.
    bool WaitPresented(uint64_t number, uint32_t timeoutMs);

    enum class Wake { Presented, Quit, Other, TimedOut, ViewGone };
    // The same wait for a thread that must stay interruptible: it also ends
    // when `quit` is set (left set, for the caller's own loop) or `other`
    // (may be null; taken when it is an auto-reset event, as any wait takes
    // it). Quit wins over everything else that is ready at once.
    Wake WaitPresented(uint64_t number, win::Event& quit, win::Event* other, uint32_t timeoutMs);

private:
    bool PresentedOrGone(uint64_t number) const { return presented_ >= number || detached_; }

    std::shared_ptr<MessageTarget> view_;
    const uint32_t msg_;
    std::atomic<uint64_t> requested_{0};
    std::atomic<bool> pending_{false};
    // Atomic, so readers need no lock; the mutex only keeps a waiter from
    // missing a wake-up between its check and its wait.
    std::atomic<uint64_t> presented_{0};
    std::atomic<bool> detached_{false};
    std::mutex mutex_;
    std::condition_variable presentedChanged_;
    // Events of the interruptible waits in progress, set on every change
    // (guarded by mutex_).
    std::vector<win::Event*> wakeEvents_;
};

} // namespace ui
