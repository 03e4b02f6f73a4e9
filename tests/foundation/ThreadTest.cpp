#include "foundation/MyThread.h"
#include "foundation/SafeCritSec.h"
#include "obrLib/utility/obrException.h"
#include "platform/win/Event.h"
#include "platform/win/Format.h"
#include "platform/win/Thread.h"
#include "platform/win/Wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

constexpr win::DWORD kGenerousMs = 10000;

class CountingHandler : public MyThreadHandler {
public:
    explicit CountingHandler(unsigned result) : result_(result) {}
    unsigned Run() override
    {
        ++runs;
        return result_;
    }
    std::atomic<int> runs{0};

private:
    unsigned result_;
};

TEST(HandleTest, EmptyHandleFailsWait)
{
    Handle handle;
    EXPECT_FALSE(handle.IsValid());
    EXPECT_EQ(handle.Wait(0), win::WAIT_FAILED);
}

TEST(MyThreadTest, SuspendedThreadRunsOnlyAfterResume)
{
    CountingHandler handler(42);
    MyThread thread(&handler, "worker", CREATE_SUSPENDED);
    EXPECT_TRUE(thread.IsValid());
    EXPECT_STREQ(thread.Name(), "worker");
    EXPECT_EQ(thread.Handler(), &handler);
    EXPECT_EQ(thread.Wait(0), win::WAIT_TIMEOUT);
    EXPECT_EQ(thread.ExitCode(), win::STILL_ACTIVE);
    EXPECT_EQ(handler.runs, 0);

    EXPECT_EQ(thread.Resume(), 1u);
    EXPECT_EQ(thread.Wait(kGenerousMs), win::WAIT_OBJECT_0);
    EXPECT_EQ(handler.runs, 1);
    EXPECT_EQ(thread.ExitCode(), 42u);
    EXPECT_EQ(thread.Resume(), 0u);
}

TEST(MyThreadTest, UnsuspendedThreadRunsAtOnce)
{
    CountingHandler handler(7);
    MyThread thread(&handler, "now");
    EXPECT_EQ(thread.Wait(win::INFINITE), win::WAIT_OBJECT_0);
    EXPECT_EQ(thread.ExitCode(), 7u);
    EXPECT_EQ(thread.Resume(), 0u);
}

TEST(MyThreadTest, DestroyingNeverResumedThreadDoesNotRunHandler)
{
    CountingHandler handler(1);
    {
        MyThread thread(&handler, "idle", CREATE_SUSPENDED);
    }
    EXPECT_EQ(handler.runs, 0);
}

TEST(MyThreadTest, FailedStartThrowsWithTheStartText)
{
    // A one-byte stack is below any system's minimum, so no thread can start.
    CountingHandler handler(1);
    try {
        MyThread thread(&handler, "tiny", CREATE_SUSPENDED, nullptr, 1);
        FAIL() << "a thread started on a one-byte stack";
    } catch (const obrException& e) {
        EXPECT_STREQ(e.pFname_, "MyThread.cpp");
        EXPECT_EQ(e.nLine_, 17);
        EXPECT_NE(e.nErr_, 0);
        EXPECT_EQ(e.msg_, win::FormatString("MyThread : Failed begin _beginthreadex. errno %d, _doserrno %d, ss 1",
                                            e.nErr_, e.nErr_));
    }
    EXPECT_EQ(handler.runs, 0);

    // The stack size is passed on: a workable one starts normally.
    MyThread sized(&handler, "sized", 0, nullptr, 256 * 1024);
    EXPECT_EQ(sized.Wait(kGenerousMs), win::WAIT_OBJECT_0);
    EXPECT_EQ(handler.runs, 1);
}

TEST(SafeCritSecTest, LazyInitAndDoubleDelete)
{
    SafeCritSec lazy(false);
    EXPECT_FALSE(lazy.IsInitialised());
    lazy.Lock();
    EXPECT_TRUE(lazy.IsInitialised());
    lazy.Lock(); // re-entrant for its owner
    lazy.Unlock();
    lazy.Unlock();
    lazy.Delete();
    EXPECT_FALSE(lazy.IsInitialised());
    lazy.Delete();
    EXPECT_FALSE(lazy.IsInitialised());
    lazy.Lock(); // created again
    EXPECT_TRUE(lazy.IsInitialised());
    lazy.Unlock();
}

TEST(SafeCritSecTest, ExcludesOtherThreadWhileHeld)
{
    SafeCritSec section(true);
    win::Event entered(true);
    std::atomic<bool> gotIn{false};

    section.Lock();
    win::Thread other;
    ASSERT_TRUE(other.Start([&]() -> win::DWORD {
        entered.Set();
        std::scoped_lock hold(section);
        gotIn = true;
        return 0;
    }));
    ASSERT_TRUE(entered.Wait(kGenerousMs));
    EXPECT_FALSE(other.Wait(50)); // blocked on the section we hold
    EXPECT_FALSE(gotIn);
    section.Unlock();
    EXPECT_TRUE(other.Wait(kGenerousMs));
    EXPECT_TRUE(gotIn);
}

} // namespace
