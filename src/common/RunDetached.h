#pragma once

// Work the caller need not wait for (giving memory back, closing a file that
// frees a large one) run on a short-lived thread of its own. The work runs
// once: on that thread, or on the caller's when no thread can be started.

#include <memory>
#include <system_error>
#include <thread>
#include <utility>

template <class Work>
void RunDetached(Work work)
{
    auto owned = std::make_unique<Work>(std::move(work));
    try {
        std::thread([job = owned.get()] {
            const std::unique_ptr<Work> mine(job);
            (*mine)();
        }).detach();
        owned.release(); // the thread has it now
    } catch (const std::system_error&) {
        (*owned)();
    }
}
