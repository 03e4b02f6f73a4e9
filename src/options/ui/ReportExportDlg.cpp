#include "options/ui/ReportExportDlg.h"

#include "controls/FileDialogRules.h"
#include "controls/ui/FileDlg2.h"
#include "filedocs/ThumbnailDoc.h"
#include "foundation/PathHelpers.h"
#include "foundation/ui/OpenInExplorer.h"
#include "options/AppSettingsStore.h"
#include "options/DocumentTimeAxis.h"
#include "options/ReportExportRun.h"
#include "options/ThumbnailReportSource.h"
#include "options/ui/ReportExportSettingsDlg.h"
#include "options/ui/ReportExportTargetFrameDlg.h"
#include "overlay/OverlayOperations.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace {

void ShowError(const std::string& text)
{
    ui::MessageBox(text, ui::MB_OK | ui::MB_ICONERROR, win::LoadStringText(IDS_PROGRAM_NAME));
}

std::string WithPath(win::UINT id, const std::string& path)
{
    return win::FormatString(win::LoadStringText(id).c_str(), path.c_str());
}

bool FileDialogChooser(int32_t format, const std::string& startFolder, std::string& path, QWidget* owner)
{
    static const win::UINT kFilters[] = {IDS_REPORT_BMP_FILTER, IDS_REPORT_JPEG_FILTER, IDS_REPORT_WORD_FILTER,
                                         IDS_REPORT_PPTX_FILTER};
    static const char* const kExtensions[] = {".bmp", ".jpg", ".docx", ".pptx"};
    const bool document = format == 2 || format == 3;
    CFileDlg2 dialog(false, kExtensions[format], std::string(),
                     document ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_PATHMUSTEXIST,
                     win::LoadStringText(kFilters[format]) + win::LoadStringText(IDS_ALL_FILES_FILTER), owner);
    dialog.SetInitialFolder(startFolder);
    if (dialog.DoModal() != ui::IDOK || dialog.GetPaths().empty())
        return false;
    path = dialog.GetPaths().front();
    return true;
}

} // namespace

CReportExportDlg::CReportExportDlg(CThumbnailDoc& layout, _APP_SETTINGS& store, const ReportTestTexts& test,
                                   QWidget* parent, win::Executor& executor)
    : QDialog(parent), layout_(layout), store_(store), executor_(executor), test_(test), api_()
{
    // Made here, not in the initialiser list: a child's construction sends
    // this dialog events, which read the members initialised by then.
    tabs_ = new QTabWidget(this);
    poll_ = new QTimer(this);
    setObjectName(QStringLiteral("CReportExportDlg"));
    setWindowTitle(ui::StringText(IDS_REPORT_DIALOG_TITLE));
    setModal(false);
    framePage_ = new CReportExportTargetFrameDlg(store, std::make_unique<DocumentTimeAxis>(layout), test, tabs_);
    settingsPage_ = new CReportExportSettingsDlg(store, tabs_);
    tabs_->addTab(framePage_, ui::StringText(IDS_REPORT_TAB_FRAMES));
    tabs_->addTab(settingsPage_, ui::StringText(IDS_REPORT_TAB_SETTINGS));
    create_ = new QPushButton(ui::StringText(uitext::Create), this);
    create_->setObjectName(QStringLiteral("create"));
    cancel_ = new QPushButton(ui::StringText(uitext::Cancel), this);
    cancel_->setObjectName(QStringLiteral("cancelRun"));
    close_ = new QPushButton(ui::StringText(uitext::Close), this);
    close_->setObjectName(QStringLiteral("close"));
    for (QPushButton* b : {create_, cancel_, close_})
        b->setAutoDefault(false);
    cancel_->setEnabled(false);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(progress_, 1);
    bottom->addWidget(status_);
    bottom->addWidget(create_);
    bottom->addWidget(cancel_);
    bottom->addWidget(close_);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(tabs_, 1);
    layoutBox->addLayout(bottom);
    resize(720, 640);
    chooser_ = [this](int32_t format, const std::string& start, std::string& path) {
        return FileDialogChooser(format, start, path, this);
    };
    connect(create_, &QPushButton::clicked, this, &CReportExportDlg::OnCreate);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (run_)
            run_->Cancel();
    });
    connect(close_, &QPushButton::clicked, this, &CReportExportDlg::reject);
    connect(poll_, &QTimer::timeout, this, &CReportExportDlg::Poll);
    create_->setEnabled(false);
}

CReportExportDlg::~CReportExportDlg()
{
    // The run uses the layout and this dialog's input: it ends before they go.
    if (run_)
        run_->Cancel();
    worker_.Wait();
}

bool CReportExportDlg::StopRunningExport()
{
    // A run that has just ended wrote its report: it lets go with its result.
    if (!IsRunning() || done_)
        return false;
    run_->Cancel();
    return true;
}

bool CReportExportDlg::event(QEvent* event)
{
    // "Create" needs at least one frame and no run in progress.
    if (create_ && framePage_)
        create_->setEnabled(!IsRunning() && framePage_->FrameCount() > 0);
    return QDialog::event(event);
}

void CReportExportDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter never presses a button or closes the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CReportExportDlg::reject()
{
    // Closing only hides; a run goes on and reports when it ends.
    hide();
}

void CReportExportDlg::ShowProgress(int done, int total)
{
    progress_->setRange(0, std::max(1, total));
    progress_->setValue(done);
    status_->setText(QString::fromStdString(
        win::FormatString(win::LoadStringText(IDS_REPORT_COMPLETE).c_str(), done, total)));
}

bool CReportExportDlg::ChooseOutputPath(int32_t format, std::string& path)
{
    _OPTION_REPORT_SETTINGS& options = store_.Options.Report;
    std::string* folders[] = {&options.DefaultBitmapSaveFolder, &options.DefaultJpegSaveFolder,
                              &options.DefaultWordSaveFolder, &options.DefaultPowerPointSaveFolder};
    std::string chosen;
    if (!chooser_ || !chooser_(format, *folders[format], chosen) || chosen.empty())
        return false;
    if (options.LatestSelectedFolderSetAsDefault)
        *folders[format] = GetPathFolder(chosen);
    if (format == 0 || format == 1) {
        // The name chosen names the folder to make.
        const std::string extension = FindPathExtension(chosen);
        chosen.resize(chosen.size() - extension.size());
    }
    path = chosen;
    return true;
}

void CReportExportDlg::OnCreate()
{
    if (IsRunning() || framePage_->FrameCount() == 0)
        return;
    input_ = std::make_unique<ReportRunInput>();
    input_->exportSettings = settingsPage_->Record();
    input_->frameSettings = framePage_->Record();
    input_->options = store_.Options.Report;
    input_->entries = framePage_->GetFrameEntries();
    input_->test = test_;
    const int32_t format = input_->exportSettings.ExportFormat;
    if (format == 3 && !IsExistingFile(input_->options.TemplateFilePowerPoint)) {
        ShowError(WithPath(IDS_REPORT_TEMPLATE_MISSING, input_->options.TemplateFilePowerPoint));
        return;
    }
    if (!api_.Initialize) {
        // Opened at the first report, not at the program's start.
        std::string error;
        api_ = ProgramPagesmith(&error);
        if (!api_.Initialize) {
            ShowError(win::LoadStringText(IDS_REPORT_CANNOT_OUTPUT) + "\n" + error);
            return;
        }
    }
    api_.Initialize();
    int32_t supported = 0;
    if (api_.OutputFormatIsSupported(format, &supported) != PGS_S_OK || supported == 0 || format < 0 || format > 3) {
        ShowError(win::LoadStringText(format == 2 ? IDS_REPORT_WORD_UNSUPPORTED
                                      : format == 3 || format == 4 ? IDS_REPORT_PPT_UNSUPPORTED
                                                                   : IDS_REPORT_UNSUPPORTED_FORMAT));
        api_.Uninitialize();
        return;
    }
    auto source = std::make_unique<ThumbnailReportSource>(layout_);
    if (const std::string message = CheckEntriesInRange(input_->entries, *source); !message.empty()) {
        ShowError(message);
        api_.Uninitialize();
        return;
    }
    std::string path;
    if (!ChooseOutputPath(format, path)) {
        api_.Uninitialize();
        return;
    }
    if (format == 0 || format == 1) {
        std::error_code error;
        if (!std::filesystem::create_directory(path, error) || !IsExistingFolder(path)) {
            ShowError(win::LoadStringText(IDS_REPORT_CANNOT_CREATE_FOLDER) + "\n" + path);
            api_.Uninitialize();
            return;
        }
    }
    input_->outputPath = path;
    // The layout stops here; its window holds play and steps until the run
    // ends (CThumbnailChildFrame::OnUpdate).
    layout_.StopLinkedPlayback();
    // No page may show an overlay's selection handles.
    DeselectAllOverlays();
    source_ = std::move(source);
    run_ = std::make_unique<ReportExportRun>(api_, *source_, *input_);
    done_ = false;
    ShowProgress(0, int(input_->entries.size()));
    tabs_->setEnabled(false);
    cancel_->setEnabled(true);
    create_->setEnabled(false);
    const std::error_code error = worker_.Start(
        [this] {
            result_ = run_->Run();
            done_ = true;
        },
        executor_);
    if (error) {
        // Nothing ran: the run ends here as one that could not output its file.
        result_ = {};
        result_.message = win::LoadStringText(IDS_REPORT_CANNOT_OUTPUT) + "\n" + error.message();
        Finish();
        return;
    }
    poll_->start(50);
}

void CReportExportDlg::Poll()
{
    if (!run_)
        return;
    ShowProgress(run_->Done(), run_->Total());
    if (done_)
        Finish();
}

void CReportExportDlg::Finish()
{
    poll_->stop();
    worker_.Wait();
    api_.Uninitialize();
    const ReportExportRun::Result result = result_;
    run_.reset();
    source_.reset();
    tabs_->setEnabled(true);
    cancel_->setEnabled(false);
    create_->setEnabled(framePage_->FrameCount() > 0);
    if (result.outcome == ReportExportRun::Outcome::Cancelled)
        status_->setText(QString::fromStdString(WithPath(IDS_REPORT_CANCELLED, input_->outputPath)));
    if (!result.message.empty())
        ShowError(result.message);
    if (result.outcome == ReportExportRun::Outcome::Written && input_->options.OpenOutputFolderAfterExported) {
        const bool folder = input_->exportSettings.ExportFormat == 0 || input_->exportSettings.ExportFormat == 1;
        if (!OpenInExplorer(input_->outputPath, !folder))
            ShowError(WithPath(IDS_REPORT_FOLDER_NOT_OPENED,
                               folder ? input_->outputPath : GetPathFolder(input_->outputPath)));
    }
    if (finished_)
        finished_(result);
}
