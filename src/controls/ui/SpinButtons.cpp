#include "controls/ui/SpinButtons.h"

#include <QLineEdit>

#include <algorithm>

CSpinButtons::CSpinButtons(QWidget* parent) : ui::UpDownArrows(parent)
{
    // The up arrow steps by -1, as the Windows control of this role does.
    connect(this, &ui::UpDownArrows::arrowed, this, [this](int up) { Step(-up); });
}

void CSpinButtons::SetBuddy(QLineEdit* edit, bool buddyInt)
{
    SetBuddyEdit(edit);
    buddyInt_ = buddyInt;
}

void CSpinButtons::SetRange(int min, int max)
{
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    pos_ = std::clamp(pos_, min_, max_);
}

void CSpinButtons::SetPos(int pos)
{
    pos_ = std::clamp(pos, min_, max_);
}

void CSpinButtons::Step(int delta)
{
    if (buddyInt_ && BuddyEdit()) {
        bool ok = false;
        const int typed = BuddyEdit()->text().trimmed().toInt(&ok);
        pos_ = std::clamp((ok ? typed : pos_) - delta, min_, max_);
        BuddyEdit()->setText(QString::number(pos_));
    }
    emit deltaPos(delta);
}
