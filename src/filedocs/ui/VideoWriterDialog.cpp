#include "filedocs/ui/VideoWriterDialog.h"

#include "controls/FileDialogRules.h"
#include "controls/ui/FileDlg2.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/VideoExportChecks.h"
#include "filedocs/VideoExportSettings.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "foundation/ui/OpenInExplorer.h"
#include "formats/AviTypes.h"
#include "formats/CodecTable.h"
#include "formats/CompressorChooser.h"
#include "overlay/OverlayOperations.h"
#include "overlay/ui/ImageProcessProgressDlg.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/ui/StringText.h"
#include "platform/win/Event.h"
#include "platform/win/ExecutorJob.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <filesystem>

namespace {

const char* const kFrameSizes[] = {"1920x1080", "1280x1080", "1280x720", "640x480", "320x240"};
const char* const kRates[] = {"30", "25", "24", "15", "12", "10", "6", "5", "4", "3", "2", "1"};

std::string SizeText(int32_t w, int32_t h) { return std::to_string(w) + "x" + std::to_string(h); }

// The graph row of the layout window must be this high for its graph to be
// exported.
constexpr int kMinGraphRowHeight = 30;
// "AVI File (*.avi)|*.avi|", the save dialog's filter.
constexpr uint32_t kAviFileFilter = 40227;

// Asks the view to show the layout's picture; the payload is the event the
// worker waits on.
constexpr uint32_t kMsgShowExportedFrame = 0x801;

// Shows the exported frames in the layout view on the user-interface thread.
class FrameShower : public ui::MessageHandler {
public:
    explicit FrameShower(CThumbnailView* view) : view_(view) {}
    void Show()
    {
        if (view_)
            view_->RefreshImage();
    }
    bool OnMessage(uint32_t, uintptr_t, intptr_t) override { return false; }
    bool OnPayloadMessage(uint32_t msg, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>& payload) override
    {
        if (msg != kMsgShowExportedFrame)
            return false;
        Show();
        if (auto* shown = ui::PayloadValue<std::shared_ptr<win::Event>>(payload.get()))
            (*shown)->Set();
        return true;
    }

private:
    QPointer<CThumbnailView> view_;
};

} // namespace

VideoWriterDialog::VideoWriterDialog(CThumbnailDoc& layout, QWidget* parent, win::Executor& executor)
    : QDialog(parent), layout_(layout), executor_(executor), compressor_(VideoExportPort().GetLastUsed().compressor)
{
    setWindowTitle(ui::StringText(IDS_VIDEO_EXPORT_CAPTION));
    const VideoExportRecord last = VideoExportPort().GetLastUsed();
    auto* top = new QVBoxLayout(this);

    auto* save = new QGroupBox(ui::StringText(IDS_VIDEO_EXPORT_SAVE_GROUP), this);
    auto* saveForm = new QFormLayout(save);
    folderEdit = new QLineEdit(QString::fromStdString(VideoExportPort().GetOptions().defaultSaveFolder), save);
    auto* folderButton = new QPushButton("...", save);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderEdit);
    folderRow->addWidget(folderButton);
    saveForm->addRow(ui::StringText(IDS_VIDEO_EXPORT_FOLDER), folderRow);
    nameEdit = new QLineEdit(save);
    auto* fileButton = new QPushButton("...", save);
    fileButton->setObjectName(QStringLiteral("2691"));
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameEdit);
    nameRow->addWidget(fileButton);
    saveForm->addRow(ui::StringText(IDS_VIDEO_EXPORT_FILE_NAME), nameRow);
    top->addWidget(save);

    auto* type = new QGroupBox(ui::StringText(IDS_VIDEO_EXPORT_TYPE_GROUP), this);
    auto* typeForm = new QFormLayout(type);
    auto* format = new QLineEdit(ui::StringText(IDS_VIDEO_EXPORT_AVI_FILTER), type);
    format->setReadOnly(true);
    typeForm->addRow(ui::StringText(IDS_VIDEO_EXPORT_SAVE_FORMAT), format);
    sizeBox = new QComboBox(type);
    sizeBox->setEditable(true);
    for (const char* size : kFrameSizes)
        sizeBox->addItem(size);
    sizeBox->setEditText(QString::fromStdString(SizeText(last.width, last.height)));
    typeForm->addRow(ui::StringText(IDS_VIDEO_EXPORT_FRAME_SIZE), sizeBox);
    rateBox = new QComboBox(type);
    rateBox->setEditable(true);
    for (const char* rate : kRates)
        rateBox->addItem(rate);
    rateBox->setEditText(QString::number(last.rate));
    typeForm->addRow(ui::StringText(IDS_VIDEO_EXPORT_PLAYBACK_RATE), rateBox);
    auto* compress = new QGroupBox(ui::StringText(IDS_VIDEO_EXPORT_COMPRESS_GROUP), type);
    auto* compressForm = new QFormLayout(compress);
    compressorEdit_ = new QLineEdit(compress);
    compressorEdit_->setReadOnly(true);
    qualityEdit_ = new QLineEdit(compress);
    qualityEdit_->setReadOnly(true);
    auto* settings = new QPushButton(ui::StringText(IDS_VIDEO_EXPORT_SETTINGS), compress);
    compressForm->addRow(ui::StringText(IDS_VIDEO_EXPORT_COMPRESS_PROGRAM), compressorEdit_);
    compressForm->addRow(ui::StringText(IDS_VIDEO_EXPORT_COMPRESS_QUALITY), qualityEdit_);
    compressForm->addRow(settings);
    typeForm->addRow(compress);
    top->addWidget(type);

    auto* options = new QGroupBox(ui::StringText(IDS_VIDEO_EXPORT_OPTIONS), this);
    auto* optionGrid = new QVBoxLayout(options);
    graphBox_ = new QCheckBox(ui::StringText(IDS_VIDEO_EXPORT_INCLUDE_GRAPH), options);
    rangeBox_ = new QCheckBox(ui::StringText(IDS_VIDEO_EXPORT_PLAY_RANGE_ONLY), options);
    aspectBox_ = new QCheckBox(ui::StringText(IDS_VIDEO_EXPORT_LOCK_ASPECT), options);
    areaBox_ = new QCheckBox(ui::StringText(IDS_VIDEO_EXPORT_IMAGE_AREA_ONLY), options);
    graphBox_->setChecked(last.includeGraph);
    rangeBox_->setChecked(last.playRangeOnly);
    aspectBox_->setChecked(last.keepAspect);
    areaBox_->setChecked(last.imageAreaOnly);
    for (QCheckBox* box : {graphBox_, rangeBox_, aspectBox_, areaBox_})
        optionGrid->addWidget(box);
    top->addWidget(options);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(ui::StringText(IDS_VIDEO_EXPORT_CANCEL));
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(folderButton, &QPushButton::clicked, this, [this] { ChooseFolder(); });
    connect(fileButton, &QPushButton::clicked, this, [this] { ChooseFile(); });
    connect(settings, &QPushButton::clicked, this, [this] { ChooseCompressor(); });
    connect(nameEdit, &QLineEdit::editingFinished, this, [this] { CheckName(); });
    connect(sizeBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { CheckSize(); });
    connect(rateBox->lineEdit(), &QLineEdit::editingFinished, this, [this] { CheckRate(); });
    ShowCompressor();
    nameEdit->setFocus();
}

std::string VideoWriterDialog::ChooseSaveFile(const std::string& startFolder)
{
    CFileDlg2Ex dialog(false, "avi", "", OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       win::LoadStringText(kAviFileFilter), this);
    dialog.SetInitialFolder(startFolder);
    if (dialog.DoModal() != ui::IDOK)
        return {};
    return dialog.GetPath();
}

void VideoWriterDialog::ChooseFile()
{
    const std::string path = ChooseSaveFile(VideoExportPort().GetOptions().defaultSaveFolder);
    if (path.empty())
        return;
    const std::filesystem::path chosen(path);
    folderEdit->setText(QString::fromStdString(chosen.parent_path().string()));
    nameEdit->setText(QString::fromStdString(chosen.filename().string()));
}

void VideoWriterDialog::ChooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, {}, folderEdit->text());
    if (!folder.isEmpty())
        folderEdit->setText(folder);
}

void VideoWriterDialog::ChooseCompressor()
{
    AviStreamInfo stream;
    stream.fccType = streamtypeVIDEO;
    stream.rcFrame = {0, 0, 640, 480};
    AviCompressOptions options;
    options.fccType = streamtypeVIDEO;
    options.fccHandler = compressor_.fccHandler;
    options.dwQuality = static_cast<uint32_t>(compressor_.lQ);
    options.dwKeyFrameEvery = static_cast<uint32_t>(compressor_.lKey);
    options.dwBytesPerSecond = static_cast<uint32_t>(compressor_.lDataRate);
    std::vector<AviCompressOptions> chosen{options};
    if (::ChooseCompressor(static_cast<QWidget*>(this), 3, {stream}, chosen) && !chosen.empty()) {
        compressor_.fccHandler = chosen[0].fccHandler;
        compressor_.lQ = static_cast<int32_t>(chosen[0].dwQuality);
        compressor_.lKey = static_cast<int32_t>(chosen[0].dwKeyFrameEvery);
        compressor_.lDataRate = static_cast<int32_t>(chosen[0].dwBytesPerSecond);
    }
    ShowCompressor();
}

void VideoWriterDialog::ShowCompressor()
{
    if (compressor_.fccHandler == fccDIB) {
        compressorEdit_->setText(ui::StringText(conversion::IDS_UNCOMPRESSED));
        qualityEdit_->setText("---");
        return;
    }
    QString name;
    for (const CodecInfo& codec : CodecTable::Instance().List())
        if (codec.fccHandler == compressor_.fccHandler)
            name = QString::fromStdString(codec.szDescription);
    compressorEdit_->setText(name);
    qualityEdit_->setText(QString::number(compressor_.lQ / 100));
}

void VideoWriterDialog::CheckName()
{
    const std::string name = ExportFileName(nameEdit->text().toStdString());
    nameEdit->setText(QString::fromStdString(name));
}

void VideoWriterDialog::CheckSize()
{
    if (!ParseFrameSize(sizeBox->currentText().toStdString())) {
        const VideoExportRecord last = VideoExportPort().GetLastUsed();
        sizeBox->setEditText(QString::fromStdString(SizeText(last.width, last.height)));
    }
}

void VideoWriterDialog::CheckRate()
{
    if (!ParsePlaybackRate(rateBox->currentText().toStdString()))
        rateBox->setEditText(QString::number(VideoExportPort().GetLastUsed().rate));
}

VideoExportRecord VideoWriterDialog::Record() const
{
    const VideoExportRecord last = VideoExportPort().GetLastUsed();
    VideoExportRecord record;
    const std::string name = ExportFileName(nameEdit->text().toStdString());
    record.path = (std::filesystem::path(folderEdit->text().toStdString()) / name).string();
    const std::optional<FrameSizeText> size = ParseFrameSize(sizeBox->currentText().toStdString());
    record.width = size ? size->width : last.width;
    record.height = size ? size->height : last.height;
    record.rate = ParsePlaybackRate(rateBox->currentText().toStdString()).value_or(last.rate);
    record.compressor = compressor_;
    record.includeGraph = graphBox_->isChecked();
    record.playRangeOnly = rangeBox_->isChecked();
    record.keepAspect = aspectBox_->isChecked();
    record.imageAreaOnly = areaBox_->isChecked();
    return record;
}

void VideoWriterDialog::accept()
{
    const std::string folder = folderEdit->text().toStdString();
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_VIDEO_EXPORT_FOLDER_MISSING).c_str(), folder.c_str()),
                       ui::MB_ICONERROR);
        return;
    }
    const std::string name = ExportFileName(nameEdit->text().toStdString());
    if (std::filesystem::path(name).stem().empty() || std::filesystem::path(name).stem() == ".avi") {
        ui::MessageBox(IDS_VIDEO_EXPORT_NAME_EMPTY, ui::MB_ICONERROR);
        return;
    }
    const VideoExportRecord record = Record();
    if (std::filesystem::exists(record.path, error) &&
        ui::MessageBox(win::LoadStringText(IDS_VIDEO_EXPORT_OVERWRITE), ui::MB_YESNO | ui::MB_ICONWARNING) !=
            ui::IDYES)
        return;
    if (record.compressor.fccHandler == fccDIB)
        ui::MessageBox(win::LoadStringText(IDS_VIDEO_EXPORT_SIZE_WARNING), ui::MB_OK | ui::MB_ICONWARNING);
    VideoExportSettingsPort& settings = VideoExportPort();
    if (settings.GetOptions().defaultSaveFolder != folder)
        settings.SetDefaultSaveFolder(folder);
    settings.SetLastUsed(record);

    auto* frame = qobject_cast<CThumbnailChildFrame*>(parentWidget());
    CThumbnailView* view = frame ? frame->LayoutView() : nullptr;
    // No exported frame may show an overlay's selection handles.
    if (DeselectAllOverlays() && view)
        view->RefreshIfIdle(true);
    ExportGraphSource graph;
    if (record.includeGraph && frame && frame->IsGraphShown() && frame->GraphPane() &&
        frame->GraphPane()->height() >= kMinGraphRowHeight)
        graph = ExportGraphFor(layout_);
    VideoExportEnding ending;
    // A close of the window that arrives during the run may carry itself out
    // in any event loop after it, this dialog with it.
    const QPointer<VideoWriterDialog> self(this);
    const LayoutVideoExport::Result result =
        RunLayoutVideoExport(layout_, record, this, view, std::move(graph), &ending, &stopRun_, executor_);
    const std::string& kept = ending.kept;
    if (!self)
        return;
    const std::string made = result == LayoutVideoExport::Result::Written ? record.path
                             : result == LayoutVideoExport::Result::Stopped ? kept
                                                                            : std::string();
    if (!made.empty() && std::filesystem::exists(made, error)) {
        const VideoExportOptions options = settings.GetOptions();
        if (options.openOutputFolder && !OpenInExplorer(made, true))
            ui::MessageBox(win::FormatString(win::LoadStringText(IDS_FOLDER_NOT_OPENED).c_str(),
                                             std::filesystem::path(made).parent_path().string().c_str()),
                           ui::MB_OK | ui::MB_ICONEXCLAMATION);
        if (options.latestFolderAsDefault)
            settings.SetDefaultSaveFolder(std::filesystem::path(made).parent_path().string());
    } else if (result != LayoutVideoExport::Result::Stopped) {
        ui::MessageBox(VideoExportFailureText(record.path, ending.failure, ending.written, ending.total, kept),
                       ui::MB_ICONERROR);
        if (!self)
            return;
    }
    QDialog::accept();
}

bool VideoWriterDialog::StopRunningExport()
{
    if (!stopRun_)
        return false;
    stopRun_();
    return true;
}

LayoutVideoExport::Result RunLayoutVideoExport(CThumbnailDoc& layout, const VideoExportRecord& record,
                                               QWidget* parent, CThumbnailView* view, ExportGraphSource graph,
                                               VideoExportEnding* ending, std::function<void()>* stop,
                                               win::Executor& executor)
{
    // Released after the worker ended, on this thread.
    const std::shared_ptr<CBNLightDoc> pin = layout.Pin();
    layout.StopLinkedPlayback();
    LayoutVideoExport job(layout, record, std::move(graph));
    LayoutVideoExport::Result result = LayoutVideoExport::Result::Failed;
    CImageProcessProgressDlg progress(parent);
    progress.SetText(win::LoadStringText(IDS_VIDEO_EXPORTING), true);
    job.SetShowFrames(progress.IsUpdateImageChecked());
    QObject::connect(&progress, &CImageProcessProgressDlg::updateImageToggled, &progress,
                     [&job](bool on) { job.SetShowFrames(on); });
    QObject::connect(&progress, &CImageProcessProgressDlg::interruptionRequested, &progress, [&job] { job.Stop(); });
    FrameShower shower(view);
    ui::MessageQueueTarget showerTarget(shower);
    // The worker waits until the view showed its frame, so that every frame
    // is seen; a stop ends the wait.
    job.SetFrameViewer([&job, target = showerTarget.Handle()] {
        auto shown = std::make_shared<win::Event>(true);
        if (!target->PostMessage(kMsgShowExportedFrame, 0, 0, ui::MakePayload(shown)))
            return;
        while (!shown->Wait(50) && !job.StopRequested()) {
        }
    });
    std::atomic<bool> finished{false};
    win::ExecutorJob worker;
    const std::error_code error = worker.Start(
        [&] {
            result = job.Run();
            finished = true;
        },
        executor);
    // Without a thread nothing ran: the result stays a failure.
    if (!error) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &progress, [&] {
            progress.SetRange(job.Total(), false);
            progress.SetPos(job.Done(), true);
            if (finished)
                progress.Done();
        });
        poll.start(50);
        if (stop)
            *stop = [&job] { job.Stop(); };
        progress.exec();
        if (stop)
            *stop = nullptr;
    }
    job.Stop();
    worker.Wait();
    // The layout is back where it was: the view shows it there.
    shower.Show();
    if (ending) {
        ending->kept = job.IncompletePath();
        ending->failure = job.WriteFailure();
        ending->written = job.FramesWritten();
        ending->total = job.Total();
    }
    return result;
}
