// The readers' share of a conversion kept a while after the run: found by
// the next run, given back after the hold once nobody reads through it (but
// not while a run still does), and at once when dropped or when its keeper
// goes. The hold is a delayed task of the executor, here on a manual clock.

#include "recdoc/KeptReadShare.h"

#include "platform/win/Executor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr auto kHold = 10s;

std::shared_ptr<FrameReadShare> NewShare() { return std::make_shared<FrameReadShare>(2, 2, std::nullopt); }

struct KeptReadShareTest : testing::Test {
    // The clock moved on by `by`, and whatever fell due by then done.
    void Pass(std::chrono::milliseconds by)
    {
        clock.Advance(by);
        executor.Settle();
    }

    win::ManualClock clock;
    std::atomic<int> started = 0;
    win::Executor executor{clock, win::Executor::kLinger, [this](std::function<void()> body) {
                               ++started;
                               return std::thread(std::move(body));
                           }};
};

TEST_F(KeptReadShareTest, TheNextRunFindsTheShareOfTheLast)
{
    KeptReadShare kept(kHold, executor);
    EXPECT_EQ(kept.Take(), nullptr);
    const auto share = NewShare();
    kept.Keep(share);
    Pass(kHold - 1ms);
    EXPECT_EQ(kept.Take(), share);
    // Each take holds it on for the hold from then.
    Pass(kHold - 1ms);
    EXPECT_EQ(kept.Take(), share);
}

TEST_F(KeptReadShareTest, AShareNobodyReadsGoesAfterTheHold)
{
    KeptReadShare kept(kHold, executor);
    auto share = NewShare();
    const std::weak_ptr<FrameReadShare> watch = share;
    kept.Keep(std::move(share));
    Pass(kHold - 1ms);
    EXPECT_FALSE(watch.expired());
    Pass(1ms);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(kept.Take(), nullptr);
}

TEST_F(KeptReadShareTest, AShareARunStillReadsStaysPastTheHold)
{
    KeptReadShare kept(kHold, executor);
    auto reader = NewShare(); // a reader's own copy
    const std::weak_ptr<FrameReadShare> watch = reader;
    kept.Keep(reader);
    for (int hold = 0; hold < 4; ++hold)
        Pass(kHold);
    // Still kept, not only held by the reader: a next run finds it.
    EXPECT_EQ(kept.Take(), reader);
    reader.reset();
    Pass(kHold - 1ms);
    EXPECT_FALSE(watch.expired());
    Pass(1ms);
    EXPECT_TRUE(watch.expired());
}

TEST_F(KeptReadShareTest, DroppedOrItsKeeperGoneTheShareGoesAtOnce)
{
    for (const bool drop : {true, false}) {
        SCOPED_TRACE(drop ? "dropped" : "keeper gone");
        auto kept = std::make_unique<KeptReadShare>(kHold, executor);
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
        // Nothing left to give back once the hold passes.
        Pass(kHold);
    }
}

// A run's readers each take the share as they open: one delayed task gives
// it back, however many took it, and no thread of its own waits for it.
TEST_F(KeptReadShareTest, ManyTakesArmOneGiveBack)
{
    KeptReadShare kept(kHold, executor);
    auto share = NewShare();
    const std::weak_ptr<FrameReadShare> watch = share;
    kept.Keep(share);
    for (int reader = 0; reader < 32; ++reader)
        EXPECT_EQ(kept.Take(), share);
    share.reset();
    EXPECT_EQ(started, 1) << "one thread waits for the hold";
    Pass(kHold);
    EXPECT_TRUE(watch.expired());
}

TEST_F(KeptReadShareTest, ANewShareReplacesTheOld)
{
    KeptReadShare kept(kHold, executor);
    auto first = NewShare();
    const std::weak_ptr<FrameReadShare> watch = first;
    kept.Keep(std::move(first));
    const auto second = NewShare();
    kept.Keep(second);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(kept.Take(), second);
}

} // namespace
