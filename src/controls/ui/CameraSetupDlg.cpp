#include "controls/ui/CameraSetupDlg.h"

#include "platform/app/MessageBox.h"
#include "platform/ui/OkCancelLayout.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QString RangeHeadingText(size_t documentCount)
{
    const std::string online = win::LoadStringText(IDS_ONLINE);
    const std::string scope = win::LoadStringText(documentCount > 1 ? IDS_COLLECTIVE : IDS_INDIVIDUAL);
    return QString::fromStdString(win::FormatString(win::LoadStringText(IDS_CAMERA_SETUP_TITLE).c_str(), online.c_str(), scope.c_str()));
}

CCameraSetupDlg::CCameraSetupDlg(int templateId, win::BOOL showCloseBox, const QString& groupText, QWidget* parent)
    : CButtonLockDlg(templateId, showCloseBox, parent), heading_(new QLabel(QStringLiteral("Static"), this)),
      group_(new QGroupBox(groupText, this)), groupLayout_(new QVBoxLayout(group_))
{
    auto* controls = new QVBoxLayout;
    controls->addWidget(heading_);
    controls->addWidget(group_);
    const ui::OkCancelButtons buttons = ui::LayOutWithOkCancel(this, controls, QStringLiteral("OK"), ui::StringText(uitext::Cancel));
    SetControlId(ui::IDOK, buttons.ok);
    SetControlId(ui::IDCANCEL, buttons.cancel);
    SetControlId(1096, heading_);
    SetControlId(1010, group_);
    connect(buttons.ok, &QPushButton::clicked, this, &CCameraSetupDlg::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &CCameraSetupDlg::reject);
}

void CCameraSetupDlg::SetTitle(const QString& text)
{
    title = text;
    setWindowTitle(text);
}

void CCameraSetupDlg::SetHeading(const QString& text)
{
    heading = text;
    heading_->setText(text);
}

void CCameraSetupDlg::SetGroupLabel(const QString& text)
{
    groupLabel = text;
    group_->setTitle(text);
}

win::BOOL CCameraSetupDlg::OnInitDialog()
{
    CButtonLockDlg::OnInitDialog();
    SetTitle(title);
    SetHeading(heading);
    SetGroupLabel(groupLabel);
    return win::TRUE;
}
