#pragma once

// The "Image Quality" dialog: every tone parameter of one handle on sliders
// with edits, the histogram of the converted picture with the LUT curve and
// its draggable handles, a compare switch, reset, profile loading and
// saving. Each change is applied to the handle at once, the picture is
// converted and the caller is notified. Cancel and closing put the handle
// back as it was when the window opened.

#include "libs/tone/SliderPositions.h"
#include "libs/tone/ToneContext.h"
#include "libs/tone/ToneSettings.h"
#include "platform/app/MessageTarget.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QPushButton;
class QSlider;

namespace ui {
class MessageQueueTarget;
}

namespace tone {

class CGamHistWnd;
class CIntEdit;
struct ToneDialogState;

class CDlgTONIX : public QDialog, public ui::MessageHandler {
    Q_OBJECT
public:
    enum SliderIndex { Red, Green, Blue, Chroma, Hue, Brightness, Contrast, Enhance, SliderCount };

    CDlgTONIX(std::shared_ptr<ToneDialogState> state, QWidget* parent = nullptr);
    ~CDlgTONIX() override;

    // Re-reads the handle (not while "Original Image" is on), then applies.
    void Refresh();
    // Hides the window and lets it go; it acts on nothing after this.
    void Destroy();
    bool IsClosing() const { return closing_; }

    // Asks for a profile path to load or save; empty when cancelled.
    using FileChooser = std::function<std::string(bool save)>;
    void SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    bool OnPayloadMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam,
                          std::unique_ptr<ui::MessagePayload>& payload) override;

    QSlider* Slider(SliderIndex i) const { return sliders_[i]; }
    CIntEdit* Edit(SliderIndex i) const { return edits_[i]; }
    CGamHistWnd* Histogram() const { return histogram_; }
    QCheckBox* RevBox() const { return rev_; }
    QPushButton* OriginalButton() const { return original_; }
    QPushButton* ResetButton() const { return reset_; }
    QPushButton* LoadButton() const { return load_; }
    QPushButton* SaveAsButton() const { return saveAs_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    const SliderPositions& Positions() const { return positions_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::shared_ptr<ToneContext> Handle() const;
    void Apply();
    void MoveSliders();
    void WriteEdits();
    void SliderMoved(SliderIndex i, int value);
    void EditChanged(SliderIndex i);
    void CurveFromWindow();
    void CompareOn();
    void CompareOff();
    void ChannelChanged(int id);
    void OnOk();
    void OnCancel();
    void Load();
    void SaveAs();
    int& PositionOf(SliderIndex i);

    std::shared_ptr<ToneDialogState> state_;
    std::unique_ptr<ui::MessageQueueTarget> target_;
    ToneSettings settings_;
    ToneState opening_;
    ToneState working_;
    SliderPositions positions_;
    bool closing_ = false;
    FileChooser chooseFile_;

    std::array<QSlider*, SliderCount> sliders_{};
    std::array<CIntEdit*, SliderCount> edits_{};
    CGamHistWnd* histogram_;
    QCheckBox* intensity_;
    QCheckBox* rev_;
    std::array<QCheckBox*, 5> channels_{}; // R, G, B, Y, RGB (1300..1304)
    QPushButton* original_;
    QPushButton* reset_;
    QPushButton* load_;
    QPushButton* saveAs_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace tone
