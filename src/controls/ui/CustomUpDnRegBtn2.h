#pragma once

// The long-press button with a notification window of its own and a repeat
// timer (id 11): once a press has become long, repeatMsg is posted to the
// window every repeatInterval for as long as the button stays down.

#include "controls/ui/LongPressButtons.h"
#include "platform/win/Types.h"

#include <QTimer>

class CCustomUpDnRegBtn2 : public CCustomUpDnRegBtn {
    Q_OBJECT
public:
    static constexpr uint32_t kRepeatTimerId = 11;

    explicit CCustomUpDnRegBtn2(QWidget* parent = nullptr);
    explicit CCustomUpDnRegBtn2(ui::MessageTarget* target, QWidget* parent = nullptr);

    void SetParams(ui::MessageTarget* notify, int32_t delay, int interval, uint32_t message, uint32_t press,
                   uint32_t release);
    void SetRepeated(win::BOOL flag) { repeated = flag; }
    win::BOOL TakeRepeated() { return std::exchange(repeated, win::FALSE); }
    // The id sent as wParam of the repeat message.
    void SetControlId(int id) { controlId_ = id; }
    bool IsRepeatTimerActive() const { return repeat_.isActive(); }
    int RepeatTimerInterval() const { return repeat_.interval(); }

    ui::MessageTarget* GetNotifyWnd() const override { return target; }
    void OnPressTimer(uint32_t id) override;
    void OnRelease(QMouseEvent* event) override;
    virtual void OnRepeatTimer(uint32_t id);

private:
    ui::MessageTarget* target = nullptr;
    int repeatInterval = 100;
    uint32_t repeatMsg = 0;
    win::BOOL repeated = win::FALSE;
    int controlId_ = 0;
    QTimer repeat_;
};
