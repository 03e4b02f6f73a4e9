#pragma once

// A few helpers on the executor that run one batch of tasks at a time, for
// the layout's panes: each pane's frame is read and decoded, or its cell
// drawn, on a thread of its own, and the caller waits until the whole batch
// is done. The caller runs a share of the batch itself, so a batch never
// waits for a helper to be free, and the tasks of a helper that cannot start
// are the caller's. Tasks must not throw; one batch at a time per pool
// (RunAll is serialised).

#include "platform/win/Executor.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

class PaneWorkers {
public:
    // `threads` helpers besides the caller (none: the caller runs everything).
    explicit PaneWorkers(size_t threads = 3, win::Executor& executor = win::Executor::Shared());
    PaneWorkers(const PaneWorkers&) = delete;
    PaneWorkers& operator=(const PaneWorkers&) = delete;

    // Runs every task, the caller taking part; returns when all have ended
    // and no helper touches them any more.
    void RunAll(const std::vector<std::function<void()>>& tasks);

private:
    struct Batch;
    // Takes and runs tasks of the batch until none is left.
    static void Drain(Batch& batch, std::unique_lock<std::mutex>& lock);

    const size_t threads_;
    win::Executor& executor_;
    std::mutex batchLock_;
};
