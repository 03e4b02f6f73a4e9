#include "controls/ui/MsgDlg3Btn.h"

#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MsgDlg3Btn::MsgDlg3Btn(QWidget* parent) : MsgDlg3Btn(parent, 3, {}, {}) {}

MsgDlg3Btn::MsgDlg3Btn(QWidget* parent, int s, const QString& c, const QString& m)
    : ui::DialogBase(parent), style(s), caption(c), message(m), text_(new QLabel(this)),
      cancel_(new QPushButton(ui::StringText(uitext::Cancel), this))
{
    auto* yes = new QPushButton(ui::StringText(uitext::Yes), this);
    auto* no = new QPushButton(ui::StringText(uitext::No), this);
    yes->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {yes, no, cancel_})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    SetControlId(ui::IDOK, yes);
    SetControlId(7, no);
    SetControlId(ui::IDCANCEL, cancel_);
    SetControlId(1294, text_);
    connect(yes, &QPushButton::clicked, this, [this] { done(ui::IDYES); });
    connect(no, &QPushButton::clicked, this, [this] { done(ui::IDNO); });
    connect(cancel_, &QPushButton::clicked, this, &MsgDlg3Btn::reject);
}

void MsgDlg3Btn::showEvent(QShowEvent* event)
{
    setWindowTitle(caption);
    text_->setText(message);
    cancel_->setEnabled(style != 4);
    ui::DialogBase::showEvent(event);
}

void MsgDlg3Btn::reject()
{
    if (style != 4)
        done(ui::IDCANCEL);
}

void MsgDlg3Btn::closeEvent(QCloseEvent* event)
{
    if (style == 4) {
        event->ignore();
        return;
    }
    ui::DialogBase::closeEvent(event);
}
