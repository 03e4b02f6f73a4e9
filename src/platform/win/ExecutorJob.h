#pragma once

// One task of its owner's on the executor, which the owner waits for as it
// would join a thread of its own: a run behind a dialog, a tracking job, a
// conversion job. Started once at a time; waited for before what the task
// uses goes (the destructor waits too). A task that cannot start is an
// error the owner reports, not a thread that ends the program.

#include "platform/win/Executor.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>

namespace win {

class ExecutorJob {
public:
    ExecutorJob() = default;
    // Waits for the task under way.
    ~ExecutorJob();
    ExecutorJob(const ExecutorJob&) = delete;
    ExecutorJob& operator=(const ExecutorJob&) = delete;

    // Runs `task` on a thread of `executor`, after the task before it has
    // ended; an error (and the task never runs) when no thread could start.
    [[nodiscard]] std::error_code Start(std::function<void()> task, Executor& executor = Executor::Shared());
    // Returns once the task started last has ended; at once when none runs.
    void Wait();
    // Whether no task is under way. Any thread.
    bool Done() const;

private:
    struct State {
        mutable std::mutex mutex;
        std::condition_variable ended;
        bool running = false;
    };
    // Shared with the task, which tells its end through it after the owner
    // may already have gone on.
    const std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace win
