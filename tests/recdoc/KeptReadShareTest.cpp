// The readers' share of a conversion kept a while after the run: found by
// the next run, given back after the hold once nobody reads through it (but
// not while a run still does), and at once when dropped or when its keeper
// goes.

#include "recdoc/KeptReadShare.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kHold = 50ms;

std::shared_ptr<FrameReadShare> NewShare() { return std::make_shared<FrameReadShare>(2, std::nullopt); }

// True once `share` is gone, within a few seconds.
bool GoneSoon(const std::weak_ptr<FrameReadShare>& share)
{
    for (auto waited = 0ms; waited < 5s; waited += 5ms) {
        if (share.expired())
            return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

TEST(KeptReadShare, TheNextRunFindsTheShareOfTheLast)
{
    KeptReadShare kept(kHold);
    EXPECT_EQ(kept.Take(), nullptr);
    const auto share = NewShare();
    kept.Keep(share);
    EXPECT_EQ(kept.Take(), share);
    EXPECT_EQ(kept.Take(), share);
}

TEST(KeptReadShare, AShareNobodyReadsGoesAfterTheHold)
{
    KeptReadShare kept(kHold);
    auto share = NewShare();
    const std::weak_ptr<FrameReadShare> watch = share;
    kept.Keep(std::move(share));
    EXPECT_TRUE(GoneSoon(watch));
    EXPECT_EQ(kept.Take(), nullptr);
}

TEST(KeptReadShare, AShareARunStillReadsStaysPastTheHold)
{
    KeptReadShare kept(kHold);
    auto reader = NewShare(); // a reader's own copy
    const std::weak_ptr<FrameReadShare> watch = reader;
    kept.Keep(reader);
    std::this_thread::sleep_for(4 * kHold);
    // Still kept, not only held by the reader: a next run finds it.
    EXPECT_EQ(kept.Take(), reader);
    reader.reset();
    EXPECT_TRUE(GoneSoon(watch));
}

TEST(KeptReadShare, DroppedOrItsKeeperGoneTheShareGoesAtOnce)
{
    for (const bool drop : {true, false}) {
        SCOPED_TRACE(drop ? "dropped" : "keeper gone");
        auto kept = std::make_unique<KeptReadShare>(1h);
        auto share = NewShare();
        const std::weak_ptr<FrameReadShare> watch = share;
        kept->Keep(std::move(share));
        if (drop) {
            kept->Drop();
            EXPECT_TRUE(watch.expired());
            EXPECT_EQ(kept->Take(), nullptr);
        }
        kept.reset();
        EXPECT_TRUE(watch.expired());
    }
}

size_t ThreadsOfProcess()
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                             std::filesystem::directory_iterator{}));
}

// A run's readers each take the share as they open: one thread waits to
// give it back, however many took it, and it ends with the share.
TEST(KeptReadShare, ManyTakesHaveOneThreadWaitToGiveTheShareBack)
{
    const size_t before = ThreadsOfProcess();
    {
        KeptReadShare kept(1h);
        const auto share = NewShare();
        kept.Keep(share);
        for (int reader = 0; reader < 32; ++reader)
            EXPECT_EQ(kept.Take(), share);
        EXPECT_LE(ThreadsOfProcess(), before + 1);
    }
    for (auto waited = 0ms; waited < 5s && ThreadsOfProcess() > before; waited += 5ms)
        std::this_thread::sleep_for(5ms);
    EXPECT_LE(ThreadsOfProcess(), before) << "the waiting thread ended with its keeper";
}

TEST(KeptReadShare, ANewShareReplacesTheOld)
{
    KeptReadShare kept(1h);
    auto first = NewShare();
    const std::weak_ptr<FrameReadShare> watch = first;
    kept.Keep(std::move(first));
    const auto second = NewShare();
    kept.Keep(second);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(kept.Take(), second);
}

} // namespace
