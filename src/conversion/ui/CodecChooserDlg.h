#pragma once

// The choice of an AVI compressor: the program's compressors in a list, with
// the quality, the key-frame interval and the data rate the chosen one is
// to use. Nothing is loaded from outside the program.

#include "formats/CompressorChooser.h"

#include <QDialog>

#include <cstdint>

class QListWidget;
class QSpinBox;

namespace conversion {

class CodecChooserDlg : public QDialog {
    Q_OBJECT
public:
    // quality 0..10000; dataRate in bytes per second (shown in thousands).
    CodecChooserDlg(uint32_t fourcc, int32_t quality, int32_t keyFrame, int32_t dataRate, QWidget* parent = nullptr);

    uint32_t Fourcc() const;
    int32_t Quality() const;
    int32_t KeyFrame() const;
    int32_t DataRate() const;

    QListWidget* List() const { return list_; }
    QSpinBox* QualityBox() const { return quality_; }

private:
    QListWidget* list_ = nullptr;
    QSpinBox* quality_ = nullptr;
    QSpinBox* keyFrame_ = nullptr;
    QSpinBox* dataRate_ = nullptr;
};

// The program's chooser as the AVI layer and the conversion's settings ask
// for it: this dialog over the first options, one choice for them all.
CompressorChooser ProgramCodecChooser();

} // namespace conversion
