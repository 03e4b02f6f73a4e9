#include "controls/ui/CancelDlg.h"

#include "controls/ui/NoticeWindow.h"
#include "platform/app/MessageBox.h"
#include "platform/app/MessageTarget.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CCancelDlg::CCancelDlg(uint32_t notifyMsg, ui::MessageTarget* notifyWnd, QWidget* parent)
    : ui::DialogBase(parent), m_nNotifyMsg(notifyMsg), m_pNotifyWnd(notifyWnd),
      text_(new QLabel(ui::StringText(uitext::PleaseWait), this)),
      cancel_(new QPushButton(ui::StringText(uitext::Cancel), this))
{
    setWindowTitle(ui::StringText(uitext::ConnectCancel));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    text_->setAlignment(Qt::AlignCenter);
    layout->addWidget(text_);
    layout->addWidget(cancel_, 0, Qt::AlignCenter);
    cancel_->setAutoDefault(false);
    SetControlId(1016, text_);
    SetControlId(ui::IDCANCEL, cancel_);
    connect(cancel_, &QPushButton::clicked, this, &CCancelDlg::OnCancel);
    new controls::BodyDrag(this); // owned by the dialog
}

win::BOOL CCancelDlg::Create()
{
    SetMessage(m_strMessage);
    return win::TRUE;
}

void CCancelDlg::SetMessage(const QString& text)
{
    m_strMessage = text;
    text_->setText(text);
    if (isVisible())
        text_->repaint();
}

win::BOOL CCancelDlg::ShowFront()
{
    if (isVisible())
        return win::TRUE;
    controls::CheckNoticeMayShow("cancel box");
    adjustSize();
    controls::PlaceAboveOwnerCentre(this);
    show();
    raise();
    activateWindow();
    return win::TRUE;
}

win::BOOL CCancelDlg::HideWindow()
{
    if (isVisible())
        hide();
    return win::TRUE;
}

void CCancelDlg::OnCancel()
{
    if (m_bCancelled)
        return;
    m_bCancelled = win::TRUE;
    cancel_->setEnabled(false);
    if (m_pNotifyWnd && m_nNotifyMsg != 0 && m_pNotifyWnd->IsAlive())
        m_pNotifyWnd->PostMessage(m_nNotifyMsg, 0, 0);
    hide();
}

bool CCancelDlg::PreTranslateKey(QKeyEvent*)
{
    return true; // neither Enter nor Escape closes the box
}
