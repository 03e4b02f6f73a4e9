#pragma once

// A system running out of threads, for what starts its threads through a
// starter or on an executor: the first `threads` starts succeed, and every
// one after throws as the system's thread start does.

#include "platform/win/Executor.h"

#include <atomic>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>

namespace testing_support {

// `starts` counts the starts asked for, refused ones too.
inline win::Executor::ThreadStarter LimitedStarter(int threads,
                                                   std::shared_ptr<std::atomic<int>> starts = std::make_shared<std::atomic<int>>(0))
{
    return [threads, starts = std::move(starts)](std::function<void()> body) {
        if (starts->fetch_add(1) >= threads)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(body));
    };
}

// An executor that starts at most `threads` threads (none: every task
// handed to it is refused and never runs).
class LimitedExecutor : public win::Executor {
public:
    explicit LimitedExecutor(int threads, win::Clock& clock = win::Clock::Steady())
        : LimitedExecutor(threads, clock, std::make_shared<std::atomic<int>>(0))
    {
    }
    // The thread starts asked for so far, refused ones too.
    int Starts() const { return starts_->load(); }

private:
    LimitedExecutor(int threads, win::Clock& clock, std::shared_ptr<std::atomic<int>> starts)
        : win::Executor(clock, kLinger, LimitedStarter(threads, starts)), starts_(std::move(starts))
    {
    }
    const std::shared_ptr<std::atomic<int>> starts_;
};

} // namespace testing_support
