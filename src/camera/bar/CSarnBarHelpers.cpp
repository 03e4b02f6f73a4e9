// Small helpers of the bar: one value shown for all cameras, integer-list
// tests, the automatic download's start check, and the bar's two worker
// threads (an outside program run to its end, the third-generation
// control's preparation).

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "foundation/SystemError.h"
#include "platform/app/MessageBox.h"
#include "platform/com/Apartment.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/ProcessLauncher.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

void CSarnBar::MergeCommonValue(int32_t& accumulator, const std::string& text)
{
    if (text == "---")
        return;
    const auto value = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
    if (value == -2)
        return;
    if (accumulator == -2)
        accumulator = value;
    else if (accumulator != value)
        accumulator = -1;
}

int32_t CSarnBar::AreAllInList(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    return std::all_of(a.begin(), a.end(), [&](int32_t v) { return std::find(b.begin(), b.end(), v) != b.end(); })
               ? 1
               : 0;
}

int32_t CSarnBar::IsAnyInList(const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    return std::any_of(a.begin(), a.end(), [&](int32_t v) { return std::find(b.begin(), b.end(), v) != b.end(); })
               ? 1
               : 0;
}

bool CSarnBar::StartProgramRunner(std::vector<std::string> argv)
{
    if (argv.empty() || ProgramRunning.exchange(true))
        return false;
    if (ProgramRunnerThread.joinable())
        ProgramRunnerThread.join(); // the last run's thread, ended already

    // The program starts here, on the user-interface thread, so a failure
    // is told to the user from there; the worker only waits for its end.
    struct EndState {
        std::mutex lock;
        std::condition_variable ended;
        bool done = false;
    };
    auto state = std::make_shared<EndState>();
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
        ProgramRunning = false;
        ui::MessageBox(text.empty() ? argv.front() : text, ui::MB_OK);
        return false;
    }
    try {
        ProgramRunnerThread = std::thread([this, state, child] {
            std::unique_lock guard(state->lock);
            state->ended.wait(guard, [&] { return state->done; });
            guard.unlock();
            ProgramRunning = false;
        });
    } catch (const std::system_error& error) {
        win::OutputDebugString(std::string("CSarnBar: the program runner could not start: ") + error.what() + "\n");
        ProgramRunning = false;
        return false;
    }
    return true;
}

bool CSarnBar::StartPrepareV3ControlThread()
{
    if (PreparingV3.exchange(true))
        return false;
    if (PrepareV3Thread.joinable())
        PrepareV3Thread.join();
    try {
        PrepareV3Thread = std::thread([this] {
            const bool initialised = com::CoInitializeEx() >= 0;
            try {
                PrepareV3Control();
            } catch (const std::exception& error) {
                win::OutputDebugString(std::string("CSarnBar: preparing the V3 control failed: ") + error.what() +
                                       "\n");
            }
            if (initialised)
                com::CoUninitialize();
            PreparingV3 = false;
        });
    } catch (const std::system_error&) {
        PreparingV3 = false;
        return false;
    }
    return true;
}

void CSarnBar::JoinWorkerThreads()
{
    if (ProgramRunnerThread.joinable())
        ProgramRunnerThread.join();
    if (PrepareV3Thread.joinable())
        PrepareV3Thread.join();
}
