#pragma once

// A few worker threads that run one batch of tasks at a time, for the layout's
// panes: each pane's frame is read and decoded, or its cell drawn, on a thread
// of its own, and the caller waits until the whole batch is done. The caller
// runs a share of the batch itself, so a batch never waits for a worker to be
// free. Tasks must not throw; one batch at a time per pool (RunAll is
// serialised).

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class PaneWorkers {
public:
    // `threads` workers besides the caller (none: the caller runs everything).
    explicit PaneWorkers(size_t threads = 3);
    ~PaneWorkers();
    PaneWorkers(const PaneWorkers&) = delete;
    PaneWorkers& operator=(const PaneWorkers&) = delete;

    // Runs every task, the caller taking part; returns when all have ended.
    void RunAll(const std::vector<std::function<void()>>& tasks);

private:
    void Work();
    // Takes and runs tasks of the current batch until none is left.
    void Drain(std::unique_lock<std::mutex>& lock);

    std::mutex batchLock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::vector<std::function<void()>>* batch_ = nullptr;
    size_t next_ = 0;
    size_t running_ = 0;
    bool quit_ = false;
    std::vector<std::thread> threads_;
};
