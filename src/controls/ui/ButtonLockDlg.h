#pragma once

// Dialog bases. CShowCloseBoxDlg can start without its close box.
// CButtonLockDlg runs the bodies of OK and Cancel guarded: its lock-id
// controls, the close box and the dialog itself are disabled while a body
// runs, so a long operation can neither start twice nor be interrupted; a
// body answering true ends the dialog (IDOK, or IDCANCEL for Cancel).

#include "controls/ButtonLockIds.h"
#include "platform/ui/DialogBase.h"
#include "platform/win/Types.h"

class CShowCloseBoxDlg : public ui::DialogBase {
    Q_OBJECT
public:
    CShowCloseBoxDlg(int templateId, win::BOOL showCloseBox, QWidget* parent = nullptr);

    int TemplateId() const { return templateId_; }
    // False while the close box may not end the dialog.
    bool CloseEnabled() const { return closeEnabled_; }

protected:
    // Once, before the dialog first shows.
    virtual win::BOOL OnInitDialog();
    void EnableClose(bool enable) { closeEnabled_ = enable; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    win::BOOL m_bShowCloseBox;

private:
    int templateId_;
    bool initialised_ = false;
    bool closeEnabled_ = true;
};

class CButtonLockDlg : public CShowCloseBoxDlg {
    Q_OBJECT
public:
    CButtonLockDlg(int templateId, win::BOOL showCloseBox, QWidget* parent = nullptr);

    void AddLockId(int nID) { lockIds_.AddLockId(nID); }
    const std::set<int>& LockIds() const { return lockIds_.LockIds(); }

    virtual void OnOK();
    virtual void OnCancel();
    // Enter on the default button and OK go to OnOK; Escape, the close box
    // and Cancel to OnCancel.
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    win::BOOL OnInitDialog() override;
    virtual win::BOOL OnLockedOK() = 0;
    virtual win::BOOL OnLockedCancel() = 0;

private:
    void Guarded(win::BOOL (CButtonLockDlg::*body)(), int result);

    controls::ButtonLockIds lockIds_;
    bool busy_ = false;
};
