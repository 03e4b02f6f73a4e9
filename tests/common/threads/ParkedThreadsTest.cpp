// Threads for work that comes back: a job runs once and its Wait returns
// once it ended; a thread whose job ended serves the next job (what it kept
// for itself is still there) and ends after its linger; jobs that come at
// once run side by side; the end of the waits leaves no thread behind, not
// even what a thread kept for itself.

#include "common/ParkedThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <set>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// True once `done` holds, within a few seconds.
template <class Done>
bool Soon(const Done& done)
{
    for (auto waited = 0ms; waited < 5s; waited += 2ms) {
        if (done())
            return true;
        std::this_thread::sleep_for(2ms);
    }
    return false;
}

TEST(ParkedThreads, AJobRunsOnceAndItsWaitReturnsWhenItEnded)
{
    ParkedThreads threads(1h);
    std::atomic<int> runs = 0;
    std::atomic<bool> release = false;
    const auto job = threads.Run([&] {
        while (!release)
            std::this_thread::yield();
        ++runs;
    });
    std::thread waiter([&] { job->Wait(); });
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(runs, 0);
    release = true;
    waiter.join();
    EXPECT_EQ(runs, 1);
}

TEST(ParkedThreads, TheNextJobRunsOnTheThreadThatWaitsWithWhatItKept)
{
    ParkedThreads threads(1h);
    thread_local int kept = 0;
    std::thread::id first, second;
    int seen = -1;
    threads.Run([&] {
        first = std::this_thread::get_id();
        kept = 42;
    })->Wait();
    ASSERT_TRUE(Soon([&] { return threads.Waiting() == 1; }));
    threads.Run([&] {
        second = std::this_thread::get_id();
        seen = kept;
    })->Wait();
    EXPECT_EQ(second, first);
    EXPECT_EQ(seen, 42);
}

TEST(ParkedThreads, AWaitingThreadEndsAfterItsLinger)
{
    ParkedThreads threads(30ms);
    threads.Run([] {})->Wait();
    EXPECT_TRUE(Soon([&] { return threads.Waiting() == 0; }));
    // A job after that starts a thread again.
    std::atomic<bool> ran = false;
    threads.Run([&] { ran = true; })->Wait();
    EXPECT_TRUE(ran);
}

TEST(ParkedThreads, JobsThatComeAtOnceRunSideBySide)
{
    constexpr int kJobs = 4;
    ParkedThreads threads(1h);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "new threads" : "the threads that waited");
        // Each job waits for all the others to have started: one after
        // another they would never end.
        std::latch started(kJobs);
        std::vector<std::shared_ptr<ParkedThreads::Job>> jobs;
        std::mutex idsLock;
        std::set<std::thread::id> ids;
        for (int k = 0; k < kJobs; ++k)
            jobs.push_back(threads.Run([&] {
                started.arrive_and_wait();
                const std::lock_guard lock(idsLock);
                ids.insert(std::this_thread::get_id());
            }));
        for (const auto& job : jobs)
            job->Wait();
        EXPECT_EQ(ids.size(), static_cast<size_t>(kJobs));
        ASSERT_TRUE(Soon([&] { return threads.Waiting() == kJobs; }));
    }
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

TEST(ParkedThreads, TheEndOfTheWaitsReturnsOnceEveryThreadIsGoneWithWhatItKept)
{
    std::atomic<int> gone = 0;
    ParkedThreads threads(1h);
    constexpr int kJobs = 3;
    std::latch started(kJobs);
    std::vector<std::shared_ptr<ParkedThreads::Job>> jobs;
    for (int k = 0; k < kJobs; ++k)
        jobs.push_back(threads.Run([&] {
            kept.gone = &gone;
            started.arrive_and_wait();
        }));
    for (const auto& job : jobs)
        job->Wait();
    ASSERT_TRUE(Soon([&] { return threads.Waiting() == kJobs; }));
    EXPECT_EQ(gone, 0);
    threads.EndWaits();
    EXPECT_EQ(threads.Waiting(), 0);
    EXPECT_EQ(gone, kJobs);
    // Work after that still runs, and its thread does not stay.
    std::atomic<bool> ran = false;
    threads.Run([&] {
        kept.gone = &gone;
        ran = true;
    })->Wait();
    EXPECT_TRUE(ran);
    threads.EndWaits();
    EXPECT_EQ(gone, kJobs + 1);
}

} // namespace
