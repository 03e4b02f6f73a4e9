#include "camera/docs/ui/CRecRateVariableDlg.h"

#include "camera/docs/CBZ8Doc.h"
#include "camera/docs/CameraFrameMessages.h"
#include "camera/docs/VariableRateParam.h"
#include "camparam/CExFszCheckPIV.h"
#include "camparam/ui/QtFszWarningPresenter.h"
#include "controls/ui/FrameNoEdit.h"
#include "controls/ui/Sliders.h"
#include "controls/ui/SpinButtons.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdlib>

namespace {

constexpr int32_t kVariableRateModeParam = 2079;
constexpr int kWarningGoOn = 6;

QLineEdit* ReadOnlyField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setReadOnly(true);
    return field;
}

CSpinButtons* SpinFor(CFrameNoEdit* edit, QWidget* parent)
{
    auto* spin = new CSpinButtons(parent);
    spin->SetBuddy(edit);
    return spin;
}

QWidget* EditWithSpin(CFrameNoEdit* edit, CSpinButtons* spin, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(edit);
    row->addWidget(spin);
    return box;
}

} // namespace

CRecRateVariableDlg::CRecRateVariableDlg(CBZ8Doc& doc, bool variableOn, int pivValue, QWidget* parent,
                                         FszWarningPresenter* presenter)
    : CButtonLockDlg(kTemplate, win::TRUE, parent), doc_(doc), presenter_(presenter), m_bVarOn(variableOn),
      m_nPivValue(pivValue), off_(new QRadioButton(QStringLiteral("OFF"), this)),
      on_(new QRadioButton(QStringLiteral("ON"), this)), ratio_(new CFrameNoEdit(this)),
      highRate_(ReadOnlyField(this)), lowRate_(ReadOnlyField(this)), slider_(new CColorSlider(this)),
      frames_(new CFrameNoEdit(this)), beginFrame_(ReadOnlyField(this)), endFrame_(ReadOnlyField(this)),
      time_(new CFrameNoEdit(this)), beginTime_(ReadOnlyField(this)), endTime_(ReadOnlyField(this)),
      percent_(new CFrameNoEdit(this))
{
    setWindowTitle(ui::StringText(uitext::VariableFrameRate));
    auto* ratioSpin = SpinFor(ratio_, this);
    auto* framesSpin = SpinFor(frames_, this);
    auto* timeSpin = SpinFor(time_, this);
    auto* percentSpin = SpinFor(percent_, this);

    auto* modeBox = new QGroupBox(ui::StringText(uitext::VariableFrameRate), this);
    auto* modeRow = new QHBoxLayout(modeBox);
    modeRow->addWidget(off_);
    modeRow->addWidget(on_);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(ui::StringText(uitext::SpeedRatio), this), 0, 0);
    grid->addWidget(EditWithSpin(ratio_, ratioSpin, this), 0, 1);
    grid->addWidget(new QLabel(ui::StringText(uitext::FrameRateHighSpeed), this), 0, 2);
    grid->addWidget(highRate_, 0, 3);
    grid->addWidget(new QLabel(ui::StringText(uitext::FrameRateLowSpeed), this), 0, 4);
    grid->addWidget(lowRate_, 0, 5);
    grid->addWidget(slider_, 1, 0, 1, 6);
    grid->addWidget(new QLabel(ui::StringText(uitext::HighSpeedRecordingFrame), this), 2, 1);
    grid->addWidget(new QLabel(ui::StringText(uitext::RecordedBeginFrame), this), 2, 3);
    grid->addWidget(new QLabel(ui::StringText(uitext::RecordedEndFrame), this), 2, 5);
    grid->addWidget(new QLabel(ui::StringText(uitext::Frame), this), 3, 0);
    grid->addWidget(EditWithSpin(frames_, framesSpin, this), 3, 1);
    grid->addWidget(beginFrame_, 3, 3);
    grid->addWidget(endFrame_, 3, 5);
    grid->addWidget(new QLabel(ui::StringText(uitext::TimeMs), this), 4, 0);
    grid->addWidget(EditWithSpin(time_, timeSpin, this), 4, 1);
    grid->addWidget(beginTime_, 4, 3);
    grid->addWidget(endTime_, 4, 5);
    grid->addWidget(new QLabel(ui::StringText(uitext::MemoryPercent), this), 5, 0);
    grid->addWidget(EditWithSpin(percent_, percentSpin, this), 5, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("CANCEL"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CRecRateVariableDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CRecRateVariableDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modeBox);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    SetControlId(2133, off_);
    SetControlId(2132, on_);
    SetControlId(1765, ratio_);
    SetControlId(2012, ratioSpin);
    SetControlId(2015, highRate_);
    SetControlId(2016, lowRate_);
    SetControlId(2021, slider_);
    SetControlId(1766, frames_);
    SetControlId(2013, framesSpin);
    SetControlId(2017, beginFrame_);
    SetControlId(1333, endFrame_);
    SetControlId(1878, time_);
    SetControlId(1158, timeSpin);
    SetControlId(2019, beginTime_);
    SetControlId(2020, endTime_);
    SetControlId(2014, percent_);
    SetControlId(1160, percentSpin);
    SetControlId(1, ok);
    SetControlId(2, cancel);

    connect(off_, &QRadioButton::clicked, this, [this] { SetVariableOn(false); });
    connect(on_, &QRadioButton::clicked, this, [this] { SetVariableOn(true); });
    using Step = void (RecRateVariableModel::*)(const std::string&, int);
    const auto spin = [this](CSpinButtons* arrows, QLineEdit* edit, Step step) {
        connect(arrows, &CSpinButtons::deltaPos, this, [this, edit, step](int delta) {
            (model_.*step)(edit->text().toStdString(), delta);
            ShowModel();
        });
    };
    spin(ratioSpin, ratio_, &RecRateVariableModel::SpinRatio);
    spin(framesSpin, frames_, &RecRateVariableModel::SpinFrames);
    spin(timeSpin, time_, &RecRateVariableModel::SpinTime);
    spin(percentSpin, percent_, &RecRateVariableModel::SpinPercent);
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        if (showing_)
            return;
        model_.SlideTo(value);
        ShowModel();
    });
    for (QLineEdit* edit : {static_cast<QLineEdit*>(ratio_), static_cast<QLineEdit*>(frames_),
                            static_cast<QLineEdit*>(time_), static_cast<QLineEdit*>(percent_)})
        edit->installEventFilter(this);
}

CRecRateVariableDlg::~CRecRateVariableDlg() = default;

win::BOOL CRecRateVariableDlg::OnInitDialog()
{
    CButtonLockDlg::OnInitDialog();
    std::string ratio;
    std::string frames;
    doc_.GetRecRateVariableRange(ratio, frames);
    m_strRatio = QString::fromStdString(ratio);
    m_strFrames = QString::fromStdString(frames);

    std::string rateText = doc_.GetRecFrameRateStr();
    if (const auto star = rateText.find('*'); star != std::string::npos)
        rateText.erase(star);
    RecRateVariableModel::Camera camera;
    camera.rate = static_cast<int32_t>(std::strtol(rateText.c_str(), nullptr, 10));
    const int32_t memory = doc_.GetRecParam2015();
    camera.lastFrame = memory - 1;
    camera.trigPos = doc_.GetRecParam2081(true);
    camera.maxFrames = VariableRateParam::MostHighSpeedFrames(memory, camera.trigPos);

    (m_bVarOn ? on_ : off_)->setChecked(true);
    SetVariableOn(m_bVarOn);
    ratio_->setMaxLength(3);
    frames_->setMaxLength(10);
    time_->setMaxLength(13);
    percent_->setMaxLength(10);
    for (auto [id, edit] : {std::pair{1765, ratio_}, {1766, frames_}, {1878, time_}, {2014, percent_}})
        edit->AttachDlgItem(id, this);

    slider_->m_crBand = 0xffff00;
    slider_->m_crSelection = 0xff0000;
    model_.Init(camera, ratio, frames);
    ShowModel();
    return win::TRUE;
}

void CRecRateVariableDlg::SetVariableOn(bool on)
{
    m_bVarOn = on;
    for (const uint32_t id : {1765u, 2012u, 2021u, 1766u, 2013u, 1878u, 1158u, 2014u, 1160u})
        EnableControl(id, on);
}

void CRecRateVariableDlg::ShowModel()
{
    showing_ = true;
    const auto put = [](QLineEdit* field, const std::string& text) {
        const QString value = QString::fromStdString(text);
        if (field->text() != value)
            field->setText(value);
    };
    put(ratio_, model_.RatioText());
    put(highRate_, model_.HighRateText());
    put(lowRate_, model_.LowRateText());
    put(frames_, model_.FramesText());
    put(beginFrame_, model_.BeginFrameText());
    put(endFrame_, model_.EndFrameText());
    put(time_, model_.TimeText());
    put(beginTime_, model_.BeginTimeText());
    put(endTime_, model_.EndTimeText());
    put(percent_, model_.PercentText());
    const RecRateVariableModel::Slider& state = model_.SliderState();
    slider_->SetRange(0, state.rangeMax);
    slider_->m_nMarkPos = state.marker;
    slider_->SetRangeAndPos(state.selStart, state.pos);
    slider_->update();
    showing_ = false;
}

bool CRecRateVariableDlg::LeaveEdit(QObject* edit)
{
    const auto text = [](QLineEdit* field) { return field->text().toStdString(); };
    if (edit == ratio_)
        model_.EnterRatio(text(ratio_));
    else if (edit == frames_)
        model_.EnterFrames(text(frames_));
    else if (edit == time_)
        model_.EnterTime(text(time_));
    else if (edit == percent_)
        model_.EnterPercent(text(percent_));
    else
        return false;
    ShowModel();
    return true;
}

bool CRecRateVariableDlg::PreTranslateKey(QKeyEvent* key)
{
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && LeaveEdit(focusWidget()))
        return true;
    return CButtonLockDlg::PreTranslateKey(key);
}

bool CRecRateVariableDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut)
        LeaveEdit(watched);
    return CButtonLockDlg::eventFilter(watched, event);
}

win::BOOL CRecRateVariableDlg::OnLockedOK()
{
    if (!m_bVarOn) {
        std::vector<CameraDocQuery*> docs{&doc_.Query()};
        CExFszCheckPIV check(docs, 4, m_nPivValue);
        check.m_variableFrameRate = "OFF";
        if (!check.CheckFrameStraddling()) {
            QtFszWarningPresenter boxes(this);
            if (check.ShowWarning(presenter_ ? *presenter_ : boxes) == kWarningGoOn) {
                check.ApplyWarningList();
            } else {
                m_bVarOn = true;
                on_->setChecked(true);
            }
        }
    }
    if (m_bVarOn) {
        m_strFrames = frames_->text();
        m_strRatio = ratio_->text();
        doc_.SetRecVarRateText((m_strRatio + QLatin1Char(' ') + m_strFrames).toStdString());
        doc_.SetRecVarRateMode("ON");
    } else {
        doc_.SetRecVarRateMode("OFF");
    }
    if (const std::shared_ptr<ui::MessageTarget> frame = doc_.GetFrameTarget())
        frame->SendMessage(camframe::kMsgParamChanged, static_cast<uintptr_t>(doc_.GetNodeNumber()),
                           kVariableRateModeParam);
    return win::TRUE;
}
