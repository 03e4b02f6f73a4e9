#pragma once

// Answers a modal widget once it is up: for the tests that run code which
// shows a dialog and waits on it.

#include <QApplication>
#include <QTimer>

namespace testing_support {

// Runs `show` (which shows a modal Widget and waits on it); once a visible
// Widget is the active modal one, `act` runs on it, once.
template <class Widget, class Show, class Act>
auto AnsweringModal(Show&& show, Act&& act)
{
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* widget = qobject_cast<Widget*>(QApplication::activeModalWidget());
        if (!widget || !widget->isVisible())
            return;
        poll.stop();
        act(widget);
    });
    poll.start();
    return show();
}

} // namespace testing_support
