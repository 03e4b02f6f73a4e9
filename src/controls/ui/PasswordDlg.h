#pragma once

// The password prompt. The caller hands over the expected password only in
// scrambled form (controls::ScramblePassword), typically read from a setting;
// OK closes only on an exact match.

#include "platform/ui/DialogBase.h"

#include <string>

class QLineEdit;

class CPasswordDlg : public ui::DialogBase {
    Q_OBJECT
public:
    CPasswordDlg(const std::string& scrambledExpected, QWidget* parent = nullptr);

    QLineEdit* Edit() const { return edit_; }
    void accept() override;

protected:
    bool PreTranslateKey(QKeyEvent* key) override;

private:
    std::string expected_;
    QLineEdit* edit_;
};
