// The general countdown on its own thread: one post per interval with the
// count left as wParam, nothing before Start, nothing after Stop, and a
// destruction that returns only once the worker has ended.

#include "camera/bar/CFanPauseTh.h"
#include "platform/app/MessageTarget.h"
#include "support/LimitedThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A clock the test moves on: a countdown waiting on it wakes once the test
// has moved the clock past its tick.
class TestClock : public CountdownClock {
public:
    bool WaitFor(std::unique_lock<std::mutex>& lock, std::condition_variable& changed, uint32_t ms,
                 const std::function<bool()>& stopped) override
    {
        const int64_t deadline = now_.load() + ms;
        {
            std::lock_guard guard(waitLock_);
            waiterLock_ = lock.mutex();
            waiterChanged_ = &changed;
            waiting_ = true;
        }
        waitChanged_.notify_all();
        changed.wait(lock, [&] { return stopped() || now_.load() >= deadline; });
        {
            std::lock_guard guard(waitLock_);
            waiting_ = false;
        }
        return stopped();
    }
    // Until a countdown waits on the clock; one that never does keeps the
    // test here until its timeout fails it.
    void WaitUntilWaiting()
    {
        std::unique_lock guard(waitLock_);
        waitChanged_.wait(guard, [this] { return waiting_; });
    }
    void Advance(uint32_t ms)
    {
        std::mutex* lock = nullptr;
        std::condition_variable* changed = nullptr;
        {
            std::lock_guard guard(waitLock_);
            lock = waiterLock_;
            changed = waiterChanged_;
        }
        if (lock != nullptr) {
            std::lock_guard guard(*lock);
            now_ += ms;
        } else {
            now_ += ms;
        }
        if (changed != nullptr)
            changed->notify_all();
    }
    int64_t Now() const { return now_.load(); }

private:
    std::atomic<int64_t> now_{0};
    std::mutex waitLock_;
    std::condition_variable waitChanged_;
    bool waiting_ = false;
    std::mutex* waiterLock_ = nullptr;
    std::condition_variable* waiterChanged_ = nullptr;
};

// Notes each post with the test clock's time.
class TimedWindow : public ui::MessageTarget {
public:
    struct Post {
        uint32_t msg;
        uintptr_t wParam;
        intptr_t lParam;
        int64_t at;
    };
    explicit TimedWindow(std::shared_ptr<TestClock> clock = nullptr) : clock_(std::move(clock)) {}

    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        {
            std::lock_guard guard(lock_);
            posts_.push_back({msg, wParam, lParam, clock_ ? clock_->Now() : 0});
        }
        changed_.notify_all();
        return true;
    }
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam, std::unique_ptr<ui::MessagePayload>) override
    {
        return PostMessage(msg, wParam, lParam);
    }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        return PostMessage(msg, wParam, lParam);
    }
    bool IsAlive() const override { return true; }

    // Once `count` posts came (a countdown that never posts them keeps the
    // test here until its timeout fails it).
    std::vector<Post> WaitFor(size_t count)
    {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [&] { return posts_.size() >= count; });
        return posts_;
    }
    std::vector<Post> Posts()
    {
        std::lock_guard guard(lock_);
        return posts_;
    }

private:
    std::shared_ptr<TestClock> clock_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Post> posts_;
};

constexpr uint32_t kMsg = 0x8123;

TEST(TimeThread, ACountOfThreePostsTwoOneAndZeroAnIntervalApart)
{
    auto clock = std::make_shared<TestClock>();
    auto window = std::make_shared<TimedWindow>(clock);
    CTimeThread countdown(1000, 3, window, kMsg, clock);
    clock->Advance(5000);
    EXPECT_FALSE(countdown.HasEnded()) << "nothing ends before Start";
    EXPECT_TRUE(window->Posts().empty()) << "nothing counts before Start";
    ASSERT_FALSE(countdown.Start());
    for (size_t i = 0; i < 3; ++i) {
        clock->WaitUntilWaiting();
        // A tick short of the interval posts nothing yet.
        clock->Advance(999);
        clock->Advance(1);
        ASSERT_EQ(window->WaitFor(i + 1).size(), i + 1) << "tick " << i;
    }
    const auto posts = window->Posts();
    for (size_t i = 0; i < posts.size(); ++i) {
        EXPECT_EQ(posts[i].msg, kMsg);
        EXPECT_EQ(posts[i].wParam, 2u - i);
        EXPECT_EQ(posts[i].lParam, 0);
        EXPECT_EQ(posts[i].at, 6000 + 1000 * static_cast<int64_t>(i)) << "post " << i;
    }
    while (!countdown.HasEnded())
        std::this_thread::yield();
    EXPECT_EQ(countdown.Remaining(), 0);
    EXPECT_EQ(window->Posts().size(), 3u) << "the worker ends after the third";
}

TEST(FanPauseTh, PostsTheIdAndTheCountLeftToTheBar)
{
    auto clock = std::make_shared<TestClock>();
    auto window = std::make_shared<TimedWindow>(clock);
    CFanPauseTh countdown(7, 2, 0x801D, window, 1000, clock);
    ASSERT_FALSE(countdown.Start());
    for (size_t i = 0; i < 2; ++i) {
        clock->WaitUntilWaiting();
        clock->Advance(1000);
        ASSERT_EQ(window->WaitFor(i + 1).size(), i + 1);
    }
    const auto posts = window->Posts();
    EXPECT_EQ(posts[0].msg, 0x801Du);
    EXPECT_EQ(posts[0].wParam, 7u);
    EXPECT_EQ(posts[0].lParam, 1);
    EXPECT_EQ(posts[1].lParam, 0);
}

TEST(TimeThread, StopAndDestructionEndTheWorkerWithoutAFurtherPost)
{
    auto window = std::make_shared<TimedWindow>();
    {
        // An hour-long tick: only Stop can end it.
        CTimeThread stopped(3600 * 1000, 5, window, kMsg);
        ASSERT_FALSE(stopped.Start());
        stopped.Stop();
        while (!stopped.HasEnded())
            std::this_thread::yield();
        EXPECT_FALSE(stopped.Start());
        EXPECT_TRUE(stopped.HasEnded()) << "a stopped countdown is not revived";
    }
    {
        CTimeThread destroyed(3600 * 1000, 5, window, kMsg);
        ASSERT_FALSE(destroyed.Start());
    } // returns once the worker has ended
    {
        CTimeThread neverStarted(1, 5, window, kMsg);
    }
    EXPECT_TRUE(window->Posts().empty());
}

// The system out of threads: the start is an error the bar reports, nothing
// counts, the countdown has ended, and it goes without waiting for anything.
TEST(FanPauseTh, AStartWithoutAThreadIsAnErrorAndCountsNothing)
{
    auto clock = std::make_shared<TestClock>();
    auto window = std::make_shared<TimedWindow>(clock);
    testing_support::LimitedExecutor executor(0);
    {
        CFanPauseTh countdown(7, 2, 0x801D, window, 1000, clock, executor);
        EXPECT_EQ(countdown.Start(), std::errc::resource_unavailable_try_again);
        EXPECT_TRUE(countdown.HasEnded());
        EXPECT_EQ(countdown.Remaining(), 2);
    }
    EXPECT_TRUE(window->Posts().empty());
    EXPECT_EQ(executor.Starts(), 1);
}

} // namespace
