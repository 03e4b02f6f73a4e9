#include "platform/win/ExecutorJob.h"

#include <utility>

namespace win {

ExecutorJob::~ExecutorJob() { Wait(); }

std::error_code ExecutorJob::Start(std::function<void()> task, Executor& executor)
{
    Wait();
    {
        const std::lock_guard lock(state_->mutex);
        state_->running = true;
    }
    const std::error_code error = executor.Run([state = state_, task = std::move(task)] {
        // Told however the task ends.
        struct Ended {
            State& state;
            ~Ended()
            {
                const std::lock_guard lock(state.mutex);
                state.running = false;
                state.ended.notify_all();
            }
        } ended{*state};
        task();
    });
    if (error) {
        const std::lock_guard lock(state_->mutex);
        state_->running = false;
    }
    return error;
}

void ExecutorJob::Wait()
{
    std::unique_lock lock(state_->mutex);
    state_->ended.wait(lock, [&] { return !state_->running; });
}

bool ExecutorJob::Done() const
{
    const std::lock_guard lock(state_->mutex);
    return !state_->running;
}

} // namespace win
