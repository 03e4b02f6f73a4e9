#include "options/ui/OptionPages.h"

#include "controls/FileDialogRules.h"
#include "controls/ui/FileDlg2.h"
#include "controls/ui/FolderDialogs.h"
#include "foundation/PathHelpers.h"
#include "foundation/StringSplit.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Folder and file edits take at most this many characters.
constexpr int kPathEditLimit = 256;

void ShowError(const std::string& text)
{
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR, win::LoadStringText(IDS_PROGRAM_NAME));
}

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }
void SetText(QLineEdit* edit, const std::string& text) { edit->setText(QString::fromStdString(text)); }
int32_t Flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

} // namespace

COptionContentsBase::COptionContentsBase(const QString& caption, QWidget* parent)
    : QWidget(parent), layout_(new QVBoxLayout(this)), caption_(caption)
{
}

void COptionContentsBase::showEvent(QShowEvent* event)
{
    Push();
    QWidget::showEvent(event);
}

bool COptionContentsBase::FolderAcceptable(const std::string& folder)
{
    if (folder.empty() || IsExistingFolder(folder))
        return true;
    ShowError(win::FormatString(win::LoadStringText(IDS_OPTION_FOLDER_MISSING).c_str(), folder.c_str()));
    return false;
}

QLineEdit* COptionContentsBase::AddFolderRow(const QString& caption, const char* name, std::string& field)
{
    layout_->addWidget(new QLabel(caption, this));
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(kPathEditLimit);
    auto* browse = new QPushButton(ui::StringText(uitext::Ref), this);
    browse->setAutoDefault(false);
    row->addWidget(edit, 1);
    row->addWidget(browse);
    layout_->addLayout(row);
    connect(browse, &QPushButton::clicked, this, [this, &field] {
        Pull();
        std::string chosen = field;
        if (ShowOpenFolderDialog(std::string(), chosen, 0, this)) {
            field = chosen;
            Push();
        }
    });
    return edit;
}

QCheckBox* COptionContentsBase::AddCheck(const QString& text, const char* name)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QString::fromLatin1(name));
    layout_->addWidget(box);
    return box;
}

// ---- Common ----

COptionContentsCommon::COptionContentsCommon(QWidget* parent) : COptionContentsBase(ui::StringText(uitext::Common), parent)
{
    folder_ = AddFolderRow(ui::StringText(uitext::DefaultImageFolder), "commonFolder", record_.DefaultImageFolder);
    latest_ = AddCheck(ui::StringText(uitext::LatestOpenedFolderSetAsDefault), "commonLatest");
    upDown_ = AddCheck(ui::StringText(uitext::SelectImageFileInSelectedTestOnlyByUpDow), "commonUpDown");
    layout_->addStretch();
}

void COptionContentsCommon::LoadSettings(const _OPTION_SETTINGS& s)
{
    record_ = s.Common;
    Push();
}

void COptionContentsCommon::Push()
{
    SetText(folder_, record_.DefaultImageFolder);
    latest_->setChecked(record_.LatestSelectedFolderSetAsDefault != 0);
    upDown_->setChecked(record_.SelectCurrentTestOnlyByUpdown != 0);
}

void COptionContentsCommon::Pull()
{
    record_.DefaultImageFolder = Text(folder_);
    record_.LatestSelectedFolderSetAsDefault = Flag(latest_);
    record_.SelectCurrentTestOnlyByUpdown = Flag(upDown_);
}

bool COptionContentsCommon::Validate()
{
    Pull();
    return FolderAcceptable(record_.DefaultImageFolder);
}

// ---- Image Measurement ----

COptionContentsImageMeasurement::COptionContentsImageMeasurement(QWidget* parent)
    : COptionContentsBase(ui::StringText(uitext::ImageMeasurement), parent)
{
    folder_ = AddFolderRow(ui::StringText(uitext::MeasurementResultSaveFolder), "measurementFolder", record_.DefaultSaveFolder);
    latest_ = AddCheck(ui::StringText(uitext::LatestOpenedSavedFolderSetAsDefault), "measurementLatest");
    layout_->addStretch();
}

void COptionContentsImageMeasurement::Push()
{
    SetText(folder_, record_.DefaultSaveFolder);
    latest_->setChecked(record_.LatestSelectedFolderSetAsDefault != 0);
}

void COptionContentsImageMeasurement::Pull()
{
    record_.DefaultSaveFolder = Text(folder_);
    record_.LatestSelectedFolderSetAsDefault = Flag(latest_);
}

bool COptionContentsImageMeasurement::Validate()
{
    Pull();
    return FolderAcceptable(record_.DefaultSaveFolder);
}

// ---- Report ----

COptionContentsReport::COptionContentsReport(QWidget* parent) : COptionContentsBase(ui::StringText(uitext::Report), parent)
{
    word_ = AddFolderRow(ui::StringText(uitext::WordSaveFolder), "wordFolder", record_.DefaultWordSaveFolder);
    powerPoint_ = AddFolderRow(ui::StringText(uitext::PowerPointSaveFolder), "powerPointFolder", record_.DefaultPowerPointSaveFolder);
    bitmap_ = AddFolderRow(ui::StringText(uitext::BMPSaveFolder), "bitmapFolder", record_.DefaultBitmapSaveFolder);
    jpeg_ = AddFolderRow(ui::StringText(uitext::JPEGSaveFolder), "jpegFolder", record_.DefaultJpegSaveFolder);
    latest_ = AddCheck(ui::StringText(uitext::LatestSavedFolderSetAsDefault), "reportLatest");
    open_ = AddCheck(ui::StringText(uitext::OpenOutputFolderAfterFileExport), "reportOpen");
    layout_->addStretch();
}

void COptionContentsReport::Push()
{
    SetText(word_, record_.DefaultWordSaveFolder);
    SetText(powerPoint_, record_.DefaultPowerPointSaveFolder);
    SetText(bitmap_, record_.DefaultBitmapSaveFolder);
    SetText(jpeg_, record_.DefaultJpegSaveFolder);
    latest_->setChecked(record_.LatestSelectedFolderSetAsDefault != 0);
    open_->setChecked(record_.OpenOutputFolderAfterExported != 0);
}

void COptionContentsReport::Pull()
{
    record_.DefaultWordSaveFolder = Text(word_);
    record_.DefaultPowerPointSaveFolder = Text(powerPoint_);
    record_.DefaultBitmapSaveFolder = Text(bitmap_);
    record_.DefaultJpegSaveFolder = Text(jpeg_);
    record_.LatestSelectedFolderSetAsDefault = Flag(latest_);
    record_.OpenOutputFolderAfterExported = Flag(open_);
}

bool COptionContentsReport::Validate()
{
    Pull();
    return FolderAcceptable(record_.DefaultWordSaveFolder) && FolderAcceptable(record_.DefaultPowerPointSaveFolder) &&
           FolderAcceptable(record_.DefaultBitmapSaveFolder) && FolderAcceptable(record_.DefaultJpegSaveFolder);
}

// ---- Template ----

COptionContentsReportTemplate::COptionContentsReportTemplate(QWidget* parent)
    : COptionContentsBase(QStringLiteral("  ") + ui::StringText(uitext::Template), parent)
{
    layout_->addWidget(new QLabel(ui::StringText(uitext::PowerPointReportTemplate), this));
    auto* row = new QHBoxLayout;
    template_ = new QLineEdit(this);
    template_->setObjectName(QStringLiteral("templateFile"));
    template_->setMaxLength(kPathEditLimit);
    auto* browse = new QPushButton(ui::StringText(uitext::Ref), this);
    browse->setAutoDefault(false);
    row->addWidget(template_, 1);
    row->addWidget(browse);
    layout_->addLayout(row);
    layout_->addStretch();
    connect(browse, &QPushButton::clicked, this, [this] {
        Pull();
        CFileDlg2 dialog(true, ".potx", std::string(), OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                         win::LoadStringText(IDS_POTX_FILTER), this);
        dialog.SetInitialFolder(GetPathFolder(record_.TemplateFilePowerPoint));
        if (dialog.DoModal() == ui::IDOK && !dialog.GetPaths().empty()) {
            record_.TemplateFilePowerPoint = dialog.GetPaths().front();
            Push();
        }
    });
}

void COptionContentsReportTemplate::Push() { SetText(template_, record_.TemplateFilePowerPoint); }
void COptionContentsReportTemplate::Pull() { record_.TemplateFilePowerPoint = Text(template_); }

bool COptionContentsReportTemplate::Validate()
{
    Pull();
    const std::string& path = record_.TemplateFilePowerPoint;
    if (path.empty() || IsExistingFile(path))
        return true;
    ShowError(win::FormatString(win::LoadStringText(IDS_FILE_NOT_FOUND).c_str(), path.c_str()));
    return false;
}

// ---- Snapshot ----

COptionContentsSnapshot::COptionContentsSnapshot(QWidget* parent) : COptionContentsBase(ui::StringText(uitext::Snapshot), parent)
{
    folder_ = AddFolderRow(ui::StringText(uitext::SnapshotSaveFolder), "snapshotFolder", record_.DefaultSaveFolder);
    layout_->addWidget(new QLabel(ui::StringText(uitext::ImageFormat), this));
    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("snapshotFormat"));
    format_->addItems({QStringLiteral("BMP"), QStringLiteral("JPEG"), QStringLiteral("TIFF"), QStringLiteral("PNG")});
    layout_->addWidget(format_);
    graph_ = AddCheck(ui::StringText(uitext::IncludeDisplayGraphImage), "snapshotGraph");
    open_ = AddCheck(ui::StringText(uitext::OpenOutputFolderAfterFileExport), "snapshotOpen");
    layout_->addStretch();
}

void COptionContentsSnapshot::Push()
{
    SetText(folder_, record_.DefaultSaveFolder);
    // A format outside the list shows no selection.
    format_->setCurrentIndex(record_.SaveFormat >= 0 && record_.SaveFormat < format_->count() ? record_.SaveFormat : -1);
    graph_->setChecked(record_.IncludeDisplayGraphImage != 0);
    open_->setChecked(record_.OpenOutputFolderAfterExported != 0);
}

void COptionContentsSnapshot::Pull()
{
    record_.DefaultSaveFolder = Text(folder_);
    record_.SaveFormat = format_->currentIndex();
    record_.IncludeDisplayGraphImage = Flag(graph_);
    record_.OpenOutputFolderAfterExported = Flag(open_);
}

bool COptionContentsSnapshot::Validate()
{
    Pull();
    return FolderAcceptable(record_.DefaultSaveFolder);
}

// ---- Video Export ----

COptionContentsVideoExport::COptionContentsVideoExport(QWidget* parent)
    : COptionContentsBase(ui::StringText(uitext::VideoExport), parent)
{
    folder_ = AddFolderRow(ui::StringText(uitext::VideoExportFolder), "videoFolder", record_.DefaultSaveFolder);
    latest_ = AddCheck(ui::StringText(uitext::LatestSavedFolderSetAsDefault), "videoLatest");
    open_ = AddCheck(ui::StringText(uitext::OpenOutputFolderAfterFileExport), "videoOpen");
    layout_->addStretch();
}

void COptionContentsVideoExport::Push()
{
    SetText(folder_, record_.DefaultSaveFolder);
    latest_->setChecked(record_.LatestSelectedFolderSetAsDefault != 0);
    open_->setChecked(record_.OpenOutputFolderAfterExported != 0);
}

void COptionContentsVideoExport::Pull()
{
    record_.DefaultSaveFolder = Text(folder_);
    record_.LatestSelectedFolderSetAsDefault = Flag(latest_);
    record_.OpenOutputFolderAfterExported = Flag(open_);
}

bool COptionContentsVideoExport::Validate()
{
    Pull();
    return FolderAcceptable(record_.DefaultSaveFolder);
}

// ---- Annotation ----

COptionContentsAnnotation::COptionContentsAnnotation(QWidget* parent)
    : COptionContentsBase(ui::StringText(uitext::Annotation), parent)
{
    folder_ = AddFolderRow(ui::StringText(uitext::AnnotationSettingsFolder), "annotationFolder", record_.DefaultSaveFolder);
    latest_ = AddCheck(ui::StringText(uitext::LatestOpenedSavedFolderSetAsDefault), "annotationLatest");
    layout_->addWidget(new QLabel(ui::StringText(uitext::DefaultAnnotation), this));
    files_ = new QListWidget(this);
    files_->setObjectName(QStringLiteral("annotationFiles"));
    files_->setSortingEnabled(true);
    files_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout_->addWidget(files_, 1);
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(ui::StringText(uitext::Add), this);
    auto* remove = new QPushButton(ui::StringText(uitext::Delete), this);
    add->setAutoDefault(false);
    remove->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    layout_->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] {
        CFileDlg2 dialog(true, ".adf", std::string(), OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                         win::LoadStringText(IDS_ADF_FILTER), this);
        dialog.SetInitialFolder(record_.DefaultSaveFolder);
        if (dialog.DoModal() == ui::IDOK)
            AddFiles(dialog.GetPaths());
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        std::vector<std::string> chosen;
        for (const QListWidgetItem* item : files_->selectedItems())
            chosen.push_back(item->text().toStdString());
        RemoveFiles(chosen);
    });
}

void COptionContentsAnnotation::LoadSettings(const _OPTION_SETTINGS& s)
{
    record_ = s.Annotation;
    Push();
}

void COptionContentsAnnotation::AddFiles(const std::vector<std::string>& paths)
{
    std::vector<std::string> entries;
    SplitCStringToArray(record_.DefaultAnnotationFileList, '|', entries);
    for (const std::string& path : paths) {
        if (path.empty() || std::find(entries.begin(), entries.end(), path) != entries.end())
            continue;
        entries.push_back(path);
        record_.DefaultAnnotationFileList += "|" + path;
    }
    Refill();
}

void COptionContentsAnnotation::RemoveFiles(const std::vector<std::string>& chosen)
{
    // Whole entries only, so "a.adf" never takes "a.adf.bak" with it; no
    // limit on how many are chosen.
    std::vector<std::string> entries;
    SplitCStringToArray(record_.DefaultAnnotationFileList, '|', entries);
    std::string kept;
    for (const std::string& entry : entries)
        if (!entry.empty() && std::find(chosen.begin(), chosen.end(), entry) == chosen.end())
            kept += "|" + entry;
    record_.DefaultAnnotationFileList = kept;
    Refill();
}

void COptionContentsAnnotation::Refill()
{
    files_->clear();
    std::vector<std::string> entries;
    SplitCStringToArray(record_.DefaultAnnotationFileList, '|', entries);
    for (const std::string& entry : entries)
        if (!entry.empty())
            files_->addItem(QString::fromStdString(entry));
}

void COptionContentsAnnotation::Push()
{
    SetText(folder_, record_.DefaultSaveFolder);
    latest_->setChecked(record_.LatestSelectedFolderSetAsDefault != 0);
    Refill();
}

void COptionContentsAnnotation::Pull()
{
    record_.DefaultSaveFolder = Text(folder_);
    record_.LatestSelectedFolderSetAsDefault = Flag(latest_);
}

bool COptionContentsAnnotation::Validate()
{
    Pull();
    return FolderAcceptable(record_.DefaultSaveFolder);
}

// ---- Wave File ----

COptionContentsWave::COptionContentsWave(QWidget* parent) : COptionContentsBase(ui::StringText(uitext::WaveFile), parent)
{
    before_ = AddCheck(ui::StringText(uitext::SettingsWaveViewBeforeOpenWaveFile), "waveBefore");
    layout_->addStretch();
}

void COptionContentsWave::LoadSettings(const _OPTION_SETTINGS& s)
{
    record_ = s.Wave;
    Push();
}

void COptionContentsWave::Push() { before_->setChecked(record_.SettingsWaveViewBeforeOpenWaveFile != 0); }
void COptionContentsWave::Pull() { record_.SettingsWaveViewBeforeOpenWaveFile = Flag(before_); }

bool COptionContentsWave::Validate()
{
    Pull();
    return true;
}
