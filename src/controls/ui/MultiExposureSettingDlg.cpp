#include "controls/ui/MultiExposureSettingDlg.h"

#include "controls/CameraDocPort.h"
#include "controls/MultiExposureRules.h"
#include "controls/ui/NumericEdits.h"
#include "controls/ui/SpinButtons.h"
#include "platform/app/MessageBox.h"
#include "platform/app/MessageTarget.h"
#include "platform/ui/OkCancelLayout.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kSingleParam = 2054;
constexpr int kMultiParam = 2055;

} // namespace

CMultiExposureSettingDlg2::CMultiExposureSettingDlg2(int value, std::vector<CameraDocPort*>& docs, QWidget* parent)
    : ui::DialogBase(parent), m_docs(std::move(docs)), m_value(value),
      single_(new QRadioButton(ui::StringText(uitext::Single), this)),
      multi_(new QRadioButton(ui::StringText(uitext::Multi), this)),
      frequencyLabel_(new QLabel(ui::StringText(uitext::RepetitionFrequency), this)),
      intervalLabel_(new QLabel(ui::StringText(uitext::Interval), this)), frequency_(new CNumberEdit(this)),
      interval_(new CNumberEdit(this)), m_spin(new CSpinButtons(this))
{
    docs.clear();
    setWindowTitle(ui::StringText(uitext::MultiExposureSetting));
    auto* modeGroup = new QGroupBox(ui::StringText(uitext::ExposureMode), this);
    auto* modeLayout = new QHBoxLayout(modeGroup);
    modeLayout->addWidget(single_);
    modeLayout->addWidget(multi_);
    auto* multiGroup = new QGroupBox(ui::StringText(uitext::MultiExposure), this);
    auto* grid = new QGridLayout(multiGroup);
    grid->addWidget(frequencyLabel_, 0, 0);
    grid->addWidget(frequency_, 0, 1);
    grid->addWidget(m_spin, 0, 2);
    grid->addWidget(intervalLabel_, 1, 0);
    grid->addWidget(interval_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("ns"), multiGroup), 1, 2);
    auto* controls = new QVBoxLayout;
    controls->addWidget(modeGroup);
    controls->addWidget(multiGroup);
    const ui::OkCancelButtons buttons = ui::LayOutWithOkCancel(this, controls, QStringLiteral("OK"), ui::StringText(uitext::Cancel));
    SetControlId(ui::IDOK, buttons.ok);
    SetControlId(ui::IDCANCEL, buttons.cancel);
    SetControlId(1447, single_);
    SetControlId(1448, multi_);
    SetControlId(1483, frequencyLabel_);
    SetControlId(1484, intervalLabel_);
    SetControlId(1450, frequency_);
    SetControlId(1449, interval_);
    SetControlId(1130, m_spin);
    frequency_->AttachDlgItem(1450, this);
    interval_->AttachDlgItem(1449, this);
    m_spin->SetBuddy(frequency_, true);
    connect(buttons.ok, &QPushButton::clicked, this, &CMultiExposureSettingDlg2::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &CMultiExposureSettingDlg2::reject);
    connect(single_, &QRadioButton::clicked, this, [this] { SetMulti(false); });
    connect(multi_, &QRadioButton::clicked, this, [this] { SetMulti(true); });
}

void CMultiExposureSettingDlg2::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    ui::DialogBase::showEvent(event);
}

void CMultiExposureSettingDlg2::OnInitDialog()
{
    for (CameraDocPort* doc : m_docs) {
        if (!doc || doc->GetDocType() != kCameraKind)
            continue;
        m_bMulti = doc->GetMultiExposureMode() == "MULTI";
        const controls::MultiExposureParam p = controls::ParseMultiExposureParam(doc->GetMultiExposureParam());
        m_nFrequency = p.frequency;
        m_nInterval = p.interval;
    }
    frequency_->setText(QString::number(m_nFrequency));
    interval_->setText(QString::number(m_nInterval));
    (m_bMulti ? multi_ : single_)->setChecked(true);
    SetMulti(m_bMulti != 0);
    m_spin->SetRange(controls::kMultiFrequencyMin, controls::kMultiFrequencyMax);
    m_spin->SetPos(m_nFrequency);
}

void CMultiExposureSettingDlg2::SetMulti(bool multi)
{
    frequency_->setEnabled(multi);
    interval_->setEnabled(multi);
    m_bMulti = multi ? win::TRUE : win::FALSE;
}

void CMultiExposureSettingDlg2::Notify(CameraDocPort* doc, int paramId)
{
    if (ui::MessageTarget* frame = doc->ViewFrame())
        frame->SendMessage(kParamChanged, static_cast<uintptr_t>(doc->NodeNumber()), paramId);
}

void CMultiExposureSettingDlg2::ShowInputError(QLabel* label, uint32_t limitsId)
{
    const std::string text = label->text().toStdString();
    const std::string error = win::LoadStringText(IDS_INPUT_ERROR);
    const std::string limits = win::LoadStringText(limitsId);
    ui::MessageBox(win::FormatString("%s\n%s %s ", text.c_str(), error.c_str(), limits.c_str()), ui::MB_OK);
}

void CMultiExposureSettingDlg2::accept()
{
    if (!multi_->isChecked()) {
        for (CameraDocPort* doc : m_docs)
            if (doc && doc->GetDocType() == kCameraKind) {
                doc->SetMultiExposureMode("SINGLE");
                Notify(doc, kSingleParam);
            }
        done(ui::IDOK);
        return;
    }
    controls::MultiExposureParam entry;
    switch (controls::CheckMultiExposureEntry(frequency_->text().toStdString(), interval_->text().toStdString(),
                                              entry)) {
    case controls::MultiExposureEntry::BadFrequency: ShowInputError(frequencyLabel_, 835); return;
    case controls::MultiExposureEntry::BadInterval: ShowInputError(intervalLabel_, 836); return;
    case controls::MultiExposureEntry::Accepted: break;
    }
    m_nFrequency = entry.frequency;
    m_nInterval = entry.interval;
    for (CameraDocPort* doc : m_docs)
        if (doc && doc->GetDocType() == kCameraKind) {
            doc->SetMultiExposureParam(win::FormatString("%d %d", m_nFrequency, m_nInterval));
            doc->SetMultiExposureMode("MULTI");
            Notify(doc, kMultiParam);
        }
    done(ui::IDOK);
}
