#pragma once

// A message payload that carries its own work: the receiving target runs it
// on its thread instead of handing the message to its handler. It is how
// other threads hand calls to the user-interface thread (automation events
// to their sinks) without each window knowing about them.

#include "platform/app/MessageTarget.h"

#include <functional>
#include <memory>

namespace ui {

// The message number runnable payloads travel under; handlers never see it.
inline constexpr uint32_t kRunPayloadMessage = WM_APP + 0x3F00;

class RunnablePayload : public MessagePayload {
public:
    explicit RunnablePayload(std::function<void()> work) : work_(std::move(work)) {}
    void Run()
    {
        if (work_)
            work_();
    }

private:
    std::function<void()> work_;
};

// Queues work to run on the target's thread; false when the target is gone
// (the work is then dropped without running).
inline bool PostWork(MessageTarget& target, std::function<void()> work)
{
    return target.PostMessage(kRunPayloadMessage, 0, 0, std::make_unique<RunnablePayload>(std::move(work)));
}

// True when it was such a message and its work ran.
inline bool RunIfWork(uint32_t msg, MessagePayload* payload)
{
    auto* runnable = msg == kRunPayloadMessage ? dynamic_cast<RunnablePayload*>(payload) : nullptr;
    if (runnable)
        runnable->Run();
    return runnable != nullptr;
}

} // namespace ui
