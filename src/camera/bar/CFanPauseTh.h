#pragma once

// A countdown on a thread of its own: after Start, every interval it counts
// one down and posts the message to the target (wParam the id, lParam the
// count left), ending at 0, at Stop or at destruction. Nothing counts
// before Start. The destructor wakes the worker and joins it, so the object
// never outlives its thread. The count is the only value both threads touch.

#include "platform/app/MessageTarget.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class CFanPauseTh {
public:
    CFanPauseTh(int32_t id, int32_t count, uint32_t message, std::shared_ptr<ui::MessageTarget> target,
                uint32_t intervalMs = 1000);
    virtual ~CFanPauseTh();
    CFanPauseTh(const CFanPauseTh&) = delete;
    CFanPauseTh& operator=(const CFanPauseTh&) = delete;

    // Sets the count back to the first one and lets it run.
    virtual void Start();
    // Ends the countdown without a further post; a later Start does not
    // revive it.
    virtual void Stop();

    int32_t Remaining() const { return remaining_.load(); }
    bool HasEnded() const;

private:
    void Run();

    const int32_t id_;
    const int32_t initial_;
    const uint32_t message_;
    const uint32_t intervalMs_;
    const std::shared_ptr<ui::MessageTarget> target_;
    std::atomic<int32_t> remaining_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    bool started_ = false;
    bool stopped_ = false;
    bool ended_ = false;
    std::thread thread_; // last: it starts once everything it reads exists
};
