#pragma once

// The worker behind the bar's countdowns: after Start, every interval it
// counts one down and hands the count left to its post function, ending at
// 0, at Stop or at destruction. Nothing counts before Start, and a later
// Start does not revive a stopped worker. The destructor wakes the worker
// and joins it, so the post function is never called after it returns.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class CountdownThread {
public:
    using Post = std::function<void(int32_t left)>;

    CountdownThread(int32_t count, uint32_t intervalMs, Post post);
    ~CountdownThread();
    CountdownThread(const CountdownThread&) = delete;
    CountdownThread& operator=(const CountdownThread&) = delete;

    // Sets the count back to the first one and lets it run.
    void Start();
    void Stop();

    int32_t Remaining() const { return remaining_.load(); }
    bool HasEnded() const;

private:
    void Run();

    const int32_t initial_;
    const uint32_t intervalMs_;
    const Post post_;
    std::atomic<int32_t> remaining_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    bool started_ = false;
    bool stopped_ = false;
    bool ended_ = false;
    std::thread thread_; // last: it starts once everything it reads exists
};
