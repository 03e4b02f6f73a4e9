// The bar's worker threads: the outside program's runner keeps its flag set
// until the program ends, takes one program at a time and tells a program
// that cannot start; the preparation thread takes one run at a time; both
// are joined before their owner goes.

#include "camera/bar/BarWorkerThreads.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Thread.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// An outside program that runs until the test lets it end, however long
// the machine takes to get to the next step.
class HeldProgram {
public:
    HeldProgram()
    {
        if (::mkfifo(fifo_.c_str(), 0600) != 0)
            ADD_FAILURE() << "no fifo at " << fifo_;
    }
    // A test that stopped half way still ends a program that is reading.
    ~HeldProgram()
    {
        if (!released_)
            Write(O_NONBLOCK);
    }
    HeldProgram(const HeldProgram&) = delete;
    HeldProgram& operator=(const HeldProgram&) = delete;

    std::vector<std::string> Argv() const { return {"/bin/sh", "-c", "read line < '" + fifo_.string() + "'"}; }
    // Ends the program, once it has opened its end of the fifo.
    void Release()
    {
        released_ = true;
        Write(0);
    }

private:
    void Write(int flags) const
    {
        const int fd = ::open(fifo_.c_str(), O_WRONLY | flags);
        if (fd < 0)
            return;
        (void)!::write(fd, "\n", 1);
        ::close(fd);
    }

    testing_support::TempDir dir_;
    const std::filesystem::path fifo_ = dir_ / "release";
    bool released_ = false;
};

class WorkerThreads : public ::testing::Test {
protected:
    ui::MessageBoxAnswers boxes;
    BarWorkerThreads workers;
};

// Join waits for the program's end: the flag is clear once it returns.
TEST_F(WorkerThreads, TheProgramRunnerClearsItsFlagWhenTheProgramEnds)
{
    ASSERT_TRUE(workers.RunProgramAndWait({"/bin/true"}));
    workers.Join();
    EXPECT_FALSE(workers.IsProgramRunning());
    // A second program while one runs is refused; the first goes on.
    HeldProgram held;
    ASSERT_TRUE(workers.RunProgramAndWait(held.Argv()));
    EXPECT_FALSE(workers.RunProgramAndWait({"/bin/true"}));
    EXPECT_TRUE(workers.IsProgramRunning());
    held.Release();
    workers.Join();
    EXPECT_FALSE(workers.IsProgramRunning());
}

TEST_F(WorkerThreads, TheBusyReportHoldsTheRunnersIdFromTheStartUntilTheProgramEnds)
{
    std::mutex lock;
    std::vector<uint32_t> told;
    const auto busy = [&](uint32_t id) {
        std::lock_guard guard(lock);
        told.push_back(id);
    };
    ASSERT_TRUE(workers.RunProgramAndWait({"/bin/true"}, busy));
    {
        std::lock_guard guard(lock);
        ASSERT_FALSE(told.empty()) << "busy before the start returns";
        EXPECT_NE(told.front(), 0u);
        EXPECT_NE(told.front(), win::GetCurrentThreadId()) << "the runner's id, not the caller's";
    }
    workers.Join();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.back(), 0u);

    told.clear();
    boxes.Push(ui::IDOK);
    EXPECT_FALSE(workers.RunProgramAndWait({"/nonexistent/program"}, busy));
    EXPECT_TRUE(told.empty()) << "a program that did not start never made the worker busy";
}

TEST_F(WorkerThreads, AProgramThatCannotStartIsToldAndLeavesTheFlagClear)
{
    boxes.Push(ui::IDOK);
    EXPECT_FALSE(workers.RunProgramAndWait({"/nonexistent/program", "; rm -rf /"}));
    EXPECT_FALSE(workers.IsProgramRunning());
    EXPECT_EQ(boxes.Asked().size(), 1u);
    EXPECT_FALSE(workers.RunProgramAndWait({}));
    EXPECT_EQ(boxes.Asked().size(), 1u) << "an empty command line is refused without a box";
}

TEST_F(WorkerThreads, ThePreparationTakesOneRunAtATime)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> runs{0};
    ASSERT_TRUE(workers.StartPrepare([&] {
        released.wait();
        ++runs;
    }));
    EXPECT_FALSE(workers.StartPrepare([&] { ++runs; })) << "refused while the first run goes on";
    EXPECT_FALSE(workers.StartPrepare({}));
    release.set_value();
    workers.Join();
    EXPECT_EQ(runs.load(), 1);
    // Once it has ended the next run is taken.
    ASSERT_TRUE(workers.StartPrepare([&] { ++runs; }));
    workers.Join();
    EXPECT_EQ(runs.load(), 2);
}

TEST_F(WorkerThreads, AFailingPreparationEndsItsRun)
{
    ASSERT_TRUE(workers.StartPrepare([] { throw std::runtime_error("no control"); }));
    workers.Join();
    std::atomic<bool> ran{false};
    ASSERT_TRUE(workers.StartPrepare([&] { ran = true; }));
    workers.Join();
    EXPECT_TRUE(ran.load());
}

// The bar goes while the outside program still runs (the program's exit
// waits for nothing outside it): the end stops waiting at once, tells the
// log, ends the preparation too and leaves the busy report clear; the
// program runs on and is reaped when it ends.
TEST(WorkerThreadsEnd, StopsWaitingForAProgramThatRunsOnAndSaysSo)
{
    std::mutex lock;
    std::vector<std::string> log;
    win::InstallDebugSink([&](const std::string& text) {
        std::lock_guard guard(lock);
        log.push_back(text);
    });
    std::atomic<uint32_t> busy{0};
    std::atomic<bool> prepared{false};
    // The program ends only once the bar has gone: an end that waited for
    // it would keep the test here until its timeout fails it.
    HeldProgram held;
    {
        BarWorkerThreads workers;
        ASSERT_TRUE(workers.RunProgramAndWait(held.Argv(), [&](uint32_t id) { busy = id; }));
        ASSERT_TRUE(workers.StartPrepare([&] { prepared = true; }));
        EXPECT_TRUE(workers.IsProgramRunning());
        EXPECT_NE(busy.load(), 0u);
    }
    held.Release();
    win::RemoveDebugSink();
    EXPECT_TRUE(prepared.load());
    EXPECT_EQ(busy.load(), 0u);
    std::lock_guard guard(lock);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log.front().find("no longer waiting for /bin/sh"), std::string::npos) << log.front();
}

} // namespace
