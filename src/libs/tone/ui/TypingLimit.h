#pragma once

// Limits what a user may type into an edit, as an edit's text limit and
// digits-only style do: text set by the program is not cut.

#include <QObject>

class QLineEdit;

namespace tone {

class TypingLimit : public QObject {
public:
    // Installs itself on the edit (which owns it).
    static void Apply(QLineEdit* edit, int maxChars, bool digitsOnly);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypingLimit(QLineEdit* edit, int maxChars, bool digitsOnly);

    QLineEdit* edit_;
    int maxChars_;
    bool digitsOnly_;
};

} // namespace tone
