#pragma once

// An executor on a system out of threads: it starts no thread past its
// count, as a thread that cannot start throws.

#include "platform/win/Executor.h"

#include <atomic>
#include <functional>
#include <system_error>
#include <thread>

struct LimitedExecutor {
    explicit LimitedExecutor(int threads) : threads(threads) {}

    std::thread Start(std::function<void()> body)
    {
        if (starts++ >= threads)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        return std::thread(std::move(body));
    }

    const int threads;
    std::atomic<int> starts{0};
    win::Executor executor{win::Clock::Steady(), win::Executor::kLinger,
                           [this](std::function<void()> body) { return Start(std::move(body)); }};
};
