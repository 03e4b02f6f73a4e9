#include "foundation/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every hook call as "<state>:<hook>" so a test can check order.
class TraceState : public CxState {
public:
    TraceState(const char* name, std::vector<std::string>& log) : CxState(name), log_(log) {}

protected:
    void OnEnter(void*) override { log_.push_back(std::string(Name()) + ":enter"); }
    void OnExit(void*) override { log_.push_back(std::string(Name()) + ":exit"); }
    void OnUnhandled(int event, void*) override
    {
        log_.push_back(std::string(Name()) + ":unhandled " + std::to_string(event));
    }

private:
    std::vector<std::string>& log_;
};

// Maps every event to event / 10, so 1001 and 1009 share the key 100.
class BucketState : public TraceState {
public:
    using TraceState::TraceState;

protected:
    int MapEvent(int event, void*) override { return event / 10; }
};

struct Machine : ::testing::Test {
    std::vector<std::string> log;
    TraceState ready{"Ready", log};
    TraceState play{"Play", log};
    TraceState stop{"Stop", log};
};

void RedirectTo2002(CxState* left, void*) { left->SetCurrentEvent(2002); }
void RedirectTo9999(CxState* left, void*) { left->SetCurrentEvent(9999); }

std::vector<std::string>* g_actionLog = nullptr;
void LogAction(CxState* left, void* param)
{
    g_actionLog->push_back(std::string("action from ") + left->Name() + " with " + static_cast<const char*>(param));
}

TEST_F(Machine, TransitionRunsExitActionEnterInOrder)
{
    g_actionLog = &log;
    ready.AddTransition(1001, &play, LogAction);
    char param[] = "msg";
    CxState* current = ready.Dispatch(1001, param);
    EXPECT_EQ(current, &play);
    EXPECT_EQ(log, (std::vector<std::string>{"Ready:exit", "action from Ready with msg", "Play:enter"}));
    EXPECT_EQ(ready.CurrentEvent(), 1001);
}

TEST_F(Machine, UnhandledEventStaysAndRunsOnlyOnUnhandled)
{
    ready.AddTransition(1001, &play);
    EXPECT_EQ(ready.Dispatch(1002), &ready);
    EXPECT_EQ(log, (std::vector<std::string>{"Ready:unhandled 1002"}));
}

TEST_F(Machine, SelfTransitionExitsAndEntersSameState)
{
    play.AddTransition(1001, &play);
    EXPECT_EQ(play.Dispatch(1001), &play);
    EXPECT_EQ(log, (std::vector<std::string>{"Play:exit", "Play:enter"}));
}

TEST_F(Machine, ActionRedirectsToAnotherEntryWithoutRunningItsAction)
{
    g_actionLog = &log;
    ready.AddTransition(2001, &play, RedirectTo2002);
    ready.AddTransition(2002, &stop, LogAction);
    EXPECT_EQ(ready.Dispatch(2001), &stop);
    EXPECT_EQ(log, (std::vector<std::string>{"Ready:exit", "Stop:enter"}));
}

TEST_F(Machine, RedirectToUnknownKeyKeepsFirstTarget)
{
    ready.AddTransition(2001, &play, RedirectTo9999);
    EXPECT_EQ(ready.Dispatch(2001), &play);
}

TEST_F(Machine, MapEventChoosesTheKey)
{
    BucketState bucket("Bucket", log);
    bucket.AddTransition(100, &play);
    EXPECT_EQ(bucket.Dispatch(1009), &play);
    EXPECT_EQ(bucket.CurrentEvent(), 1009);
}

TEST_F(Machine, AddTransitionReplacesKeyAndReturnsOldTarget)
{
    EXPECT_EQ(ready.AddTransition(1, &play), nullptr);
    ready.AddTransition(2, &stop);
    EXPECT_EQ(ready.AddTransition(1, &stop), &play);

    auto& table = static_cast<StateRecord&>(ready.Table());
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.At(0).key, 2);
    EXPECT_EQ(table.At(1).key, 1);
    EXPECT_EQ(table.At(1).target, &stop);
}

TEST(StateRecordTest, GrowsByFourKeepingOrder)
{
    StateRecord table;
    CxState target;
    for (int key = 1; key <= 4; ++key)
        EXPECT_EQ(table.Add(key, &target, nullptr), key);
    EXPECT_EQ(table.Capacity(), 4);
    table.Add(5, &target, nullptr);
    EXPECT_EQ(table.Capacity(), 8);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(table.At(i).key, i + 1);
}

TEST(StateRecordTest, RemoveMiddleKeepsOrderAndCapacity)
{
    StateRecord table;
    CxState a, b, c;
    table.Add(1, &a, nullptr);
    table.Add(2, &b, nullptr);
    table.Add(3, &c, nullptr);
    EXPECT_EQ(table.Remove(2), &b);
    EXPECT_EQ(table.Remove(2), nullptr);
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.At(0).target, &a);
    EXPECT_EQ(table.At(1).target, &c);
    EXPECT_EQ(table.Capacity(), 4);
    EXPECT_EQ(table.Find(2), nullptr);
}

TEST(StateRecordTest, FindReturnsFirstOfDuplicateKeys)
{
    StateRecord table;
    CxState a, b;
    EXPECT_EQ(table.Find(1), nullptr);
    table.Add(1, &a, nullptr);
    table.Add(1, &b, nullptr);
    ASSERT_NE(table.Find(1), nullptr);
    EXPECT_EQ(table.Find(1)->target, &a);
}

} // namespace
