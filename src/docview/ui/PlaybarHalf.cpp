#include "docview/ui/PlaybarHalf.h"

#include "controls/ui/ExSlider.h"
#include "controls/ui/FrameNoEdit.h"
#include "docview/PlaybarOwner.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/ComboBoxAdapter.h"
#include "foundation/DebugTrace.h"
#include "platform/ui/MessageQueueTarget.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>

namespace {

// Slider members the bars only store.
constexpr int32_t kParam8 = 8;
constexpr int32_t kParam9 = 9;
constexpr int32_t kActive = 10;
constexpr int32_t kParam12 = 12;
constexpr int32_t kParam14 = 14;
constexpr int32_t kParam15 = 15;

std::string TextOf(const QLineEdit* edit)
{
    return edit ? edit->text().toStdString() : std::string();
}

std::string TextOf(const QComboBox* combo)
{
    return combo ? combo->currentText().toStdString() : std::string();
}

} // namespace

PlaybarHalf::PlaybarHalf(const PlaybarControlIds& ids, int pane, QObject* parent)
    : QObject(parent), ids_(ids), pane_(pane), target_(new ui::MessageQueueTarget(*this, this))
{
}

PlaybarHalf::~PlaybarHalf() = default;

ui::MessageTarget& PlaybarHalf::Target()
{
    return *target_;
}

void PlaybarHalf::Build(QWidget* bar, const Places& places)
{
    slider_ = new CExSlider(bar);
    slider_->Create(places.slider, bar, ids_.slider);
    SetBarControlId(slider_, ids_.slider);
    slider_->SetProperty(kParam8, 200);
    slider_->SetProperty(kParam9, 200);
    slider_->SetProperty(kParam14, 0);
    slider_->SetProperty(kParam12, 0);
    slider_->SetProperty(kParam15, 1);
    // Every slider event is handled later, as a message: the document moves
    // once the slider has finished its own event.
    connect(slider_, &CExSlider::PositionChanged, this,
            [this](int index) { target_->PostMessage(ids_.PositionChanged(), 0, index); });
    connect(slider_, &CExSlider::SelStartChanged, this, [this](int index) { NotifySelStart(index); });
    connect(slider_, &CExSlider::SelEndChanged, this, [this](int index) { NotifySelEnd(index); });

    const std::array<int, 3> blockIds{ids_.curBlock, ids_.startBlock, ids_.endBlock};
    const std::array<QRect, 3> blockPlaces{places.curBlock, places.startBlock, places.endBlock};
    const std::array<int, 3> editIds{ids_.curEdit, ids_.startEdit, ids_.endEdit};
    const std::array<QRect, 3> editPlaces{places.curEdit, places.startEdit, places.endEdit};
    for (size_t i = 0; i < 3; ++i) {
        auto* combo = new QComboBox(bar);
        SetBarControlId(combo, blockIds[i]);
        combo->setGeometry(blockPlaces[i]);
        combo->setEnabled(false);
        combo->hide();
        blockCombos_[i] = combo;

        auto* edit = new CFrameNoEdit(bar);
        SetBarControlId(edit, editIds[i]);
        // Widened by its bar once every control is made (WidenFrameEdits).
        edit->setGeometry(editPlaces[i]);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setEnabled(false);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, Qt::black);
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::Base, Qt::black);
        palette.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
        edit->setPalette(palette);
        edit->installEventFilter(this);
        edits_[i] = edit;

        auto* unit = new QLabel(bar);
        SetBarControlId(unit, ids_.unitLabels[i]);
        unit->setGeometry(places.units[i]);
        unit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        units_[i] = unit;
    }
    rateCombo_ = new QComboBox(bar);
    SetBarControlId(rateCombo_, ids_.playRate);
    rateCombo_->setGeometry(places.playRate);
    rateCombo_->setEnabled(false);
    // Only a choice of the user's: filling or selecting by the program
    // changes no document.
    connect(rateCombo_, &QComboBox::activated, this, [this](int index) {
        if (owner_ && index >= 0)
            owner_->SetDocPlayRate(pane_, rateCombo_->itemText(index).toStdString());
    });
    // A half's block box takes its pane to the block chosen, at the frame
    // nearest the one shown (the single bar's boxes are the frame's commands).
    if (pane_ >= 0) {
        connect(blockCombos_[0], &QComboBox::activated, this, [this] {
            const std::string blockText = TextOf(blockCombos_[0]);
            const auto block = static_cast<int16_t>(win::ParseLeadingInt(blockText) - 1);
            const int32_t frame = model_.blockList.ClampFrame(block, model_.PositionOf(GetSliderPos()).frame);
            ParseCurFrameText(blockText, std::to_string(frame), false);
        });
    }
    stateIcon_ = new QLabel(bar);
    SetBarControlId(stateIcon_, ids_.playState);
    stateIcon_->setGeometry(places.playState);
    stateIcon_->setPixmap(BarIcon(PlayStateIconId(playStateIcon_)).pixmap(16, 16));
}

int PlaybarHalf::WhichEdit(int editId) const
{
    if (editId == ids_.curEdit)
        return 0;
    if (editId == ids_.startEdit)
        return 1;
    if (editId == ids_.endEdit)
        return 2;
    return -1;
}

void PlaybarHalf::SelectBlock(int which, const PositionTexts& texts)
{
    if (!texts.blockApplies)
        return;
    ComboBoxAdapter combo(blockCombos_[static_cast<size_t>(which)]);
    ComboSelectByText(&combo, texts.block);
}

void PlaybarHalf::ShowTexts(int which, const PositionTexts& texts)
{
    SelectBlock(which, texts);
    if (CFrameNoEdit* edit = edits_[static_cast<size_t>(which)])
        edit->setText(QString::fromStdString(texts.frame));
}

void PlaybarHalf::ShowPosition(const BlockFrame& position)
{
    if (!slider_)
        return;
    const std::optional<int32_t> index = model_.IndexOf(position);
    if (!index) {
        // A block the list does not hold has no place on the slider: the
        // document stays where it is.
        ShowCurrentPosition(model_.PositionOf(slider_->GetPosition()));
        return;
    }
    const PositionTexts texts = model_.TextsOf(position);
    SelectBlock(0, texts);
    curFrameText_ = texts.frame;
    slider_->SetPosition(*index);
}

void PlaybarHalf::ShowCurrentPosition(const BlockFrame& position)
{
    if (!slider_)
        return;
    const PositionTexts texts = model_.TextsOf(position);
    curFrameText_ = texts.frame;
    ShowTexts(0, texts);
    const std::optional<int32_t> index = model_.IndexOf(position);
    if (index && slider_->GetPosition() != *index) {
        slider_->SetPositionQuiet(*index);
        slider_->Control()->update();
    }
}

void PlaybarHalf::SetPos2(const BlockFrame& position)
{
    ShowCurrentPosition(position);
    if (owner_)
        owner_->NoteCurrentFrame(position);
}

void PlaybarHalf::ShowPlayRange(const BlockFrame& start, const BlockFrame& end)
{
    if (!slider_)
        return;
    ShowTexts(1, model_.TextsOf(start));
    ShowTexts(2, model_.TextsOf(end));
    const auto [s, e] = model_.PlayRangeIndexes(start, end, slider_->GetMin());
    if (slider_->GetSelStart() != s || slider_->GetSelEnd() != e)
        slider_->SetSelection(s, e);
}

bool PlaybarHalf::SetSliderRange(const BlockFrame& first, const BlockFrame& last)
{
    if (!slider_)
        return false;
    frameOffset_ = SplitBarFrameOffset(first.frame);
    const int32_t lo = model_.IndexOf(first).value_or(0);
    const int32_t hi = model_.IndexOf(last).value_or(0);
    if (slider_->GetMin() != lo || slider_->GetMax() != hi)
        return slider_->SetRange(lo, hi);
    return false;
}

void PlaybarHalf::SetBlockList(int32_t mode, const SBILIST& list)
{
    model_.blockList = list;
    if (model_.blockList.IsValid()) {
        ComboBoxAdapter cur(blockCombos_[0]);
        ComboBoxAdapter start(blockCombos_[1]);
        ComboBoxAdapter end(blockCombos_[2]);
        model_.blockList.FillBlockCombos(&cur, &start, &end);
    }
    // A half shows the current block's box for a recording of several
    // blocks; the single bar's frame shows its boxes itself.
    if (pane_ >= 0 && blockCombos_[0]) {
        const bool several = model_.blockList.IsValid() && blockCombos_[0]->count() > 1;
        blockCombos_[0]->setVisible(several);
        blockCombos_[0]->setEnabled(several);
    }
    sliderText_.clear();
    // The texts of the list's positions are times only at a record rate.
    SetPositionUnit(model_.recordRate > 0);
    if (slider_)
        slider_->SetBlockListText(static_cast<int16_t>(mode), list.GetBlockListText(0));
}

bool PlaybarHalf::SetFrameMarks(const std::string& text)
{
    sliderText_ = model_.FilterFrameMarks(text);
    if (!slider_)
        return false;
    const bool done = slider_->SetMarks(sliderText_);
    slider_->Control()->update();
    return done;
}

bool PlaybarHalf::SetSliderText(const std::string& text)
{
    sliderText_ = text;
    if (!slider_)
        return false;
    const bool done = slider_->SetCaption(text);
    slider_->Control()->update();
    return done;
}

void PlaybarHalf::RefreshFromSlider()
{
    if (!slider_)
        return;
    ShowTexts(0, model_.TextsOf(model_.PositionOf(slider_->GetPosition())));
    ShowTexts(1, model_.TextsOf(model_.PositionOf(slider_->GetSelStart())));
    ShowTexts(2, model_.TextsOf(model_.PositionOf(slider_->GetSelEnd())));
    SetPositionUnit(model_.recordRate > 0);
}

void PlaybarHalf::SetRecordRate(int32_t rate)
{
    model_.recordRate = rate;
    SetPositionUnit(rate > 0);
}

void PlaybarHalf::SetPositionUnit(bool timeDisplay)
{
    const QString text = ui::StringText(timeDisplay ? IDS_UNIT_SECONDS_TEXT : IDS_UNIT_FRAMES_TEXT);
    for (QLabel* unit : units_) {
        if (unit) {
            unit->setText(text);
            FitLabelToText(unit);
        }
    }
}

BlockFrame PlaybarHalf::ParseCurFrameText(const std::string& blockText, const std::string& frameText,
                                          bool timeInput)
{
    const BlockFrame current = model_.PositionOf(GetSliderPos());
    const std::optional<BlockFrame> typed = model_.ReadTyped(blockText, frameText, timeInput);
    if (!typed) {
        ShowCurrentPosition(current);
        return current;
    }
    if (*typed == current)
        ShowCurrentPosition(*typed);
    else
        ShowPosition(*typed);
    return *typed;
}

int32_t PlaybarHalf::ParseStartFrameText(const std::string& blockText, const std::string& frameText,
                                         bool timeInput)
{
    if (!slider_)
        return 0;
    const BlockFrame startPos = model_.PositionOf(slider_->GetSelStart());
    const BlockFrame endPos = model_.PositionOf(slider_->GetSelEnd());
    const std::optional<BlockFrame> typed = model_.ReadTyped(blockText, frameText, timeInput);
    SetSelStart(typed.value_or(startPos));
    SetSelEnd(endPos);
    return typed.value_or(startPos).frame;
}

int32_t PlaybarHalf::ParseEndFrameText(const std::string& blockText, const std::string& frameText, bool timeInput)
{
    if (!slider_)
        return 0;
    const BlockFrame startPos = model_.PositionOf(slider_->GetSelStart());
    const BlockFrame endPos = model_.PositionOf(slider_->GetSelEnd());
    const std::optional<BlockFrame> typed = model_.ReadTyped(blockText, frameText, timeInput);
    SetSelStart(startPos);
    SetSelEnd(typed.value_or(endPos));
    return typed.value_or(endPos).frame;
}

BlockFrame PlaybarHalf::ParseFrameText(int editId, const std::string& frameText) const
{
    const int which = WhichEdit(editId);
    std::string blockText = "1";
    if (model_.blockList.mode == 2 && which >= 0)
        blockText = TextOf(blockCombos_[static_cast<size_t>(which)]);
    const int block = static_cast<int>(win::ParseLeadingInt(blockText)) - 1;
    return {static_cast<int16_t>(block), model_.TextToFrame(frameText)};
}

void PlaybarHalf::NotifySelStart(int32_t index)
{
    if (postSelChanges_)
        target_->PostMessage(ids_.SelStartChanged(), 0, index);
    else
        OnSelStartChanged(index);
}

void PlaybarHalf::NotifySelEnd(int32_t index)
{
    if (postSelChanges_)
        target_->PostMessage(ids_.SelEndChanged(), 0, index);
    else
        OnSelEndChanged(index);
}

void PlaybarHalf::SetSelStart(const BlockFrame& position)
{
    MoveSelection(true, position);
}

void PlaybarHalf::SetSelEnd(const BlockFrame& position)
{
    MoveSelection(false, position);
}

void PlaybarHalf::MoveSelection(bool start, const BlockFrame& position)
{
    if (!slider_)
        return;
    const int32_t s = slider_->GetSelStart();
    const int32_t e = slider_->GetSelEnd();
    int32_t lo = 0;
    int32_t hi = 0;
    slider_->GetRange(lo, hi);
    const std::optional<int32_t> index = model_.IndexOf(position);
    // A position without a slider index is refused like one outside the range.
    SelectionMove move = SelectionMove::Rejected;
    if (index)
        move = start ? CheckSelStart(*index, s, e, lo, hi) : CheckSelEnd(*index, s, e, lo, hi);
    const int32_t old = start ? s : e;
    const auto write = [&](int32_t value) {
        if (start)
            slider_->SetSelStart(value);
        else
            slider_->SetSelEnd(value);
    };
    const auto notify = [&](int32_t value) {
        if (start)
            NotifySelStart(value);
        else
            NotifySelEnd(value);
    };
    switch (move) {
    case SelectionMove::Accepted:
        if (old != *index) {
            write(*index);
            notify(*index);
        }
        break;
    case SelectionMove::Restored:
        if (old != *index) {
            write(old);
            notify(old);
        }
        break;
    case SelectionMove::Rejected:
        notify(old);
        if (editInput_)
            target_->PostMessage(ids_.SelectEditText(), 0, start ? ids_.startEdit : ids_.endEdit);
        break;
    }
}

void PlaybarHalf::SetPlayRateList(const std::vector<std::string>& labels)
{
    if (!rateCombo_)
        return;
    rateCombo_->clear();
    for (const std::string& label : labels)
        rateCombo_->addItem(QString::fromStdString(label));
}

bool PlaybarHalf::SelectPlayRate(const std::string& label)
{
    if (!rateCombo_)
        return false;
    const int index = rateCombo_->findText(QString::fromStdString(label), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    rateCombo_->setCurrentIndex(index);
    return true;
}

void PlaybarHalf::SetPlayStateIcon(int kind)
{
    // Called for every frame a document plays: the picture changes only
    // with the kind.
    if (kind == playStateIcon_)
        return;
    playStateIcon_ = kind;
    if (stateIcon_)
        stateIcon_->setPixmap(BarIcon(PlayStateIconId(kind)).pixmap(16, 16));
}

void PlaybarHalf::EnableSlider(bool enable)
{
    if (slider_)
        slider_->SetEnabled(enable);
}

void PlaybarHalf::SetSliderActive(bool active)
{
    if (slider_)
        slider_->SetProperty(kActive, active ? 1 : 0);
}

void PlaybarHalf::SetSliderParam8(int32_t value)
{
    if (slider_)
        slider_->SetProperty(kParam8, value);
}

int32_t PlaybarHalf::GetSliderParam8() const
{
    return slider_ ? slider_->GetProperty(kParam8) : 0;
}

int32_t PlaybarHalf::GetSliderPos() const
{
    return slider_ ? slider_->GetPosition() : 0;
}

void PlaybarHalf::EnableModeControls(bool enable)
{
    for (QComboBox* combo : blockCombos_)
        if (combo)
            combo->setEnabled(model_.blockList.mode == 2 && enable);
}

void PlaybarHalf::EnableBlockCombo(int comboId, bool enable)
{
    for (QComboBox* combo : blockCombos_)
        if (combo && combo->objectName() == QString::number(comboId))
            combo->setEnabled(enable && combo->count() > 1);
}

void PlaybarHalf::SetEditReadOnly(int editId, bool readOnly)
{
    const int which = WhichEdit(editId);
    if (which >= 0)
        edits_[static_cast<size_t>(which)]->setReadOnly(readOnly);
}

void PlaybarHalf::LimitFrameText(int length)
{
    for (CFrameNoEdit* edit : edits_)
        if (edit)
            edit->setMaxLength(length);
}

void PlaybarHalf::PostPendingMessage()
{
    if (pendingMessage_ == 0)
        return;
    const uint32_t message = pendingMessage_;
    pendingMessage_ = 0;
    if (owner_)
        owner_->PostDeferred(message);
}

void PlaybarHalf::OnPositionChanged(int32_t index)
{
    BlockFrame position = model_.PositionOf(index);
    if (owner_)
        position.frame =
            pane_ < 0 ? owner_->RoundFrameNumber(position) : owner_->TranslatePanePosition(position, pane_);
    const PositionTexts texts = model_.TextsOf(position);
    curFrameText_ = texts.frame;
    ShowTexts(0, texts);
    MoveDocument(position);
}

void PlaybarHalf::MoveDocument(const BlockFrame& position)
{
    if (owner_ && pane_ < 0)
        owner_->SetActiveDocPosition(position);
    else if (owner_)
        owner_->SetPanePosition(position, pane_);
}

void PlaybarHalf::OnSelStartChanged(int32_t index)
{
    const BlockFrame position = model_.PositionOf(index);
    ShowTexts(1, model_.TextsOf(position));
    if (owner_ && pane_ < 0)
        owner_->SetPlayStart(position);
    else if (owner_)
        owner_->SetPanePlayStart(position, pane_);
}

void PlaybarHalf::OnSelEndChanged(int32_t index)
{
    const BlockFrame position = model_.PositionOf(index);
    ShowTexts(2, model_.TextsOf(position));
    if (owner_ && pane_ < 0)
        owner_->SetPlayEnd(position);
    else if (owner_)
        owner_->SetPanePlayEnd(position, pane_);
}

void PlaybarHalf::LeaveEdit(int which)
{
    if (which == 0) {
        const BlockFrame typed = ParseCurFrameText(TextOf(blockCombos_[0]), TextOf(edits_[0]), true);
        // The frame is noted through the active document, for a half too.
        const int32_t frame = owner_ ? owner_->RoundFrameNumber(typed) : typed.frame;
        if (owner_)
            owner_->NoteCurrentFrame({typed.block, frame});
        return;
    }
    if (owner_)
        owner_->BeginBusyCursor();
    inCommit_ = true;
    postSelChanges_ = false;
    const size_t i = static_cast<size_t>(which);
    if (which == 1)
        ParseStartFrameText(TextOf(blockCombos_[i]), TextOf(edits_[i]), true);
    else
        ParseEndFrameText(TextOf(blockCombos_[i]), TextOf(edits_[i]), true);
    postSelChanges_ = true;
    inCommit_ = false;
    if (owner_)
        owner_->ResetBusyCursor();
    PostPendingMessage();
}

bool PlaybarHalf::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        const int which = WhichEdit(watched->objectName().toInt());
        if (which >= 0 && editInput_) {
            if (event->type() == QEvent::FocusIn)
                target_->PostMessage(ids_.SelectEditText(), 0, watched->objectName().toInt());
            else
                LeaveEdit(which);
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PlaybarHalf::OnMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam)
{
    const auto index = static_cast<int32_t>(lParam);
    if (msg == ids_.SelectEditText()) {
        const int which = WhichEdit(static_cast<int>(lParam));
        if (which >= 0) {
            edits_[static_cast<size_t>(which)]->selectAll();
        }
        return true;
    }
    if (msg == ids_.PositionChanged()) {
        OnPositionChanged(index);
        return true;
    }
    if (msg == ids_.SelStartChanged()) {
        OnSelStartChanged(index);
        return true;
    }
    if (msg == ids_.SelEndChanged()) {
        OnSelEndChanged(index);
        return true;
    }
    if (msg == ids_.DocFrameChanged()) {
        const BlockFrame position(static_cast<int16_t>(wParam & 0xFFFF), index);
        DebugTraceFormat(0, "%s::OnDocFrmChg frm = %ld, blk = %ld\n", pane_ < 0 ? "CToolBarkt" : "CToolBarSubkt",
                         static_cast<long>(position.frame), static_cast<long>(position.block));
        MoveDocument(position);
        return true;
    }
    return false;
}
