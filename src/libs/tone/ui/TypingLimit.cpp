#include "libs/tone/ui/TypingLimit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tone {

TypingLimit::TypingLimit(QLineEdit* edit, int maxChars, bool digitsOnly)
    : QObject(edit), edit_(edit), maxChars_(maxChars), digitsOnly_(digitsOnly)
{
    edit->installEventFilter(this);
}

void TypingLimit::Apply(QLineEdit* edit, int maxChars, bool digitsOnly)
{
    new TypingLimit(edit, maxChars, digitsOnly); // owned by the edit
}

bool TypingLimit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        if (typed.size() == 1 && typed[0].isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
            if (digitsOnly_ && !(typed[0] >= QLatin1Char('0') && typed[0] <= QLatin1Char('9')))
                return true;
            const int kept = static_cast<int>(edit_->text().size() - edit_->selectedText().size());
            if (kept >= maxChars_)
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tone
