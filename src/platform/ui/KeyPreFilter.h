#pragma once

// Enter and Escape as a window sees them before its focused control does:
// while the filter lives, every press of Enter (either key) or Escape aimed at
// the root widget or anything inside it goes to the callback first, and a
// true answer eats the key. Frames route Enter of their bars' edit fields
// this way; dialogs keep Enter or Escape from closing them.

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

class KeyPreFilter : public QObject {
public:
    // Owned by root.
    KeyPreFilter(QWidget* root, std::function<bool(QKeyEvent*)> callback);
    ~KeyPreFilter() override;

    static bool IsEnterOrEscape(const QKeyEvent* key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> root_;
    std::function<bool(QKeyEvent*)> callback_;
    const QKeyEvent* lastKey_ = nullptr;
    quint64 lastTimestamp_ = 0;
    QPointer<QWidget> lastReceiver_;
};

} // namespace ui
