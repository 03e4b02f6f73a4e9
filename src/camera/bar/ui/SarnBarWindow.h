#pragma once

// The multi-camera bar's window: a hidden widget whose message target hands
// every message posted to it (from any thread) to the bar on the
// user-interface thread. The camera controls post their events here.

#include <QWidget>

#include <memory>

class CSarnBar;

namespace ui {
class MessageQueueTarget;
}

class SarnBarWindow : public QWidget {
    Q_OBJECT
public:
    // Creates the hidden window under parent and makes it the bar's; null
    // when the bar refuses it. The bar must outlive the window.
    static SarnBarWindow* Create(QWidget* parent, CSarnBar& bar, int id);

private:
    SarnBarWindow(QWidget* parent, CSarnBar& bar);

    ui::MessageQueueTarget* messages_; // child of this window
};
