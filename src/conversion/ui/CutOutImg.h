#pragma once

// The simple cut-out dialog: a cut-out of given size dragged over the whole
// frame shown at half size, its position as X and Y numbers with up-down
// arrows. The caller sets the preview size, the cut-out, the steps and the
// ranges before running it, and reads the cut-out after OK. No command of
// the program opens it.

#include "conversion/CutOutSimpleGeometry.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>
#include <string>

class Bitmap;
class QLineEdit;
class QPushButton;

namespace conversion {

class CCutOutImg : public QDialog {
    Q_OBJECT
public:
    using FrameRead = std::function<std::shared_ptr<const Bitmap>()>;
    enum Control : int { kOk = 1, kCancel = 2, kPreview = 236, kXEdit = 1260, kXSpin = 1133, kYEdit = 1261,
                         kYSpin = 1263 };
    // `resize` is the document's (100 or 50); the flips mirror the picture
    // as the document shows its frames.
    CCutOutImg(FrameRead read, int resize, bool flipTopBottom, bool flipLeftRight, QWidget* parent = nullptr);
    ~CCutOutImg() override;

    void SetPreviewSize(int width, int height);
    void SetCutRect(const win::RECT& r);
    void SetSteps(int xUnits, int xPixels, int yUnits, int yPixels);
    void SetRanges(int xMin, int xMax, int yMin, int yMax);

    int exec() override;
    win::RECT GetCutRect() const { return geometry_.GetCutRect(); }
    void GetCutInImage(win::RECT& part, win::POINT& offset) const { geometry_.GetCutInImage(part, offset); }
    int ColourIndex() const { return colourIndex_; }
    const CutOutSimpleGeometry& Geometry() const { return geometry_; }
    QWidget* Control(int id) const;
    // Builds the window as a run starts it (exec() calls it; tests too).
    void Prepare();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPosition();
    void ApplyEdit(bool xAxis);
    void Step(bool xAxis, int up);

    CutOutSimpleGeometry geometry_;
    FrameRead read_;
    int resize_;
    bool flipTopBottom_;
    bool flipLeftRight_;
    std::shared_ptr<const Bitmap> frame_;
    QImage picture_;
    int previewWidth_ = 0;
    int previewHeight_ = 0;
    bool prepared_ = false;
    bool ready_ = false;
    bool dragging_ = false;
    QPoint dragFrom_;
    QPoint dragOffset_;
    int colourIndex_ = 0;
    QString lastValid_[2];
    QLineEdit* xEdit_ = nullptr;
    QLineEdit* yEdit_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace conversion
