#pragma once

// The multi-camera bar's two worker threads: one runs an outside program
// and waits there for its end, one runs a piece of work (the
// third-generation control's preparation) with COM initialised for
// itself. Each takes one run at a time. The owner ends them (End) before
// anything the work uses goes; the end never waits for the outside
// program, which runs on.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class BarWorkerThreads {
public:
    BarWorkerThreads() = default;
    ~BarWorkerThreads() { End(); }
    BarWorkerThreads(const BarWorkerThreads&) = delete;
    BarWorkerThreads& operator=(const BarWorkerThreads&) = delete;

    // Starts the program (argument vector, no shell) here, so a failure is
    // told to the user from the calling thread, and waits for its end on
    // the runner thread; the running flag is set until then. False (flag
    // clear) when a program still runs or it cannot start. busy, when
    // given, holds the runner's thread id from before the call returns
    // until the program ended, then 0 (told from the runner).
    bool RunProgramAndWait(std::vector<std::string> argv, std::function<void(uint32_t)> busy = {});
    bool IsProgramRunning() const { return programRunning_.load(); }
    // The application's start-up program, run once the V3 lenses were
    // started: none unless one is set, and the application sets none.
    void SetStartupProgram(std::vector<std::string> argv) { startupProgram_ = std::move(argv); }
    const std::vector<std::string>& StartupProgram() const { return startupProgram_; }
    // Runs work on the second thread; false while the last run goes on.
    bool StartPrepare(std::function<void()> work);
    // Waits for both threads (the runner until the program ends).
    void Join();
    // Stops waiting for a running program (it runs on, and the log says so)
    // and waits for the preparation; both threads have ended on return.
    void End();

private:
    struct ProgramEnd;
    std::shared_ptr<ProgramEnd> programEnd_;
    std::vector<std::string> startupProgram_;
    std::atomic<bool> programRunning_{false};
    std::thread ProgramRunnerThread;
    std::atomic<bool> preparing_{false};
    std::thread prepareThread_;
};
