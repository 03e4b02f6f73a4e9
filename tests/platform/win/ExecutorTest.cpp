// The program's pool of background threads, on a manual clock: a task runs
// once on a thread of the pool; a thread whose work ended serves the next
// (what it kept for itself is still there) and ends after its linger, but
// not while a delayed task waits for it; tasks that come at once run side by
// side; threads kept ready for work to come wait past their linger while
// they are kept; a thread that cannot start is an error, with the ended threads still
// joined; delayed tasks run when their time comes, move with each arming and
// do not run once cancelled; the shutdown leaves no thread behind, not even
// what a thread kept for itself.

#include "platform/win/Executor.h"
#include "platform/win/ExecutorJob.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using win::DelayedTask;
using win::Executor;
using win::ManualClock;

constexpr auto kLinger = 1000ms;

// Starts the executor's threads, counting the starts and the ends; the
// starts past `allowed` fail as the system's would.
class Starter {
public:
    explicit Starter(int allowed = 1000) : allowed_(allowed) {}

    Executor::ThreadStarter Start()
    {
        return [this](std::function<void()> body) {
            if (started_.load() >= allowed_)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            ++started_;
            return std::thread([this, body = std::move(body)] {
                body();
                const std::lock_guard lock(mutex_);
                ++ended_;
                endedChanged_.notify_all();
            });
        };
    }
    int Started() const { return started_.load(); }
    // Returns once `count` threads have ended.
    void WaitEnded(int count)
    {
        std::unique_lock lock(mutex_);
        endedChanged_.wait(lock, [&] { return ended_ >= count; });
    }
    int Ended()
    {
        const std::lock_guard lock(mutex_);
        return ended_;
    }

private:
    const int allowed_;
    std::atomic<int> started_ = 0;
    std::mutex mutex_;
    std::condition_variable endedChanged_;
    int ended_ = 0;
};

struct OnManualClock : testing::Test {
    ManualClock clock;
    Starter starter;
    Executor executor{clock, kLinger, starter.Start()};
};

TEST_F(OnManualClock, ATaskRunsOnceOnAThreadOfThePool)
{
    std::atomic<int> runs = 0;
    std::thread::id ranOn;
    ASSERT_FALSE(executor.Run([&] {
        ranOn = std::this_thread::get_id();
        ++runs;
    }));
    executor.Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_EQ(starter.Started(), 1);
}

TEST_F(OnManualClock, TheNextTaskRunsOnTheThreadThatWaitsWithWhatItKept)
{
    thread_local int kept = 0;
    std::thread::id first, second;
    int seen = -1;
    ASSERT_FALSE(executor.Run([&] {
        first = std::this_thread::get_id();
        kept = 42;
    }));
    executor.Settle();
    // Not yet its linger.
    clock.Advance(kLinger - 1ms);
    ASSERT_FALSE(executor.Run([&] {
        second = std::this_thread::get_id();
        seen = kept;
    }));
    executor.Settle();
    EXPECT_EQ(second, first);
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(starter.Started(), 1);
}

TEST_F(OnManualClock, AWaitingThreadEndsAfterItsLingerAndTheNextStartJoinsIt)
{
    ASSERT_FALSE(executor.Run([] {}));
    executor.Settle();
    clock.Advance(kLinger);
    executor.Settle();
    starter.WaitEnded(1);
    EXPECT_EQ(executor.Threads(), 1u) << "ended, not joined yet";
    std::atomic<bool> ran = false;
    ASSERT_FALSE(executor.Run([&] { ran = true; }));
    executor.Settle();
    EXPECT_TRUE(ran);
    EXPECT_EQ(starter.Started(), 2);
    EXPECT_EQ(executor.Threads(), 1u);
}

TEST_F(OnManualClock, TasksThatComeAtOnceRunSideBySide)
{
    constexpr int kTasks = 4;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "new threads" : "the threads that waited");
        // Each task waits for all the others to have started: one after
        // another they would never end.
        std::latch started(kTasks);
        std::mutex idsLock;
        std::set<std::thread::id> ids;
        for (int k = 0; k < kTasks; ++k)
            ASSERT_FALSE(executor.Run([&] {
                started.arrive_and_wait();
                const std::lock_guard lock(idsLock);
                ids.insert(std::this_thread::get_id());
            }));
        executor.Settle();
        EXPECT_EQ(ids.size(), static_cast<size_t>(kTasks));
        EXPECT_EQ(starter.Started(), kTasks);
    }
}

// A conversion's window readies its workers while the user chooses: each
// warmed on a thread of its own, they wait past their linger for the run,
// which finds them with what they built up; let go, they linger as usual.
TEST_F(OnManualClock, ThreadsKeptReadyWaitPastTheirLingerForTheWorkToCome)
{
    constexpr size_t kThreads = 3;
    thread_local bool warmed = false;
    std::mutex idsLock;
    std::set<std::thread::id> ready;
    std::shared_ptr<void> hold = executor.KeepReady(kThreads, [&] {
        warmed = true;
        const std::lock_guard lock(idsLock);
        ready.insert(std::this_thread::get_id());
    });
    executor.Settle();
    ASSERT_EQ(ready.size(), kThreads);
    clock.Advance(10 * kLinger);
    executor.Settle();
    EXPECT_EQ(starter.Ended(), 0) << "a thread kept ready ended at its linger";

    std::latch started(kThreads);
    std::set<std::thread::id> ranOn;
    std::atomic<int> cold = 0;
    for (size_t k = 0; k < kThreads; ++k)
        ASSERT_FALSE(executor.Run([&] {
            started.arrive_and_wait();
            if (!warmed)
                ++cold;
            const std::lock_guard lock(idsLock);
            ranOn.insert(std::this_thread::get_id());
        }));
    executor.Settle();
    EXPECT_EQ(ranOn, ready);
    EXPECT_EQ(cold, 0);
    EXPECT_EQ(starter.Started(), static_cast<int>(kThreads));

    hold.reset();
    executor.Settle();
    clock.Advance(kLinger - 1ms);
    executor.Settle();
    EXPECT_EQ(starter.Ended(), 0) << "the linger started before the hold went";
    clock.Advance(1ms);
    starter.WaitEnded(static_cast<int>(kThreads));
}

// Two windows ready their workers one after the other: the second hold
// starts threads of its own, and the first still keeps all of its own past
// their linger.
TEST_F(OnManualClock, EachHoldKeepsThreadsOfItsOwn)
{
    constexpr size_t kThreads = 3;
    std::mutex idsLock;
    std::set<std::thread::id> first, second;
    const auto readying = [&](std::set<std::thread::id>& ids) {
        return [&] {
            const std::lock_guard lock(idsLock);
            ids.insert(std::this_thread::get_id());
        };
    };
    std::shared_ptr<void> firstHold = executor.KeepReady(kThreads, readying(first));
    executor.Settle();
    const std::shared_ptr<void> secondHold = executor.KeepReady(kThreads, readying(second));
    executor.Settle();
    EXPECT_EQ(first.size(), kThreads);
    EXPECT_EQ(second.size(), kThreads);
    EXPECT_EQ(starter.Started(), static_cast<int>(2 * kThreads));
    clock.Advance(10 * kLinger);
    executor.Settle();
    EXPECT_EQ(starter.Ended(), 0) << "a hold lost its threads to the other";

    // The work to come meets the six threads kept, all at once.
    std::latch started(2 * kThreads);
    for (size_t k = 0; k < 2 * kThreads; ++k)
        ASSERT_FALSE(executor.Run([&] { started.arrive_and_wait(); }));
    executor.Settle();
    EXPECT_EQ(starter.Started(), static_cast<int>(2 * kThreads));

    // The first let go, its threads end after their linger; the second's stay.
    firstHold.reset();
    clock.Advance(kLinger);
    starter.WaitEnded(static_cast<int>(kThreads));
    clock.Advance(10 * kLinger);
    executor.Settle();
    EXPECT_EQ(starter.Ended(), static_cast<int>(kThreads));
}

TEST(Executor, ThreadsKeptReadyAreThoseThatCouldStart)
{
    ManualClock clock;
    Starter starter(2);
    Executor executor(clock, kLinger, starter.Start());
    std::atomic<int> warmed = 0;
    const std::shared_ptr<void> hold = executor.KeepReady(4, [&] { ++warmed; });
    executor.Settle();
    EXPECT_EQ(warmed, 2);
    EXPECT_EQ(executor.Threads(), 2u);
}

// The normal case for a conversion started a while after the last one: the
// threads of the last have ended and wait to be joined when the start fails.
TEST(Executor, AThreadThatCannotStartIsAnErrorWithTheEndedThreadsJoined)
{
    ManualClock clock;
    Starter starter(2);
    Executor executor(clock, kLinger, starter.Start());
    std::latch both(2);
    for (int k = 0; k < 2; ++k)
        ASSERT_FALSE(executor.Run([&] { both.arrive_and_wait(); }));
    executor.Settle();
    clock.Advance(kLinger);
    starter.WaitEnded(2);
    std::atomic<bool> ran = false;
    const std::error_code error = executor.Run([&] { ran = true; });
    EXPECT_EQ(error, std::errc::resource_unavailable_try_again);
    EXPECT_EQ(executor.Threads(), 0u);
    // Work the caller need not wait for runs on its own thread instead.
    executor.RunOrCall([&] { ran = true; });
    EXPECT_TRUE(ran);
    // And a delayed task nobody can wait for says so.
    DelayedTask task(executor, [] {});
    EXPECT_EQ(task.Arm(1s), std::errc::resource_unavailable_try_again);
}

// A job its owner waits for as for a thread it would join: under way until
// its task ended, the next one served by the same thread; one that cannot
// start is an error, never runs and leaves nothing to wait for; a job going
// away waits for its task.
TEST(Executor, AJobIsWaitedForAsAThreadJoined)
{
    ManualClock clock;
    Starter starter(1);
    Executor executor(clock, kLinger, starter.Start());
    std::atomic<int> ran = 0;
    {
        std::latch go(1);
        win::ExecutorJob job;
        ASSERT_FALSE(job.Start([&] { go.wait(); ++ran; }, executor));
        EXPECT_FALSE(job.Done());
        go.count_down();
        job.Wait();
        EXPECT_TRUE(job.Done());
        EXPECT_EQ(ran, 1);
        executor.Settle();
        ASSERT_FALSE(job.Start([&] { ++ran; }, executor));
    }
    EXPECT_EQ(ran, 2);
    executor.Settle();
    std::latch hold(1);
    win::ExecutorJob busy;
    win::ExecutorJob refused;
    ASSERT_FALSE(busy.Start([&] { hold.wait(); }, executor));
    EXPECT_EQ(refused.Start([&] { ++ran; }, executor), std::errc::resource_unavailable_try_again);
    EXPECT_TRUE(refused.Done());
    refused.Wait();
    hold.count_down();
    busy.Wait();
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(starter.Started(), 1);
}

// What a thread keeps for itself: its destructor runs as the thread ends.
struct Kept {
    std::atomic<int>* gone = nullptr;
    ~Kept()
    {
        if (gone)
            ++*gone;
    }
};
thread_local Kept kept;

TEST_F(OnManualClock, TheShutdownReturnsOnceEveryThreadIsGoneWithWhatItKept)
{
    std::atomic<int> gone = 0;
    constexpr int kTasks = 3;
    std::latch started(kTasks);
    for (int k = 0; k < kTasks; ++k)
        ASSERT_FALSE(executor.Run([&] {
            kept.gone = &gone;
            started.arrive_and_wait();
        }));
    executor.Settle();
    EXPECT_EQ(gone, 0);
    executor.Shutdown();
    EXPECT_EQ(executor.Threads(), 0u);
    EXPECT_EQ(gone, kTasks);
    EXPECT_EQ(starter.Ended(), kTasks);
    // Refused after that: no thread outlives the program's end.
    EXPECT_EQ(executor.Run([] {}), std::errc::operation_canceled);
    bool ran = false;
    executor.RunOrCall([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(starter.Started(), kTasks);
}

// The manual clock, telling when a thread that called Settle first asked
// its time: from then on that thread waits in Settle.
class SettleWatchingClock final : public win::Clock {
public:
    Time Now() const override
    {
        if (settling && !told.exchange(true))
            asked.count_down();
        return clock.Now();
    }
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, Time at) override
    {
        clock.WaitUntil(lock, wake, at);
    }

    static thread_local bool settling;
    ManualClock clock;
    mutable std::latch asked{1};
    mutable std::atomic<bool> told = false;
};
thread_local bool SettleWatchingClock::settling = false;

// A test settles the executor while the program's end shuts it down: the
// settling returns once the threads are joined.
TEST(Executor, SettleBesideShutdownReturns)
{
    SettleWatchingClock clock;
    Starter starter;
    Executor executor(clock, kLinger, starter.Start());
    std::latch go(1);
    ASSERT_FALSE(executor.Run([&] { go.wait(); }));
    std::thread settler([&] {
        SettleWatchingClock::settling = true;
        executor.Settle();
    });
    clock.asked.wait();
    std::thread ender([&] { executor.Shutdown(); });
    // The thread at work ends only once the shutdown took the threads.
    while (executor.Threads() != 0)
        std::this_thread::yield();
    go.count_down();
    ender.join();
    settler.join();
    EXPECT_EQ(starter.Ended(), 1);
    executor.Settle();
}

// Executors on one manual clock come and go while a test moves it: the
// clock never wakes a waiter that went with its executor.
TEST(Executor, AManualClockMovedWhileExecutorsOnItComeAndGo)
{
    ManualClock clock;
    std::atomic<bool> done = false;
    std::thread mover([&] {
        while (!done)
            clock.Advance(1ms);
    });
    for (int round = 0; round < 100; ++round) {
        std::vector<std::unique_ptr<Executor>> executors;
        for (int e = 0; e < 4; ++e) {
            executors.push_back(std::make_unique<Executor>(clock, 100 * kLinger));
            std::latch ran(2);
            for (int k = 0; k < 2; ++k)
                ASSERT_FALSE(executors.back()->Run([&] { ran.arrive_and_wait(); }));
            ran.wait();
            executors.back()->Settle();
        }
        // Gone while the clock may be waking their threads.
        executors.clear();
    }
    done = true;
    mover.join();
}

TEST_F(OnManualClock, ADelayedTaskRunsOnceItsTimeComes)
{
    std::atomic<int> runs = 0;
    std::thread::id ranOn;
    DelayedTask task(executor, [&] {
        ranOn = std::this_thread::get_id();
        ++runs;
    });
    ASSERT_FALSE(task.Arm(100ms));
    clock.Advance(99ms);
    executor.Settle();
    EXPECT_EQ(runs, 0);
    clock.Advance(1ms);
    executor.Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());
    clock.Advance(1h);
    executor.Settle();
    EXPECT_EQ(runs, 1);
}

TEST_F(OnManualClock, ArmedAgainItsTimeMovesOnAndCancelledItDoesNotRun)
{
    std::atomic<int> runs = 0;
    DelayedTask task(executor, [&] { ++runs; });
    ASSERT_FALSE(task.Arm(100ms));
    clock.Advance(60ms);
    ASSERT_FALSE(task.Arm(100ms));
    clock.Advance(60ms);
    executor.Settle();
    EXPECT_EQ(runs, 0) << "armed again, 100 ms from the second arming";
    clock.Advance(40ms);
    executor.Settle();
    EXPECT_EQ(runs, 1);
    ASSERT_FALSE(task.Arm(100ms));
    task.Cancel();
    clock.Advance(1h);
    executor.Settle();
    EXPECT_EQ(runs, 1);
    // Nothing armed: the thread ended after its linger.
    starter.WaitEnded(1);
    // Armed from its own run, as a share still read is held on: the thread
    // that runs it stays to watch it.
    int again = 1;
    DelayedTask rearming(executor, [&] {
        if (again-- > 0) {
            EXPECT_FALSE(rearming.Arm(100ms));
        }
        ++runs;
    });
    ASSERT_FALSE(rearming.Arm(100ms));
    for (int step = 0; step < 2; ++step) {
        clock.Advance(100ms);
        executor.Settle();
    }
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(starter.Started(), 2);
}

// The threads' linger passes long before the task's time: the last one
// stays to run it.
TEST_F(OnManualClock, TheLastWaitingThreadStaysForAnArmedTask)
{
    std::atomic<int> runs = 0;
    DelayedTask task(executor, [&] { ++runs; });
    ASSERT_FALSE(task.Arm(10 * kLinger));
    for (int step = 0; step < 9; ++step) {
        clock.Advance(kLinger);
        executor.Settle();
    }
    EXPECT_EQ(starter.Ended(), 0);
    EXPECT_EQ(runs, 0);
    clock.Advance(kLinger);
    executor.Settle();
    EXPECT_EQ(runs, 1);
    // Nothing armed any more: it ends after its linger.
    clock.Advance(kLinger);
    starter.WaitEnded(1);
    EXPECT_EQ(starter.Started(), 1);
}

// A delayed task's owner goes while it runs: the owner waits for the run.
TEST_F(OnManualClock, ADelayedTaskGoneWhileItRunsWaitsForTheRun)
{
    std::latch running(1);
    std::atomic<bool> release = false;
    std::atomic<bool> done = false;
    auto task = std::make_unique<DelayedTask>(executor, [&] {
        running.count_down();
        while (!release)
            std::this_thread::yield();
        done = true;
    });
    ASSERT_FALSE(task->Arm(1ms));
    clock.Advance(1ms);
    running.wait();
    std::thread releaser([&] { release = true; });
    task.reset();
    EXPECT_TRUE(done);
    releaser.join();
}

} // namespace
