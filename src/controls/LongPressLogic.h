#pragma once

// What the long-press buttons do on a press, a release and a tick of their
// press timer, as plain state machines: the widgets run the timer and carry
// out the returned actions. The long-press flag is not cleared by a release;
// the owner reads it after the click and resets it (a new press clears it).

#include <cstdint>

inline constexpr uint32_t kPressTimerId = 10;
inline constexpr int32_t kDefaultPressDelayMs = 500;

struct LongPressActions {
    bool startTimer = false;
    bool killTimer = false;
    // CCustomPushBtn: end the press now, so the owner gets its click.
    bool endPress = false;
    // CCustomUpDnRegBtn: a command id to post, 0 for none.
    uint32_t postCommand = 0;
    friend bool operator==(const LongPressActions&, const LongPressActions&) = default;
};

// What both buttons share: the press timer and the long-press flag.
class LongPressBase {
public:
    bool IsLongPressed() const { return longPressed_; }
    void ResetLongPress() { longPressed_ = false; }
    bool TimerRunning() const { return timerRunning_; }

    // Delay (and, for the up-down button, repeat period) of the timer; 0
    // turns long-press detection off.
    int32_t pressDelay = kDefaultPressDelayMs;

protected:
    // A new press clears the flag and starts the timer.
    LongPressActions StartPress();
    // Stops the timer if it runs.
    LongPressActions StopTimer();

    bool longPressed_ = false;
    bool timerRunning_ = false;
};

// A press held for the delay releases the button by itself: the click comes
// while the user still holds it, and the flag tells the owner it was long.
class PushBtnLongPress : public LongPressBase {
public:
    LongPressActions OnPress() { return StartPress(); }
    LongPressActions OnRelease() { return StopTimer(); }
    LongPressActions OnTimer(uint32_t id, bool buttonDown);
};

// A press held for the delay posts pressCmd; letting go afterwards posts
// releaseCmd, so an action runs for exactly as long as the button is held.
class UpDnRegBtnLongPress : public LongPressBase {
public:
    LongPressActions OnPress() { return StartPress(); }
    LongPressActions OnRelease();
    LongPressActions OnTimer(uint32_t id, bool buttonDown);

    uint32_t pressCmd = 0;
    uint32_t releaseCmd = 0;
};
