#include "platform/app/MessageQueue.h"
#include "platform/ui/MessageQueueTarget.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using ui::MessagePayload;

// Counts its own destruction, so a test sees whether a payload was freed.
struct TrackedPayload : MessagePayload {
    explicit TrackedPayload(std::atomic<int>& freed, int value = 0) : freed(freed), value(value) {}
    ~TrackedPayload() override { ++freed; }
    std::atomic<int>& freed;
    int value;
};

struct Received {
    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
    bool onGuiThread;
    int payloadValue; // -1 without payload
};

class RecordingHandler : public ui::MessageHandler {
public:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        received.push_back({msg, wParam, lParam, OnGuiThread(), -1});
        return msg != kUnhandled;
    }
    bool OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                          std::unique_ptr<MessagePayload>& payload) override
    {
        auto* tracked = dynamic_cast<TrackedPayload*>(payload.get());
        received.push_back({msg, wParam, lParam, OnGuiThread(), tracked ? tracked->value : -2});
        if (keepPayloads)
            kept.push_back(std::move(payload));
        return true;
    }

    static bool OnGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

    static constexpr uint32_t kUnhandled = 0x9999;
    std::vector<Received> received;
    bool keepPayloads = false;
    std::vector<std::unique_ptr<MessagePayload>> kept;
};

bool WaitForCount(const RecordingHandler& handler, size_t count)
{
    return QTest::qWaitFor([&] { return handler.received.size() >= count; }, testing_support::kNoDeadline);
}

TEST(MessageQueueTarget, PostsFromWorkerThreadsArriveOnGuiThreadInPostingOrder)
{
    RecordingHandler handler;
    ui::MessageQueueTarget target(handler);
    std::shared_ptr<ui::MessageTarget> handle = target.Handle();

    // Two workers post interleaved; each one's messages must keep its order.
    constexpr int kPerThread = 500;
    auto worker = [&](uint32_t msg) {
        for (int i = 0; i < kPerThread; ++i)
            EXPECT_TRUE(handle->PostMessage(msg, static_cast<uintptr_t>(i), -i));
    };
    std::thread a(worker, ui::WM_APP + 100);
    std::thread b(worker, ui::WM_USER + 101);
    a.join();
    b.join();
    ASSERT_TRUE(WaitForCount(handler, 2 * kPerThread));

    std::vector<int> next(2, 0);
    for (const Received& r : handler.received) {
        EXPECT_TRUE(r.onGuiThread);
        ASSERT_TRUE(r.msg == ui::WM_APP + 100 || r.msg == ui::WM_USER + 101);
        int& expected = next[r.msg == ui::WM_APP + 100 ? 0 : 1];
        EXPECT_EQ(r.wParam, static_cast<uintptr_t>(expected));
        EXPECT_EQ(r.lParam, -expected);
        ++expected;
    }
    EXPECT_EQ(next[0], kPerThread);
    EXPECT_EQ(next[1], kPerThread);
}

TEST(MessageQueueTarget, PostedMessagesWaitForTheEventLoop)
{
    // Posting from the target's own thread must not run the handler at once
    // (a handler that posts to itself would otherwise recurse).
    RecordingHandler handler;
    ui::MessageQueueTarget target(handler);
    ASSERT_TRUE(target.PostMessage(0x8067));
    EXPECT_TRUE(handler.received.empty());
    ASSERT_TRUE(WaitForCount(handler, 1));
    EXPECT_EQ(handler.received[0].msg, 0x8067u);
}

TEST(MessageQueueTarget, PayloadIsFreedInEveryOutcome)
{
    std::atomic<int> freed{0};
    RecordingHandler handler;
    auto target = std::make_unique<ui::MessageQueueTarget>(handler);
    std::shared_ptr<ui::MessageTarget> handle = target->Handle();

    // Delivered: the handler sees the payload, which is freed afterwards.
    ASSERT_TRUE(handle->PostMessage(0x8001, 1, 2, std::make_unique<TrackedPayload>(freed, 42)));
    ASSERT_TRUE(WaitForCount(handler, 1));
    EXPECT_EQ(handler.received[0].payloadValue, 42);
    EXPECT_EQ(freed, 1);

    // Queued, then the target is destroyed before the loop runs.
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(handle->PostMessage(0x8002, 0, 0, std::make_unique<TrackedPayload>(freed)));
    });
    worker.join();
    EXPECT_EQ(freed, 1);
    target.reset();
    EXPECT_EQ(freed, 4);
    EXPECT_FALSE(handle->IsAlive());

    // Posted after the target is gone: refused and freed at once.
    EXPECT_FALSE(handle->PostMessage(0x8003, 0, 0, std::make_unique<TrackedPayload>(freed)));
    EXPECT_FALSE(handle->PostMessage(0x8004));
    EXPECT_FALSE(handle->SendMessage(0x8005));
    EXPECT_EQ(freed, 5);
    QCoreApplication::processEvents();
    EXPECT_EQ(handler.received.size(), 1u);
}

TEST(MessageQueueTarget, HandlerMayKeepThePayload)
{
    std::atomic<int> freed{0};
    RecordingHandler handler;
    handler.keepPayloads = true;
    ui::MessageQueueTarget target(handler);
    ASSERT_TRUE(target.PostMessage(0x8001, 0, 0, std::make_unique<TrackedPayload>(freed, 7)));
    ASSERT_TRUE(WaitForCount(handler, 1));
    EXPECT_EQ(freed, 0);
    handler.kept.clear();
    EXPECT_EQ(freed, 1);
}

TEST(MessageQueueTarget, SendRunsTheHandlerAndReturnsItsResult)
{
    RecordingHandler handler;
    ui::MessageQueueTarget target(handler);
    std::shared_ptr<ui::MessageTarget> handle = target.Handle();

    // Same thread: at once.
    EXPECT_TRUE(handle->SendMessage(0x8018, 3, 4));
    ASSERT_EQ(handler.received.size(), 1u);
    EXPECT_FALSE(handle->SendMessage(RecordingHandler::kUnhandled));

    // From a worker: blocks until the GUI thread has handled it, so text
    // pointed to by lParam only needs to live during the call.
    std::atomic<int> results{-1};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        const std::string text = "wait message";
        const bool handled = handle->SendMessage(0x8019, 1, reinterpret_cast<intptr_t>(text.c_str()));
        const bool unhandled = handle->SendMessage(RecordingHandler::kUnhandled);
        results = (handled ? 1 : 0) + (unhandled ? 2 : 0);
        done = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.load(); }, testing_support::kNoDeadline));
    worker.join();
    EXPECT_EQ(results, 1);
    ASSERT_EQ(handler.received.size(), 4u);
    EXPECT_EQ(handler.received[2].msg, 0x8019u);
    EXPECT_TRUE(handler.received[2].onGuiThread);
}

TEST(MessageQueue, RecordsInOrderAndDispatchesWhatHandlersPostMeanwhile)
{
    std::atomic<int> freed{0};
    ui::MessageQueue queue;
    ASSERT_TRUE(queue.PostMessage(1, 10, 11));
    ASSERT_TRUE(queue.PostMessage(2, 20, 21, std::make_unique<TrackedPayload>(freed, 5)));

    struct Reposting : RecordingHandler {
        ui::MessageQueue* queue = nullptr;
        bool OnMessage(uint32_t msg, uintptr_t w, intptr_t l) override
        {
            if (msg == 1)
                queue->PostMessage(3);
            return RecordingHandler::OnMessage(msg, w, l);
        }
    } handler;
    handler.queue = &queue;
    EXPECT_EQ(queue.DispatchTo(handler), 3u);
    ASSERT_EQ(handler.received.size(), 3u);
    EXPECT_EQ(handler.received[0].msg, 1u);
    EXPECT_EQ(handler.received[1].payloadValue, 5);
    EXPECT_EQ(handler.received[2].msg, 3u);
    EXPECT_EQ(freed, 1);

    ASSERT_TRUE(queue.PostMessage(4, 0, 0, std::make_unique<TrackedPayload>(freed)));
    queue.Close();
    EXPECT_EQ(freed, 2);
    EXPECT_FALSE(queue.IsAlive());
    EXPECT_FALSE(queue.PostMessage(5, 0, 0, std::make_unique<TrackedPayload>(freed)));
    EXPECT_EQ(freed, 3);
}

TEST(MessagePayload, TypedValueIsFoundOnlyForItsType)
{
    std::unique_ptr<MessagePayload> payload = ui::MakePayload(std::string("C:/a.avi"));
    ASSERT_NE(ui::PayloadValue<std::string>(payload.get()), nullptr);
    EXPECT_EQ(*ui::PayloadValue<std::string>(payload.get()), "C:/a.avi");
    EXPECT_EQ(ui::PayloadValue<int>(payload.get()), nullptr);
    EXPECT_EQ(ui::PayloadValue<int>(nullptr), nullptr);
}

} // namespace
