#pragma once

// Runs the matches of one frame's track points side by side, on a few
// helper threads and on the calling thread, and returns when every match has
// its result. The helpers look for work a while before they sleep: a frame's
// matches take microseconds, about what waking a sleeping thread takes.

#include "outside/track/TemplateMatcher.h"

#include <QImage>
#include <QRect>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class TrackMatchPool {
public:
    struct Task {
        const track::Template* templ = nullptr;
        QRect search;
        track::MatchResult result;
    };

    // At most `helpers` threads besides the caller; none on a machine with
    // few processors.
    explicit TrackMatchPool(int helpers);
    ~TrackMatchPool();
    TrackMatchPool(const TrackMatchPool&) = delete;
    TrackMatchPool& operator=(const TrackMatchPool&) = delete;

    // Every task's template searched in `frame`; its result in the task.
    void Run(std::vector<Task>& tasks, const QImage& frame);

private:
    void Serve();
    // Matches the tasks nobody has taken yet; takes the lock back.
    void Work(std::unique_lock<std::mutex>& lock);

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    // Bumped for each new set of tasks; read without the lock to spin on.
    std::atomic<uint64_t> generation_{0};
    std::atomic<bool> quit_{false};
    // The tasks of the current Run, under the lock. Once all are taken,
    // nothing reads them, so a helper that comes late finds nothing to do.
    std::vector<Task>* tasks_ = nullptr;
    const QImage* frame_ = nullptr;
    size_t next_ = 0;
    std::atomic<size_t> finished_{0};
    std::vector<std::thread> threads_;
};
