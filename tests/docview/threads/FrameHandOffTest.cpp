// A player decodes frames while a view paints them on another thread: the
// view must never see a picture change while it paints it, and the player
// must never wait past its limit for a view that does not answer.

#include "formats/FramePool.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"
#include "platform/win/Event.h"
#include "platform/win/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Frames on their way from the player to the view.
class Mailbox {
public:
    void Put(std::shared_ptr<const Bitmap> frame, uint8_t stamp)
    {
        std::lock_guard lock(mutex_);
        queue_.emplace_back(std::move(frame), stamp);
        ready_.notify_one();
    }
    bool Take(std::shared_ptr<const Bitmap>& frame, uint8_t& stamp)
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return closed_ || !queue_.empty(); });
        if (queue_.empty())
            return false;
        frame = std::move(queue_.front().first);
        stamp = queue_.front().second;
        queue_.pop_front();
        return true;
    }
    void Close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        ready_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::pair<std::shared_ptr<const Bitmap>, uint8_t>> queue_;
    bool closed_ = false;
};

bool Uniform(const Bitmap& frame, uint8_t stamp)
{
    for (int32_t y = 0; y < frame.height(); ++y) {
        for (int32_t x = 0; x < frame.stride(); ++x) {
            if (frame.row(y)[x] != stamp)
                return false;
        }
    }
    return true;
}

TEST(FrameHandOff, NoFrameChangesWhileAViewPaintsIt)
{
    constexpr int kFrames = 2000;
    FramePool pool(3);
    ui::FrameChangedSignal presented(std::make_shared<ui::MessageQueue>(), 0x8064);
    win::Event quit(true);
    Mailbox mailbox;
    std::atomic<int> torn{0};
    std::atomic<int> painted{0};

    // The view keeps its last picture while it paints the next, as a window
    // does, and checks each picture before and after painting it.
    std::thread view([&] {
        std::shared_ptr<const Bitmap> onScreen;
        std::shared_ptr<const Bitmap> frame;
        uint8_t stamp = 0;
        while (mailbox.Take(frame, stamp)) {
            const bool whole = Uniform(*frame, stamp);
            onScreen = std::move(frame);
            if (!whole || !Uniform(*onScreen, stamp))
                ++torn;
            presented.MarkPresented(static_cast<uint64_t>(++painted));
        }
    });

    int sent = 0;
    int waits = 0;
    for (int i = 0; i < kFrames; ++i) {
        std::shared_ptr<Bitmap> frame = pool.Acquire(64, 16);
        while (!frame) {
            ++waits;
            ASSERT_NE(presented.WaitPresented(presented.Presented() + 1, quit, nullptr, 1000),
                      ui::FrameChangedSignal::Wake::Quit);
            frame = pool.Acquire(64, 16);
        }
        const auto stamp = static_cast<uint8_t>(i);
        for (int32_t y = 0; y < frame->height(); ++y)
            std::memset(frame->row(y), stamp, static_cast<size_t>(frame->stride()));
        mailbox.Put(std::move(frame), stamp);
        presented.Notify();
        ++sent;
    }
    mailbox.Close();
    view.join();

    EXPECT_EQ(torn, 0);
    EXPECT_EQ(painted, sent);
    EXPECT_EQ(pool.InUse(), 0u); // the view let go of its last picture when it ended
}

TEST(FrameHandOff, AViewThatNeverAnswersHoldsThePlayerOnlyToItsLimit)
{
    ui::FrameChangedSignal presented(std::make_shared<ui::MessageQueue>(), 0x8064);
    win::Event quit(true);
    const uint64_t number = presented.Notify();
    // Nobody reports: the wait ends at its limit.
    EXPECT_EQ(presented.WaitPresented(number, quit, nullptr, 5), ui::FrameChangedSignal::Wake::TimedOut);
    // The owner's quit ends a wait that would otherwise not end.
    std::thread owner([&] { quit.Set(); });
    EXPECT_EQ(presented.WaitPresented(number, quit, nullptr, win::INFINITE), ui::FrameChangedSignal::Wake::Quit);
    owner.join();
}

} // namespace
