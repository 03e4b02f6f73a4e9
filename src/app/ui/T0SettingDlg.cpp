#include "app/ui/T0SettingDlg.h"

#include "app/T0DialogRules.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include "platform/app/MessageBox.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr const char* kButtonNames[3] = {"currentBlock", "allBlocks", "allFiles"};
constexpr int kFrameNumberLength = 11;

} // namespace

T0SettingDlg::T0SettingDlg(T0Mode mode, T0DialogHost& host, QWidget* parent)
    : QDialog(parent), mode_(mode), host_(host), operation_(kT0ButtonOperation)
{
    const T0DialogTexts texts = T0TextsFor(mode);
    setWindowTitle(QString::fromStdString(texts.caption));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = new QPushButton(QString::fromStdString(texts.buttons[i]), this);
        buttons_[i]->setObjectName(kButtonNames[i]);
        buttons_[i]->setAutoDefault(false);
        layout->addWidget(buttons_[i]);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { Press(static_cast<T0Button>(i)); });
    }
    if (texts.hasFrameNumber) {
        layout->addWidget(new QLabel(ui::StringText(uitext::ItChangeACurrentFrameToADesignatedFrameN), this));
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(ui::StringText(uitext::FrameNumberSetting), this));
        frameEdit_ = new QLineEdit("0", this);
        frameEdit_->setObjectName("frameEdit");
        frameEdit_->setMaxLength(kFrameNumberLength);
        frameEdit_->setValidator(new QIntValidator(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                                   frameEdit_));
        // Typed digits only: no input method composes into the number.
        frameEdit_->setAttribute(Qt::WA_InputMethodEnabled, false);
        row->addWidget(frameEdit_);
        stepUp_ = new QToolButton(this);
        stepUp_->setObjectName("stepUp");
        stepUp_->setArrowType(Qt::UpArrow);
        stepDown_ = new QToolButton(this);
        stepDown_->setObjectName("stepDown");
        stepDown_->setArrowType(Qt::DownArrow);
        connect(stepUp_, &QToolButton::clicked, this, [this] { Step(-1); });
        connect(stepDown_, &QToolButton::clicked, this, [this] { Step(1); });
        row->addWidget(stepUp_);
        row->addWidget(stepDown_);
        row->addWidget(new QLabel(ui::StringText(uitext::Freme), this));
        layout->addLayout(row);
    }
    auto* close = new QPushButton(ui::StringText(uitext::Close), this);
    close->setObjectName("close");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    layout->addWidget(close);
}

void T0SettingDlg::SetFrameNumberText(int32_t frame)
{
    if (frameEdit_)
        frameEdit_->setText(QString::number(frame));
}

void T0SettingDlg::UpdateT0Controls(const T0DocumentState& doc, bool blocked)
{
    const T0ControlStates states = T0ControlsFor(doc, blocked);
    buttons_[0]->setEnabled(states.currentBlock);
    buttons_[1]->setEnabled(states.allBlocks);
    for (QWidget* w : {static_cast<QWidget*>(frameEdit_), static_cast<QWidget*>(stepUp_),
                       static_cast<QWidget*>(stepDown_)})
        if (w)
            w->setEnabled(states.frameNumber);
}

void T0SettingDlg::RefreshT0Dialog(const T0DocumentState& doc, bool burstOrLinear)
{
    option1_ = 0;
    option2_ = 0;
    operation_ = T0RefreshOperation(burstOrLinear);
    buttons_[2]->setEnabled(T0ControlsFor(doc, false).frameNumber);
}

void T0SettingDlg::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && frameEdit_ && focusWidget() == frameEdit_) {
        // The Enter stays with the number being typed.
        event->accept();
        return;
    }
    if (enter) {
        hide();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void T0SettingDlg::Step(int delta)
{
    SetFrameNumberText(T0StepFrameNumber(T0ParseFrameNumber(frameEdit_->text().toStdString()), delta));
}

void T0SettingDlg::Press(T0Button button)
{
    if (button == T0Button::AllFiles) {
        const std::vector<std::string> split = host_.SplitRecordings();
        if (!split.empty()) {
            ui::MessageBox(T0SplitRefusalText(split, true), ui::MB_OK);
            return;
        }
    } else if (host_.ActiveIsSplitRecording()) {
        ui::MessageBox(T0SplitRefusalText({}, false), ui::MB_OK);
        return;
    }
    int operation = kT0RefusedOperation;
    int32_t number = 0;
    if (operation_ != kT0RefusedOperation) {
        operation = T0OperationFor(mode_, button);
        operation_ = operation;
        if (frameEdit_)
            number = T0ParseFrameNumber(frameEdit_->text().toStdString());
    }
    host_.ApplyT0FromDialog(mode_, operation, option1_ > 0, option2_ > 0, number);
}
