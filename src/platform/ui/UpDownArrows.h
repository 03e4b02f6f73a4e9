#pragma once

// A pair of arrow buttons beside an edit: each press, each auto-repeat while
// an arrow is held, and the Up and Down keys in the buddy edit report a step
// of +1 (up) or -1 (down). The controls and the tone dialogs put their own
// sign and range on it.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace ui {

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    explicit UpDownArrows(QWidget* parent = nullptr);

    // The edit whose Up and Down keys also step; null for none.
    void SetBuddyEdit(QLineEdit* edit);
    QLineEdit* BuddyEdit() const { return buddy_; }

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    // +1 for the up arrow or key, -1 for the down ones.
    void arrowed(int up);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* buddy_ = nullptr;
};

} // namespace ui
