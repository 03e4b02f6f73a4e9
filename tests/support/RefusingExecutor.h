#pragma once

// An executor on a system out of threads: no thread it asks for starts, so
// every task handed to it is refused and never runs.

#include "platform/win/Executor.h"

#include <system_error>
#include <thread>

namespace testing_support {

class RefusingExecutor : public win::Executor {
public:
    RefusingExecutor()
        : win::Executor(win::Clock::Steady(), kLinger, [](std::function<void()>) -> std::thread {
              throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
          })
    {
    }
};

} // namespace testing_support
