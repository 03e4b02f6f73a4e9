#pragma once

// The up-down arrows beside an edit. Each press, each auto-repeat while an
// arrow is held, and the Up and Down keys in the buddy edit report a step;
// the up arrow's step is negative, so owners subtract it. With a buddy
// number the arrows also step the buddy's integer within the range.

#include "platform/ui/UpDownArrows.h"

class QLineEdit;

class CSpinButtons : public ui::UpDownArrows {
    Q_OBJECT
public:
    explicit CSpinButtons(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* edit, bool buddyInt = false);
    void SetRange(int min, int max);
    void SetPos(int pos);
    int GetPos() const { return pos_; }

signals:
    void deltaPos(int delta);

private:
    void Step(int delta);

    bool buddyInt_ = false;
    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
};
