#include "camera/download/ui/CTvrsFileSelect.h"

#include "controls/ui/FrameNoEdit.h"
#include "controls/ui/NumericEdits.h"
#include "controls/ui/SpinButtons.h"
#include "docview/ui/ComboBoxAdapter.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <climits>
#include <initializer_list>

namespace {

constexpr uint32_t kFlags = OFN_HIDEREADONLY | OFN_EXPLORER;

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

} // namespace

CTvrsFileSelect::CTvrsFileSelect(SaveFileSelectSetup setup, QWidget* parent, conversion::VolumeProbe probe)
    : CFileDlg2(false, "tvr", setup.fileName, kFlags, BuildSaveFileFilter(setup.formats), parent),
      model_(std::move(setup)), probe_(std::move(probe))
{
    SetInitialFolder(model_.Setup().initialFolder);
    setWindowTitle(Q(model_.Setup().title));
    fileNameText_ = model_.Setup().fileName;
    BuildPanel();
    connect(this, &QFileDialog::filterSelected, this, [this] { OnTypeChanged(); });
    connect(this, &QFileDialog::directoryEntered, this, &CTvrsFileSelect::OnFolderChanged);
}

CTvrsFileSelect::~CTvrsFileSelect() = default;

void CTvrsFileSelect::BuildPanel()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 4, 0, 0);

    // Left: label, block, frame or time (with its arrows) and its unit;
    // right: the size rows, the ratio and the rate.
    grid->addWidget(new QLabel(ui::StringText(conversion::IDS_BLOCK), panel), 0, 1);
    startUnit_ = Tagged(new QLabel(ui::StringText(uitext::Frame2), panel), kStartUnit);
    endUnit_ = Tagged(new QLabel(ui::StringText(uitext::Frame2), panel), kEndUnit);
    topBlock_ = Tagged(new QLabel(QStringLiteral("--"), panel), kTopBlock);
    topPosition_ = Tagged(new QLineEdit(panel), kTopPosition);
    topPosition_->setReadOnly(true);
    grid->addWidget(new QLabel(ui::StringText(uitext::Top), panel), 1, 0);
    grid->addWidget(topBlock_, 1, 1);
    grid->addWidget(topPosition_, 1, 2);
    bottomBlock_ = Tagged(new QLabel(QStringLiteral("--"), panel), kBottomBlock);
    bottomPosition_ = Tagged(new QLineEdit(panel), kBottomPosition);
    bottomPosition_->setReadOnly(true);
    grid->addWidget(new QLabel(ui::StringText(uitext::Bottom), panel), 2, 0);
    grid->addWidget(bottomBlock_, 2, 1);
    grid->addWidget(bottomPosition_, 2, 2);

    auto rangeRow = [&](int row, const QString& label, QComboBox*& block, CFrameNoEdit*& edit, CSpinButtons*& spin,
                        QLabel* unit, int blockId, int editId, int spinId) {
        const RangeRow range = AddRangeRow(*grid, row, label, blockId, editId, spinId);
        block = range.block;
        edit = range.edit;
        spin = range.spin;
        grid->addWidget(unit, row, 3);
    };
    rangeRow(3, ui::StringText(uitext::SaveStart), startBlock_, startEdit_, startSpin_, startUnit_, kStartBlock, kStartEdit,
             kStartSpin);
    rangeRow(4, ui::StringText(uitext::SaveEnd), endBlock_, endEdit_, endSpin_, endUnit_, kEndBlock, kEndEdit, kEndSpin);

    // The size rows: label, value, unit.
    auto sizeRow = [&](int row, const QString& label, QLabel*& value, const QString& unit, int labelId, int valueId,
                       int unitId) {
        grid->addWidget(Tagged(new QLabel(label, panel), labelId), row, 4);
        value = Tagged(new QLabel(QStringLiteral("---"), panel), valueId);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(90); // room for a volume of terabytes
        grid->addWidget(value, row, 5);
        grid->addWidget(Tagged(new QLabel(unit, panel), unitId), row, 6);
    };
    sizeRow(1, ui::StringText(uitext::Available), available_, ui::StringText(uitext::MegabytesUnit), kAvailableLabel, kAvailable, kAvailableUnit);
    sizeRow(2, ui::StringText(uitext::Downloaded), downloaded_, ui::StringText(uitext::MegabytesUnit), kDownloadedLabel, kDownloaded, kDownloadedUnit);
    sizeRow(3, ui::StringText(uitext::FramesThatCanBeDownloaded), framesFit_, ui::StringText(uitext::Frame2), kFramesFitLabel, kFramesFit,
            kFramesFitUnit);

    auto* ratioRow = new QHBoxLayout;
    ratioLabel_ = Tagged(new QLabel(ui::StringText(uitext::Comparison), panel), kRatioLabel);
    ratio_ = Tagged(new CDecimalEdit(1, 100, 0, panel), kRatio);
    ratio_->setMaximumWidth(60);
    ratioSpin_ = Tagged(new CSpinButtons(panel), kRatioSpin);
    ratioSpin_->SetRange(1, 100);
    ratioLabel2_ = Tagged(new QLabel(ui::StringText(uitext::CompRatio), panel), kRatioLabel2);
    ratioRow->addWidget(ratioLabel_);
    ratioRow->addWidget(ratio_);
    ratioRow->addWidget(ratioSpin_);
    ratioRow->addWidget(ratioLabel2_);
    ratioRow->addStretch(1);
    grid->addLayout(ratioRow, 4, 4, 1, 3);

    rate_ = Tagged(new QLabel(panel), kRate);
    grid->addWidget(rate_, 0, 4, 1, 3);
    autoConv_ = Tagged(new QCheckBox(ui::StringText(uitext::AutoFormatConversion), panel), kAutoConv);
    grid->addWidget(autoConv_, 5, 0, 1, 4);
    waveAll_ = Tagged(new QPushButton(ui::StringText(uitext::SaveADAll), panel), kWaveAll);
    waveAll_->setAutoDefault(false);
    waveAll_->hide();
    grid->addWidget(waveAll_, 5, 4, 1, 3);

    if (auto* dialogGrid = qobject_cast<QGridLayout*>(layout()))
        dialogGrid->addWidget(panel, dialogGrid->rowCount(), 0, 1, dialogGrid->columnCount());

    for (QComboBox* block : {startBlock_, endBlock_})
        connect(block, qOverload<int>(&QComboBox::activated), this, [this] {
            ReadRange();
            UpdateSizeInfo();
        });
    for (QLineEdit* edit : {static_cast<QLineEdit*>(startEdit_), static_cast<QLineEdit*>(endEdit_)})
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            ReadRange();
            UpdateSizeInfo();
        });
    connect(ratio_, &QLineEdit::editingFinished, this, [this] { UpdateSizeInfo(); });
    connect(startSpin_, &CSpinButtons::deltaPos, this, [this](int delta) { StepRange(startEdit_, startBlock_, delta); });
    connect(endSpin_, &CSpinButtons::deltaPos, this, [this](int delta) { StepRange(endEdit_, endBlock_, delta); });
    connect(ratioSpin_, &CSpinButtons::deltaPos, this, [this](int delta) { StepRatio(delta); });
    connect(autoConv_, &QCheckBox::clicked, this, [this] { OnAutoConvClicked(); });
    connect(waveAll_, &QPushButton::clicked, this, [this] { OnWaveAllClicked(); });
}

// ---- the type list ---------------------------------------------------------------

int32_t CTvrsFileSelect::GetSelectedOutputType() const
{
    return SaveFileTypeOfFilter(model_.Setup().formats, FilterIndex());
}

void CTvrsFileSelect::SelectOutputType(int32_t type)
{
    const int index = SaveFileFilterOfType(model_.Setup().formats, type);
    if (index > 0)
        SetFilterIndex(index);
}

// ---- opening ---------------------------------------------------------------------

void CTvrsFileSelect::showEvent(QShowEvent* event)
{
    CFileDlg2::showEvent(event);
    if (!initialised_)
        InitPanel();
}

void CTvrsFileSelect::InitPanel()
{
    if (initialised_)
        return;
    const SaveFileSelectSetup& setup = model_.Setup();
    // 1: the range fields.
    startEdit_->setText(Q(model_.StartText()));
    endEdit_->setText(Q(model_.EndText()));
    startUnit_->setText(Q(model_.UnitText()));
    endUnit_->setText(Q(model_.UnitText()));
    if (setup.rangeInSeconds) {
        for (CSpinButtons* spin : {startSpin_, endSpin_}) {
            spin->hide();
            spin->setEnabled(false);
        }
    } else {
        startSpin_->SetPos(setup.startPos.frame);
        endSpin_->SetPos(setup.endPos.frame);
    }
    // 2, 3: the check box and the block combos.
    autoConv_->setChecked(m_nAutoConv != 0);
    ComboBoxAdapter startCombo(startBlock_), endCombo(endBlock_);
    model_.FillBlockCombos(startCombo, endCombo);
    // 4: "Save A/D All...".
    waveAll_->setVisible(model_.WaveAllShown());
    waveAll_->setEnabled(model_.WaveAllEnabled());
    // 5, 6: the rate and the recording's first and last positions.
    rate_->setText(Q(model_.RateText(win::LoadStringText(IDS_SETTING_FRAME_RATE))));
    topBlock_->setText(Q(model_.TopBlockText()));
    bottomBlock_->setText(Q(model_.BottomBlockText()));
    topPosition_->setText(Q(model_.TopPositionText()));
    bottomPosition_->setText(Q(model_.BottomPositionText()));
    // 7: the size rows.
    for (int id : {kAvailableLabel, kAvailable, kAvailableUnit, kDownloadedLabel, kDownloaded, kDownloadedUnit,
                   kFramesFitLabel, kFramesFit, kFramesFitUnit})
        ControlById(id)->setVisible(setup.showSizeInfo);
    // 8: "---" may be typed in automatic-download use.
    startEdit_->m_bAllowDash = setup.autoDloadSetup ? win::TRUE : win::FALSE;
    endEdit_->m_bAllowDash = setup.autoDloadSetup ? win::TRUE : win::FALSE;
    // 9, 10, 11.
    EnableAutoConvCheck();
    ratio_->setText(QString::number(model_.StoredRatio()));
    ratioSpin_->SetPos(model_.StoredRatio());
    initialised_ = true;
    UpdateCompRatioControls(GetSelectedOutputType(), model_.Scene().m_ConvType.GetCompStr());
    UpdateSizeInfo();
}

// ---- the panel's steps -------------------------------------------------------------

int CTvrsFileSelect::BlockShown(const QComboBox* combo) const
{
    if (combo->currentIndex() < 0)
        return 0;
    return static_cast<int>(win::ParseLeadingInt(combo->currentText().toStdString()));
}

void CTvrsFileSelect::ReadRange()
{
    model_.ReadRange(Text(startEdit_), BlockShown(startBlock_), Text(endEdit_), BlockShown(endBlock_));
}

std::string CTvrsFileSelect::CurrentFolder() const { return directory().absolutePath().toStdString(); }

int32_t CTvrsFileSelect::RatioValue() const
{
    return static_cast<int32_t>(win::ParseLeadingInt(Text(ratio_)));
}

void CTvrsFileSelect::UpdateSizeInfo()
{
    if (!initialised_)
        return;
    ReadRange();
    const SaveFileSizeRows rows =
        model_.ComputeSizeRows(CurrentFolder(), Text(startEdit_), Text(endEdit_), RatioValue(), probe_);
    available_->setText(Q(rows.available));
    downloaded_->setText(Q(rows.downloaded));
    framesFit_->setText(Q(rows.framesThatFit));
}

void CTvrsFileSelect::EnableAutoConvCheck()
{
    autoConv_->setEnabled(SaveFileSelectModel::AutoConvEnabled(GetSelectedOutputType()));
}

void CTvrsFileSelect::UpdateCompRatioControls(int32_t type, const std::string& codecName)
{
    const CompRatioView view = model_.UpdateCompRatio(type, codecName, RatioValue());
    ratio_->setText(QString::number(view.ratio));
    ratioSpin_->SetPos(view.ratio);
    for (QWidget* w : std::initializer_list<QWidget*>{ratio_, ratioSpin_, ratioLabel_, ratioLabel2_})
        w->setEnabled(view.enabled);
}

void CTvrsFileSelect::UpdateFileName()
{
    const std::string name = model_.UpdateFileName();
    if (name.empty())
        return;
    fileNameText_ = name;
    if (QLineEdit* box = FileNameBox())
        box->setText(Q(name));
}

void CTvrsFileSelect::UpdateFileNameFromFolder()
{
    const std::string name = model_.NameForFolder(CurrentFolder());
    if (name.empty())
        return;
    fileNameText_ = name;
    if (QLineEdit* box = FileNameBox())
        box->setText(Q(name));
}

// ---- notifications and handlers ------------------------------------------------------

void CTvrsFileSelect::OnTypeChanged()
{
    model_.SetOutputType(GetSelectedOutputType());
    UpdateFileName();
    EnableAutoConvCheck();
    UpdateSizeInfo();
    UpdateCompRatioControls(model_.OutputType(), model_.Scene().m_ConvType.GetCompStr());
}

void CTvrsFileSelect::OnFolderChanged(const QString& folder)
{
    model_.Scene().SetOutputPath(folder.toStdString());
    UpdateSizeInfo();
    UpdateFileName();
}

void CTvrsFileSelect::StepRange(CFrameNoEdit* edit, QComboBox* combo, int delta)
{
    int32_t low = 0;
    int32_t high = 0;
    if (!model_.SpinLimits(BlockShown(combo), low, high))
        return;
    const int64_t value = win::ParseLeadingInt(Text(edit)) - delta;
    edit->setText(QString::number(ClampSpinValue(value, low, high)));
    ReadRange();
    UpdateSizeInfo();
}

void CTvrsFileSelect::StepRatio(int delta)
{
    const int64_t value = win::ParseLeadingInt(Text(ratio_)) + delta;
    ratio_->setText(QString::number(ClampSpinValue(value, 1, 100)));
    UpdateSizeInfo();
}

void CTvrsFileSelect::OnAutoConvClicked()
{
    if (model_.WarnsOnAutoConv(autoConv_->isChecked()))
        ui::MessageBox(camera::IDS_AUTO_CONV_OPENS_FILE, ui::MB_OK);
}

void CTvrsFileSelect::OnWaveAllClicked()
{
    const QLineEdit* box = FileNameBox();
    const std::string name = WaveAllFileName(box != nullptr ? Text(box) : fileNameText_);
    if (!wavePrompt_)
        return;
    const std::string path = wavePrompt_(name, CurrentFolder());
    if (path.empty())
        return;
    if (!waveSaver_ || !waveSaver_(path))
        ui::MessageBox(camera::IDS_AD_DATA_SAVE_FAILED, ui::MB_OK);
}

// ---- closing ---------------------------------------------------------------------------

void CTvrsFileSelect::accept()
{
    // Every name is accepted; the range is read as it stands.
    const QLineEdit* box = FileNameBox();
    const std::string typed = box != nullptr ? box->text().trimmed().toStdString() : std::string();
    if (typed.empty()) {
        CFileDlg2::accept();
        return;
    }
    ReadRange();
    const QDir folder(directory());
    pathName_ = (typed.front() == '/' ? QString::fromStdString(typed) : folder.absoluteFilePath(Q(typed)))
                    .toStdString();
    QDialog::accept();
}

void CTvrsFileSelect::done(int result)
{
    m_nAutoConv = autoConv_->isChecked() ? 1 : 0;
    CFileDlg2::done(result);
}

QLineEdit* CTvrsFileSelect::FileNameBox() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
