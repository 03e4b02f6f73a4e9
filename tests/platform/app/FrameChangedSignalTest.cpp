// Frame changes are numbered and coalesced into one message per refresh;
// waiting for "presented" ends when it comes, at the limit, or when the
// view goes.

#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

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

TEST(FrameChangedSignal, AGoneWindowTakesNoChange)
{
    auto view = std::make_shared<ui::MessageQueue>();
    ui::FrameChangedSignal signal(view, kChanged);
    view->Close();
    EXPECT_EQ(signal.Notify(), 0u);
    EXPECT_EQ(signal.Notify(), 0u); // still nothing waiting, nothing posted
}

} // namespace
