#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchObject.h"
#include "platform/com/FakeCounter.h"
#include "platform/com/VariantPrint.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

using namespace com;

namespace {

// A sink for the counter's events, declared as the real sinks are; it can
// run extra work inside an event to stir the connection list.
class CounterSink : public DispatchObject {
public:
    CounterSink()
    {
        AddMember(fake::kTotalChanged, DISPATCH_METHOD, {VT_I4, VT_BSTR}, [this](std::span<Variant> args, Variant&) {
            totals.push_back(args[0].I4());
            labels.push_back(args[1].Bstr());
            if (duringEvent)
                duringEvent();
        });
    }
    std::vector<int32_t> totals;
    std::vector<std::string> labels;
    std::function<void()> duringEvent;
};

TEST(ConnectionPoint, EveryAdvisedSinkGetsEachEvent)
{
    auto counter = std::make_shared<fake::FakeCounter>();
    auto a = std::make_shared<CounterSink>();
    auto b = std::make_shared<CounterSink>();
    uint32_t cookieA = 0;
    uint32_t cookieB = 0;
    ASSERT_EQ(Advise(counter.get(), fake::kCounterEventsIid, a, &cookieA), S_OK);
    ASSERT_EQ(Advise(counter.get(), fake::kCounterEventsIid, b, &cookieB), S_OK);
    EXPECT_NE(cookieA, 0u);
    EXPECT_NE(cookieA, cookieB);

    fake::CounterDriver driver;
    driver.AttachDispatch(counter);
    driver.SetLabel("L");
    driver.Add(4);
    driver.Add(1);
    EXPECT_EQ(a->totals, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(b->totals, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(b->labels, (std::vector<std::string>{"L", "L"}));

    ASSERT_EQ(Unadvise(counter.get(), fake::kCounterEventsIid, cookieA), S_OK);
    driver.Add(1);
    EXPECT_EQ(a->totals.size(), 2u);
    EXPECT_EQ(b->totals.size(), 3u);
    EXPECT_EQ(Unadvise(counter.get(), fake::kCounterEventsIid, cookieA), CONNECT_E_NOCONNECTION);
}

TEST(ConnectionPoint, SinkUnadvisedDuringAnEventIsNotCalledAfterwards)
{
    ConnectionPoint point(fake::kCounterEventsIid);
    auto first = std::make_shared<CounterSink>();
    auto second = std::make_shared<CounterSink>();
    uint32_t firstCookie = 0;
    uint32_t secondCookie = 0;
    ASSERT_EQ(point.Advise(first, &firstCookie), S_OK);
    ASSERT_EQ(point.Advise(second, &secondCookie), S_OK);
    // The first sink drops the second one (its owner is going away) while
    // the event is being delivered.
    first->duringEvent = [&] { EXPECT_EQ(point.Unadvise(secondCookie), S_OK); };

    const Variant args[] = {Variant(int32_t{1}), Variant("x")};
    point.Fire(fake::kTotalChanged, args);
    EXPECT_EQ(first->totals.size(), 1u);
    EXPECT_TRUE(second->totals.empty());
    EXPECT_EQ(point.ConnectionCount(), 1u);

    std::weak_ptr<CounterSink> secondAlive = second;
    second.reset();
    EXPECT_TRUE(secondAlive.expired()) << "the connection's reference went with Unadvise";
}

TEST(ConnectionPoint, SinkMayUnadviseItselfAndAdviseOthersDuringAnEvent)
{
    ConnectionPoint point(fake::kCounterEventsIid);
    auto self = std::make_shared<CounterSink>();
    auto late = std::make_shared<CounterSink>();
    uint32_t selfCookie = 0;
    uint32_t lateCookie = 0;
    ASSERT_EQ(point.Advise(self, &selfCookie), S_OK);
    std::weak_ptr<CounterSink> selfAlive = self;
    self->duringEvent = [&] {
        EXPECT_EQ(point.Unadvise(selfCookie), S_OK);
        EXPECT_EQ(point.Advise(late, &lateCookie), S_OK);
        EXPECT_FALSE(selfAlive.expired()) << "a sink stays alive until its own event call returns";
    };
    self.reset();

    const Variant args[] = {Variant(int32_t{2}), Variant("y")};
    point.Fire(fake::kTotalChanged, args);
    EXPECT_TRUE(selfAlive.expired());
    EXPECT_TRUE(late->totals.empty()) << "a sink advised during an event gets the next one";
    point.Fire(fake::kTotalChanged, args);
    EXPECT_EQ(late->totals, (std::vector<int32_t>{2}));
}

TEST(ConnectionPoint, SourceDestroyedByASinkDuringAnEvent)
{
    auto point = std::make_unique<ConnectionPoint>(fake::kCounterEventsIid);
    auto first = std::make_shared<CounterSink>();
    auto second = std::make_shared<CounterSink>();
    uint32_t cookie = 0;
    ASSERT_EQ(point->Advise(first, &cookie), S_OK);
    ASSERT_EQ(point->Advise(second, &cookie), S_OK);
    ConnectionPoint* raw = point.get();
    first->duringEvent = [&] { point.reset(); };
    const Variant args[] = {Variant(int32_t{3}), Variant("z")};
    raw->Fire(fake::kTotalChanged, args);
    EXPECT_EQ(first->totals.size(), 1u);
    EXPECT_TRUE(second->totals.empty()) << "the destroyed source's sinks are all disconnected";
}

TEST(ConnectionPoint, EachSinkGetsItsOwnCopyOfTheArguments)
{
    // Sinks convert their arguments in place; the next sink must still
    // see what the source sent.
    class Converting : public DispatchObject {
    public:
        Converting()
        {
            AddMember(1, DISPATCH_METHOD, {VT_VARIANT}, [this](std::span<Variant> args, Variant&) {
                seen.push_back(args[0]);
                args[0] = Variant("changed");
            });
        }
        std::vector<Variant> seen;
    };
    ConnectionPoint point(fake::kCounterEventsIid);
    auto a = std::make_shared<Converting>();
    auto b = std::make_shared<Converting>();
    uint32_t cookie = 0;
    point.Advise(a, &cookie);
    point.Advise(b, &cookie);
    const Variant args[] = {Variant(int16_t{7})};
    point.Fire(1, args);
    EXPECT_EQ(b->seen, (std::vector<Variant>{Variant(int16_t{7})}));
}

TEST(ConnectionPoint, AdviseRefusals)
{
    ConnectionPoint point(fake::kCounterEventsIid);
    uint32_t cookie = 0;
    EXPECT_EQ(point.Advise(nullptr, &cookie), E_POINTER);
    EXPECT_EQ(point.Advise(std::make_shared<CounterSink>(), nullptr), E_POINTER);
    EXPECT_EQ(point.Unadvise(12345), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point.ConnectionCount(), 0u);

    auto counter = std::make_shared<fake::FakeCounter>();
    const IID other = *Guid::Parse("{99999999-9999-9999-9999-999999999999}");
    EXPECT_EQ(Advise(counter.get(), other, std::make_shared<CounterSink>(), &cookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(Advise(nullptr, fake::kCounterEventsIid, std::make_shared<CounterSink>(), &cookie), E_POINTER);
    CounterSink noEvents;
    EXPECT_EQ(Advise(&noEvents, fake::kCounterEventsIid, std::make_shared<CounterSink>(), &cookie), E_NOINTERFACE);
    EXPECT_EQ(Unadvise(&noEvents, fake::kCounterEventsIid, cookie), E_NOINTERFACE);
}

TEST(ConnectionPoint, AdviseAndUnadviseFromOtherThreadsWhileFiring)
{
    // Sinks may be connected from a worker thread while the source raises
    // events; the list must stay consistent and every connection balanced.
    ConnectionPoint point(fake::kCounterEventsIid);
    auto steady = std::make_shared<CounterSink>();
    uint32_t steadyCookie = 0;
    ASSERT_EQ(point.Advise(steady, &steadyCookie), S_OK);

    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < 3; ++t) {
        workers.emplace_back([&] {
            while (!stop) {
                uint32_t cookie = 0;
                ASSERT_EQ(point.Advise(std::make_shared<CounterSink>(), &cookie), S_OK);
                ASSERT_EQ(point.Unadvise(cookie), S_OK);
            }
        });
    }
    const Variant args[] = {Variant(int32_t{1}), Variant("t")};
    for (int i = 0; i < 2000; ++i)
        point.Fire(fake::kTotalChanged, args);
    stop = true;
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(steady->totals.size(), 2000u);
    EXPECT_EQ(point.ConnectionCount(), 1u);
}

} // namespace
