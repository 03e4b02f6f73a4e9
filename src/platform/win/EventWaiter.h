#pragma once

// The waiting side of events: one waiter per wait call, registered with each
// event it waits on so that Set wakes it. All event state is guarded by one
// process-wide mutex, which makes taking several events at once atomic.

#include <condition_variable>
#include <mutex>
#include <span>

namespace win {

class Event;

class EventWaiter {
public:
    static std::mutex& mutex();

    // Registers with the events; the caller holds mutex().
    explicit EventWaiter(std::span<Event* const> events);
    ~EventWaiter();
    EventWaiter(const EventWaiter&) = delete;
    EventWaiter& operator=(const EventWaiter&) = delete;

    void notify() { cv_.notify_one(); }
    std::condition_variable& cv() { return cv_; }

    // With mutex() held: index of the event taken, or -1 when the wait is not
    // satisfied yet.
    int tryTake(bool waitAll);

private:
    std::span<Event* const> events_;
    std::condition_variable cv_;
};

} // namespace win
