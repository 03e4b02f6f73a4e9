#pragma once

// The brightness and contrast dialog: a black point and a white point on a
// two-thumb slider above a histogram window, with edits for brightness (the
// handle's offset as a whole number) and contrast (in percent). Brightness is
// minus the black point; contrast is 100 x 100 / (white point - black point).

#include "libs/tone/ui/Notifier.h"

#include <QDialog>

#include <functional>

class QLineEdit;

namespace tone {

class CCustomSlider;
class CHistgramWnd;

class CCustomGainDlg : public QDialog {
    Q_OBJECT
public:
    // Edits `brightness` (-100..100) and `contrast` (1.0 = 100 %) in place;
    // `committed` runs after each commit, before the notification. The
    // luminance plane (width x height samples, top row first; none: null)
    // is counted by the histogram when the dialog shows, 8 pixels in from
    // every edge, in the histogram's level range.
    CCustomGainDlg(int16_t& brightness, double& contrast, std::function<void()> committed,
                   QWidget* parent = nullptr, int planeWidth = 0, int planeHeight = 0,
                   const uint16_t* plane = nullptr);

    Notifier notify;

    // The white point that gives a contrast percent with the current black point.
    int WhitePoint(int contrastPercent) const;

    CCustomSlider* Slider() const { return slider_; }
    CHistgramWnd* Histogram() const { return histogram_; }
    QLineEdit* BrightnessEdit() const { return brightnessEdit_; }
    QLineEdit* ContrastEdit() const { return contrastEdit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ThumbMoved(int index, int position);
    void ValidateBrightness();
    void ValidateContrast();
    void Commit();
    void GuardedCommit(void (CCustomGainDlg::*validate)());
    void WriteEdits();
    void Accept();

    int16_t& brightnessTarget_;
    double& contrastTarget_;
    std::function<void()> committed_;
    int brightness_;
    int contrastPercent_;
    bool busy_ = false;
    int planeWidth_;
    int planeHeight_;
    const uint16_t* plane_;
    bool planeCounted_ = false;
    CCustomSlider* slider_;
    CHistgramWnd* histogram_;
    QLineEdit* brightnessEdit_;
    QLineEdit* contrastEdit_;
};

} // namespace tone
