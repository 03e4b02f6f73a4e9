#include "platform/ui/KeyPreFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace ui {

KeyPreFilter::KeyPreFilter(QWidget* root, std::function<bool(QKeyEvent*)> callback)
    : QObject(root), root_(root), callback_(std::move(callback))
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreFilter::~KeyPreFilter()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyPreFilter::IsEnterOrEscape(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

bool KeyPreFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Keys go to widgets only. Asking the object first also keeps this filter
    // off the events that workers post to other objects: their hand-off goes
    // through Qt's queue, which the thread sanitizer cannot see.
    if (!watched->isWidgetType())
        return false;
    if (event->type() != QEvent::KeyPress || !root_ || !callback_)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!IsEnterOrEscape(key) || !widget || (widget != root_ && !root_->isAncestorOf(widget)))
        return false;
    // A key the focused control ignores travels on to its parents as the
    // same event; the callback has seen it already.
    const bool propagated = key == lastKey_ && key->timestamp() == lastTimestamp_ && lastReceiver_ &&
                            widget != lastReceiver_ && widget->isAncestorOf(lastReceiver_);
    lastKey_ = key;
    lastTimestamp_ = key->timestamp();
    lastReceiver_ = widget;
    return !propagated && callback_(key);
}

} // namespace ui
