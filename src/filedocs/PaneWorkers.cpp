#include "filedocs/PaneWorkers.h"

#include <algorithm>
#include <condition_variable>
#include <memory>

// One RunAll's tasks, shared with its helpers: a helper that comes once the
// caller has returned finds no tasks and leaves.
struct PaneWorkers::Batch {
    std::mutex mutex;
    std::condition_variable ended;
    const std::vector<std::function<void()>>* tasks = nullptr; // null once the caller returns
    size_t next = 0;
    size_t running = 0;
};

PaneWorkers::PaneWorkers(size_t threads, win::Executor& executor) : threads_(threads), executor_(executor) {}

void PaneWorkers::Drain(Batch& batch, std::unique_lock<std::mutex>& lock)
{
    while (batch.tasks && batch.next < batch.tasks->size()) {
        const std::function<void()>& task = (*batch.tasks)[batch.next++];
        ++batch.running;
        lock.unlock();
        task();
        lock.lock();
        --batch.running;
    }
}

void PaneWorkers::RunAll(const std::vector<std::function<void()>>& tasks)
{
    if (tasks.empty())
        return;
    const std::lock_guard batchLock(batchLock_);
    const auto batch = std::make_shared<Batch>();
    batch->tasks = &tasks;
    // The caller takes a task too: a helper more than the tasks left for
    // them would start only to find none. One that cannot start leaves its
    // share to the others and the caller.
    const size_t helpers = std::min(threads_, tasks.size() - 1);
    for (size_t n = 0; n < helpers; ++n) {
        const std::error_code error = executor_.Run([batch] {
            std::unique_lock lock(batch->mutex);
            Drain(*batch, lock);
            // Only the caller waits, and only for the last task to end.
            if (batch->running == 0)
                batch->ended.notify_one();
        });
        if (error)
            break;
    }
    std::unique_lock lock(batch->mutex);
    Drain(*batch, lock);
    batch->ended.wait(lock, [&] { return batch->running == 0; });
    batch->tasks = nullptr;
}
