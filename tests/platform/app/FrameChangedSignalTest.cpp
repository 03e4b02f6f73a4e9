// Frame changes are numbered and coalesced into one message per refresh;
// waiting for "presented" ends when it comes, at the limit, or when the
// view goes.

#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"
#include "platform/win/Event.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr uint32_t kChanged = 0x8064;

TEST(FrameChangedSignal, ChangesBeforeARefreshMakeOneMessage)
{
    auto view = std::make_shared<ui::MessageQueue>();
    ui::FrameChangedSignal signal(view, kChanged);
    EXPECT_EQ(signal.Notify(), 1u);
    EXPECT_EQ(signal.Notify(), 2u);
    EXPECT_EQ(signal.Notify(), 3u);
    ASSERT_EQ(view->Size(), 1u);
    EXPECT_EQ(view->Take().front().msg, kChanged);

    // The view takes the change; one told afterwards posts again.
    EXPECT_EQ(signal.Take(), 3u);
    EXPECT_EQ(signal.Notify(), 4u);
    EXPECT_EQ(view->Size(), 1u);
}

TEST(FrameChangedSignal, WaitingForPresented)
{
    auto view = std::make_shared<ui::MessageQueue>();
    ui::FrameChangedSignal signal(view, kChanged);
    const uint64_t number = signal.Notify();
    EXPECT_FALSE(signal.WaitPresented(number, 0)); // the limit passes first

    std::thread viewThread([&] { signal.MarkPresented(signal.Take()); });
    EXPECT_TRUE(signal.WaitPresented(number, 60000));
    viewThread.join();
    EXPECT_EQ(signal.Presented(), number);
    signal.MarkPresented(number - 1); // never goes back
    EXPECT_EQ(signal.Presented(), number);

    std::thread ending([&] { signal.Detach(); });
    EXPECT_FALSE(signal.WaitPresented(number + 1, 60000));
    ending.join();
    EXPECT_EQ(signal.Notify(), 0u);
}

TEST(FrameChangedSignal, InterruptibleWaitEndsOnPresentedQuitOtherOrLimit)
{
    using Wake = ui::FrameChangedSignal::Wake;
    auto view = std::make_shared<ui::MessageQueue>();
    ui::FrameChangedSignal signal(view, kChanged);
    win::Event quit(true);
    win::Event queue(false);
    const uint64_t number = signal.Notify();
    EXPECT_EQ(signal.WaitPresented(number, quit, &queue, 0), Wake::TimedOut);

    // Another thread presents while the wait runs.
    std::thread viewThread([&] { signal.MarkPresented(signal.Take()); });
    EXPECT_EQ(signal.WaitPresented(number, quit, &queue, 60000), Wake::Presented);
    viewThread.join();

    // The other event ends the wait and is taken, as any wait takes it.
    const uint64_t second = signal.Notify();
    std::thread poster([&] { queue.Set(); });
    EXPECT_EQ(signal.WaitPresented(second, quit, &queue, 60000), Wake::Other);
    poster.join();
    EXPECT_FALSE(queue.IsSet());

    // Quit wins over a frame already presented and stays set for the
    // caller's loop, manual or auto reset.
    signal.MarkPresented(second);
    queue.Set();
    quit.Set();
    EXPECT_EQ(signal.WaitPresented(second, quit, &queue, 0), Wake::Quit);
    EXPECT_TRUE(quit.IsSet());
    win::Event autoQuit(false);
    std::thread quitter([&] { autoQuit.Set(); });
    EXPECT_EQ(signal.WaitPresented(second + 1, autoQuit, nullptr, 60000), Wake::Quit);
    quitter.join();
    EXPECT_TRUE(autoQuit.IsSet());

    // A view that goes ends the wait for good.
    win::Event idle(true);
    std::thread ending([&] { signal.Detach(); });
    EXPECT_EQ(signal.WaitPresented(second + 1, idle, nullptr, 60000), Wake::ViewGone);
    ending.join();
}

TEST(FrameChangedSignal, AGoneWindowTakesNoChange)
{
    auto view = std::make_shared<ui::MessageQueue>();
    ui::FrameChangedSignal signal(view, kChanged);
    view->Close();
    EXPECT_EQ(signal.Notify(), 0u);
    EXPECT_EQ(signal.Notify(), 0u); // still nothing waiting, nothing posted
}

} // namespace
