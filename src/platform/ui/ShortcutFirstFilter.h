#pragma once

// Keys of the window's shortcuts before the focused control of a bar: a
// line edit or combo box inside the root widget would otherwise take keys
// such as Ctrl+Home or Ctrl+Left for itself. While the filter lives, a key
// that `isShortcut` claims is refused to the control (its shortcut-override
// request is turned down), so the window's shortcut fires; a claimed key
// that still reaches the control, because its shortcut belongs to a part of
// the window the control is not in, goes to `run` and is eaten.

#include <QObject>
#include <QPointer>

#include <functional>

class QKeySequence;
class QWidget;

namespace ui {

class ShortcutFirstFilter : public QObject {
public:
    using Claim = std::function<bool(const QKeySequence&)>;
    // Owned by root.
    ShortcutFirstFilter(QWidget* root, Claim isShortcut, Claim run);
    ~ShortcutFirstFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> root_;
    Claim isShortcut_;
    Claim run_;
};

} // namespace ui
