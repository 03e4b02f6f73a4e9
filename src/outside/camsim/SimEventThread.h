#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace camsim {

// The thread a simulated camera raises its events from, as a real camera's
// driver does: events run one at a time, in the order queued.
class SimEventThread {
public:
    SimEventThread();
    // Stops the thread (see Stop).
    ~SimEventThread();
    SimEventThread(const SimEventThread&) = delete;
    SimEventThread& operator=(const SimEventThread&) = delete;

    void Queue(std::function<void()> event);
    // Returns once every event queued so far has been delivered.
    void Drain();
    // Delivers what is still queued, then ends the thread. The owner calls it
    // first in its destructor, while what the events use still exists.
    void Stop();

private:
    void Run();

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace camsim
