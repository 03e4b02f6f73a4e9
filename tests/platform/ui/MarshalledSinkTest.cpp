// Automation events fired on a worker reach a window's sink on the window's
// thread, with their arguments, in order; events for a sink or a window
// that is gone are dropped.

#include "platform/com/ConnectionPoint.h"
#include "platform/com/MarshalledSink.h"
#include "platform/ui/MessageQueueTarget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>
#include <vector>

namespace {

const com::IID kEvents = *com::Guid::Parse("{5E1A7C2B-0D3F-4B6A-9E81-2C4D6F8A0B13}");

struct NoMessages : ui::MessageHandler {
    bool OnMessage(uint32_t, uintptr_t, intptr_t) override
    {
        ++count;
        return true;
    }
    int count = 0;
};

// The window's sink: records where and what it received.
class RecordingSink : public com::IDispatch {
public:
    com::HRESULT Invoke(com::DISPID dispid, com::DispatchFlags, std::span<com::Variant> args, com::Variant*,
                        com::ExcepInfo*) override
    {
        threads.push_back(std::this_thread::get_id());
        dispids.push_back(dispid);
        for (const com::Variant& a : args)
            values.push_back(a.I4());
        return com::S_OK;
    }
    std::vector<std::thread::id> threads;
    std::vector<com::DISPID> dispids;
    std::vector<int32_t> values;
};

TEST(MarshalledSink, AWorkerFiredEventArrivesOnTheWindowsThread)
{
    NoMessages handler;
    ui::MessageQueueTarget window(handler);
    auto sink = std::make_shared<RecordingSink>();
    com::ConnectionPoint point(kEvents);
    uint32_t cookie = 0;
    ASSERT_EQ(point.Advise(std::make_shared<com::MarshalledSink>(window.Handle(), sink), &cookie), com::S_OK);

    std::thread worker([&point] {
        com::Variant byRef(int32_t{42});
        point.Fire(3, {com::Variant(int32_t{7})});
        point.Fire(4, {com::Variant::Ref(&byRef, com::VT_I4)});
        byRef = com::Variant(int32_t{-1}); // the worker's variable changes after firing
    });
    worker.join();
    EXPECT_TRUE(sink->dispids.empty()); // nothing ran on the worker
    QCoreApplication::processEvents();
    EXPECT_EQ(sink->dispids, (std::vector<com::DISPID>{3, 4}));
    EXPECT_EQ(sink->values, (std::vector<int32_t>{7, 42}));
    for (std::thread::id t : sink->threads)
        EXPECT_EQ(t, std::this_thread::get_id());
    EXPECT_EQ(handler.count, 0); // the window's handler never sees the events
}

TEST(MarshalledSink, EventsForAGoneSinkOrWindowAreDropped)
{
    auto sink = std::make_shared<RecordingSink>();
    std::shared_ptr<ui::MessageTarget> handle;
    {
        NoMessages handler;
        ui::MessageQueueTarget window(handler);
        handle = window.Handle();
        com::MarshalledSink marshalled(handle, sink);
        std::vector<com::Variant> args{com::Variant(int32_t{1})};
        EXPECT_EQ(marshalled.Invoke(9, com::DISPATCH_METHOD, args, nullptr, nullptr), com::S_OK);
        // The sink is released before the window gets to the event.
        std::weak_ptr<RecordingSink> watch = sink;
        sink.reset();
        QCoreApplication::processEvents();
        EXPECT_TRUE(watch.expired());
    }
    com::MarshalledSink late(handle, std::make_shared<RecordingSink>());
    std::vector<com::Variant> args;
    EXPECT_EQ(late.Invoke(9, com::DISPATCH_METHOD, args, nullptr, nullptr), com::E_FAIL);
}

} // namespace
