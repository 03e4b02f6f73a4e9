#pragma once

// The tone dialogs' arrows beside an edit: a step of +1 for up, -1 for down.

#include "platform/ui/UpDownArrows.h"

class QLineEdit;

namespace tone {

class UpDown : public ui::UpDownArrows {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    // The edit whose Up and Down keys also step.
    void SetBuddy(QLineEdit* edit) { SetBuddyEdit(edit); }

signals:
    void deltaPos(int delta);
};

} // namespace tone
