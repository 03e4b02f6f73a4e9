#pragma once

// The navigation controls of one playback bar (the single bar, or one half
// of the two-pane bar): position slider with its play-range band, block
// combos, frame edits with their unit labels, play-rate list and drop-frame
// icon. It shows positions pushed into it, and hands what the user does back
// to the bar's owner. Slider events become messages the half posts to
// itself, so the document is moved after the slider finished its own event.

#include "docview/PlaybarIds.h"
#include "docview/PlaybarModel.h"
#include "platform/app/MessageTarget.h"

#include <QObject>
#include <QRect>

#include <array>
#include <string>
#include <vector>

class CExSlider;
class CFrameNoEdit;
class PlaybarOwner;
class QComboBox;
class QLabel;
class QWidget;

namespace ui {
class MessageQueueTarget;
}

class PlaybarHalf : public QObject, private ui::MessageHandler {
    Q_OBJECT
public:
    // pane: -1 for the single bar (the active document), 0 or 1 for a half.
    PlaybarHalf(const PlaybarControlIds& ids, int pane, QObject* parent = nullptr);
    ~PlaybarHalf() override;

    // Makes the controls as children of the bar at the given places (dialog
    // units). Call once.
    struct Places {
        QRect slider, curBlock, startBlock, endBlock, curEdit, startEdit, endEdit, playRate, playState;
        std::array<QRect, 3> units;
    };
    void Build(QWidget* bar, const Places& places);
    void SetOwner(PlaybarOwner* owner) { owner_ = owner; }

    const PlaybarControlIds& Ids() const { return ids_; }
    PlaybarModel& Model() { return model_; }
    const PlaybarModel& Model() const { return model_; }
    CExSlider* Slider() const { return slider_; }
    QComboBox* RateCombo() const { return rateCombo_; }
    CFrameNoEdit* Edit(int which) const { return edits_[static_cast<size_t>(which)]; }
    QComboBox* BlockCombo(int which) const { return blockCombos_[static_cast<size_t>(which)]; }

    void ShowPosition(const BlockFrame& position);
    void ShowCurrentPosition(const BlockFrame& position);
    void SetPos2(const BlockFrame& position);
    void ShowPlayRange(const BlockFrame& start, const BlockFrame& end);
    bool SetSliderRange(const BlockFrame& first, const BlockFrame& last);
    void SetBlockList(int32_t mode, const SBILIST& list);
    bool SetFrameMarks(const std::string& text);
    bool SetSliderText(const std::string& text);
    const std::string& GetSliderText() const { return sliderText_; }
    void RefreshFromSlider();
    void SetPositionUnit(bool timeDisplay);
    // Positions show as times at a record rate, else as frame numbers; the
    // unit labels follow.
    void SetRecordRate(int32_t rate);

    BlockFrame ParseCurFrameText(const std::string& blockText, const std::string& frameText, bool timeInput);
    int32_t ParseStartFrameText(const std::string& blockText, const std::string& frameText, bool timeInput);
    int32_t ParseEndFrameText(const std::string& blockText, const std::string& frameText, bool timeInput);
    // The position typed into one of the three edits (its block from the
    // matching combo in a multi-block list).
    BlockFrame ParseFrameText(int editId, const std::string& frameText) const;
    void SetSelStart(const BlockFrame& position);
    void SetSelEnd(const BlockFrame& position);

    void SetPlayRateList(const std::vector<std::string>& labels);
    bool SelectPlayRate(const std::string& label);
    void SetPlayStateIcon(int kind);
    int PlayStateIcon() const { return playStateIcon_; }

    void EnableSlider(bool enable);
    void SetSliderActive(bool active);
    void SetSliderParam8(int32_t value);
    int32_t GetSliderParam8() const;
    int32_t GetSliderPos() const;
    BlockFrame IndexToPosition(int32_t index) const { return model_.PositionOf(index); }
    void EnableModeControls(bool enable);
    void EnableBlockCombo(int comboId, bool enable);
    void SetEditReadOnly(int editId, bool readOnly);
    void LimitFrameText(int length);

    void EnableEditInput(bool on) { editInput_ = on; }
    bool EditInput() const { return editInput_; }
    void SetPendingMessage(uint32_t message) { pendingMessage_ = message; }
    void PostPendingMessage();
    bool InCommit() const { return inCommit_; }
    const std::string& CurFrameText() const { return curFrameText_; }
    // Minus the first frame of the last slider range (halves of the two-pane bar).
    int32_t FrameOffset() const { return frameOffset_; }

    // The half's message target: the slider events, edit selections and
    // documents' frame changes arrive here.
    ui::MessageTarget& Target();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
    void OnPositionChanged(int32_t index);
    // The active document (the single bar) or the half's pane goes there.
    void MoveDocument(const BlockFrame& position);
    void OnSelStartChanged(int32_t index);
    void OnSelEndChanged(int32_t index);
    // The checked move of the band's start (or end) to a position.
    void MoveSelection(bool start, const BlockFrame& position);
    void NotifySelStart(int32_t index);
    void NotifySelEnd(int32_t index);
    void ShowTexts(int which, const PositionTexts& texts);
    void SelectBlock(int which, const PositionTexts& texts);
    void LeaveEdit(int which);
    int WhichEdit(int editId) const;

    PlaybarControlIds ids_;
    int pane_;
    PlaybarOwner* owner_ = nullptr;
    PlaybarModel model_;
    ui::MessageQueueTarget* target_ = nullptr; // child of this object

    CExSlider* slider_ = nullptr; // the controls are children of the bar
    std::array<QComboBox*, 3> blockCombos_{};
    std::array<CFrameNoEdit*, 3> edits_{};
    QComboBox* rateCombo_ = nullptr;
    QLabel* stateIcon_ = nullptr;
    std::array<QLabel*, 3> units_{};

    std::string curFrameText_;
    std::string sliderText_;
    bool editInput_ = true;
    bool postSelChanges_ = true;
    bool inCommit_ = false;
    uint32_t pendingMessage_ = 0;
    int playStateIcon_ = -1;
    int32_t frameOffset_ = 0;
};
