// The layout's pane workers: every task of a batch runs once, the batch
// returns only when its last task has ended, a task may wait for one taken
// before it, and the tasks of helpers that cannot start are the caller's.

#include "filedocs/PaneWorkers.h"
#include "platform/win/Executor.h"
#include "support/LimitedThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <latch>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct BatchCase {
    const char* name;
    size_t threads;
    size_t tasks;
    // Threads the executor can start, when it cannot start all it is asked for.
    std::optional<int> starts;
};

class PaneWorkerBatches : public testing::TestWithParam<BatchCase> {};

TEST_P(PaneWorkerBatches, EveryTaskRunsOnceAndTheBatchEndsWithItsLastTask)
{
    const BatchCase& c = GetParam();
    std::optional<testing_support::LimitedExecutor> limited;
    if (c.starts)
        limited.emplace(*c.starts);
    PaneWorkers workers(c.threads, limited ? *limited : win::Executor::Shared());
    const bool callerAlone = c.threads == 0 || c.starts == 0;
    // Several batches on the same workers: one that ends must leave them
    // ready for the next.
    for (int batch = 0; batch < 3; ++batch) {
        // A limited executor's threads are back from the last batch: one
        // still ending its helper's work would refuse this batch's helper,
        // and task 0, taken by the caller first, would wait for ever.
        if (limited)
            limited->Settle();
        std::vector<std::atomic<int>> runs(c.tasks);
        std::mutex lock;
        std::set<std::thread::id> threads;
        // The first task ends only after every other has: RunAll must still
        // be waiting for it.
        std::latch othersEnded(static_cast<std::ptrdiff_t>(c.tasks - 1));
        std::atomic<bool> lastEnded{false};
        std::vector<std::function<void()>> tasks;
        for (size_t n = 0; n < c.tasks; ++n) {
            tasks.push_back([&, n] {
                {
                    std::lock_guard guard(lock);
                    threads.insert(std::this_thread::get_id());
                }
                ++runs[n];
                if (n == 0) {
                    othersEnded.wait();
                    lastEnded = true;
                } else {
                    othersEnded.count_down();
                }
            });
        }
        // Task 0 waits for the others: with no helper it must run last.
        if (callerAlone)
            std::rotate(tasks.begin(), tasks.begin() + 1, tasks.end());
        workers.RunAll(tasks);
        EXPECT_TRUE(lastEnded) << "batch " << batch;
        for (size_t n = 0; n < c.tasks; ++n)
            EXPECT_EQ(runs[n], 1) << "task " << n << " of batch " << batch;
        EXPECT_LE(threads.size(), c.threads + 1) << "batch " << batch;
        if (c.starts) {
            EXPECT_LE(threads.size(), static_cast<size_t>(*c.starts) + 1) << "batch " << batch;
        }
        if (callerAlone) {
            EXPECT_EQ(threads, std::set{std::this_thread::get_id()}) << "batch " << batch;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    PaneWorkers, PaneWorkerBatches,
    testing::Values(BatchCase{"MoreTasksThanThreads", 3, 11}, BatchCase{"AsManyTasksAsThreads", 3, 4},
                    BatchCase{"FewerTasksThanThreads", 3, 2}, BatchCase{"OneTask", 3, 1},
                    BatchCase{"NoWorkerTheCallerRunsAll", 0, 5},
                    BatchCase{"NoHelperCanStartTheCallerRunsAll", 3, 5, 0},
                    BatchCase{"OneHelperOfThreeCanStart", 3, 11, 1}),
    [](const testing::TestParamInfo<BatchCase>& info) { return std::string(info.param.name); });

// The layout's bands wait for their pane's load, which a task before them
// counts down: they must not hold up the batch's other tasks, whichever
// thread takes them.
TEST(PaneWorkersTest, TasksWaitingForAnEarlierTaskEndWithTheBatch)
{
    PaneWorkers workers(3);
    for (int batch = 0; batch < 20; ++batch) {
        std::latch loaded(1);
        std::atomic<int> bands{0};
        std::vector<std::function<void()>> tasks;
        tasks.push_back([&] { loaded.count_down(); });
        for (int n = 0; n < 6; ++n)
            tasks.push_back([&] {
                loaded.wait();
                ++bands;
            });
        workers.RunAll(tasks);
        EXPECT_EQ(bands, 6) << "batch " << batch;
    }
}

TEST(PaneWorkersTest, AnEmptyBatchReturnsAtOnce)
{
    PaneWorkers workers(2);
    workers.RunAll({});
    std::atomic<int> runs{0};
    workers.RunAll({[&] { ++runs; }});
    EXPECT_EQ(runs, 1);
}

} // namespace
