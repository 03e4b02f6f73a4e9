#pragma once

// The view of a recorded-data document: the image view of every document,
// plus the picking of the white balance's sample area with the mouse while
// the custom white balance is being set up (the region tool then draws the
// area; the press and release give it), and a plain arrow over a recording
// without frames.

#include "docview/ui/BNLightView.h"
#include "recdoc/WhiteBalance.h"

class CTvrsDoc;

class CTvrsView : public CBNLightView {
    Q_OBJECT
public:
    CTvrsView(CTvrsDoc* doc, BNLightViewFrame* frame, QWidget* parent = nullptr);

    CTvrsDoc* TvrsDoc() const { return doc_; }
    // The cut-out window on the shown image (all zero with the cut-out off).
    CutRect GetCutoutWindowRect() const;

    int pickRefused = 0;
    // The area a plain click picks (the program's CWB_W and CWB_H).
    CutPoint clickSize;

signals:
    // A sample area went to the files (the frame shows the gains again).
    void WbSampleAreaSent();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    bool CanPick() const;
    void RefusePick();
    void ArrowWithoutFrames();

    CTvrsDoc* doc_;
};
