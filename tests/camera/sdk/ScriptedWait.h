#pragma once

// A clock and a modal wait driven by the test: each pass of a wait runs the
// next scripted step (a camera report, an interruption, the clock moving),
// and a pass that ends without its condition moves the clock by the pass's
// length, as the real wait would have taken it.

#include "camera/sdk/WaitContext.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace camtest {

class ScriptedWait {
public:
    explicit ScriptedWait(uint32_t start = 1000) : clock(start) {}

    camsdk::WaitContext Context()
    {
        return {[this] { return clock; },
                [this](const std::function<bool()>& ready, uint32_t timeoutMs) {
                    passes.push_back(timeoutMs);
                    if (passes.size() > 100000)
                        throw std::runtime_error("the wait never ends");
                    if (!steps.empty()) {
                        auto step = std::move(steps.front());
                        steps.pop_front();
                        step();
                    }
                    if (ready())
                        return true;
                    clock += timeoutMs;
                    return false;
                }};
    }

    // Runs at the next pass of a wait.
    void Then(std::function<void()> step) { steps.push_back(std::move(step)); }

    uint32_t clock;
    std::deque<std::function<void()>> steps;
    std::vector<uint32_t> passes;
};

} // namespace camtest
