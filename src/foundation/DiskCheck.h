#pragma once

// The free-space watcher: a worker on the executor that checks, every interval, the
// space left at each registered output folder and signals that folder's
// auto-reset event when less than the margin is left (or the space cannot be
// read). Writers register their folder, resume the watcher, poll the event
// between units of work and suspend the watcher when done.
//
// Pausing is cooperative and the free-space calls run outside the lock, so
// Suspend never waits for a slow file system, and once it has returned no
// event is signalled until the next Resume.

#include "platform/win/Event.h"
#include "platform/win/Executor.h"
#include "platform/win/ExecutorJob.h"
#include "platform/win/Types.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

// Bytes available to the caller at a path; nullopt when they cannot be read.
using FreeSpaceSource = std::function<std::optional<uint64_t>(const std::string& path)>;
// statvfs of the path itself (the output folder, not a drive).
std::optional<uint64_t> FreeSpaceByStatvfs(const std::string& path);

class CDiskCheck {
public:
    // Starts paused, its worker on a thread of `executor`; StartError says
    // when none could be started.
    CDiskCheck(int32_t marginMiB, int32_t intervalMs, FreeSpaceSource source = FreeSpaceByStatvfs,
               win::Executor& executor = win::Executor::Shared());
    virtual ~CDiskCheck();
    CDiskCheck(const CDiskCheck&) = delete;
    CDiskCheck& operator=(const CDiskCheck&) = delete;

    // The event of the path, created on first use; the same text gives the
    // same event (texts compare exactly). The caller may keep it as long as
    // it likes.
    std::shared_ptr<win::Event> AddDrive(const std::string& path);
    // The event of a path added before (and not forgotten by a pause); null
    // otherwise.
    std::shared_ptr<win::Event> FindDrive(const std::string& path) const;
    // 1 when this call started the checks, 0 when they were running.
    win::DWORD Resume();
    // Stops the checks and forgets every registered path. Returns 0.
    win::DWORD Suspend();

    bool IsRunning() const;
    // Why the worker could not be started (nothing is ever checked then);
    // none when it runs.
    std::error_code StartError() const { return startError_; }

private:
    void Run();

    const uint64_t marginBytes_;
    const std::chrono::milliseconds interval_;
    const FreeSpaceSource source_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, std::shared_ptr<win::Event>> drives_;
    bool running_ = false;
    bool stop_ = false;
    // Changes with every pause, so results of a check begun before the pause
    // are dropped.
    uint64_t generation_ = 0;
    std::error_code startError_;
    win::ExecutorJob worker_; // last: waited for before what it reads goes
};
