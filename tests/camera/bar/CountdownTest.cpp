// The general countdown on its own thread: one post per interval with the
// count left as wParam, nothing before Start, nothing after Stop, and a
// destruction that returns only once the worker has ended.

#include "camera/bar/CFanPauseTh.h"
#include "platform/app/MessageTarget.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class TimedWindow : public ui::MessageTarget {
public:
    struct Post {
        uint32_t msg;
        uintptr_t wParam;
        intptr_t lParam;
        Clock::time_point at;
    };

    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        {
            std::lock_guard guard(lock_);
            posts_.push_back({msg, wParam, lParam, Clock::now()});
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

    std::vector<Post> WaitFor(size_t count)
    {
        std::unique_lock guard(lock_);
        changed_.wait_for(guard, std::chrono::seconds(20), [&] { return posts_.size() >= count; });
        return posts_;
    }
    std::vector<Post> Posts()
    {
        std::lock_guard guard(lock_);
        return posts_;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<Post> posts_;
};

constexpr uint32_t kMsg = 0x8123;

TEST(TimeThread, ACountOfThreePostsTwoOneAndZeroAnIntervalApart)
{
    auto window = std::make_shared<TimedWindow>();
    constexpr auto kInterval = std::chrono::milliseconds(20);
    CTimeThread countdown(20, 3, window, kMsg);
    std::this_thread::sleep_for(kInterval * 3);
    EXPECT_TRUE(window->Posts().empty()) << "nothing counts before Start";
    const Clock::time_point started = Clock::now();
    countdown.Start();
    const auto posts = window->WaitFor(3);
    ASSERT_EQ(posts.size(), 3u);
    Clock::time_point previous = started;
    for (size_t i = 0; i < posts.size(); ++i) {
        EXPECT_EQ(posts[i].msg, kMsg);
        EXPECT_EQ(posts[i].wParam, 2u - i);
        EXPECT_EQ(posts[i].lParam, 0);
        EXPECT_GE(posts[i].at - previous, kInterval) << "post " << i;
        previous = posts[i].at;
    }
    while (!countdown.HasEnded())
        std::this_thread::yield();
    EXPECT_EQ(countdown.Remaining(), 0);
}

TEST(TimeThread, StopAndDestructionEndTheWorkerWithoutAFurtherPost)
{
    auto window = std::make_shared<TimedWindow>();
    {
        // An hour-long tick: only Stop can end it.
        CTimeThread stopped(3600 * 1000, 5, window, kMsg);
        stopped.Start();
        stopped.Stop();
        while (!stopped.HasEnded())
            std::this_thread::yield();
        stopped.Start();
        EXPECT_TRUE(stopped.HasEnded()) << "a stopped countdown is not revived";
    }
    {
        CTimeThread destroyed(3600 * 1000, 5, window, kMsg);
        destroyed.Start();
    } // returns once the worker has ended
    {
        CTimeThread neverStarted(1, 5, window, kMsg);
    }
    EXPECT_TRUE(window->Posts().empty());
}

} // namespace
