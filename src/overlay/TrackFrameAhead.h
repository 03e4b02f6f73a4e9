#pragma once

// Reads the frame a tracking run needs next on a thread of its own while the
// run matches the frame it has, so that a run costs about as much as the
// slower of reading and matching instead of both added up. Every read goes
// through that one thread, as a frame source serves one thread at a time.

#include "overlay/TrackFrameSource.h"

#include <QImage>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

class TrackFrameAhead {
public:
    explicit TrackFrameAhead(TrackFrameSource& source);
    // Waits for a read under way, one frame's at most.
    ~TrackFrameAhead();
    TrackFrameAhead(const TrackFrameAhead&) = delete;
    TrackFrameAhead& operator=(const TrackFrameAhead&) = delete;

    // Frame `index`, read ahead when it was the one named last, else read
    // now; then the thread goes on to read `next`.
    QImage Take(int32_t index, std::optional<int32_t> next);

private:
    void Run();
    // Under the lock.
    void Request(int32_t index);
    // Until the thread has no read to do; takes the lock back.
    void WaitIdle(std::unique_lock<std::mutex>& lock);

    TrackFrameSource& source_;
    std::mutex lock_;
    std::condition_variable wake_;
    // The frame the thread reads; none while it is idle.
    std::optional<int32_t> requested_;
    // Whether requested_ is none, for a look without the lock.
    std::atomic<bool> idle_{true};
    // The frame it read last, until taken.
    std::optional<int32_t> readIndex_;
    QImage frame_;
    std::atomic<bool> quit_{false};
    std::thread thread_;
};
