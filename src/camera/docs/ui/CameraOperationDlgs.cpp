#include "camera/docs/ui/CameraOperationDlgs.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/RefLumiSetup.h"
#include "platform/ui/StringText.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

std::optional<QPoint>& RefLumiPlace()
{
    static std::optional<QPoint> place; // user-interface thread only
    return place;
}

// The network dialog exists in Japanese only; English users get its English form.
QString NetworkText(const char* japanese, const char* english)
{
    return win::GetStringLanguage() == win::LANG_JAPANESE ? QString::fromUtf8(japanese)
                                                          : QString::fromLatin1(english);
}

} // namespace

void SetRefLumiDlgPos(QPoint topLeft) { RefLumiPlace() = topLeft; }

std::optional<QPoint> GetRefLumiDlgPos() { return RefLumiPlace(); }

// ---- the reference-luminance panel ----

CRefLumiSetupDlg::CRefLumiSetupDlg(QWidget* parent) : CShowCloseBoxDlg(kTemplate, win::TRUE, parent)
{
    setWindowTitle(ui::StringText(uitext::ReferenceLuminanceSetup));
    setModal(false);
    auto* collective = new QPushButton(ui::StringText(uitext::Collective), this);
    auto* individual = new QPushButton(ui::StringText(uitext::Individual), this);
    collective->setAutoDefault(false);
    individual->setAutoDefault(false);
    auto* row = new QHBoxLayout(this);
    row->addWidget(collective);
    row->addWidget(individual);
    SetControlId(2353, collective);
    SetControlId(2354, individual);
    connect(collective, &QPushButton::clicked, this, &CRefLumiSetupDlg::OnCollective);
    connect(individual, &QPushButton::clicked, this, &CRefLumiSetupDlg::OnIndividual);
    EnableClose(false);
    UpdateIndividualButton();
}

void CRefLumiSetupDlg::SetCameras(AllDocs all, CurrentDoc current)
{
    all_ = std::move(all);
    current_ = std::move(current);
    UpdateIndividualButton();
}

CDevCtlDoc* CRefLumiSetupDlg::IndividualDoc() const
{
    CDevCtlDoc* doc = current_ ? current_() : nullptr;
    return doc && doc->UsesSegments() ? doc : nullptr;
}

void CRefLumiSetupDlg::UpdateIndividualButton()
{
    CDevCtlDoc* doc = IndividualDoc();
    EnableControl(2354, doc && PassesRefLumiTest(*doc));
}

void CRefLumiSetupDlg::OnCollective()
{
    if (all_)
        RunRefLumiSetupOnAll(all_());
}

void CRefLumiSetupDlg::OnIndividual()
{
    if (CDevCtlDoc* doc = IndividualDoc())
        RunRefLumiSetup(*doc);
}

bool CRefLumiSetupDlg::PreTranslateKey(QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

void CRefLumiSetupDlg::showEvent(QShowEvent* event)
{
    CShowCloseBoxDlg::showEvent(event);
    if (const std::optional<QPoint> place = GetRefLumiDlgPos())
        move(*place);
}

void CRefLumiSetupDlg::hideEvent(QHideEvent* event)
{
    SetRefLumiDlgPos(pos());
    CShowCloseBoxDlg::hideEvent(event);
}

// ---- the factory-reset question ----

CRecResetMsgDlg::CRecResetMsgDlg(CDevCtlDoc& doc, QWidget* parent)
    : CButtonLockDlg(kTemplate, win::TRUE, parent), doc_(doc), icon_(new QLabel(this))
{
    setWindowTitle(ui::StringText(uitext::ResettingRecordingParameters));
    auto* text = new QLabel(ui::StringText(uitext::IsRecordingParametersChangeToFactorySett), this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(ui::StringText(uitext::Cancel), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CRecResetMsgDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CRecResetMsgDlg::reject);
    auto* message = new QHBoxLayout;
    message->addWidget(icon_);
    message->addWidget(text, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addWidget(buttons);
    SetControlId(1, ok);
    SetControlId(2, cancel);
    SetControlId(1095, icon_);
}

win::BOOL CRecResetMsgDlg::OnInitDialog()
{
    CButtonLockDlg::OnInitDialog();
    AddLockId(1);
    AddLockId(2);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(size, size));
    return win::TRUE;
}

win::BOOL CRecResetMsgDlg::OnLockedOK()
{
    doc_.ResetRecParams();
    return win::TRUE;
}

// ---- the save interruption ----

CTransStopDlg::CTransStopDlg(QWidget* parent) : ui::DialogBase(parent)
{
    setWindowTitle(ui::StringText(uitext::SaveInterruption));
    auto* question = new QLabel(ui::StringText(uitext::DoYouWantToInterruptTheSaveToTheSBKor), this);
    auto* now = new QPushButton(ui::StringText(uitext::Interruption), this);
    auto* soon = new QPushButton(ui::StringText(uitext::InterruptionSoon), this);
    auto* cancel = new QPushButton(ui::StringText(uitext::Cancel), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(now);
    buttons->addWidget(soon);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(buttons);
    SetControlId(1500, now);
    SetControlId(1501, soon);
    SetControlId(2, cancel);
    connect(now, &QPushButton::clicked, this, [this] { Choose(kInterrupt); });
    connect(soon, &QPushButton::clicked, this, [this] { Choose(kInterruptSoon); });
    connect(cancel, &QPushButton::clicked, this, &CTransStopDlg::reject);
}

void CTransStopDlg::Choose(int choice)
{
    choice_ = choice;
    QDialog::accept();
}

// ---- the network settings ----

CIpAddressSettingDlg::CIpAddressSettingDlg(QWidget* parent)
    : CCmdUiDlg(kTemplate, parent), mac_(new QLabel(this)), ip_(new QLineEdit(this)), mask_(new QLineEdit(this)),
      gateway_(new QLineEdit(this)), shownMac_(new QLabel(this)), shownIp_(new QLabel(this)),
      shownMask_(new QLabel(this)), shownGateway_(new QLabel(this))
{
    setWindowTitle(NetworkText("IPアドレス設定", "IP Address Setting"));
    const auto group = [this](const char* title, QWidget* mac, QWidget* ip, QWidget* mask, QWidget* gateway) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        auto* grid = new QGridLayout(box);
        grid->addWidget(new QLabel(NetworkText("MACアドレス", "MAC Address"), box), 0, 0);
        grid->addWidget(mac, 0, 1);
        grid->addWidget(new QLabel(NetworkText("IPアドレス", "IP Address"), box), 1, 0);
        grid->addWidget(ip, 1, 1);
        grid->addWidget(new QLabel(NetworkText("サブネットマスク", "Subnet Mask"), box), 2, 0);
        grid->addWidget(mask, 2, 1);
        grid->addWidget(new QLabel(NetworkText("デフォルトゲートウェイ", "Default Gateway"), box), 3, 0);
        grid->addWidget(gateway, 3, 1);
        return box;
    };
    auto* groups = new QHBoxLayout;
    groups->addWidget(group("G_ETHCFG", mac_, ip_, mask_, gateway_));
    groups->addWidget(group("L_ETHCFG", shownMac_, shownIp_, shownMask_, shownGateway_));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* set = buttons->addButton(NetworkText("設定", "Set"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(NetworkText("キャンセル", "Cancel"), QDialogButtonBox::RejectRole);
    set->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CIpAddressSettingDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CIpAddressSettingDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
    SetControlId(2222, mac_);
    SetControlId(1010, ip_);
    SetControlId(1011, mask_);
    SetControlId(1878, gateway_);
    SetControlId(2223, shownMac_);
    SetControlId(1012, shownIp_);
    SetControlId(1013, shownMask_);
    SetControlId(1014, shownGateway_);
    SetControlId(1, set);
    SetControlId(2, cancel);
}

int CIpAddressSettingDlg::DoModal(EthernetSettingTexts& edited, const EthernetSettingTexts& shown)
{
    edited_ = &edited;
    mac_->setText(edited.mac);
    ip_->setText(edited.ip);
    mask_->setText(edited.subnetMask);
    gateway_->setText(edited.gateway);
    shownMac_->setText(shown.mac);
    shownIp_->setText(shown.ip);
    shownMask_->setText(shown.subnetMask);
    shownGateway_->setText(shown.gateway);
    const int result = exec();
    edited_ = nullptr;
    return result;
}

void CIpAddressSettingDlg::accept()
{
    if (edited_) {
        edited_->ip = ip_->text();
        edited_->subnetMask = mask_->text();
        edited_->gateway = gateway_->text();
    }
    CCmdUiDlg::accept();
}
