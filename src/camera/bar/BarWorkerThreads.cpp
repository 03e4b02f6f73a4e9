#include "camera/bar/BarWorkerThreads.h"

#include "foundation/SystemError.h"
#include "platform/app/MessageBox.h"
#include "platform/com/Apartment.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/ProcessLauncher.h"
#include "platform/win/Thread.h"

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>

// The runner waits until the program ends or its owner stops waiting.
struct BarWorkerThreads::ProgramEnd {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    bool abandoned = false;
};

bool BarWorkerThreads::RunProgramAndWait(std::vector<std::string> argv, std::function<void(uint32_t)> busy)
{
    if (argv.empty() || programRunning_.exchange(true))
        return false;
    if (ProgramRunnerThread.joinable())
        ProgramRunnerThread.join(); // the last run's thread, ended already

    auto state = std::make_shared<ProgramEnd>();
    win::ProcessStart start;
    start.program = argv.front();
    start.arguments.assign(argv.begin() + 1, argv.end());
    std::shared_ptr<win::ChildProcess> child = win::DefaultProcessLauncher().Start(start, [state](int) {
        std::lock_guard guard(state->lock);
        state->done = true;
        state->ended.notify_all();
    });
    if (!child) {
        std::string text;
        GetLastErrorText(text);
        programRunning_ = false;
        ui::MessageBox(text.empty() ? argv.front() : text, ui::MB_OK);
        return false;
    }
    std::promise<void> told;
    std::future<void> busyTold = told.get_future();
    try {
        ProgramRunnerThread = std::thread([this, state, child, busy = std::move(busy), told = std::move(told),
                                            name = argv.front()]() mutable {
            if (busy)
                busy(win::GetCurrentThreadId());
            told.set_value();
            std::unique_lock guard(state->lock);
            state->ended.wait(guard, [&] { return state->done || state->abandoned; });
            const bool abandoned = !state->done;
            guard.unlock();
            if (abandoned)
                win::OutputDebugString("CSarnBar: no longer waiting for " + name + ", which runs on\n");
            if (busy)
                busy(0);
            programRunning_ = false;
        });
    } catch (const std::system_error& error) {
        win::OutputDebugString(std::string("CSarnBar: the program runner could not start: ") + error.what() + "\n");
        programRunning_ = false;
        return false;
    }
    programEnd_ = state;
    // A caller that looks right after the start sees the runner busy.
    busyTold.wait();
    return true;
}

namespace {

// The preparation thread's body: the work runs in a COM apartment of this
// thread's own.
void PrepareV3ControlThread(const std::function<void()>& work)
{
    const bool initialised = com::CoInitializeEx() >= 0;
    try {
        work();
    } catch (const std::exception& error) {
        win::OutputDebugString(std::string("CSarnBar: preparing the V3 control failed: ") + error.what() + "\n");
    }
    if (initialised)
        com::CoUninitialize();
}

} // namespace

bool BarWorkerThreads::StartPrepare(std::function<void()> work)
{
    if (!work || preparing_.exchange(true))
        return false;
    if (prepareThread_.joinable())
        prepareThread_.join();
    try {
        prepareThread_ = std::thread([this, work = std::move(work)] {
            PrepareV3ControlThread(work);
            preparing_ = false;
        });
    } catch (const std::system_error&) {
        preparing_ = false;
        return false;
    }
    return true;
}

void BarWorkerThreads::Join()
{
    if (ProgramRunnerThread.joinable())
        ProgramRunnerThread.join();
    if (prepareThread_.joinable())
        prepareThread_.join();
}

void BarWorkerThreads::End()
{
    if (programEnd_) {
        std::lock_guard guard(programEnd_->lock);
        programEnd_->abandoned = true;
        programEnd_->ended.notify_all();
    }
    Join();
    programEnd_.reset();
}
