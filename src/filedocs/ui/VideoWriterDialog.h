#pragma once

// "Export video settings": folder, file name, frame size, playback rate, the
// compressor and the four options of a layout's video export. It opens with
// the settings store's values (VideoExportSettings.h); OK checks the fields,
// keeps them there and runs the export with a progress dialog
// (RunLayoutVideoExport), then opens the output's folder when the options
// ask; the dialog stays with its frame, hidden between exports.

#include "filedocs/LayoutVideoExport.h"
#include "platform/win/Executor.h"

#include <QDialog>

#include <functional>

class CThumbnailDoc;
class CThumbnailView;
class QCheckBox;
class QComboBox;
class QLineEdit;

class VideoWriterDialog : public QDialog {
    Q_OBJECT
public:
    // The exports run on `executor`.
    VideoWriterDialog(CThumbnailDoc& layout, QWidget* parent, win::Executor& executor = win::Executor::Shared());

    // The record the fields describe now.
    VideoExportRecord Record() const;
    // Asks a running export to stop (its frames so far are kept, as with the
    // progress dialog's "Interruption"); false when none runs.
    bool StopRunningExport();
    bool IsExportRunning() const { return static_cast<bool>(stopRun_); }

    QLineEdit* folderEdit = nullptr;
    QLineEdit* nameEdit = nullptr;
    QComboBox* sizeBox = nullptr;
    QComboBox* rateBox = nullptr;

protected:
    void accept() override;
    // The "..." of the file name: a path, empty when cancelled. Tests replace it.
    virtual std::string ChooseSaveFile(const std::string& startFolder);

private:
    void ChooseFile();
    void ChooseFolder();
    void ChooseCompressor();
    void ShowCompressor();
    void CheckName();
    void CheckSize();
    void CheckRate();

    CThumbnailDoc& layout_;
    win::Executor& executor_;
    CompVars compressor_;
    QLineEdit* compressorEdit_ = nullptr;
    QLineEdit* qualityEdit_ = nullptr;
    QCheckBox* graphBox_ = nullptr;
    QCheckBox* rangeBox_ = nullptr;
    QCheckBox* aspectBox_ = nullptr;
    QCheckBox* areaBox_ = nullptr;
    // Stops the running export; empty while none runs.
    std::function<void()> stopRun_;
};

// Runs the export on a thread of `executor` while a modal progress dialog
// shows how far it got and offers to stop it; the playback of the layout
// stops first. An export that gets no thread fails at once, having written
// nothing, without the progress dialog. The run pins the layout: a close
// asked meanwhile is carried out once it has ended.
// While it runs, `stop` (when given) holds what stops it. With the
// progress dialog's "Update image view" the view (when given) shows each
// frame as it is written. `graph` draws the layout window's wave graph, when
// it shows one. The result of the export; `ending` tells where a stopped
// or failed export kept its frames and why a failed one ended.
struct VideoExportEnding {
    std::string kept;
    LayoutVideoExport::Failure failure = LayoutVideoExport::Failure::None;
    int32_t written = 0;
    int32_t total = 0;
};
LayoutVideoExport::Result RunLayoutVideoExport(CThumbnailDoc& layout, const VideoExportRecord& record,
                                               QWidget* parent, CThumbnailView* view = nullptr,
                                               ExportGraphSource graph = {}, VideoExportEnding* ending = nullptr,
                                               std::function<void()>* stop = nullptr,
                                               win::Executor& executor = win::Executor::Shared());
