#include "controls/LongPressLogic.h"

LongPressActions PushBtnLongPress::OnPress()
{
    longPressed_ = false;
    LongPressActions a;
    a.startTimer = timerRunning_ = pressDelay != 0;
    return a;
}

LongPressActions PushBtnLongPress::OnRelease()
{
    LongPressActions a;
    a.killTimer = timerRunning_;
    timerRunning_ = false;
    return a;
}

LongPressActions PushBtnLongPress::OnTimer(uint32_t id, bool buttonDown)
{
    LongPressActions a;
    if (id != kPressTimerId)
        return a;
    a.killTimer = true;
    timerRunning_ = false;
    longPressed_ = true;
    a.endPress = buttonDown;
    return a;
}

LongPressActions UpDnRegBtnLongPress::OnPress()
{
    longPressed_ = false;
    LongPressActions a;
    a.startTimer = timerRunning_ = pressDelay != 0;
    return a;
}

LongPressActions UpDnRegBtnLongPress::OnRelease()
{
    LongPressActions a;
    a.killTimer = timerRunning_;
    timerRunning_ = false;
    if (longPressed_ && releaseCmd != 0)
        a.postCommand = releaseCmd;
    return a;
}

LongPressActions UpDnRegBtnLongPress::OnTimer(uint32_t id, bool buttonDown)
{
    LongPressActions a;
    if (id != kPressTimerId)
        return a;
    if (!buttonDown) {
        if (longPressed_ && releaseCmd != 0) {
            longPressed_ = false;
            a.postCommand = releaseCmd;
        }
        a.killTimer = true;
        timerRunning_ = false;
        return a;
    }
    if (!longPressed_ && pressCmd != 0) {
        longPressed_ = true;
        a.postCommand = pressCmd;
    }
    return a;
}
