#pragma once

// The two-pane playback bar: the navigation controls of the playback bar
// twice, the left half for layout pane 0 and the right half for pane 1. Each
// half works on its own slider, block list, record rate and texts, and hands
// its positions to its pane's document through the owner.

#include "docview/ui/PlaybarHalf.h"

#include <QWidget>

#include <array>

class PlaybarButtons;

namespace ui {
class CommandRouter;
}

class CToolBarSubkt : public QWidget {
    Q_OBJECT
public:
    explicit CToolBarSubkt(QWidget* parent = nullptr);
    ~CToolBarSubkt() override;

    int Create(ui::CommandRouter* router, PlaybarOwner* owner, bool time100ns = false);

    // Half 0 (left, pane 0) or 1 (right, pane 1).
    PlaybarHalf& Half(int half) { return half == 0 ? left_ : right_; }
    PlaybarHalf& Left() { return left_; }
    PlaybarHalf& Right() { return right_; }

    // The frame of the half's slider position, and its band's indexes.
    int32_t GetCurrentFrame(int half);
    void GetSelection(int half, int32_t& start, int32_t& end);
    // Play flags of each half's pane; the bar itself does not read them.
    std::array<std::array<int, 2>, 2> panePlayFlags{};

    void SetPlayRateList(int half, const std::vector<std::string>& labels);

    void EnableSlider(bool on);
    void SetSliderActive(bool on);
    void SetPositionUnit(bool timeDisplay);
    int GetButtonState(int controlId) const;
    void ResetButton(int controlId);
    bool SetButtonIcon(int iconId, int controlId);
    // Rate combos, transport buttons and frame edits of both halves; the
    // sliders, block combos and "SetT=0" buttons stay as they are.
    void EnableControls(bool enable);
    int SetFrameMarks(const std::string&) { return 0; }

    QSize sizeHint() const override;

private:
    PlaybarHalf left_;
    PlaybarHalf right_;
    PlaybarButtons* buttons_ = nullptr; // child of this bar
    int widenedBy_ = 0; // the frame edits' growth
};
