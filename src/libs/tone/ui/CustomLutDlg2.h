#pragma once

// The custom LUT dialog: a low and a high input level (0..1023), a gamma
// (0.01..10.00) and an inversion switch, with a preview of the curve whose
// three handles can be dragged. Arrow steps and drags change the curve at
// once; the caller is notified when an edit is left, the switch changes, a
// drag ends, and 800 ms after the last arrow step.

#include "libs/tone/ToneParams.h"
#include "libs/tone/graph/CustomLut.h"
#include "libs/tone/graph/GammaGraph.h"
#include "libs/tone/ui/Notifier.h"

#include <QDialog>
#include <QPoint>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QTimer;

namespace tone {

class UpDown;

class CCustomLutDlg2 : public QDialog {
    Q_OBJECT
public:
    static constexpr int maxLevel = 1023;
    static constexpr int notifyDelayMs = 800;

    // `apply` stores levels and coefficient into the curve and rebuilds it.
    CCustomLutDlg2(const LutLevels& levels, std::function<void(const LutLevels&)> apply, QWidget* parent = nullptr);

    Notifier notify;

    // The gamma text in hundredths: nullopt when it is not digits with at
    // most one point; values below 1 or above 1000 are returned as they are.
    static std::optional<int> ParseGamma(const QString& text);

    int High() const { return high_; }
    int Low() const { return low_; }
    float Gamma() const { return gamma_; }
    bool Inverted() const { return inverted_; }
    const CustomLut& Preview() const { return preview_; }
    const GammaGraph& Graph() const { return graph_; }
    QWidget* GraphArea() const { return graphArea_; }
    QLineEdit* HighEdit() const { return highEdit_; }
    QLineEdit* LowEdit() const { return lowEdit_; }
    QLineEdit* GammaEdit() const { return gammaEdit_; }
    QCheckBox* InvertBox() const { return invert_; }
    UpDown* HighUpDown() const { return highUpDown_; }
    UpDown* LowUpDown() const { return lowUpDown_; }
    UpDown* GammaUpDown() const { return gammaUpDown_; }
    UpDown* ShiftUpDown() const { return shiftUpDown_; }
    QTimer* NotifyTimer() const { return timer_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int HighRule(int a) const;
    int LowRule(int a) const;
    int EditValue(const QLineEdit* edit) const;
    int GammaHundredths() const;
    // Takes an edit's text through its rule, then applies and notifies.
    void CommitEdit(QObject* edit);
    LutLevels BuildPreview();
    void WriteEdit(QLineEdit* edit);
    void WriteEdits();
    void Shift(int step);
    void Apply(bool notifyCaller);
    void Step(std::function<void()> change);
    void OnOk();
    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);

    std::function<void(const LutLevels&)> apply_;
    int high_ = 255;
    int low_ = 0;
    float gamma_ = 1.0f;
    bool inverted_ = false;
    GammaGraph graph_;
    CustomLut preview_;
    int dragMode_ = 0;
    QPoint anchor_;
    QWidget* graphArea_;
    QLineEdit* highEdit_;
    QLineEdit* lowEdit_;
    QLineEdit* gammaEdit_;
    QCheckBox* invert_;
    UpDown* highUpDown_;
    UpDown* lowUpDown_;
    UpDown* gammaUpDown_;
    UpDown* shiftUpDown_;
    QTimer* timer_;
};

} // namespace tone
