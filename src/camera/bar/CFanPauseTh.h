#pragma once

// The cooling countdown of the bar: after Start, every interval (a second
// by default) it counts one down and posts the message to the target
// (wParam the id, lParam the count left), ending at 0, at Stop or at
// destruction.

#include "camera/bar/CountdownThread.h"
#include "platform/app/MessageTarget.h"

#include <cstdint>
#include <memory>

class CFanPauseTh {
public:
    CFanPauseTh(int32_t id, int32_t count, uint32_t message, std::shared_ptr<ui::MessageTarget> target,
                uint32_t intervalMs = 1000, std::shared_ptr<CountdownClock> clock = nullptr,
                win::Executor& executor = win::Executor::Shared());
    virtual ~CFanPauseTh() = default;
    CFanPauseTh(const CFanPauseTh&) = delete;
    CFanPauseTh& operator=(const CFanPauseTh&) = delete;

    // An error when no thread could count.
    [[nodiscard]] virtual std::error_code Start() { return worker_.Start(); }
    // Ends the countdown without a further post; a later Start does not
    // revive it.
    virtual void Stop() { worker_.Stop(); }

    int32_t Remaining() const { return worker_.Remaining(); }
    // The seconds (counts) it was set to.
    int32_t Count() const { return worker_.Initial(); }
    bool HasEnded() const { return worker_.HasEnded(); }

private:
    CountdownThread worker_;
};

// The general countdown: posts the message to the given window with the
// count left as wParam and 0 as lParam, one interval apart.
class CTimeThread {
public:
    CTimeThread(uint32_t intervalMs, int32_t count, std::shared_ptr<ui::MessageTarget> target, uint32_t message,
                std::shared_ptr<CountdownClock> clock = nullptr, win::Executor& executor = win::Executor::Shared());
    virtual ~CTimeThread() = default;
    CTimeThread(const CTimeThread&) = delete;
    CTimeThread& operator=(const CTimeThread&) = delete;

    [[nodiscard]] virtual std::error_code Start() { return worker_.Start(); }
    virtual void Stop() { worker_.Stop(); }

    int32_t Remaining() const { return worker_.Remaining(); }
    bool HasEnded() const { return worker_.HasEnded(); }

private:
    CountdownThread worker_;
};
