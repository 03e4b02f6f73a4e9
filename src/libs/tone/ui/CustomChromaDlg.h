#pragma once

// The hue and chroma dialog: a hue slider and edit over -180..180 degrees
// and a chroma slider and edit over 0.00..2.00. Values are committed when a
// drag ends or an edited value is left.

#include "libs/tone/ui/Notifier.h"

#include <QDialog>

#include <functional>

namespace tone {

class CCustomSlider;
class CIntEdit;
class CFloatEdit;

class CCustomChromaDlg : public QDialog {
    Q_OBJECT
public:
    // `committed` runs after each commit, before the notification.
    CCustomChromaDlg(double& hue, double& chroma, std::function<void()> committed, QWidget* parent = nullptr);

    Notifier notify;

    CCustomSlider* HueSlider() const { return hueSlider_; }
    CCustomSlider* ChromaSlider() const { return chromaSlider_; }
    CIntEdit* HueEdit() const { return hueEdit_; }
    CFloatEdit* ChromaEdit() const { return chromaEdit_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Commit(double hue, double chroma);
    void HueLeft();
    void ChromaLeft();
    int HueText();

    double& hue_;
    double& chroma_;
    std::function<void()> committed_;
    CCustomSlider* hueSlider_;
    CCustomSlider* chromaSlider_;
    CIntEdit* hueEdit_;
    CFloatEdit* chromaEdit_;
};

} // namespace tone
