#include "controls/ui/PasswordDlg.h"

#include "controls/PasswordCheck.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/OkCancelLayout.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CPasswordDlg::CPasswordDlg(const std::string& scrambledExpected, QWidget* parent)
    : ui::DialogBase(parent), expected_(scrambledExpected), edit_(new QLineEdit(this))
{
    setWindowTitle(ui::StringText(uitext::PasswordNeeded));
    edit_->setMaxLength(64);
    edit_->setEchoMode(QLineEdit::Password);
    auto* controls = new QVBoxLayout;
    controls->addWidget(edit_);
    const ui::OkCancelButtons buttons =
        ui::LayOutWithOkCancel(this, controls, QStringLiteral("OK"), ui::StringText(uitext::Cancel));
    SetControlId(ui::IDOK, buttons.ok);
    SetControlId(ui::IDCANCEL, buttons.cancel);
    SetControlId(1821, edit_);
    connect(buttons.ok, &QPushButton::clicked, this, &CPasswordDlg::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, [this] { done(ui::IDCANCEL); });
}

void CPasswordDlg::accept()
{
    switch (controls::CheckPassword(edit_->text().toStdString(), expected_)) {
    case controls::PasswordVerdict::Accepted: done(ui::IDOK); return;
    case controls::PasswordVerdict::NotAlphanumeric: ui::MessageBox(IDS_PASSWORD_NOT_ALNUM); break;
    case controls::PasswordVerdict::Different: ui::MessageBox(IDS_PASSWORD_DIFFERENT); break;
    }
    edit_->setFocus();
}

bool CPasswordDlg::PreTranslateKey(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape)
        return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        accept();
        return true;
    }
    return false;
}
