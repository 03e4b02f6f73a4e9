#include "controls/ui/CustomUpDnRegBtn2.h"

#include "platform/app/MessageTarget.h"

CCustomUpDnRegBtn2::CCustomUpDnRegBtn2(QWidget* parent) : CCustomUpDnRegBtn2(nullptr, parent) {}

CCustomUpDnRegBtn2::CCustomUpDnRegBtn2(ui::MessageTarget* notify, QWidget* parent)
    : CCustomUpDnRegBtn(parent), target(notify)
{
    repeat_.setSingleShot(true);
    connect(&repeat_, &QTimer::timeout, this, [this] { OnRepeatTimer(kRepeatTimerId); });
}

void CCustomUpDnRegBtn2::SetParams(ui::MessageTarget* notify, int32_t delay, int interval, uint32_t message,
                                   uint32_t press, uint32_t release)
{
    target = notify;
    pressDelay = delay;
    repeatInterval = interval;
    repeatMsg = message;
    pressCmd = press;
    releaseCmd = release;
}

void CCustomUpDnRegBtn2::OnPressTimer(uint32_t id)
{
    // The base's press timer hands over to the repeat timer here.
    OnRepeatTimer(id);
}

void CCustomUpDnRegBtn2::OnRelease(QMouseEvent* event)
{
    // The base posts releaseCmd for a long press; the repeat stops with it.
    repeat_.stop();
    CCustomUpDnRegBtn::OnRelease(event);
}

void CCustomUpDnRegBtn2::OnRepeatTimer(uint32_t id)
{
    if (id == kPressTimerId) {
        CCustomUpDnRegBtn::OnPressTimer(id);
        StopPressTimer();
        if (IsLongPressed())
            repeated = win::TRUE;
        repeat_.start(repeatInterval);
        return;
    }
    if (id != kRepeatTimerId)
        return;
    repeat_.stop();
    if (!IsHeld()) {
        if (IsLongPressed() && releaseCmd != 0 && target)
            target->PostMessage(kCommandMessage, releaseCmd, 0);
        return;
    }
    if (target && repeatMsg != 0)
        target->PostMessage(repeatMsg, static_cast<uintptr_t>(controlId_), 0);
    repeat_.start(repeatInterval);
}
