#pragma once

// A pair of arrow buttons that step a value: each press, each auto-repeat
// while an arrow is held, and the Up and Down keys in the buddy edit report
// a step of +1 or -1.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace tone {

class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    // The edit whose Up and Down keys also step.
    void SetBuddy(QLineEdit* edit);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void deltaPos(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* buddy_ = nullptr;
};

} // namespace tone
