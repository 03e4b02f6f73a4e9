#include "formats/ParallelBands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(ParallelBands, EveryBandRunsExactlyOnce)
{
    for (int32_t count : {0, 1, 2, 5, 64}) {
        std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
        ParallelBands::Run(count, [&](int32_t i) { ++runs[static_cast<size_t>(i)]; });
        for (int32_t i = 0; i < count; ++i)
            EXPECT_EQ(runs[static_cast<size_t>(i)].load(), 1) << "band " << i << " of " << count;
    }
}

TEST(ParallelBands, CallersAtOnceEachGetTheirOwnBandsDone)
{
    // Players of several documents cut their pictures at the same time: the
    // workers take one caller's bands after another's, each caller works on
    // its own, and every call returns with all of its own bands done.
    constexpr int kCallers = 4;
    constexpr int kRounds = 200;
    constexpr int32_t kBands = 6;
    std::atomic<int> wrong{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c)
        callers.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                std::vector<int> done(kBands, 0);
                ParallelBands::Run(kBands, [&](int32_t i) { done[static_cast<size_t>(i)] += 1; });
                for (int v : done)
                    if (v != 1)
                        ++wrong;
            }
        });
    for (std::thread& t : callers)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(ParallelBands, ACallerThatFindsTheWorkersBusyIsHelpedOnceTheFirstBandsAreTaken)
{
    // A second player's frame must not be cut by its caller alone while the
    // workers finish the first one's last bands and then idle: here the
    // second caller's first band holds its thread until another thread has
    // run its other band. Alone, that band would never run (the test waits
    // on until its timeout fails it).
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "no band workers on one processor";
    std::mutex mutex;
    std::condition_variable changed;
    bool firstIn = false;
    bool firstMayEnd = false;
    bool helped = false;
    const auto waitFor = [&](const bool& flag) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return flag; });
    };
    const auto set = [&](bool& flag) {
        {
            std::lock_guard lock(mutex);
            flag = true;
        }
        changed.notify_all();
    };
    // The first caller's bands hold the workers until the second caller runs.
    std::thread first([&] {
        ParallelBands::Run(2, [&](int32_t) {
            set(firstIn);
            waitFor(firstMayEnd);
        });
    });
    waitFor(firstIn);
    std::atomic<int32_t> started{0};
    std::thread::id firstBandThread;
    std::thread::id otherBandThread;
    ParallelBands::Run(2, [&](int32_t) {
        if (started.fetch_add(1) == 0) {
            firstBandThread = std::this_thread::get_id();
            set(firstMayEnd);
            waitFor(helped);
        } else {
            otherBandThread = std::this_thread::get_id();
            set(helped);
        }
    });
    set(firstMayEnd);
    first.join();
    EXPECT_NE(firstBandThread, otherBandThread);
}

TEST(ParallelBands, AThrowingBandReachesTheCallerAfterEveryStartedBandIsBack)
{
    // Bands reach into the caller's frame: none may still run once the call
    // has left, whichever thread the failing band ran on.
    for (int32_t failing : {0, 3}) {
        std::mutex mutex;
        std::condition_variable left;
        int inside = 0; // bands under way, under the mutex
        bool caught = false;
        try {
            ParallelBands::Run(8, [&](int32_t i) {
                {
                    const std::lock_guard lock(mutex);
                    ++inside;
                }
                struct Leave {
                    std::mutex& mutex;
                    std::condition_variable& left;
                    int& inside;
                    ~Leave()
                    {
                        {
                            const std::lock_guard lock(mutex);
                            --inside;
                        }
                        left.notify_all();
                    }
                } leave{mutex, left, inside};
                if (i == failing)
                    throw std::runtime_error("band failed");
                // Work enough for the failure to reach the caller while
                // bands on other threads are still at it.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            });
        } catch (const std::runtime_error&) {
            caught = true;
        }
        std::unique_lock lock(mutex);
        const int late = inside;
        // A band left behind (the fault) ends before what it uses goes.
        left.wait(lock, [&] { return inside == 0; });
        EXPECT_TRUE(caught) << "band " << failing;
        EXPECT_EQ(late, 0) << "band " << failing;
    }
}

TEST(ParallelBands, BandsCoverTheRowsWithoutGapOrOverlap)
{
    for (int32_t rows : {1, 7, 64, 1000, 1024}) {
        const int32_t count = ParallelBands::CountFor(rows);
        ASSERT_GE(count, 1);
        ASSERT_LE(count, rows);
        int32_t expectedFirst = 0;
        for (int32_t i = 0; i < count; ++i) {
            int32_t first = -1;
            int32_t end = -1;
            ParallelBands::BandRows(i, count, rows, first, end);
            EXPECT_EQ(first, expectedFirst) << rows << " rows, band " << i;
            EXPECT_GT(end, first) << rows << " rows, band " << i;
            expectedFirst = end;
        }
        EXPECT_EQ(expectedFirst, rows);
        // Run over those bands, every row is handed to exactly one call.
        std::vector<std::atomic<int>> handed(static_cast<size_t>(rows));
        ParallelBands::RunRows(rows, [&](int32_t first, int32_t end) {
            for (int32_t y = first; y < end; ++y)
                ++handed[static_cast<size_t>(y)];
        });
        for (int32_t y = 0; y < rows; ++y)
            ASSERT_EQ(handed[static_cast<size_t>(y)].load(), 1) << rows << " rows, row " << y;
    }
}

} // namespace
