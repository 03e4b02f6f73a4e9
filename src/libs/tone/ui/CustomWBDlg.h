#pragma once

// The red, green and blue gain dialog: a slider and an edit per colour over
// gains 0.00..2.00. Dragging a thumb sets the gain at once; the caller is
// notified when the drag ends or an edited value is left.

#include "libs/tone/ui/Notifier.h"

#include <QDialog>

#include <functional>

namespace tone {

class CCustomSlider;
class CFloatEdit;

class CCustomWBDlg : public QDialog {
    Q_OBJECT
public:
    // `changed` runs after each change of a gain.
    CCustomWBDlg(double& red, double& green, double& blue, std::function<void()> changed, QWidget* parent = nullptr);

    Notifier notify;

    CCustomSlider* Slider(int colour) const { return rows_[colour].slider; }
    CFloatEdit* Edit(int colour) const { return rows_[colour].edit; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Row {
        double* target;
        CCustomSlider* slider;
        CFloatEdit* edit;
    };
    void EditLeft(int colour);

    Row rows_[3];
    std::function<void()> changed_;
};

} // namespace tone
