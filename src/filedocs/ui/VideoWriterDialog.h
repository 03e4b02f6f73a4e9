#pragma once

// "Export video settings": folder, file name, frame size, playback rate, the
// compressor and the four options of a layout's video export. OK checks the
// fields, keeps them as the last-used values and runs the export with a
// progress dialog (RunLayoutVideoExport); the dialog stays with its frame,
// hidden between exports.

#include "filedocs/LayoutVideoExport.h"

#include <QDialog>

class CThumbnailDoc;
class QCheckBox;
class QComboBox;
class QLineEdit;

class VideoWriterDialog : public QDialog {
    Q_OBJECT
public:
    VideoWriterDialog(CThumbnailDoc& layout, QWidget* parent);

    // The record the fields describe now.
    VideoExportRecord Record() const;
    // The last-used values of this run of the program.
    static VideoExportRecord& LastUsed();

    QLineEdit* folderEdit = nullptr;
    QLineEdit* nameEdit = nullptr;
    QComboBox* sizeBox = nullptr;
    QComboBox* rateBox = nullptr;

protected:
    void accept() override;

private:
    void ChooseFolder();
    void ChooseCompressor();
    void ShowCompressor();
    void CheckName();
    void CheckSize();
    void CheckRate();

    CThumbnailDoc& layout_;
    CompVars compressor_;
    QLineEdit* compressorEdit_ = nullptr;
    QLineEdit* qualityEdit_ = nullptr;
    QCheckBox* graphBox_ = nullptr;
    QCheckBox* rangeBox_ = nullptr;
    QCheckBox* aspectBox_ = nullptr;
    QCheckBox* areaBox_ = nullptr;
};

// Runs the export on a worker while a modal progress dialog shows how far it
// got and offers to stop it; the playback of the layout stops first. The
// result of the export.
LayoutVideoExport::Result RunLayoutVideoExport(CThumbnailDoc& layout, const VideoExportRecord& record,
                                               QWidget* parent);
