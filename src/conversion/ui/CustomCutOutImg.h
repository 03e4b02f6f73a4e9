#pragma once

// The cut-out dialog: which part of a recording's frames a conversion
// writes, and at which scale. The current frame fills an 800 x 800 preview at
// a display magnification; the cut-out is a rectangle frame over it that the
// mouse moves, resizes or draws anew, and the same values are numbers, size
// presets and buttons beside it. All arithmetic is CutOutImgGeometry's.
// CCustomCutOutImgPz serves the PZ camera series: larger cut-outs and one
// smaller magnification.

#include "conversion/CutOutImgGeometry.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

class Bitmap;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ShapeCtrl;

namespace ui {
class UpDownArrows;
}

namespace conversion {

class CutOutSizeCombo;

// What the dialog shows besides the values it edits.
struct CutOutDlgView {
    bool flipTopBottom = false; // the document's mirroring of the preview
    bool flipLeftRight = false;
    bool monochrome = false;    // a "BW" recording offers no TYPE1 binning
    bool binningShown = true;   // OPTION/BINNING_SETTING not 0
    // The frame's handle metrics (OPTION/CUSTOM_AEAREA_*).
    int dragSize = 4;
    int miniSideSize = 25;
    int dragPosEx = 11;
    int moveAddSize = 4;
};

class CCustomCutOutImg : public QDialog {
    Q_OBJECT
public:
    // The frame the preview shows, read when the dialog starts; null when it
    // cannot be read.
    using FrameRead = std::function<std::shared_ptr<const Bitmap>()>;
    enum Control : int {
        kPreview = 236, kZoomText = 1765, kZoomIn = 1759, kZoomOut = 1760, kCentre = 1761,
        kXEdit = 1260, kXSpin = 1133, kYEdit = 1261, kYSpin = 1263, kSizeList = 1869,
        kWidthEdit = 1872, kWidthSpin = 1264, kHeightEdit = 1807, kHeightSpin = 1134,
        kResize1 = 1874, kResize2 = 1875, kBinningLabel = 2399, kBinningOff = 2401, kBinningOn = 2406,
        kBinningType1 = 2402, kOk = 1, kCancel = 2,
    };

    CCustomCutOutImg(FrameRead read, win::SIZE cutSize, win::POINT imageOffset, int resize, int colourIndex,
                     int binning, const CutOutDlgView& view, QWidget* parent = nullptr);
    ~CCustomCutOutImg() override;

    // Results after OK.
    win::SIZE GetCutSize() const { return geometry_.CutSize(); }
    win::RECT GetCutRectInImage() const { return geometry_.GetCutRectInImage(); }
    win::POINT GetImageOffset() const { return geometry_.GetImageOffset(); }
    int GetResize() const { return geometry_.Resize(); }
    int GetColourIndex() const { return colourIndex_; }
    int GetBinning() const { return geometry_.Binning(); }

    // The limits of this dialog's camera series: the cut-out's side lengths,
    // the space the frame is dragged in, the magnifications and the sizes
    // the list offers.
    int GetMaxCutWidth() const { return geometry_.Limits().maxCutWidth; }
    int GetMinCutWidth() const { return geometry_.Limits().minCutWidth; }
    int GetMaxCutHeight() const { return geometry_.Limits().maxCutHeight; }
    int GetMinCutHeight() const { return geometry_.Limits().minCutHeight; }
    int GetFrameSpaceWidth() const { return geometry_.Limits().frameSpaceWidth; }
    int GetFrameSpaceHeight() const { return geometry_.Limits().frameSpaceHeight; }
    void GetZoomSteps(std::vector<int>& steps) const { steps = geometry_.Limits().zoomSteps; }
    void GetSizePresets(std::vector<std::string>& presets) const { presets = geometry_.Limits().sizePresets; }

    const CutOutImgGeometry& Geometry() const { return geometry_; }
    QWidget* Control(int id) const;
    bool HasPreviewImage() const { return frame_ != nullptr; }
    // The preview's frame as drawn now (tests and the benchmark).
    const ShapeCtrl* Frame() const { return shape_.get(); }

    void accept() override;

protected:
    CCustomCutOutImg(const CutOutLimits& limits, FrameRead read, win::SIZE cutSize, win::POINT imageOffset,
                     int resize, int colourIndex, int binning, const CutOutDlgView& view, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void LayoutControls();
    void InitBinningButtons();
    void LoadPreviewImage();
    void UpdateEdits(bool atStart);
    void RefreshSizeCombo();
    void FillSizeList(bool withCurrent);
    void ApplyEdit(int id);
    void StepPosition(int id, int up);
    void StepSize(int id, int up);
    void OnSizeChosen(int index);
    void OnSizePopup();
    void OnSizePopupClosed();
    void Zoom(bool in);
    void Centre();
    void SetResize(int resize);
    void SetBinning(int mode);
    void FrameGetsRect();
    void UpdateCursor();
    // Makes the frame on first use, then draws it.
    void UpdateFrame(QPainter& painter);
    // The frame's outline r (frame space) with its handles, and the dotted
    // outline o it is dragged from; the frame keeps what is shown for its
    // hit tests.
    void DrawFrame(QPainter& painter, const win::RECT& r, const win::RECT& o);
    void FullRedraw();
    int EditValue(int id) const;
    void SetEditValue(int id, int value);
    void ApplyColours();

    CutOutImgGeometry geometry_;
    FrameRead read_;
    CutOutDlgView view_;
    std::shared_ptr<const Bitmap> frame_;
    QImage preview_;
    int previewZoom_ = 0;
    int previewScale_ = 0;
    std::unique_ptr<ShapeCtrl> shape_;
    bool captured_ = false;
    bool narrowed_ = false;
    int colourIndex_ = 0;
    uint32_t frameColour_ = 0;
    uint32_t handleColour_ = 0;

    QLabel* zoomText_ = nullptr;
    QLineEdit* xEdit_ = nullptr;
    QLineEdit* yEdit_ = nullptr;
    QLineEdit* widthEdit_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    CutOutSizeCombo* sizeList_ = nullptr;
    QRadioButton* resize1_ = nullptr;
    QRadioButton* resize2_ = nullptr;
    QLabel* binningLabel_ = nullptr;
    QRadioButton* binningOff_ = nullptr;
    QRadioButton* binningOn_ = nullptr;
    QRadioButton* binningType1_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

class CCustomCutOutImgPz : public CCustomCutOutImg {
    Q_OBJECT
public:
    CCustomCutOutImgPz(FrameRead read, win::SIZE cutSize, win::POINT imageOffset, int resize, int colourIndex,
                       int binning, const CutOutDlgView& view, QWidget* parent = nullptr);
};

// The colours of the frame and its handles by colour index (0x00BBGGRR);
// an index outside 0 to 7 shows the colours of 0.
uint32_t CutOutFrameColour(int index);
uint32_t CutOutHandleColour(int index);

} // namespace conversion
