#pragma once

// A message target without a window: messages wait in a list until the owner
// takes or dispatches them. Headless tests use it in place of a window to see
// what a document or worker posted; it is thread-safe like the real target.

#include "platform/app/MessageTarget.h"
#include "platform/app/RunnablePayload.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace ui {

class MessageQueue : public MessageTarget {
public:
    struct Message {
        uint32_t msg = 0;
        uintptr_t wParam = 0;
        intptr_t lParam = 0;
        std::unique_ptr<MessagePayload> payload;
        bool sent = false; // came through SendMessage
    };

    bool PostMessage(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0) override
    {
        return Push(Message{msg, wParam, lParam, nullptr, false});
    }

    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                     std::unique_ptr<MessagePayload> payload) override
    {
        return Push(Message{msg, wParam, lParam, std::move(payload), false});
    }

    // Recorded like a posted message (marked sent); there is no handler to
    // wait for, so it reports success while the queue is open.
    bool SendMessage(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0) override
    {
        return Push(Message{msg, wParam, lParam, nullptr, true});
    }

    bool IsAlive() const override
    {
        std::lock_guard lock(mutex_);
        return open_;
    }

    // Acts as if the window went away: queued messages and their payloads are
    // freed, later posts fail.
    void Close()
    {
        std::vector<Message> dropped;
        {
            std::lock_guard lock(mutex_);
            open_ = false;
            dropped.swap(messages_);
        }
    }

    // Everything queued so far, oldest first; the queue is left empty.
    std::vector<Message> Take()
    {
        std::lock_guard lock(mutex_);
        std::vector<Message> out;
        out.swap(messages_);
        return out;
    }

    size_t Size() const
    {
        std::lock_guard lock(mutex_);
        return messages_.size();
    }

    // Hands every queued message to the handler in order, including those the
    // handler posts while it runs (work posted with PostWork runs instead);
    // returns how many were delivered.
    size_t DispatchTo(MessageHandler& handler)
    {
        size_t count = 0;
        for (std::vector<Message> batch = Take(); !batch.empty(); batch = Take()) {
            for (Message& m : batch) {
                if (!RunIfWork(m.msg, m.payload.get())) {
                    if (m.payload)
                        handler.OnPayloadMessage(m.msg, m.wParam, m.lParam, m.payload);
                    else
                        handler.OnMessage(m.msg, m.wParam, m.lParam);
                }
                ++count;
            }
        }
        return count;
    }

private:
    bool Push(Message m)
    {
        std::lock_guard lock(mutex_);
        if (!open_)
            return false;
        messages_.push_back(std::move(m));
        return true;
    }

    mutable std::mutex mutex_;
    std::vector<Message> messages_;
    bool open_ = true;
};

} // namespace ui
