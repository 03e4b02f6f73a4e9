#pragma once

// Push buttons that tell a long press from a click, with their press timer
// (id 10, 500 ms unless the owner changes pressDelay before a press).
// CCustomPushBtn ends a long press itself, so the owner gets its click while
// the user still holds the button and asks IsLongPressed. CCustomUpDnRegBtn
// posts pressCmd when a press becomes long and releaseCmd when it ends, as
// command messages to its notification target.

#include "controls/LongPressLogic.h"

#include <QPushButton>
#include <QTimer>

#include <cstdint>

namespace ui {
class MessageTarget;
}

// The command message: wParam is the command id, lParam 0.
inline constexpr uint32_t kCommandMessage = 0x0111;

class CCustomPushBtn : public QPushButton {
    Q_OBJECT
    // Declared first: the public settings below refer into it.
    PushBtnLongPress logic_;

public:
    explicit CCustomPushBtn(QWidget* parent = nullptr);

    bool IsLongPressed() const { return logic_.IsLongPressed(); }
    void ResetLongPress() { logic_.ResetLongPress(); }
    bool IsPressTimerActive() const { return timer_.isActive(); }
    int PressTimerInterval() const { return timer_.interval(); }
    // The press timer's expiry; the timer calls it, tests may too.
    void OnPressTimer(uint32_t id);

    int32_t& pressDelay = logic_.pressDelay;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Apply(const LongPressActions& actions);

    QTimer timer_;
    bool held_ = false;
};

class CCustomUpDnRegBtn : public QPushButton {
    Q_OBJECT
    // Declared first: the public settings below refer into it.
    UpDnRegBtnLongPress logic_;

public:
    explicit CCustomUpDnRegBtn(QWidget* parent = nullptr);

    bool IsLongPressed() const { return logic_.IsLongPressed(); }
    void ResetLongPress() { logic_.ResetLongPress(); }
    bool IsPressTimerActive() const { return timer_.isActive(); }
    int PressTimerInterval() const { return timer_.interval(); }

    // Where the commands go; the program sets its main window's target.
    void SetNotifyTarget(ui::MessageTarget* target) { notifyTarget_ = target; }
    virtual ui::MessageTarget* GetNotifyWnd() const { return notifyTarget_; }
    virtual void OnPress(QMouseEvent* event);
    virtual void OnRelease(QMouseEvent* event);
    virtual void OnPressTimer(uint32_t id);

    uint32_t& pressCmd = logic_.pressCmd;
    uint32_t& releaseCmd = logic_.releaseCmd;
    int32_t& pressDelay = logic_.pressDelay;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool IsHeld() const { return held_; }
    // For a derived button that times the rest of the press itself.
    void StopPressTimer() { timer_.stop(); }

private:
    void Apply(const LongPressActions& actions);

    QTimer timer_;
    ui::MessageTarget* notifyTarget_ = nullptr;
    bool held_ = false;
};
