#pragma once

// A modeless waiting box with one Cancel button: Cancel posts the creator's
// message to the creator's window once and closes the box. Enter and Escape
// never close it, and its whole face drags it.

#include "platform/ui/DialogBase.h"
#include "platform/win/Types.h"

#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;

namespace ui {
class MessageTarget;
}

class CCancelDlg : public ui::DialogBase {
    Q_OBJECT
public:
    CCancelDlg(uint32_t notifyMsg, ui::MessageTarget* notifyWnd, QWidget* parent = nullptr);

    win::BOOL Create();
    void SetMessage(const QString& text);
    win::BOOL ShowFront();
    win::BOOL HideWindow();
    void reject() override { OnCancel(); }
    void OnCancel();

    QString m_strMessage;
    win::BOOL m_bCancelled = win::FALSE;
    uint32_t m_nNotifyMsg;
    ui::MessageTarget* m_pNotifyWnd;

protected:
    bool PreTranslateKey(QKeyEvent* key) override;

private:
    QLabel* text_;
    QPushButton* cancel_;
};
