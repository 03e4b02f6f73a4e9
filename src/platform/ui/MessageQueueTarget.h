#pragma once

// The message target of a window: messages posted from any thread arrive on
// the thread that owns this object (the user-interface thread), in posting
// order, and go to its handler. Worker threads keep Handle(), which stays
// valid after the window is gone; posting to it then fails and frees the
// payload.

#include "platform/app/MessageTarget.h"

#include <QObject>

#include <memory>

namespace ui {

namespace detail {
class MessageChannel;
}

class MessageQueueTarget : public QObject, public MessageTarget {
    Q_OBJECT
public:
    // The handler must outlive this object (typically it owns it).
    explicit MessageQueueTarget(MessageHandler& handler, QObject* parent = nullptr);
    ~MessageQueueTarget() override;

    bool PostMessage(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0) override;
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                     std::unique_ptr<MessagePayload> payload) override;
    bool SendMessage(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0) override;
    bool IsAlive() const override;

    // A target that forwards here while this object lives; hand it to other
    // threads and headless code.
    std::shared_ptr<MessageTarget> Handle() const;

protected:
    bool event(QEvent* e) override;

private:
    MessageHandler& handler_;
    std::shared_ptr<detail::MessageChannel> channel_;
};

} // namespace ui
