#include "platform/ui/MessageQueueTarget.h"

#include "platform/app/RunnablePayload.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include <atomic>
#include <future>
#include <mutex>
#include <optional>

namespace ui {

namespace {

QEvent::Type MessageEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class MessageEvent : public QEvent {
public:
    MessageEvent(uint32_t m, uintptr_t w, intptr_t l, std::unique_ptr<MessagePayload> p)
        : QEvent(MessageEventType()), msg(m), wParam(w), lParam(l), payload(std::move(p))
    {
    }

    uint32_t msg;
    uintptr_t wParam;
    intptr_t lParam;
    std::unique_ptr<MessagePayload> payload;
    // Set for a message sent from another thread; a sender still waiting
    // when the event is destroyed undelivered sees a broken promise.
    std::optional<std::promise<bool>> reply;
};

} // namespace

namespace detail {

// The part of a target that other threads hold on to. Posting takes the lock
// so that the receiver cannot be destroyed between the liveness check and
// the post; Qt frees events still queued for a receiver it destroys.
class MessageChannel : public MessageTarget {
public:
    MessageChannel(QObject* receiver, MessageHandler& handler) : receiver_(receiver), handler_(handler) {}

    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        return Post(std::make_unique<MessageEvent>(msg, wParam, lParam, nullptr));
    }

    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                     std::unique_ptr<MessagePayload> payload) override
    {
        return Post(std::make_unique<MessageEvent>(msg, wParam, lParam, std::move(payload)));
    }

    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        bool sameThread = false;
        {
            std::lock_guard lock(mutex_);
            if (!receiver_)
                return false;
            sameThread = receiver_->thread() == QThread::currentThread();
        }
        if (sameThread)
            return handler_.OnMessage(msg, wParam, lParam);

        auto event = std::make_unique<MessageEvent>(msg, wParam, lParam, nullptr);
        event->reply.emplace();
        std::future<bool> result = event->reply->get_future();
        if (!Post(std::move(event)))
            return false;
        try {
            return result.get();
        } catch (const std::future_error&) {
            return false; // the target went away before handling it
        }
    }

    bool IsAlive() const override
    {
        std::lock_guard lock(mutex_);
        return receiver_ != nullptr;
    }

    void Detach()
    {
        std::lock_guard lock(mutex_);
        receiver_ = nullptr;
    }

    // Called by the receiver before it reads an event at all, even its type.
    // Qt's queue orders the hand-off already, but inside a library the thread
    // sanitizer does not see; this pair with the poster's count shows it that
    // everything the poster wrote (the payload above all) comes first.
    void Receive() const { (void)posted_.load(std::memory_order_acquire); }

private:
    bool Post(std::unique_ptr<MessageEvent> event)
    {
        std::lock_guard lock(mutex_);
        if (!receiver_)
            return false; // the event and its payload are freed on return
        // Qt owns posted events from here on.
        posted_.fetch_add(1, std::memory_order_release);
        QCoreApplication::postEvent(receiver_, event.release());
        return true;
    }

    mutable std::mutex mutex_;
    std::atomic<uint64_t> posted_{0};
    QObject* receiver_;
    MessageHandler& handler_;
};

} // namespace detail

MessageQueueTarget::MessageQueueTarget(MessageHandler& handler, QObject* parent)
    : QObject(parent), handler_(handler), channel_(std::make_shared<detail::MessageChannel>(this, handler))
{
}

MessageQueueTarget::~MessageQueueTarget()
{
    // Detached before QObject's destructor drops the queued events, so no
    // thread can queue a new one in between.
    channel_->Detach();
}

bool MessageQueueTarget::PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    return channel_->PostMessage(msg, wParam, lParam);
}

bool MessageQueueTarget::PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                                     std::unique_ptr<MessagePayload> payload)
{
    return channel_->PostMessage(msg, wParam, lParam, std::move(payload));
}

bool MessageQueueTarget::SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    return channel_->SendMessage(msg, wParam, lParam);
}

bool MessageQueueTarget::IsAlive() const
{
    return channel_->IsAlive();
}

std::shared_ptr<MessageTarget> MessageQueueTarget::Handle() const
{
    return channel_;
}

bool MessageQueueTarget::event(QEvent* e)
{
    channel_->Receive();
    if (e->type() != MessageEventType())
        return QObject::event(e);
    auto* m = static_cast<MessageEvent*>(e);
    if (RunIfWork(m->msg, m->payload.get()))
        return true;
    const bool handled = m->payload ? handler_.OnPayloadMessage(m->msg, m->wParam, m->lParam, m->payload)
                                    : handler_.OnMessage(m->msg, m->wParam, m->lParam);
    if (m->reply)
        m->reply->set_value(handled);
    return true;
}

} // namespace ui
