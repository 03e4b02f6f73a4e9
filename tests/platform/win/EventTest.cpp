#include "platform/win/CriticalSection.h"
#include "platform/win/Event.h"
#include "platform/win/Thread.h"
#include "platform/win/Tick.h"
#include "platform/win/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>

using namespace win;

namespace {
// Long enough never to expire on a loaded machine; waits that succeed return
// at once.
constexpr DWORD generous = 10000;
} // namespace

TEST(Event, ManualResetStaysSetAutoResetIsTakenOnce)
{
    Event manual(true);
    Event autoReset(false, true);
    EXPECT_FALSE(manual.Wait(0));
    manual.Set();
    EXPECT_TRUE(manual.Wait(0));
    EXPECT_TRUE(manual.Wait(0));
    manual.Reset();
    EXPECT_FALSE(manual.IsSet());

    EXPECT_TRUE(autoReset.IsSet());
    EXPECT_TRUE(autoReset.Wait(0));
    EXPECT_FALSE(autoReset.Wait(0));
    EXPECT_EQ(WaitForSingleObject(autoReset, 0), WAIT_TIMEOUT);
}

TEST(Event, WaitTimesOutWithoutASetter)
{
    Event e(false);
    const uint64_t start = GetTickCount64();
    EXPECT_FALSE(e.Wait(30));
    EXPECT_GE(GetTickCount64() - start, 29u);
}

TEST(Event, SetFromAnotherThreadWakesTheWaiter)
{
    Event go(false);
    Event done(false);
    Thread t;
    ASSERT_TRUE(t.Start([&] {
        if (!go.Wait(generous))
            return DWORD{1};
        done.Set();
        return DWORD{0};
    }));
    go.Set();
    EXPECT_TRUE(done.Wait(generous));
    EXPECT_TRUE(t.Wait(generous));
    EXPECT_EQ(t.ExitCode(), 0u);
}

TEST(Event, AutoResetReleasesOneWaiterPerSet)
{
    Event e(false);
    std::atomic<int> woken{0};
    Event anyWoke(false);
    Thread a;
    Thread b;
    auto body = [&] {
        if (e.Wait(generous)) {
            ++woken;
            anyWoke.Set();
        }
        return DWORD{0};
    };
    ASSERT_TRUE(a.Start(body));
    ASSERT_TRUE(b.Start(body));
    e.Set();
    ASSERT_TRUE(anyWoke.Wait(generous));
    EXPECT_EQ(woken.load(), 1);
    e.Set();
    a.Join();
    b.Join();
    EXPECT_EQ(woken.load(), 2);
}

TEST(Wait, AnyReturnsTheLowestSetIndexAndTakesOnlyIt)
{
    Event e0(false);
    Event e1(false, true);
    Event e2(false, true);
    Event* events[] = {&e0, &e1, &e2};
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 1);
    EXPECT_FALSE(e1.IsSet());
    EXPECT_TRUE(e2.IsSet());
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 0), WAIT_OBJECT_0 + 2);
    EXPECT_EQ(WaitForMultipleObjects(3, events, FALSE, 20), WAIT_TIMEOUT);
}

TEST(Wait, AllTakesEveryEventOnlyWhenAllAreSet)
{
    Event e0(false, true);
    Event e1(false);
    Event manual(true, true);
    Event* events[] = {&e0, &e1, &manual};
    EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(e0.IsSet()); // nothing taken by a wait that failed

    Thread t;
    ASSERT_TRUE(t.Start([&] {
        e1.Set();
        return DWORD{0};
    }));
    EXPECT_EQ(WaitForMultipleObjects(3, events, TRUE, generous), WAIT_OBJECT_0);
    EXPECT_FALSE(e0.IsSet());
    EXPECT_FALSE(e1.IsSet());
    EXPECT_TRUE(manual.IsSet());
}

TEST(Wait, BadListsFail)
{
    Event e(true, true);
    Event* withNull[] = {&e, nullptr};
    EXPECT_EQ(WaitForMultipleObjects(2, withNull, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(WaitForMultipleObjects(0, withNull, FALSE, 0), WAIT_FAILED);
}

TEST(Thread, ExitCodeIdAndFinishedEvent)
{
    Event release(true);
    Thread t;
    EXPECT_FALSE(t.Wait(0)); // not started: not ended either
    EXPECT_EQ(t.ExitCode(), STILL_ACTIVE);
    std::atomic<DWORD> seenId{0};
    ASSERT_TRUE(t.Start([&] {
        seenId = GetCurrentThreadId();
        release.Wait(INFINITE);
        return DWORD{42};
    }));
    EXPECT_FALSE(t.Start([] { return DWORD{0}; })); // one body at a time
    EXPECT_EQ(t.ExitCode(), STILL_ACTIVE);
    Event* events[] = {&release, &t.Finished()};
    EXPECT_EQ(WaitForMultipleObjects(2, events, FALSE, 20), WAIT_TIMEOUT);
    release.Set();
    EXPECT_TRUE(t.Wait(generous));
    EXPECT_EQ(t.ExitCode(), 42u);
    EXPECT_EQ(t.Id(), seenId.load());
    EXPECT_NE(t.Id(), GetCurrentThreadId());
    t.Join();
    ASSERT_TRUE(t.Start([] { return DWORD{7}; })); // a joined thread object starts again
    t.Join();
    EXPECT_EQ(t.ExitCode(), 7u);
}

TEST(Thread, ImpossibleStackSizeFailsToStart)
{
    Thread t;
    EXPECT_FALSE(t.Start([] { return DWORD{0}; }, 1));
    EXPECT_NE(t.StartError(), 0);
    EXPECT_FALSE(t.IsStarted());
}

TEST(CriticalSection, ReentrantForItsOwnerExclusiveForOthers)
{
    CriticalSection cs;
    cs.Enter();
    EXPECT_TRUE(cs.TryEnter()); // the owner enters again
    cs.Leave();

    std::atomic<int> otherGot{-1};
    Thread t;
    ASSERT_TRUE(t.Start([&] {
        otherGot = cs.TryEnter() ? 1 : 0;
        return DWORD{0};
    }));
    t.Join();
    EXPECT_EQ(otherGot.load(), 0);
    cs.Leave();

    {
        CriticalSectionGuard guard(cs);
        ASSERT_TRUE(t.Start([&] {
            otherGot = cs.TryEnter() ? 1 : 0;
            return DWORD{0};
        }));
        t.Join();
        EXPECT_EQ(otherGot.load(), 0);
    }
    ASSERT_TRUE(t.Start([&] {
        const bool got = cs.TryEnter();
        if (got)
            cs.Leave();
        otherGot = got ? 1 : 0;
        return DWORD{0};
    }));
    t.Join();
    EXPECT_EQ(otherGot.load(), 1);
}

TEST(Tick, ThirtyTwoBitTickFollowsTheSixtyFourBitOne)
{
    const uint64_t wide = GetTickCount64();
    const DWORD narrow = GetTickCount();
    EXPECT_LE(static_cast<DWORD>(narrow - static_cast<DWORD>(wide)), 1000u);
    EXPECT_EQ(timeBeginPeriod(1), TIMERR_NOERROR);
    EXPECT_EQ(timeEndPeriod(1), TIMERR_NOERROR);
}
