#include "docview/ui/ToolBarkt.h"

#include "docview/ChildFrameRules.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/PlaybarButtons.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>

#include <array>

namespace {

QRect Du(int x, int y, int w, int h)
{
    return DialogUnitRect(x, y, w, h);
}

// Controls that follow bit 23 of the enable mask (those the bar has).
constexpr int kMaskedControls[] = {1032, 1050, 1233, 1234, 1235, 32973, 1023, 1110, 1026, 1542};
constexpr uint32_t kMaskBit = 1u << 23;

// Texts of the bar's labels.

// Sends a command through the router when the watched control loses the
// keyboard focus (the edit's kill-focus notification).
class FocusLeaveCommand : public QObject {
public:
    FocusLeaveCommand(QObject* parent, ui::CommandRouter* router, uint32_t id)
        : QObject(parent), router_(router), id_(id)
    {
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut && router_)
            router_->Execute(id_);
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<ui::CommandRouter> router_;
    uint32_t id_;
};

void AddLabel(QWidget* bar, uint32_t textId, const QRect& place, Qt::Alignment align)
{
    auto* label = new QLabel(ui::StringText(textId), bar);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignVCenter);
    FitLabelToText(label);
}

} // namespace

CToolBarkt::CToolBarkt(QWidget* parent) : QWidget(parent), half_(kMainBarIds, -1, this)
{
}

CToolBarkt::~CToolBarkt() = default;

int CToolBarkt::Create(ui::CommandRouter* router, PlaybarOwner* owner, bool basicMode, bool time100ns)
{
    SetBarControlId(this, 136);
    UseBarFont(this);
    half_.SetOwner(owner);
    half_.Model().time100ns = time100ns;
    buttons_ = new PlaybarButtons(this, router);
    buttons_->Add(kCmdJumpToStart, 203, Du(4, 5, 17, 17), BarButtonKind::Push);
    buttons_->Add(kCmdStepBackward, 189, Du(22, 5, 17, 17), BarButtonKind::PressCommands, kCmdStepBackwardPress,
                  kCmdStepBackwardRelease);
    buttons_->Add(kCmdStopPlaying, 198, Du(40, 5, 17, 17), BarButtonKind::Push);
    buttons_->Add(kCmdPlay, 199, Du(58, 5, 17, 17), BarButtonKind::LongPress);
    buttons_->Add(kCmdStepForward, 197, Du(76, 5, 17, 17), BarButtonKind::PressCommands, kCmdStepForwardPress,
                  kCmdStepForwardRelease);
    buttons_->Add(kCmdJumpToEnd, 194, Du(94, 5, 17, 17), BarButtonKind::Push);
    buttons_->Add(kCmdViewArm, 206, Du(112, 5, 17, 17), BarButtonKind::Push)->hide();
    buttons_->Add(kCmdJumpToMark, 205, Du(113, 5, 17, 17), BarButtonKind::Push);
    buttons_->AddText(kCmdPlaybarSetT0, QStringLiteral("SetT=0"), Du(132, 5, 26, 17));
    buttons_->Add(kCmdSetStart, 211, Du(4, 23, 17, 17), BarButtonKind::Push);
    buttons_->Add(kCmdSetEnd, 210, Du(562, 24, 17, 17), BarButtonKind::Push);

    PlaybarHalf::Places places;
    places.slider = Du(21, 26, 543, 18);
    places.curBlock = Du(161, 10, 24, 14);
    places.startBlock = Du(237, 9, 24, 14);
    places.endBlock = Du(313, 9, 24, 14);
    places.curEdit = Du(186, 10, 47, 12);
    places.startEdit = Du(262, 10, 47, 12);
    places.endEdit = Du(338, 10, 47, 12);
    places.playRate = Du(393, 9, 36, 14);
    places.playState = Du(434, 1, 20, 20);
    places.units = {Du(226, 2, 16, 8), Du(296, 2, 16, 8), Du(371, 2, 16, 8)};
    half_.Build(this, places);
    AddLabel(this, IDS_LABEL_CURRENT_FRAME, Du(177, 2, 47, 8), Qt::AlignRight);
    AddLabel(this, IDS_LABEL_START_FRAME, Du(255, 2, 40, 8), Qt::AlignLeft);
    AddLabel(this, IDS_LABEL_END_FRAME, Du(328, 2, 40, 8), Qt::AlignLeft);
    AddLabel(this, IDS_LABEL_PLAY_RATE, Du(395, 1, 40, 8), Qt::AlignLeft);
    // A block the user chooses is a command of the frame (the selection
    // change); the bar's own selections of a block move nothing.
    const std::array<int, 3> blockIds{kMainBarIds.curBlock, kMainBarIds.startBlock, kMainBarIds.endBlock};
    for (size_t which = 0; which < blockIds.size(); ++which) {
        const auto id = static_cast<uint32_t>(blockIds[which]);
        if (router)
            connect(half_.BlockCombo(static_cast<int>(which)), &QComboBox::activated, router,
                    [router, id] { router->Execute(id); });
    }
    for (int id : {kMainBarIds.curEdit, kMainBarIds.startEdit, kMainBarIds.endEdit, kMainBarIds.curBlock,
                   kMainBarIds.startBlock, kMainBarIds.endBlock, kMainBarIds.playRate, kMainBarIds.playState})
        SetBarTips(BarControl(this, id), id);

    // The view tools: hidden in this bar, kept for the frames that switch them.
    auto* view = new QGroupBox(ui::StringText(IDS_LABEL_VIEW), this);
    view->setGeometry(Du(459, 1, 121, 25));
    view->hide();
    view->lower();
    buttons_->Add(kCmdZoomTool, 208, Du(459, 6, 15, 15), BarButtonKind::Check)->hide();
    auto* zoom = new QLineEdit(this);
    SetBarControlId(zoom, BarIds::kZoomEdit);
    zoom->setGeometry(Du(476, 8, 31, 12));
    SetBarTips(zoom, BarIds::kZoomEdit);
    zoom->installEventFilter(new FocusLeaveCommand(zoom, router, BarIds::kZoomEdit));
    zoom->hide();
    auto* spin = new QSpinBox(this);
    SetBarControlId(spin, BarIds::kZoomSpin);
    spin->setGeometry(Du(480, 11, 9, 10));
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->hide();
    connect(spin, &QSpinBox::valueChanged, zoom, [zoom](int value) { zoom->setText(QString::number(value)); });
    buttons_->Add(BarIds::kCutOut, 287, Du(511, 6, 15, 15), BarButtonKind::Check)->hide();
    buttons_->Add(kCmdHandTool, 196, Du(526, 6, 15, 15), BarButtonKind::Check)->hide();
    buttons_->Add(kCmdMeasurement, 193, Du(542, 6, 15, 15), BarButtonKind::Check)->hide();
    buttons_->Add(kCmdFullScreen, 407, Du(558, 6, 15, 15), BarButtonKind::Check)->hide();

    widenedBy_ = WidenFrameEdits(*this, QStringLiteral("+0000.000000"), Du(0, 24, 0, 0).top());
    SetEnableMask(0xFFFFFF, 0);
    ShowBasicModeControls(basicMode);
    LimitFrameText(time100ns ? 13 : 12);
    return 0;
}

QSize CToolBarkt::sizeHint() const
{
    const QRect all = DialogUnitRect(0, 0, 584, 46);
    return all.size() + QSize(widenedBy_, 0);
}

bool CToolBarkt::SetButtonIcon(int iconId, int controlId)
{
    return buttons_ && buttons_->SetButtonIcon(iconId, controlId);
}

int CToolBarkt::GetButtonIcon(int controlId) const
{
    return buttons_ ? buttons_->GetButtonIcon(controlId) : 0;
}

int CToolBarkt::GetButtonState(int controlId) const
{
    return buttons_ ? buttons_->GetButtonState(controlId) : 0;
}

void CToolBarkt::ResetButton(int controlId)
{
    if (buttons_)
        buttons_->ResetButton(controlId);
}

void CToolBarkt::SetEnableMask(uint32_t clearBits, uint32_t setBits)
{
    enableMask_ = ((enableMask_ & ~clearBits) | setBits) & 0xFFFFFFu;
    const bool on = (enableMask_ & kMaskBit) != 0;
    for (int id : kMaskedControls)
        EnableBarControl(this, id, on);
    half_.EnableSlider(on);
}

void CToolBarkt::ShowBasicModeControls(bool basicMode)
{
    basicMode_ = basicMode;
    for (int id : {BarIds::kCutOut, static_cast<int>(kCmdMeasurement)})
        ShowItem(id, !basicMode);
    ShowBlockBoxes(multiBlock_);
}

void CToolBarkt::ShowBlockBoxes(bool multiBlock)
{
    multiBlock_ = multiBlock;
    for (int id : {kMainBarIds.curBlock, kMainBarIds.startBlock, kMainBarIds.endBlock})
        ShowItem(id, !basicMode_ || multiBlock);
}

void CToolBarkt::ShowItem(int controlId, bool show)
{
    if (QWidget* control = BarControl(this, controlId))
        control->setVisible(show);
}

void CToolBarkt::SetPlayButtonStates(bool restore, std::vector<bool>& states)
{
    static constexpr uint32_t kButtons[] = {kCmdJumpToStart, kCmdStepBackward, kCmdStopPlaying, kCmdPlay,
                                            kCmdStepForward,  kCmdJumpToEnd,    kCmdViewArm,     kCmdJumpToMark,
                                            kCmdSetStart,     kCmdSetEnd};
    if (!restore)
        states.clear();
    // The entries are the buttons the bar has, in this order.
    size_t index = 0;
    for (uint32_t id : kButtons) {
        QWidget* button = BarControl(this, static_cast<int>(id));
        if (!button)
            continue;
        if (!restore) {
            states.push_back(button->isEnabled());
            button->setEnabled(false);
        } else if (index < states.size()) {
            button->setEnabled(states[index]);
        }
        ++index;
    }
}

void EnableWndItem(QWidget* window, int controlId, bool enable)
{
    EnableBarControl(window, controlId, enable);
}
