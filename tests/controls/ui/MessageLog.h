#pragma once

// A message target that records what is posted and sent to it.

#include "platform/app/MessageTarget.h"

#include <vector>

struct LoggedMessage {
    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
    friend bool operator==(const LoggedMessage&, const LoggedMessage&) = default;
};

class MessageLog : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        posted.push_back({msg, wParam, lParam});
        return alive;
    }
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam, std::unique_ptr<ui::MessagePayload>) override
    {
        return PostMessage(msg, wParam, lParam);
    }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        sent.push_back({msg, wParam, lParam});
        return alive;
    }
    bool IsAlive() const override { return alive; }

    std::vector<LoggedMessage> posted;
    std::vector<LoggedMessage> sent;
    bool alive = true;
};
