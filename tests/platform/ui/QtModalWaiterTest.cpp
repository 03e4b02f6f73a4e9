// Waiting on the user-interface thread keeps posted messages and timers
// going and ends as soon as the awaited thing is done, or at the time limit.

#include "platform/app/ModalWait.h"
#include "platform/app/UiThread.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/ui/QtModalWaiter.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <atomic>
#include <thread>

namespace {

struct Recorder : ui::MessageHandler {
    bool OnMessage(uint32_t msg, uintptr_t, intptr_t) override
    {
        received.push_back(msg);
        return true;
    }
    std::vector<uint32_t> received;
};

class QtModalWaiterTest : public testing::Test {
protected:
    void SetUp() override { ui::InstallQtModalWaiter(); }
    void TearDown() override
    {
        ui::InstallModalWaiter(nullptr);
        ui::ClearUserInterfaceThread();
    }
};

TEST_F(QtModalWaiterTest, MessagesPostedByAWorkerArriveWhileWaitingForIt)
{
    Recorder recorder;
    ui::MessageQueueTarget target(recorder);
    std::atomic<bool> finished{false};
    std::thread worker([handle = target.Handle(), &finished] {
        handle->PostMessage(0x8064);
        handle->PostMessage(0x8065);
        finished = true;
    });
    // Done only once the worker finished and both messages were handled.
    EXPECT_TRUE(ui::ModalWait([&] { return finished && recorder.received.size() == 2; }, 0xFFFFFFFF));
    worker.join();
    EXPECT_EQ(recorder.received, (std::vector<uint32_t>{0x8064, 0x8065}));
}

TEST_F(QtModalWaiterTest, TimersKeepRunningAndTheLimitEndsTheWait)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    EXPECT_TRUE(ui::ModalWait([&] { return ticks >= 3; }, 0xFFFFFFFF));
    EXPECT_FALSE(ui::ModalWait([] { return false; }, 0));
}

TEST_F(QtModalWaiterTest, WorkersWaitWithoutTheEventLoop)
{
    // A worker that waits must not run the user-interface thread's loop: its
    // wait ends by itself, with no event processed for it.
    bool result = false;
    std::thread worker([&] { result = ui::ModalWait([] { return true; }, 0xFFFFFFFF); });
    worker.join();
    EXPECT_TRUE(result);
}

} // namespace
