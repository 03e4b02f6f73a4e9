#include "docview/ui/PropertyDlg.h"

#include "docview/ui/BarControls.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CPropertyDlg::CPropertyDlg(QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this)), icon_(new QLabel(this))
{
    setWindowTitle(ui::StringText(uitext::Property));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(text_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);
    resize(480, 400);
}

void CPropertyDlg::SetText(const std::string& text) { text_->setPlainText(QString::fromStdString(text)); }

void CPropertyDlg::SetIconId(int iconId)
{
    iconId_ = iconId;
    icon_->setPixmap(BarIcon(iconId).pixmap(32, 32));
}

QString CPropertyDlg::Text() const { return text_->toPlainText(); }
