#pragma once

// A notify window that keeps the wait texts sent to it (message 0x8017).

#include "platform/app/MessageTarget.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace camtest {

struct WaitText {
    uint32_t msg;
    intptr_t node;
    std::string text;
};

class RecordingTarget : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        std::lock_guard guard(lock_);
        texts_.push_back({msg, static_cast<intptr_t>(wParam), *reinterpret_cast<const std::string*>(lParam)});
        return true;
    }
    bool IsAlive() const override { return true; }

    std::vector<WaitText> Texts() const
    {
        std::lock_guard guard(lock_);
        return texts_;
    }

private:
    mutable std::mutex lock_;
    std::vector<WaitText> texts_;
};

} // namespace camtest
