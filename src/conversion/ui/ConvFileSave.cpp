#include "conversion/ui/ConvFileSave.h"

#include "controls/ui/DecimalCombo.h"
#include "controls/ui/FrameNoEdit.h"
#include "controls/ui/NumericEdits.h"
#include "controls/ui/SpinButtons.h"
#include "conversion/CodecChoice.h"
#include "conversion/CodecNames.h"
#include "conversion/ConvSaveChecks.h"
#include "conversion/OutputTypes.h"
#include "conversion/RateTables.h"
#include "docview/DocPathNames.h"
#include "docview/ui/ComboBoxAdapter.h"
#include "filedocs/ui/JpegQualityDlg.h"
#include "formats/CompressorChooser.h"
#include "foundation/SplitPath.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>
#include <climits>

namespace conversion {
namespace {

// The output types as the type list offers them: "name|pattern|" per row.
std::string BuildConvFilter()
{
    std::string filter;
    for (const OutputTypeRow& row : OutputTypeTable()) {
        if (row.code == kTypeTableEnd)
            break;
        filter += std::string(row.filterText) + row.filterPattern;
    }
    if (!filter.empty())
        filter += "|";
    return filter;
}

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

int32_t ParseFrame(const std::string& text)
{
    return static_cast<int32_t>(std::clamp<long long>(win::ParseLeadingInt(text), INT_MIN, INT_MAX));
}

class DialogPort : public SaveCheckPort {
public:
    explicit DialogPort(CConvFileSave& dialog, const std::function<int(int)>& deepTiff)
        : dialog_(dialog), deepTiff_(deepTiff)
    {
    }
    int QueryDeepTiffSupport(int code) override { return deepTiff_ ? deepTiff_(code) : 1; }
    int CheckOutputSize(const std::string& sizePath, std::string& message) override
    {
        return dialog_.CheckOutputSize(sizePath, message);
    }

private:
    CConvFileSave& dialog_;
    const std::function<int(int)>& deepTiff_;
};

} // namespace

CConvFileSave::CConvFileSave(QWidget* parent, const FCParam& job, const ConvSaveSettings& settings)
    : CFileDlg2(false, "", "", OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY, BuildConvFilter(), parent),
      settings_(settings), job_(job)
{
    BuildControls();
    connect(this, &QFileDialog::filterSelected, this, [this] { OnTypeChanged(); });
    connect(this, &QFileDialog::directoryEntered, this, &CConvFileSave::OnFolderChanged);
}

CConvFileSave::~CConvFileSave() = default;

void CConvFileSave::BuildControls()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 4, 0, 0);
    int row = 0;

    // The range: block and frame (or time) of the start and the end.
    grid->addWidget(new QLabel(ui::StringText(IDS_BLOCK), panel), row, 1);
    grid->addWidget(new QLabel(ui::StringTextWithoutMnemonic(IDS_FRAME_COUNTER_FRAME_MENU), panel), row, 2);
    ++row;
    auto rangeRow = [&](const QString& label, QComboBox*& block, CFrameNoEdit*& edit, CSpinButtons*& spin,
                        int blockId, int editId, int spinId) {
        const RangeRow range = AddRangeRow(*grid, row, label, blockId, editId, spinId);
        block = range.block;
        edit = range.edit;
        edit->m_bAllowDash = win::TRUE;
        spin = range.spin;
        ++row;
    };
    rangeRow(ui::StringText(uitext::ConvStart), startBlock_, startEdit_, startSpin_, kStartBlock, kStartEdit, kStartSpin);
    rangeRow(ui::StringText(uitext::ConvEnd), endBlock_, endEdit_, endSpin_, kEndBlock, kEndEdit, kEndSpin);

    grid->addWidget(new QLabel(ui::StringText(uitext::ConvFrameRate), panel), row, 0);
    convRate_ = Tagged(new CUDecimalCombo(1, 2147483647, 0, panel), kConvRate);
    convRate_->setEditable(true);
    grid->addWidget(convRate_, row, 1, 1, 2);
    ++row;

    auto* group = new QGroupBox(ui::StringText(IDS_VIDEO_EXPORT_COMPRESS_GROUP), panel);
    auto* groupGrid = new QGridLayout(group);
    mjpeg_ = Tagged(new QRadioButton(tr("MJPEG"), group), kMjpeg);
    codec_ = Tagged(new QRadioButton(tr("CODEC"), group), kCodec);
    settingsButton_ = Tagged(new QPushButton(ui::StringText(uitext::Settings), group), kSettings);
    settingsButton_->setAutoDefault(false);
    codecNameEdit_ = Tagged(new QLineEdit(group), kCodecName);
    codecNameEdit_->setReadOnly(true);
    qualityEdit_ = Tagged(new QLineEdit(group), kQuality);
    qualityEdit_->setReadOnly(true);
    groupGrid->addWidget(mjpeg_, 0, 0);
    groupGrid->addWidget(codec_, 0, 1);
    groupGrid->addWidget(settingsButton_, 0, 2);
    groupGrid->addWidget(new QLabel(ui::StringText(IDS_VIDEO_EXPORT_COMPRESS_PROGRAM), group), 1, 0);
    groupGrid->addWidget(codecNameEdit_, 1, 1, 1, 2);
    groupGrid->addWidget(new QLabel(ui::StringText(IDS_VIDEO_EXPORT_COMPRESS_QUALITY), group), 2, 0);
    groupGrid->addWidget(qualityEdit_, 2, 1, 1, 2);
    playbackLabel_ = Tagged(new QLabel(ui::StringText(uitext::PlaybackFrameRate), group), kPlaybackLabel);
    playbackRate_ = Tagged(new CDecimalCombo(panel), kPlaybackRate);
    playbackRate_->setEditable(true);
    groupGrid->addWidget(playbackLabel_, 3, 0);
    groupGrid->addWidget(playbackRate_, 3, 1, 1, 2);
    avi2_ = Tagged(new QCheckBox(ui::StringText(uitext::ConvAVI20), group), kAvi2);
    groupGrid->addWidget(avi2_, 4, 0, 1, 3);
    // The range rows keep their height beside the taller group.
    grid->setRowStretch(row, 1);
    ++row;
    grid->addWidget(group, 0, 3, row, 1);

    composite_ = Tagged(
        new QCheckBox(ui::StringText(uitext::CompositeTheWaveformDataGraphToTheImageW), panel),
        kComposite);
    grid->addWidget(composite_, row, 0, 1, 4);
    ++row;

    // The ratio of the estimate, the free space and the estimate.
    auto* sizes = new QHBoxLayout;
    ratioLabel_ = Tagged(new QLabel(ui::StringText(uitext::Comparison), panel), kRatioLabel);
    ratio_ = Tagged(new CDecimalEdit(1, 100, 0, panel), kRatio);
    ratio_->setMaximumWidth(60);
    ratioSpin_ = Tagged(new CSpinButtons(panel), kRatioSpin);
    ratioSpin_->SetRange(1, 100);
    ratioLabel2_ = Tagged(new QLabel(ui::StringText(uitext::CompRatio), panel), kRatioLabel2);
    available_ = Tagged(new QLabel(QStringLiteral("---"), panel), kAvailable);
    estimated_ = Tagged(new QLabel(QStringLiteral("---"), panel), kEstimated);
    sizes->addWidget(new QLabel(ui::StringText(uitext::Available), panel));
    sizes->addWidget(available_);
    sizes->addWidget(new QLabel(tr("[MB]"), panel));
    sizes->addSpacing(16);
    sizes->addWidget(new QLabel(ui::StringText(uitext::Downloaded), panel));
    sizes->addWidget(estimated_);
    sizes->addWidget(new QLabel(tr("[MB]"), panel));
    sizes->addSpacing(16);
    sizes->addWidget(ratioLabel_);
    sizes->addWidget(ratio_);
    sizes->addWidget(ratioSpin_);
    sizes->addWidget(ratioLabel2_);
    sizes->addStretch(1);
    grid->addLayout(sizes, row, 0, 1, 4);

    if (auto* dialogGrid = qobject_cast<QGridLayout*>(layout()))
        dialogGrid->addWidget(panel, dialogGrid->rowCount(), 0, 1, dialogGrid->columnCount());

    // Handlers.
    connect(avi2_, &QCheckBox::toggled, this, [this](bool on) { m_avi2 = on ? 1 : 0; });
    connect(composite_, &QCheckBox::toggled, this, [this](bool on) { m_composite = on ? 1 : 0; });
    connect(convRate_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (!initialised_ || index < 0)
            return;
        convRateIndex_ = index;
        typedConvRate_.clear();
        UpdateSizeInfo();
    });
    connect(convRate_->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { typedConvRate_ = text.toStdString(); });
    connect(convRate_->lineEdit(), &QLineEdit::editingFinished, this, [this] { UpdateSizeInfo(); });
    for (QComboBox* block : {startBlock_, endBlock_})
        connect(block, qOverload<int>(&QComboBox::activated), this, [this] {
            OnBlockChange();
            ReadRange();
            UpdateSizeInfo();
        });
    for (QLineEdit* edit : {static_cast<QLineEdit*>(startEdit_), static_cast<QLineEdit*>(endEdit_)})
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            ReadRange();
            UpdateSizeInfo();
        });
    connect(ratio_, &QLineEdit::editingFinished, this, [this] { UpdateSizeInfo(); });
    connect(startSpin_, &CSpinButtons::deltaPos, this, [this](int delta) {
        StepRangeEdit(startEdit_, startSpin_, delta);
        ReadRange();
        UpdateSizeInfo();
    });
    connect(endSpin_, &CSpinButtons::deltaPos, this, [this](int delta) {
        StepRangeEdit(endEdit_, endSpin_, delta);
        ReadRange();
        UpdateSizeInfo();
    });
    connect(ratioSpin_, &CSpinButtons::deltaPos, this, [this](int delta) {
        StepRangeEdit(ratio_, ratioSpin_, delta);
        UpdateSizeInfo();
    });
    connect(mjpeg_, &QRadioButton::clicked, this, [this] { OnMjpegClicked(); });
    connect(codec_, &QRadioButton::clicked, this, [this] { OnCodecClicked(); });
    connect(settingsButton_, &QPushButton::clicked, this, [this] { OnSettingsClicked(); });
}

// ---- setters ------------------------------------------------------------------

void CConvFileSave::SetFullRange(const BlockFrame& first, const BlockFrame& last)
{
    first_ = first;
    last_ = last;
}

void CConvFileSave::SetSelRange(const BlockFrame& start, const BlockFrame& end)
{
    start_ = start;
    end_ = end;
}

void CConvFileSave::SetFpsScaleRate(int32_t scale, int32_t rate)
{
    fpsScale_ = scale;
    fpsRate_ = rate;
}

void CConvFileSave::SelectDefaultFormat(const std::string&)
{
    outputType_ = settings_.defConvType;
    SelectType(outputType_);
}

void CConvFileSave::SetFrameRate(int32_t pps)
{
    ppsList_ = BuildPpsList();
    if (pps == 0) {
        convRateIndex_ = static_cast<int>(ppsList_.size()) - 1;
        typedConvRate_.clear();
        return;
    }
    const std::string text = win::FormatString("%dpps", pps);
    if (!ppsList_.empty() && text == ppsList_.front()) {
        convRateIndex_ = 0;
        typedConvRate_.clear();
    } else {
        typedConvRate_ = text;
    }
}

void CConvFileSave::SetWaveFile(int32_t related, const std::string& path)
{
    waveRelated_ = related;
    wavePath_ = path;
    if (!path.empty())
        GetPathExtension(path, waveExt_);
}

void CConvFileSave::SetInitialName(const std::string& name)
{
    selectFile(QString::fromStdString(name));
}

int CConvFileSave::DoModal()
{
    job_.SetDstFolder(InitialFolder());
    return CFileDlg2::DoModal();
}

// ---- getters ------------------------------------------------------------------

void CConvFileSave::GetSelRange(BlockFrame& start, BlockFrame& end) const
{
    start = start_;
    end = end_;
}

int32_t CConvFileSave::GetBitDepth() const { return GetOutputBitDepth(outputType_); }
int32_t CConvFileSave::GetColorChannels() const { return GetOutputChannels(outputType_); }
std::string CConvFileSave::GetColorText() const { return GetOutputColorText(outputType_); }

void CConvFileSave::GetFpsScaleRate(int32_t& scale, int32_t& rate) const
{
    scale = fpsScale_;
    rate = fpsRate_;
}

int32_t CConvFileSave::GetConvFrameRate() const
{
    if (!typedConvRate_.empty())
        return ConvRateOfText(typedConvRate_);
    if (convRateIndex_ < 0 || convRateIndex_ >= static_cast<int>(ppsList_.size()))
        return 0;
    return ConvRateOfText(ppsList_[static_cast<size_t>(convRateIndex_)]);
}

int32_t CConvFileSave::GetSelectedType() const
{
    const int index = FilterIndex();
    const auto& table = OutputTypeTable();
    if (index <= 0 || index > static_cast<int>(table.size()) - 1)
        return kTypeRecorded;
    return table[static_cast<size_t>(index - 1)].code;
}

void CConvFileSave::SelectType(int32_t type)
{
    const auto& table = OutputTypeTable();
    for (size_t i = 0; i < table.size() && table[i].code != kTypeTableEnd; ++i)
        if (table[i].code == type) {
            SetFilterIndex(static_cast<int>(i) + 1);
            return;
        }
}

QLineEdit* CConvFileSave::FileNameBox() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QString CConvFileSave::AvailableText() const { return available_->text(); }
QString CConvFileSave::EstimatedText() const { return estimated_->text(); }

// ---- initialisation -----------------------------------------------------------

void CConvFileSave::showEvent(QShowEvent* event)
{
    CFileDlg2::showEvent(event);
    if (!initialised_)
        InitControls();
}

void CConvFileSave::InitControls()
{
    if (auto* label = findChild<QLabel*>(QStringLiteral("fileTypeLabel")))
        label->setText(QString::fromStdString(win::LoadStringText(IDS_CONV_FORMAT)));
    SelectType(outputType_);
    EnableTypeControls();
    RefreshCodec();
    (m_softMjpeg ? mjpeg_ : codec_)->setChecked(true);

    ComboBoxAdapter startCombo(startBlock_), endCombo(endBlock_);
    SBILIST blocks = docBlocks_;
    blocks.FillBlockCombos(nullptr, &startCombo, &endCombo);
    const bool unset = start_.block == end_.block && start_.frame == 0 && end_.frame == -1;
    if (!unset && (start_ < first_ || end_ > last_)) {
        start_ = first_;
        end_ = last_;
    }
    // The combos show the blocks of the range the frame fields show, so that
    // Save converts that range.
    ComboSelectByText(&startCombo, std::to_string(start_.block + 1));
    ComboSelectByText(&endCombo, std::to_string(end_.block + 1));
    if (docBlocks_.GetBlockCount() == 0) {
        ComboSetSingleItem(&startCombo);
        ComboSetSingleItem(&endCombo);
    }
    SetSpinRanges(start_.block, end_.block);
    startEdit_->setText(QString::fromStdString(RangeText(start_.frame, true)));
    endEdit_->setText(QString::fromStdString(RangeText(end_.frame, false)));
    if (settings_.timeDisplay) {
        startSpin_->setEnabled(false);
        endSpin_->setEnabled(false);
    }
    avi2_->show();
    avi2_->setChecked(m_avi2 != 0);
    composite_->setEnabled(true);
    composite_->show();
    composite_->setChecked(m_composite != 0);

    FillPlaybackRateCombo();
    if (ppsList_.empty())
        ppsList_ = BuildPpsList();
    FillPpsCombo();

    storedRatio_ = settings_.compRatio;
    ratio_->setText(QString::number(storedRatio_));
    ratioSpin_->SetPos(storedRatio_);
    initialised_ = true;
    UpdateRatioControls(outputType_, codecName_);
    UpdateSizeInfo();
    // The name offered is free in the folder: never the source itself.
    SyncFileName();
    adjustSize();
}

std::string CConvFileSave::RangeText(int32_t frame, bool start) const
{
    if (m_wholeFile && ((start && frame == INT_MIN) || (!start && frame == INT_MAX)))
        return "---";
    if (!settings_.timeDisplay)
        return win::FormatString("%d", frame);
    const double seconds = docBlocks_.IsValid() && docBlocks_.IsBurstMode()
        ? docBlocks_.FrameToTime(m_sourceRate, 0, frame)
        : FrameToTimePrecise(m_sourceRate, frame);
    return win::FormatString(settings_.time100ns ? "%.7f" : "%.6f", seconds);
}

void CConvFileSave::SetSpinRanges(int16_t startBlock, int16_t endBlock)
{
    int32_t lo = first_.frame, hi = last_.frame;
    if (docBlocks_.IsBurstMode() && docBlocks_.GetBlockCount() > 0) {
        lo = docBlocks_.GetBlock(0).first;
        hi = docBlocks_.GetBlock(docBlocks_.GetBlockCount() - 1).last;
        startSpin_->SetRange(lo, hi);
        endSpin_->SetRange(lo, hi);
    } else {
        int32_t a = lo, b = hi;
        docBlocks_.GetFrameRange(startBlock, a, b);
        startSpin_->SetRange(a, b);
        a = lo;
        b = hi;
        docBlocks_.GetFrameRange(endBlock, a, b);
        endSpin_->SetRange(a, b);
    }
    startSpin_->setVisible(!settings_.timeDisplay);
    endSpin_->setVisible(!settings_.timeDisplay);
}

void CConvFileSave::OnBlockChange()
{
    SetSpinRanges(static_cast<int16_t>(win::ParseLeadingInt(startBlock_->currentText().toStdString()) - 1),
                  static_cast<int16_t>(win::ParseLeadingInt(endBlock_->currentText().toStdString()) - 1));
}

void CConvFileSave::StepRangeEdit(QLineEdit* edit, CSpinButtons* spin, int delta)
{
    // The arrows' steps are negative upwards.
    const auto value = static_cast<int32_t>(win::ParseLeadingInt(Text(edit)) - delta);
    spin->SetPos(value); // kept within the arrows' range
    edit->setText(QString::number(spin->GetPos()));
}

void CConvFileSave::FillPlaybackRateCombo()
{
    playbackRate_->clear();
    std::vector<AviFpsEntry> entries;
    GetAviFpsEntries(entries);
    for (const AviFpsEntry& entry : entries)
        playbackRate_->addItem(QString::fromStdString(entry.text));
    const int found = FindAviFpsEntry(fpsScale_, fpsRate_);
    if (found < 0 || found >= playbackRate_->count()) {
        const double fps = fpsScale_ != 0 ? static_cast<double>(fpsRate_) / fpsScale_ : 0.0;
        playbackRate_->addItem(QString::fromStdString(win::FormatString("%.3lf", fps)));
        playbackRate_->setCurrentIndex(playbackRate_->count() - 1);
    } else {
        playbackRate_->setCurrentIndex(found);
    }
}

void CConvFileSave::FillPpsCombo()
{
    convRate_->clear();
    for (const std::string& text : ppsList_)
        convRate_->addItem(QString::fromStdString(text));
    if (!typedConvRate_.empty())
        convRate_->setEditText(QString::fromStdString(typedConvRate_));
    else
        convRate_->setCurrentIndex(convRateIndex_);
}

// ---- the type, the codec and the ratio ---------------------------------------

void CConvFileSave::ReadOutputType()
{
    outputType_ = GetSelectedType();
    job_.typeParam.type = outputType_;
}

void CConvFileSave::EnableTypeControls()
{
    const bool avi = outputType_ == kTypeAvi;
    settingsButton_->setEnabled(avi || outputType_ == kTypeJpeg);
    qualityEdit_->setEnabled(avi || outputType_ == kTypeJpeg);
    for (QWidget* w : std::initializer_list<QWidget*> {codecNameEdit_, playbackLabel_, mjpeg_, codec_, avi2_})
        w->setEnabled(avi);
    playbackRate_->setEnabled(avi || outputType_ == kTypeAviMono);
    convRate_->setEnabled(outputType_ != kTypeRecorded);
}

void CConvFileSave::UpdateRatioControls(int32_t type, const std::string& codecName)
{
    const bool applies = RatioApplies(type, codecName);
    if (applies) {
        ratio_->setText(QString::number(storedRatio_));
        ratioSpin_->SetPos(storedRatio_);
    } else {
        if (lastRatioType_ != -1 && RatioApplies(lastRatioType_, lastRatioCodec_))
            storedRatio_ = static_cast<uint16_t>(std::clamp<int32_t>(RatioValue(), 1, 100));
        ratio_->setText(QStringLiteral("1"));
        ratioSpin_->SetPos(1);
    }
    for (QWidget* w : std::initializer_list<QWidget*> {ratio_, ratioSpin_, ratioLabel_, ratioLabel2_})
        w->setEnabled(applies);
    lastRatioType_ = type;
    lastRatioCodec_ = codecName;
}

int32_t CConvFileSave::RatioValue() const
{
    return static_cast<int32_t>(win::ParseLeadingInt(Text(ratio_)));
}

void CConvFileSave::RefreshCodec()
{
    GetCodecName(m_softMjpeg, fourcc_, codecName_);
    ShowCodec();
}

void CConvFileSave::ShowCodec()
{
    codecNameEdit_->setText(QString::fromStdString(codecName_));
    // JPEG output has a quality whatever the movie codec is.
    if (m_softMjpeg || fourcc_ != kFourccDib || outputType_ == kTypeJpeg)
        qualityEdit_->setText(QString::number(static_cast<uint32_t>(quality_) / 100));
    else
        qualityEdit_->setText(QStringLiteral("---"));
}

void CConvFileSave::OnMjpegClicked()
{
    m_softMjpeg = 1;
    RefreshCodec();
    UpdateRatioControls(outputType_, codecName_);
    UpdateSizeInfo();
}

void CConvFileSave::OnCodecClicked()
{
    m_softMjpeg = 0;
    GetCodecDisplayName(fourcc_, codecName_);
    ShowCodec();
    UpdateRatioControls(outputType_, codecName_);
    UpdateSizeInfo();
}

void CConvFileSave::OnSettingsClicked()
{
    if (outputType_ == kTypeAvi || outputType_ == kTypeAviMono) {
        if (m_softMjpeg)
            EditJpegQuality(0);
        else
            ProbeCodec();
    } else if (outputType_ == kTypeJpeg) {
        EditJpegQuality(1);
    }
    UpdateRatioControls(outputType_, codecName_);
    UpdateSizeInfo();
}

void CConvFileSave::EditJpegQuality(int mode)
{
    JpegQualityDlg dialog(quality_ / 100, mode, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    quality_ = dialog.quality() * 100;
    qualityEdit_->setText(QString::number(static_cast<uint32_t>(quality_) / 100));
}

bool CConvFileSave::ChooseCodec(AviCompressOptions& options)
{
    const CompressorChooser chooser = LoadCodecChooser();
    std::vector<AviCompressOptions> chosen{options};
    if (!chooser || !chooser(this, 0, {}, chosen) || chosen.empty())
        return false;
    // The program's compressors keep no state of their own.
    codecState_.clear();
    options = chosen.front();
    return true;
}

void CConvFileSave::ProbeCodec()
{
    AviCompressOptions options;
    options.fccHandler = fourcc_;
    options.dwQuality = static_cast<uint32_t>(quality_);
    options.dwKeyFrameEvery = static_cast<uint32_t>(keyFrame_);
    options.dwBytesPerSecond = static_cast<uint32_t>(dataRate_);
    options.dwFlags = AVICOMPRESSF_VALID;
    if (!ChooseCodec(options))
        return;
    const uint32_t chosen = options.fccHandler;
    if (!CompressesRgb24(chosen, m_width, m_height)) {
        ui::MessageBox(IDS_CODEC_UNUSABLE);
        return;
    }
    std::string name;
    if (!GetCodecDisplayName(chosen, name)) {
        ui::MessageBox(name);
        return;
    }
    quality_ = static_cast<int32_t>(options.dwQuality);
    fourcc_ = chosen;
    keyFrame_ = static_cast<int32_t>(options.dwKeyFrameEvery);
    dataRate_ = static_cast<int32_t>(options.dwBytesPerSecond);
    codecName_ = name;
    RefreshCodec();
}

// ---- range, sizes, name ---------------------------------------------------------

void CConvFileSave::ReadRange()
{
    auto read = [&](const std::string& text, bool start) {
        if (text == "---")
            return start ? INT_MIN : INT_MAX;
        if (settings_.timeDisplay)
            return fileBlocks_.TimeToFrame(m_sourceRate, win::ParseLeadingDouble(text));
        return ParseFrame(text);
    };
    start_.frame = read(Text(startEdit_), true);
    end_.frame = read(Text(endEdit_), false);
    start_.block = static_cast<int16_t>(win::ParseLeadingInt(startBlock_->currentText().toStdString()) - 1);
    end_.block = static_cast<int16_t>(win::ParseLeadingInt(endBlock_->currentText().toStdString()) - 1);
}

std::string CConvFileSave::CurrentFolder() const
{
    return directory().absolutePath().toStdString();
}

void CConvFileSave::UpdateSizeInfo()
{
    if (!initialised_)
        return;
    ReadRange();
    const int32_t rate = outputType_ == kTypeRecorded ? 0 : GetConvFrameRate();
    const int64_t frames = CountConvFrames(start_, end_, docBlocks_, m_sourceRate, rate);
    const std::string folder = CurrentFolder();
    const std::optional<uint64_t> free =
        folder.empty() ? std::nullopt : SystemVolumeProbe().freeBytes(folder);
    available_->setText(free ? QString::fromStdString(win::FormatString("%.1lf", static_cast<double>(*free) / 1e6))
                             : QStringLiteral("---"));
    if (startEdit_->text().startsWith("---") || endEdit_->text().startsWith("---") || frames <= 0) {
        estimated_->setText(QStringLiteral("---"));
        return;
    }
    const double bytes = static_cast<double>(EstimateOutputSize(frames, RatioValue()));
    estimated_->setText(QString::fromStdString(win::FormatString("%.1lf", bytes / 1e6)));
}

void CConvFileSave::SyncFileName()
{
    QLineEdit* box = FileNameBox();
    if (!box)
        return;
    job_.SetDstFolder(CurrentFolder());
    job_.SetDstName(box->text().toStdString());
    std::string name = job_.MakeDstName();
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    box->setText(QString::fromStdString(name));
}

void CConvFileSave::OnTypeChanged()
{
    ReadOutputType();
    EnableTypeControls();
    ShowCodec();
    UpdateRatioControls(outputType_, codecName_);
    UpdateSizeInfo();
    SyncFileName();
}

void CConvFileSave::OnFolderChanged(const QString& folder)
{
    job_.SetDstFolder(folder.toStdString());
    UpdateSizeInfo();
    SyncFileName();
}

bool CConvFileSave::MakeSizeItem(FileSizeChkItem& item, const std::string& path) const
{
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    const int32_t rate = outputType_ == kTypeRecorded ? 0 : GetConvFrameRate();
    const int64_t frames = CountConvFrames(start_, end_, docBlocks_, m_sourceRate, rate);
    return item.Set(path, drive + folder, frames > 0 ? static_cast<uint64_t>(frames) : 0, outputType_, codecName_,
                    m_avi2 ? 0 : 1, m_width, m_height, GetSourceDocument(), m_srcFrameBytes);
}

int CConvFileSave::CheckOutputSize(const std::string& path, std::string& message)
{
    std::vector<FileSizeChkItem> items(1);
    if (!MakeSizeItem(items.front(), path))
        items.clear();
    const CConvFileSizeChk check(settings_.dloadMargin, settings_.fsMargin);
    return check.CheckItems(RatioValue(), items, message) == 0 ? 1 : 0;
}

uint64_t CConvFileSave::EstimateOutputSize(int64_t frames, int32_t ratio)
{
    FileSizeChkItem item;
    if (!item.Set("", "", static_cast<uint64_t>(std::max<int64_t>(frames, 1)), outputType_, codecName_,
                  m_avi2 ? 0 : 1, m_width, m_height, GetSourceDocument(), m_srcFrameBytes))
        return 0;
    const CConvFileSizeChk check(settings_.dloadMargin, settings_.fsMargin);
    return static_cast<uint64_t>(std::max<int64_t>(EstimateItemSize(check, ratio, item), 0));
}

// ---- Save -------------------------------------------------------------------------

void CConvFileSave::accept()
{
    QLineEdit* box = FileNameBox();
    const std::string typed = box ? box->text().trimmed().toStdString() : std::string();
    std::string folder = CurrentFolder();
    std::string name = typed;
    if (!typed.empty() && typed.front() == '/') {
        std::string drive, dir, title, ext;
        SplitPath(typed, drive, dir, title, ext);
        folder = drive + dir;
        name = title + ext;
    }
    // An empty name or a folder's name: the file dialog opens the folder.
    if (name.empty() || QFileInfo(QDir(QString::fromStdString(folder)), QString::fromStdString(name)).isDir()) {
        CFileDlg2::accept();
        return;
    }
    SaveCheckInput in;
    in.playbackRateText = playbackRate_->currentText().toStdString();
    ReadOutputType();
    ReadRange();
    in.outputType = outputType_;
    in.hasSourceDoc = GetSourceDocument() != nullptr;
    in.koSeries = m_koSeries;
    in.startText = Text(startEdit_);
    in.endText = Text(endEdit_);
    in.start = start_;
    in.end = end_;
    in.first = first_;
    in.last = last_;
    in.folder = folder;
    in.typedName = name;
    in.burstWriteTvr = settings_.burstWriteTvr;
    in.recModeText = m_recModeText;
    in.wholeFile = m_wholeFile != 0;
    in.maxConvRate = m_maxConvRate;
    in.convRateText = convRate_->currentText().toStdString();
    in.waveRelated = waveRelated_ != 0;
    in.wavePath = wavePath_;
    in.waveExt = waveExt_;
    in.composite = m_composite != 0;
    in.blocks = docBlocks_;
    in.timeDisplay = settings_.timeDisplay;
    in.sourceRate = m_sourceRate;
    in.sourcePaths = m_sourcePaths;
    in.activeIsRecordedData = m_activeIsRecordedData;
    in.activeFileCount = m_activeFileCount;
    DialogPort port(*this, m_deepTiffSupport);
    SaveCheckOutput out;
    if (ValidateOutput(in, port, out) != 0)
        return;
    fpsRate_ = out.playbackRate;
    fpsScale_ = out.playbackScale;
    outPath_ = out.outPath;
    job_.SetDstFolder(folder);
    settings_.compRatio = storedRatio_ >= 1 ? storedRatio_ : 1;
    QDialog::accept(); // the name is settled here: no second question
}

} // namespace conversion
