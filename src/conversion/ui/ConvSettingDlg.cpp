#include "conversion/ui/ConvSettingDlg.h"

#include "controls/ui/DecimalCombo.h"
#include "conversion/CodecChoice.h"
#include "conversion/CodecNames.h"
#include "filedocs/ui/JpegQualityDlg.h"
#include "formats/CompressorChooser.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/StringText.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cstdlib>

namespace conversion {

namespace {

constexpr uint32_t kMjpegCaption = 706;
constexpr uint32_t kJpegCaption = 4412;
constexpr uint32_t kMjpegJpegCaption = 4413;
constexpr uint32_t kIntegerRange = 61713;
constexpr int32_t kMaxInt = 2147483647;

} // namespace

CConvSettingDlg::CConvSettingDlg(bool allTypes, QWidget* parent) : CFontSetDialog(parent), allTypes_(allTypes) {}

CConvSettingDlg::CConvSettingDlg(const FCTypeParam& record, bool allTypes, QWidget* parent)
    : CFontSetDialog(parent), allTypes_(allTypes), record_(record)
{
    SetFrameRate(record_.convPps);
}

bool CConvSettingDlg::Create(QWidget* parent)
{
    setParent(parent, Qt::Widget);
    BuildControls();
    AddOwnControls();
    show();
    return true;
}

void CConvSettingDlg::BuildControls()
{
    const auto place = [this](QWidget* w, int id, int x, int y, int width, int height) {
        if (id > 0) {
            w->setObjectName(QString::number(id));
            SetControlId(static_cast<uint32_t>(id), w);
        }
        w->setGeometry(x, y, width, height);
    };
    place(new QLabel(ui::StringText(uitext::ConvFormat), this), -1, 6, 8, 90, 18);
    format_ = new QComboBox(this);
    place(format_, kFormat, 100, 6, 330, 22);
    place(new QLabel(ui::StringText(uitext::ConvFrameRate2), this), -1, 6, 34, 90, 32);
    convRate_ = new CUDecimalCombo(this);
    convRate_->setEditable(true);
    place(convRate_, kConvRate, 100, 38, 150, 22);
    auto* avi2 = new QCheckBox(ui::StringText(uitext::ConvAVI20), this);
    place(avi2, kAvi2, 270, 38, 150, 22);
    auto* mjpeg = new QRadioButton(tr("MJPEG"), this);
    place(mjpeg, kMjpeg, 6, 72, 100, 22);
    auto* settings = new QPushButton(ui::StringText(uitext::Settings), this);
    place(settings, kSettings, 110, 72, 90, 22);
    auto* codec = new QRadioButton(tr("CODEC"), this);
    place(codec, kCodec, 210, 72, 90, 22);
    place(new QLabel(ui::StringText(uitext::PlaybackFrameRate), this), -1, 6, 100, 90, 32);
    playbackRate_ = new CDecimalCombo(this);
    playbackRate_->setEditable(true);
    place(playbackRate_, kPlaybackRate, 100, 104, 150, 22);
    place(new QGroupBox(ui::StringText(uitext::CompressionSettings), this), -1, 6, 136, 430, 62);
    place(new QLabel(ui::StringText(uitext::CompressionProgram), this), -1, 14, 152, 140, 18);
    codecName_ = new QLineEdit(this);
    codecName_->setReadOnly(true);
    place(codecName_, kCodecName, 160, 150, 268, 20);
    place(new QLabel(ui::StringText(uitext::CompressionQuality), this), -1, 14, 174, 140, 18);
    quality_ = new QLineEdit(this);
    quality_->setReadOnly(true);
    place(quality_, kQuality, 160, 172, 60, 20);
    setMinimumSize(440, 204);

    connect(format_, &QComboBox::activated, this, [this] { EnableTypeControls(); });
    connect(convRate_, &QComboBox::activated, this, [this](int index) {
        convRateIndex_ = index;
        typedConvRate_.clear();
    });
    connect(convRate_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        // A selection writes the entry's text too; only typing counts here.
        if (convRate_->currentIndex() < 0 || convRate_->currentText() != convRate_->itemText(convRate_->currentIndex()))
            typedConvRate_ = text.toStdString();
    });
    connect(mjpeg, &QRadioButton::clicked, this, [this] {
        record_.softMjpeg = 1;
        RefreshCodec();
    });
    connect(codec, &QRadioButton::clicked, this, [this] {
        record_.softMjpeg = 0;
        std::string name;
        GetCodecDisplayName(record_.fourcc, name);
        record_.compStr = name;
        ShowCodec();
    });
    connect(avi2, &QCheckBox::clicked, this, [this, avi2] {
        record_.avi2 = avi2->isChecked() ? 1 : 0;
        RefreshCodec();
    });
    connect(settings, &QPushButton::clicked, this, [this] { OnSettingsButton(); });
}

win::BOOL CConvSettingDlg::OnInitDialog()
{
    CFontSetDialog::OnInitDialog();
    formatRows_.clear();
    for (const OutputTypeRow& row : OutputTypeTable())
        if (row.code != kTypeTableEnd)
            formatRows_.push_back(row);
    format_->clear();
    for (const OutputTypeRow& row : formatRows_)
        format_->addItem(QString::fromUtf8(row.filterText));
    int row = 0;
    for (size_t i = 0; i < formatRows_.size(); ++i)
        if (formatRows_[i].code == record_.type) {
            row = static_cast<int>(i);
            break;
        }
    format_->setCurrentIndex(row);

    playbackEntries_.clear();
    GetAviFpsEntries(playbackEntries_);
    playbackRate_->clear();
    for (const AviFpsEntry& entry : playbackEntries_)
        playbackRate_->addItem(QString::fromStdString(entry.text));
    const int found = FindAviFpsEntry(record_.fpsScale, record_.fpsRate);
    if (found < 0) {
        const double rate = record_.fpsScale != 0 ? static_cast<double>(record_.fpsRate) / record_.fpsScale : 0.0;
        playbackRate_->addItem(QString::fromStdString(win::FormatString("%.3lf", rate)));
        playbackRate_->setCurrentIndex(playbackRate_->count() - 1);
    } else {
        playbackRate_->setCurrentIndex(found);
    }

    ppsList_ = BuildPpsList();
    convRate_->Edit()->SetRange(1, kMaxInt);
    convRate_->Edit()->SetDecimals(0);
    {
        const QSignalBlocker quiet(convRate_);
        convRate_->clear();
        for (const std::string& text : ppsList_)
            convRate_->addItem(QString::fromStdString(text));
        if (!typedConvRate_.empty())
            convRate_->setEditText(QString::fromStdString(typedConvRate_));
        else
            convRate_->setCurrentIndex(convRateIndex_);
    }

    RefreshCodec();
    ControlAs<QRadioButton>(kMjpeg)->setChecked(record_.softMjpeg != 0);
    ControlAs<QRadioButton>(kCodec)->setChecked(record_.softMjpeg == 0);
    InitAvi2Check();
    BuildControlLists();
    EnableTypeControls();
    if (allTypes_)
        ControlAs<QRadioButton>(kMjpeg)->setText(tr("MJPEG/JPEG"));
    return win::TRUE;
}

bool CConvSettingDlg::PreTranslateKey(QKeyEvent* key)
{
    // Neither Enter nor Escape ends a dialog that lives inside its owner.
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

void CConvSettingDlg::BuildControlLists()
{
    codecControls_ = {kMjpeg, kAvi2, kCodec};
    disabledControls_.clear();
}

void CConvSettingDlg::InitAvi2Check()
{
    auto* box = ControlAs<QCheckBox>(kAvi2);
    box->setChecked(record_.avi2 != 0);
    box->setVisible(avi2CheckShown);
}

bool CConvSettingDlg::SelectedFormatType(int32_t& type) const
{
    const int index = format_ ? format_->currentIndex() : -1;
    if (index < 0 || index >= static_cast<int>(formatRows_.size()))
        return false;
    type = formatRows_[static_cast<size_t>(index)].code;
    return true;
}

void CConvSettingDlg::EnableTypeControls()
{
    int32_t t = 0;
    if (!SelectedFormatType(t))
        return;
    record_.type = t;
    EnableControl(kSettings, t == kTypeAvi || t == kTypeJpeg || allTypes_);
    for (int id : codecControls_)
        EnableControl(static_cast<uint32_t>(id), t == kTypeAvi || allTypes_);
    EnableControl(kPlaybackRate, t == kTypeAvi || t == kTypeAviMono || allTypes_);
    for (int id : disabledControls_)
        EnableControl(static_cast<uint32_t>(id), false);
    EnableControl(kConvRate, t != kTypeRecorded || allTypes_);
}

FCTypeParam& CConvSettingDlg::GetTypeParam()
{
    record_.convPps = GetConvFrameRate();
    return record_;
}

bool CConvSettingDlg::ReadPlaybackRate()
{
    int32_t rate = 0, scale = 0;
    if (!ParseAviFpsText(playbackRate_->currentText().toStdString(), rate, scale))
        return false;
    record_.fpsRate = rate;
    record_.fpsScale = scale;
    return true;
}

bool CConvSettingDlg::IsConvRateAllowed() const
{
    int32_t t = 0;
    if (SelectedFormatType(t) && t == kTypeRecorded)
        return true;
    return std::strtol(convRate_->currentText().toStdString().c_str(), nullptr, 10) <= maxConvRate_;
}

void CConvSettingDlg::SelectFrameRate(int32_t pps)
{
    SetFrameRate(pps);
    const QSignalBlocker quiet(convRate_);
    if (!typedConvRate_.empty())
        convRate_->setEditText(QString::fromStdString(typedConvRate_));
    else
        convRate_->setCurrentIndex(convRateIndex_);
}

void CConvSettingDlg::SetTypeParam(const FCTypeParam& record)
{
    record_ = record;
    SetFrameRate(record_.convPps);
}

int CConvSettingDlg::FindFormatRowByKey(const std::string& key) const
{
    const QString wanted = QString::fromStdString(key);
    for (size_t i = 0; i < formatRows_.size(); ++i)
        if (wanted.compare(QString::fromUtf8(formatRows_[i].key), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return 0;
}

void CConvSettingDlg::SetFrameRate(int32_t pps)
{
    ppsList_ = BuildPpsList();
    if (pps == 0) {
        convRateIndex_ = static_cast<int>(ppsList_.size()) - 1;
        typedConvRate_.clear();
        return;
    }
    const std::string text = win::FormatString("%dpps", pps);
    const auto at = std::find(ppsList_.begin(), ppsList_.end(), text);
    if (at != ppsList_.end()) {
        convRateIndex_ = static_cast<int>(at - ppsList_.begin());
        typedConvRate_.clear();
    } else {
        typedConvRate_ = text;
    }
}

int32_t CConvSettingDlg::GetConvFrameRate() const
{
    std::string text = typedConvRate_;
    if (text.empty() && convRateIndex_ >= 0 && convRateIndex_ < static_cast<int>(ppsList_.size()))
        text = ppsList_[static_cast<size_t>(convRateIndex_)];
    const size_t cut = text.find_first_of("ps");
    if (cut != std::string::npos)
        text.resize(cut);
    const long v = std::strtol(text.c_str(), nullptr, 10);
    return v < 0 ? 0 : static_cast<int32_t>(std::min<long>(v, kMaxInt));
}

void CConvSettingDlg::RefreshCodec()
{
    std::string name;
    GetCodecName(record_.softMjpeg, record_.fourcc, name);
    record_.compStr = name;
    ShowCodec();
}

void CConvSettingDlg::ShowCodec()
{
    codecName_->setText(QString::fromStdString(record_.GetCompStr()));
    const bool shown = allTypes_ || record_.softMjpeg != 0 || record_.fourcc != kFourccDib;
    quality_->setText(shown ? QString::number(static_cast<uint32_t>(record_.quality) / 100) : QStringLiteral("---"));
}

void CConvSettingDlg::OnSettingsButton()
{
    int32_t t = 0;
    if (!SelectedFormatType(t))
        return;
    if (allTypes_) {
        if (record_.softMjpeg != 0)
            EditJpegQuality(kMjpegJpegCaption);
        else
            ProbeCodec();
    } else if (t == kTypeAvi) {
        if (record_.softMjpeg != 0)
            EditJpegQuality(kMjpegCaption);
        else
            ProbeCodec();
    } else if (t == kTypeJpeg) {
        EditJpegQuality(kJpegCaption);
    }
}

void CConvSettingDlg::EditJpegQuality(uint32_t captionId)
{
    JpegQualityDlg2 dialog(ui::StringText(captionId), record_.quality / 100, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    record_.quality = dialog.quality() * 100;
    quality_->setText(QString::number(static_cast<uint32_t>(dialog.quality())));
}

bool CConvSettingDlg::ChooseCodec(AviCompressOptions& options)
{
    const CompressorChooser chooser = LoadCodecChooser();
    if (!chooser) {
        ui::MessageBox("not vcodec.dll");
        return false;
    }
    std::vector<AviCompressOptions> chosen{options};
    if (!chooser(this, 0, {}, chosen) || chosen.empty())
        return false;
    // The program's compressors keep no state of their own.
    record_.compState.clear();
    options = chosen.front();
    return true;
}

void CConvSettingDlg::ProbeCodec()
{
    // Whether the chosen compressor takes the frames is asked of it, with
    // no file written.
    AviCompressOptions options;
    options.fccHandler = record_.fourcc;
    options.dwQuality = static_cast<uint32_t>(record_.quality);
    options.dwKeyFrameEvery = static_cast<uint32_t>(record_.keyFrame);
    options.dwBytesPerSecond = static_cast<uint32_t>(record_.bitRate);
    options.dwFlags = AVICOMPRESSF_VALID;
    if (!ChooseCodec(options))
        return;
    const uint32_t chosen = options.fccHandler;
    if (!CompressesRgb24(chosen, imageWidth_, imageHeight_)) {
        ui::MessageBox(IDS_CODEC_UNUSABLE);
        return;
    }
    std::string name;
    if (!GetCodecDisplayName(chosen, name)) {
        ui::MessageBox(name);
        return;
    }
    record_.quality = static_cast<int32_t>(options.dwQuality);
    record_.fourcc = chosen;
    record_.keyFrame = static_cast<int32_t>(options.dwKeyFrameEvery);
    record_.bitRate = static_cast<int32_t>(options.dwBytesPerSecond);
    record_.compStr = name;
    RefreshCodec();
}

// ---- the settings dialog with the intermittent display ---------------------------

CFCSaveSettingDlg::CFCSaveSettingDlg(bool allTypes, QWidget* parent) : CConvSettingDlg(allTypes, parent) {}

CFCSaveSettingDlg::CFCSaveSettingDlg(const FCTypeParam& record, bool allTypes, QWidget* parent)
    : CConvSettingDlg(record, allTypes, parent)
{
}

void CFCSaveSettingDlg::AddOwnControls()
{
    auto* label = new QLabel(ui::StringText(uitext::IntermittentDisplay), this);
    label->setGeometry(6, 210, 140, 20);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(kIntermittent));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    edit->setGeometry(150, 210, 80, 20);
    SetControlId(kIntermittent, edit);
    auto* spin = new ui::UpDownArrows(this);
    spin->setObjectName(QString::number(kIntermittentSpin));
    spin->setGeometry(230, 210, 16, 20);
    spin->SetBuddyEdit(edit);
    SetControlId(kIntermittentSpin, spin);
    connect(spin, &ui::UpDownArrows::arrowed, this, [edit](int up) {
        const long long v = edit->text().toLongLong() + up;
        edit->setText(QString::number(std::clamp<long long>(v, 0, kMaxInt)));
    });
    setMinimumSize(440, 240);
}

win::BOOL CFCSaveSettingDlg::OnInitDialog()
{
    CConvSettingDlg::OnInitDialog();
    UpdateData(false);
    return win::TRUE;
}

void CFCSaveSettingDlg::DoDataExchange(ui::DataExchange& dx)
{
    CConvSettingDlg::DoDataExchange(dx);
    auto* edit = ControlAs<QLineEdit>(kIntermittent);
    if (!edit)
        return;
    if (!dx.Saving()) {
        edit->setText(QString::number(intermittent));
        return;
    }
    bool ok = false;
    const qulonglong v = edit->text().trimmed().toULongLong(&ok);
    if (!ok || v > static_cast<qulonglong>(kMaxInt)) {
        ui::MessageBox(win::FormatString(win::LoadStringText(kIntegerRange).c_str(), "0", "2147483647"),
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
        dx.Fail(kIntermittent, 0);
        return;
    }
    intermittent = static_cast<uint32_t>(v);
}

void CFCSaveSettingDlg::InitAvi2Check()
{
    auto* box = ControlAs<QCheckBox>(kAvi2);
    box->setChecked(true);
    box->show();
}

void CFCSaveSettingDlg::BuildControlLists()
{
    codecControls_ = {kMjpeg, kCodec};
    disabledControls_ = {kAvi2};
}

void CFCSaveSettingDlg::EnableTypeControls()
{
    CConvSettingDlg::EnableTypeControls();
    int32_t t = 0;
    if (!SelectedFormatType(t))
        return;
    const bool on = t != kTypeRecorded || allTypes_;
    EnableControl(kIntermittent, on);
    EnableControl(kIntermittentSpin, on);
}

} // namespace conversion
