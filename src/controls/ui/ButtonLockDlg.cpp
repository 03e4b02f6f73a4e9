#include "controls/ui/ButtonLockDlg.h"

#include "platform/app/MessageBox.h"

#include <QCloseEvent>

CShowCloseBoxDlg::CShowCloseBoxDlg(int templateId, win::BOOL showCloseBox, QWidget* parent)
    : ui::DialogBase(parent), m_bShowCloseBox(showCloseBox), templateId_(templateId)
{
    // A caption without a system menu: no close, minimise or maximise box.
    if (!m_bShowCloseBox)
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

win::BOOL CShowCloseBoxDlg::OnInitDialog()
{
    return win::TRUE;
}

void CShowCloseBoxDlg::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    ui::DialogBase::showEvent(event);
}

void CShowCloseBoxDlg::closeEvent(QCloseEvent* event)
{
    if (!closeEnabled_) {
        event->ignore();
        return;
    }
    ui::DialogBase::closeEvent(event);
}

CButtonLockDlg::CButtonLockDlg(int templateId, win::BOOL showCloseBox, QWidget* parent)
    : CShowCloseBoxDlg(templateId, showCloseBox, parent)
{
}

win::BOOL CButtonLockDlg::OnInitDialog()
{
    CShowCloseBoxDlg::OnInitDialog();
    AddLockId(ui::IDOK);
    AddLockId(ui::IDCANCEL);
    return win::TRUE;
}

void CButtonLockDlg::OnOK() { Guarded(&CButtonLockDlg::OnLockedOK, ui::IDOK); }

void CButtonLockDlg::OnCancel() { Guarded(&CButtonLockDlg::OnLockedCancel, ui::IDCANCEL); }

void CButtonLockDlg::Guarded(win::BOOL (CButtonLockDlg::*body)(), int result)
{
    if (busy_)
        return;
    busy_ = true;
    // Only what is enabled now comes back afterwards: a control the dialog
    // disabled on purpose stays disabled.
    const std::set<int> locked = lockIds_.EnabledNow([this](int id) {
        QWidget* control = Control(static_cast<uint32_t>(id));
        return control && control->isEnabled();
    });
    for (int id : locked)
        EnableControl(static_cast<uint32_t>(id), false);
    EnableClose(false);
    setEnabled(false);
    const win::BOOL end = (this->*body)();
    if (end)
        done(result);
    setEnabled(true);
    for (int id : locked)
        EnableControl(static_cast<uint32_t>(id), true);
    EnableClose(true);
    busy_ = false;
}
