#include "platform/ui/ShortcutFirstFilter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace ui {

ShortcutFirstFilter::ShortcutFirstFilter(QWidget* root, Claim isShortcut, Claim run)
    : QObject(root), root_(root), isShortcut_(std::move(isShortcut)), run_(std::move(run))
{
    QCoreApplication::instance()->installEventFilter(this);
}

ShortcutFirstFilter::~ShortcutFirstFilter()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ShortcutFirstFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Widgets only, asked before the event is read: see KeyPreFilter.
    if (!watched->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !root_ || !isShortcut_)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget == root_ || !root_->isAncestorOf(widget))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Modifier keys alone and plain typing are the control's.
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::ShiftModifier ||
        key->modifiers() == Qt::KeypadModifier)
        if (key->key() < Qt::Key_F1 || key->key() > Qt::Key_F35)
            return false;
    const QKeySequence sequence(key->keyCombination());
    if (!isShortcut_(sequence))
        return false;
    if (type == QEvent::ShortcutOverride) {
        event->ignore();
        return true;
    }
    return run_ && run_(sequence);
}

} // namespace ui
