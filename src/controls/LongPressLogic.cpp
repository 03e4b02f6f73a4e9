#include "controls/LongPressLogic.h"

LongPressActions LongPressBase::StartPress()
{
    longPressed_ = false;
    LongPressActions a;
    a.startTimer = timerRunning_ = pressDelay != 0;
    return a;
}

LongPressActions LongPressBase::StopTimer()
{
    LongPressActions a;
    a.killTimer = timerRunning_;
    timerRunning_ = false;
    return a;
}

LongPressActions PushBtnLongPress::OnTimer(uint32_t id, bool buttonDown)
{
    if (id != kPressTimerId)
        return {};
    LongPressActions a = StopTimer();
    a.killTimer = true;
    longPressed_ = true;
    a.endPress = buttonDown;
    return a;
}

LongPressActions UpDnRegBtnLongPress::OnRelease()
{
    LongPressActions a = StopTimer();
    if (longPressed_ && releaseCmd != 0)
        a.postCommand = releaseCmd;
    return a;
}

LongPressActions UpDnRegBtnLongPress::OnTimer(uint32_t id, bool buttonDown)
{
    if (id != kPressTimerId)
        return {};
    if (!buttonDown) {
        LongPressActions a = StopTimer();
        a.killTimer = true;
        if (longPressed_ && releaseCmd != 0) {
            longPressed_ = false;
            a.postCommand = releaseCmd;
        }
        return a;
    }
    LongPressActions a;
    if (!longPressed_ && pressCmd != 0) {
        longPressed_ = true;
        a.postCommand = pressCmd;
    }
    return a;
}
