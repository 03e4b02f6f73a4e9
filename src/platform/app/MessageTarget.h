#pragma once

// Window messages by number, without any toolkit type: headless code (documents,
// playback and worker threads) posts to a MessageTarget, and the window that
// owns the target handles the message on its own thread. Handlers switch on
// the numeric id, so the program's message numbers stay as they are.

#include <cstdint>
#include <memory>
#include <utility>

namespace ui {

inline constexpr uint32_t WM_USER = 0x0400;
inline constexpr uint32_t WM_APP = 0x8000;

// Data that travels with a message and belongs to it: it is destroyed after
// the handler returns (unless the handler takes it), and also when the message
// can never be delivered because its target is gone.
class MessagePayload {
public:
    virtual ~MessagePayload() = default;
};

// A payload holding one value of any type.
template <class T>
class PayloadOf : public MessagePayload {
public:
    explicit PayloadOf(T v) : value(std::move(v)) {}
    T value;
};

template <class T>
std::unique_ptr<MessagePayload> MakePayload(T value)
{
    return std::make_unique<PayloadOf<T>>(std::move(value));
}

// The value inside a payload made by MakePayload<T>, or null when the payload
// is absent or of another type.
template <class T>
T* PayloadValue(MessagePayload* payload)
{
    auto* typed = dynamic_cast<PayloadOf<T>*>(payload);
    return typed ? &typed->value : nullptr;
}

// The receiving side: runs on the thread that owns the target.
class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    // Returns true when the message was handled.
    virtual bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) = 0;
    // A message posted with a payload. The handler may move the payload out
    // to keep it; otherwise it is freed when this returns. Without an
    // override the payload is ignored.
    virtual bool OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                                  std::unique_ptr<MessagePayload>& payload)
    {
        (void)payload;
        return OnMessage(msg, wParam, lParam);
    }
};

// The sending side. Safe to call from any thread; messages from one thread
// arrive in the order they were posted.
class MessageTarget {
public:
    virtual ~MessageTarget() = default;

    // Queues the message and returns at once; false when the target is gone
    // (the message is dropped, as posting to a destroyed window fails).
    virtual bool PostMessage(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0) = 0;

    // The same with a payload. The payload is freed in every case: after the
    // handler, when the target goes away before delivery, or at once when
    // the target is already gone.
    virtual bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                             std::unique_ptr<MessagePayload> payload) = 0;

    // Runs the handler and waits for it; returns the handler's result, false
    // when the target is gone. From another thread this blocks until the
    // target's thread handles the message, so the caller must not hold a lock
    // that the target's thread may wait for.
    virtual bool SendMessage(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0) = 0;

    // False once the receiving window is gone.
    virtual bool IsAlive() const = 0;
};

} // namespace ui
