#pragma once

// The one way the program runs another program: an argument vector (never a
// command line through a shell, so no path or text can add arguments), none
// of our open files or sockets handed down, and a clean environment. The end
// of the program is reported by a call, so nobody polls or sleeps for it.

#include "platform/win/Executor.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace win {

struct ProcessStart {
    std::filesystem::path program;      // the file to run; not looked up in PATH
    std::vector<std::string> arguments; // argv[1] onwards
    // "NAME=value" entries set on top of the clean environment.
    std::vector<std::string> environment;
    std::filesystem::path workingFolder; // empty: ours
};

// Called once, on a thread of the launcher, when the program has ended, with
// its exit code (128 + the signal number when a signal ended it).
using ProcessEnded = std::function<void(int exitCode)>;

class ChildProcess {
public:
    virtual ~ChildProcess() = default;
    virtual bool HasEnded() const = 0;
    // The exit code once ended, else -1.
    virtual int ExitCode() const = 0;
    // Ends the program at once (SIGKILL) if it is still running; its end is
    // then reported, and the program reaped, as any other end. Never signals
    // another process that was given the same id after this one was reaped.
    virtual void Kill() = 0;
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Null when the program cannot be started. A program still running when
    // its ChildProcess goes away keeps running and is reaped when it ends;
    // its end is then no longer reported. Destroying the ChildProcess waits
    // for an end report that is running at that moment, so the report must
    // not destroy it.
    virtual std::unique_ptr<ChildProcess> Start(const ProcessStart& start, ProcessEnded ended = {}) = 0;
};

// Starts programs with posix_spawn.
class SpawnLauncher : public ProcessLauncher {
public:
    // Each program's end is waited for on a thread of its own, started by
    // `startThread` (a thread of the system's when empty). A program whose
    // thread cannot start is ended at once and not started (null): nobody
    // would hear it end.
    explicit SpawnLauncher(Executor::ThreadStarter startThread = {}) : startThread_(std::move(startThread)) {}
    std::unique_ptr<ChildProcess> Start(const ProcessStart& start, ProcessEnded ended = {}) override;

private:
    const Executor::ThreadStarter startThread_;
};

// The launcher the program uses.
ProcessLauncher& DefaultProcessLauncher();

// The environment a started program gets from `from` (NAME=value entries,
// null-terminated): only the variables that locate the user, the display,
// the language and the time zone, and a PATH; never library preloads, our
// own settings or anything else the program was started with.
std::vector<std::string> CleanEnvironment(const char* const* from);

} // namespace win
