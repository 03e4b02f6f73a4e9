#include "docview/ui/ToolBarSubkt.h"

#include "controls/ui/ExSlider.h"
#include "controls/ui/FrameNoEdit.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/PlaybarButtons.h"
#include "platform/ui/StringText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

QRect Du(int x, int y, int w, int h)
{
    return DialogUnitRect(x, y, w, h);
}

struct HalfLayout {
    int x0; // the half's left edge in dialog units
    QRect slider;
    std::array<int, 4> labelX; // current, start, end, rate labels
    std::array<int, 4> labelW;
    std::array<int, 3> blockX; // start and end block boxes (the current one follows "SetT=0")
    std::array<int, 3> editX;
    std::array<int, 3> unitX;
    int rateX;
    QRect state;
    int setEndX;
};

const HalfLayout kLeft{1,   {18, 26, 288, 18}, {130, 184, 233, 283}, {30, 23, 19, 33}, {124, 183, 236},
                       {133, 182, 231}, {161, 208, 253}, 281, {320, 3, 18, 21}, 306};
const HalfLayout kRight{332, {350, 25, 281, 18}, {463, 511, 558, 609}, {24, 18, 19, 32}, {454, 508, 566},
                        {461, 509, 557}, {490, 532, 581}, 605, {643, 4, 18, 21}, 632};

void BuildHalf(QWidget* bar, PlaybarHalf& half, const HalfLayout& l, const SplitHalfButtons& b, PlaybarButtons& buttons)
{
    // Jump start, back, stop, play, forward, jump end and trigger sit in one
    // row; the step buttons send their long-press commands.
    const std::array<int, 7> xs{0, 15, 30, 45, 60, 75, 90};
    for (size_t i = 0; i < 7; ++i) {
        const IconButton& button = b.buttons[i];
        const QRect place = Du(l.x0 + xs[i], 5, 14, 17);
        if (button.id == b.stepBack[0])
            buttons.Add(button.id, button.icon, place, BarButtonKind::PressCommands, b.stepBack[1], b.stepBack[2]);
        else if (button.id == b.stepForward[0])
            buttons.Add(button.id, button.icon, place, BarButtonKind::PressCommands, b.stepForward[1],
                        b.stepForward[2]);
        else
            buttons.Add(button.id, button.icon, place, i == 3 ? BarButtonKind::LongPress : BarButtonKind::Push);
    }
    buttons.AddText(b.setT0, QStringLiteral("SetT=0"), Du(l.x0 + 105, 5, 25, 17));
    buttons.Add(b.buttons[7].id, b.buttons[7].icon, Du(l.x0, 25, 17, 17), BarButtonKind::Push);
    buttons.Add(b.buttons[8].id, b.buttons[8].icon, Du(l.setEndX, 25, 17, 17), BarButtonKind::Push);

    PlaybarHalf::Places places;
    places.slider = Du(l.slider.x(), l.slider.y(), l.slider.width(), l.slider.height());
    // The current block's box stands between "SetT=0" and the current edit,
    // which moves right to give it room.
    places.curBlock = Du(l.x0 + 130, 11, 24, 14);
    places.startBlock = Du(l.blockX[1], 11, 24, 14);
    places.endBlock = Du(l.blockX[2], 11, 24, 14);
    places.curEdit = Du(l.editX[0], 12, 47, 12);
    places.startEdit = Du(l.editX[1], 12, 47, 12);
    places.endEdit = Du(l.editX[2], 12, 47, 12);
    places.playRate = Du(l.rateX, 11, 36, 14);
    places.playState = Du(l.state.x(), l.state.y(), l.state.width(), l.state.height());
    places.units = {Du(l.unitX[0], 4, 16, 8), Du(l.unitX[1], 4, 16, 8), Du(l.unitX[2], 4, 16, 8)};
    half.Build(bar, places);
    // "Current", "Start", "End", "Play Rate".
    const std::array<uint32_t, 4> texts{62915, 62916, 62917, 62913};
    for (size_t i = 0; i < 4; ++i) {
        auto* label = new QLabel(ui::StringText(texts[i]), bar);
        label->setGeometry(Du(l.labelX[i], 4, l.labelW[i], 8));
        FitLabelToText(label);
    }
}

} // namespace

CToolBarSubkt::CToolBarSubkt(QWidget* parent)
    : QWidget(parent), left_(kLeftHalfIds, 0, this), right_(kRightHalfIds, 1, this)
{
}

CToolBarSubkt::~CToolBarSubkt() = default;

int CToolBarSubkt::Create(ui::CommandRouter* router, PlaybarOwner* owner, bool time100ns)
{
    SetBarControlId(this, 1106);
    UseBarFont(this);
    buttons_ = new PlaybarButtons(this, router);
    for (PlaybarHalf* half : {&left_, &right_}) {
        half->SetOwner(owner);
        half->Model().time100ns = time100ns;
    }
    BuildHalf(this, left_, kLeft, kLeftHalfButtons, *buttons_);
    BuildHalf(this, right_, kRight, kRightHalfButtons, *buttons_);
    for (PlaybarHalf* half : {&left_, &right_})
        half->BlockCombo(0)->show();
    widenedBy_ = WidenFrameEdits(*this, QStringLiteral("+0000.000000"), Du(0, 24, 0, 0).top());
    for (PlaybarHalf* half : {&left_, &right_})
        half->BlockCombo(0)->hide();
    for (PlaybarHalf* half : {&left_, &right_})
        half->LimitFrameText(time100ns ? 13 : 12);
    return 0;
}

QSize CToolBarSubkt::sizeHint() const
{
    return DialogUnitRect(0, 0, 661, 46).size() + QSize(widenedBy_, 0);
}

int32_t CToolBarSubkt::GetCurrentFrame(int half)
{
    PlaybarHalf& h = Half(half);
    int16_t block = 0;
    int32_t frame = 0;
    h.Model().blockList.IndexToBlockFrame(h.GetSliderPos(), block, frame);
    return frame;
}

void CToolBarSubkt::GetSelection(int half, int32_t& start, int32_t& end)
{
    CExSlider* slider = Half(half).Slider();
    start = slider ? slider->GetSelStart() : 0;
    end = slider ? slider->GetSelEnd() : 0;
}

void CToolBarSubkt::SetPlayRateList(int half, const std::vector<std::string>& labels)
{
    PlaybarHalf& h = Half(half);
    h.SetPlayRateList(labels);
    const int normal = SplitBarInitialRate(labels);
    if (normal >= 0)
        h.SelectPlayRate(labels[static_cast<size_t>(normal)]);
}

void CToolBarSubkt::EnableSlider(bool on)
{
    left_.EnableSlider(on);
    right_.EnableSlider(on);
}

void CToolBarSubkt::SetSliderActive(bool on)
{
    left_.SetSliderActive(on);
    right_.SetSliderActive(on);
}

void CToolBarSubkt::SetPositionUnit(bool timeDisplay)
{
    left_.SetPositionUnit(timeDisplay);
    right_.SetPositionUnit(timeDisplay);
}

int CToolBarSubkt::GetButtonState(int controlId) const
{
    return buttons_ ? buttons_->GetButtonState(controlId) : 0;
}

void CToolBarSubkt::ResetButton(int controlId)
{
    if (buttons_)
        buttons_->ResetButton(controlId);
}

bool CToolBarSubkt::SetButtonIcon(int iconId, int controlId)
{
    return buttons_ && buttons_->SetButtonIcon(iconId, controlId);
}

void CToolBarSubkt::EnableControls(bool enable)
{
    left_.EnableEditInput(false);
    right_.EnableEditInput(false);
    for (const SplitHalfButtons* b : {&kLeftHalfButtons, &kRightHalfButtons})
        for (const IconButton& button : b->buttons)
            EnableBarControl(this, button.id, enable);
    for (PlaybarHalf* half : {&left_, &right_}) {
        half->RateCombo()->setEnabled(enable);
        for (int i = 0; i < 3; ++i)
            half->Edit(i)->setEnabled(enable);
    }
    left_.EnableEditInput(true);
    right_.EnableEditInput(true);
}
