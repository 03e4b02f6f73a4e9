#pragma once

// "Y Axis Scale Control": the scale of one Y axis, from the wave data, from
// the channels' input ranges, or typed in. A typed range is checked when an
// edit is left and at OK: both must be numbers and the minimum may not
// exceed the maximum; OK then stays open. The edits' numbers are given back
// in every mode.

#include "wave/GraphConfigModel.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

class YAxisRangeDlg : public QDialog {
    Q_OBJECT
public:
    YAxisRangeDlg(QWidget* parent, uint8_t scaleMode, double minimum, double maximum);

    uint8_t GetScaleMode() const { return mode_; }
    double GetMin() const { return minimum_; }
    double GetMax() const { return maximum_; }

    QLineEdit* MinEdit() const { return minEdit_; }
    QLineEdit* MaxEdit() const { return maxEdit_; }

    // True when the typed range may be taken (always outside manual input);
    // else the warning has been shown.
    bool CheckRange();
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableEdits();

    QRadioButton* modes_[3];
    QLabel* minLabel_;
    QLabel* maxLabel_;
    QLineEdit* minEdit_;
    QLineEdit* maxEdit_;
    uint8_t mode_;
    double minimum_, maximum_;
    bool checking_ = false;
};
