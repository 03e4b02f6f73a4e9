#pragma once

// A Yes / No / Cancel question with caption and message. Style 4 takes the
// way out away: Cancel disabled and the close box inert, Yes and No only.

#include "platform/ui/DialogBase.h"

#include <QString>

class QLabel;
class QPushButton;

class MsgDlg3Btn : public ui::DialogBase {
    Q_OBJECT
public:
    explicit MsgDlg3Btn(QWidget* parent = nullptr);
    MsgDlg3Btn(QWidget* parent, int style, const QString& caption, const QString& message);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    int style = 3;
    QString caption;
    QString message;

private:
    QLabel* text_;
    QPushButton* cancel_;
};
