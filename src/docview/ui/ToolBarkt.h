#pragma once

// The playback and frame-navigation bar of the main window: transport
// buttons, the position slider with its play-range band, the current, start
// and end frame edits with their block combos and unit labels, the play-rate
// list and the drop-frame icon, with the hidden view tools. It holds no
// document: the child frame and the main frame push what it shows, and what
// the user does goes back through its owner (PlaybarOwner) and, for the
// buttons, through the router as commands.

#include "docview/ui/PlaybarHalf.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class PlaybarButtons;

namespace ui {
class CommandRouter;
}

class CToolBarkt : public QWidget {
    Q_OBJECT
public:
    explicit CToolBarkt(QWidget* parent = nullptr);
    ~CToolBarkt() override;

    // Makes the controls; the buttons send their commands through router
    // (may be null), positions go back to owner (may be null). basicMode
    // hides the block combos and two view tools; time100ns allows a longer
    // frame text. Returns 0.
    int Create(ui::CommandRouter* router, PlaybarOwner* owner, bool basicMode = false, bool time100ns = false);

    PlaybarHalf& Half() { return half_; }
    const PlaybarHalf& Half() const { return half_; }

    void ShowPosition(const BlockFrame& p) { half_.ShowPosition(p); }
    void ShowCurrentPosition(const BlockFrame& p) { half_.ShowCurrentPosition(p); }
    void SetPos2(const BlockFrame& p) { half_.SetPos2(p); }
    void ShowPlayRange(const BlockFrame& start, const BlockFrame& end) { half_.ShowPlayRange(start, end); }
    bool SetSliderRange(const BlockFrame& first, const BlockFrame& last) { return half_.SetSliderRange(first, last); }
    void SetBlockList(int32_t mode, const SBILIST& list) { half_.SetBlockList(mode, list); }
    bool SetFrameMarks(const std::string& text) { return half_.SetFrameMarks(text); }
    bool SetSliderText(const std::string& text) { return half_.SetSliderText(text); }
    std::string GetSliderText() const { return half_.GetSliderText(); }
    void RefreshFromSlider() { half_.RefreshFromSlider(); }
    void SetPositionUnit(bool timeDisplay) { half_.SetPositionUnit(timeDisplay); }
    void SetRecordRate(int32_t rate) { half_.SetRecordRate(rate); }
    BlockFrame ParseCurFrameText(const std::string& block, const std::string& frame, bool timeInput)
    {
        return half_.ParseCurFrameText(block, frame, timeInput);
    }
    BlockFrame ParseFrameText(int editId, const std::string& frame) const { return half_.ParseFrameText(editId, frame); }
    void SetSelStart(const BlockFrame& p) { half_.SetSelStart(p); }
    void SetSelEnd(const BlockFrame& p) { half_.SetSelEnd(p); }
    void SetPlayRateList(const std::vector<std::string>& labels) { half_.SetPlayRateList(labels); }
    bool SelectPlayRate(const std::string& label) { return half_.SelectPlayRate(label); }
    void SetPlayStateIcon(int kind) { half_.SetPlayStateIcon(kind); }
    void EnableSlider(bool on) { half_.EnableSlider(on); }
    void SetSliderActive(bool on) { half_.SetSliderActive(on); }
    void SetSliderParam8(int32_t v) { half_.SetSliderParam8(v); }
    int32_t GetSliderParam8() const { return half_.GetSliderParam8(); }
    int32_t GetSliderPos() const { return half_.GetSliderPos(); }
    BlockFrame IndexToPosition(int32_t index) const { return half_.IndexToPosition(index); }
    void EnableModeControls(bool on) { half_.EnableModeControls(on); }
    void EnableBlockCombo(int comboId, bool on) { half_.EnableBlockCombo(comboId, on); }
    void SetEditReadOnly(int editId, bool on) { half_.SetEditReadOnly(editId, on); }
    void LimitFrameText(int length) { half_.LimitFrameText(length); }
    void EnableEditInput(bool on) { half_.EnableEditInput(on); }
    void SetPendingMessage(uint32_t message) { half_.SetPendingMessage(message); }
    void PostPendingMessage() { half_.PostPendingMessage(); }

    // Where documents post their frame changes (message 0x0604).
    ui::MessageTarget& Target() { return half_.Target(); }

    bool SetButtonIcon(int iconId, int controlId);
    int GetButtonIcon(int controlId) const;
    int GetButtonState(int controlId) const;
    void ResetButton(int controlId);
    // Controls gated by the mask's bit 23 follow it; the mask keeps 24 bits.
    void SetEnableMask(uint32_t clearBits, uint32_t setBits);
    void ShowBasicModeControls(bool basicMode);
    // The block boxes also show in basic mode while the document shown has
    // several blocks: a frame number alone does not say where it lies then.
    void ShowBlockBoxes(bool multiBlock);
    void ShowItem(int controlId, bool show);
    // The transport buttons (jump, step, stop, play, view, mark, range ends)
    // greyed while the layout brings its panes to a position, and back:
    // without `restore`, `states` gets each button's state and the buttons are
    // disabled; with it, each button takes its entry again (a short list
    // leaves the rest as they are).
    void SetPlayButtonStates(bool restore, std::vector<bool>& states);

    QSize sizeHint() const override;

private:
    PlaybarHalf half_;
    PlaybarButtons* buttons_ = nullptr; // child of this bar
    uint32_t enableMask_ = 0;
    bool basicMode_ = false;
    bool multiBlock_ = false;
    int widenedBy_ = 0; // the frame edits' growth
};

// Enables or disables a child control of a window, when it has one.
void EnableWndItem(QWidget* window, int controlId, bool enable);
