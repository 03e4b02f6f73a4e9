#include "controls/LongPressLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One step of a press: the user presses, lets go, or the press timer ticks
// with the button still held (TickHeld) or already up (TickUp).
enum class Step { Press, Release, TickHeld, TickUp, OtherTimer };

template <class Machine>
std::vector<LongPressActions> Steps(Machine& m, const std::vector<Step>& steps)
{
    std::vector<LongPressActions> out;
    for (Step s : steps) {
        switch (s) {
        case Step::Press: out.push_back(m.OnPress()); break;
        case Step::Release: out.push_back(m.OnRelease()); break;
        case Step::TickHeld: out.push_back(m.OnTimer(kPressTimerId, true)); break;
        case Step::TickUp: out.push_back(m.OnTimer(kPressTimerId, false)); break;
        case Step::OtherTimer: out.push_back(m.OnTimer(11, true)); break;
        }
    }
    return out;
}

TEST(PushBtnLongPress, AShortPressIsAPlainClick)
{
    PushBtnLongPress b;
    const auto a = Steps(b, {Step::Press, Step::Release});
    EXPECT_TRUE(a[0].startTimer);
    EXPECT_TRUE(a[1].killTimer);
    EXPECT_FALSE(a[1].endPress);
    EXPECT_FALSE(b.IsLongPressed());
    EXPECT_FALSE(b.TimerRunning());
}

TEST(PushBtnLongPress, AHeldPressEndsItselfOnceAndStaysFlagged)
{
    PushBtnLongPress b;
    const auto a = Steps(b, {Step::Press, Step::OtherTimer, Step::TickHeld, Step::Release});
    EXPECT_EQ(a[1], LongPressActions{}); // foreign timers are ignored
    EXPECT_TRUE(a[2].endPress);
    EXPECT_TRUE(a[2].killTimer);
    EXPECT_FALSE(a[3].killTimer); // the timer already stopped
    EXPECT_TRUE(b.IsLongPressed());  // the owner reads it after the click
    b.ResetLongPress();
    EXPECT_FALSE(b.IsLongPressed());
}

TEST(PushBtnLongPress, ATickAfterTheButtonWentUpOnlyFlags)
{
    PushBtnLongPress b;
    const auto a = Steps(b, {Step::Press, Step::TickUp});
    EXPECT_FALSE(a[1].endPress);
    EXPECT_TRUE(b.IsLongPressed());
    Steps(b, {Step::Press});
    EXPECT_FALSE(b.IsLongPressed()); // a new press clears the flag
}

TEST(PushBtnLongPress, ZeroDelayStartsNoTimer)
{
    PushBtnLongPress b;
    b.pressDelay = 0;
    EXPECT_FALSE(b.OnPress().startTimer);
    EXPECT_FALSE(b.OnRelease().killTimer);
}

struct UpDnCase {
    const char* name;
    uint32_t pressCmd;
    uint32_t releaseCmd;
    std::vector<Step> steps;
    std::vector<uint32_t> posted;
    bool longPressedAfter;
};

class UpDnRegLongPress : public testing::TestWithParam<UpDnCase> {};

TEST_P(UpDnRegLongPress, PostsItsCommands)
{
    const UpDnCase& c = GetParam();
    UpDnRegBtnLongPress b;
    b.pressCmd = c.pressCmd;
    b.releaseCmd = c.releaseCmd;
    std::vector<uint32_t> posted;
    for (const LongPressActions& a : Steps(b, c.steps))
        if (a.postCommand)
            posted.push_back(a.postCommand);
    EXPECT_EQ(posted, c.posted);
    EXPECT_EQ(b.IsLongPressed(), c.longPressedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpDnRegLongPress,
    testing::Values(
        UpDnCase{"ShortPressPostsNothing", 100, 101, {Step::Press, Step::Release}, {}, false},
        UpDnCase{"LongPressPostsPressThenRelease", 100, 101, {Step::Press, Step::TickHeld, Step::Release}, {100, 101},
                 true},
        UpDnCase{"LaterTicksPostNothing", 100, 101,
                 {Step::Press, Step::TickHeld, Step::TickHeld, Step::TickHeld, Step::Release}, {100, 101}, true},
        UpDnCase{"NoReleaseCommand", 100, 0, {Step::Press, Step::TickHeld, Step::Release}, {100}, true},
        UpDnCase{"NoPressCommandNeverGoesLong", 0, 101, {Step::Press, Step::TickHeld, Step::Release}, {}, false},
        UpDnCase{"ReleaseSeenByTheTimerPostsOnce", 100, 101,
                 {Step::Press, Step::TickHeld, Step::TickUp, Step::Release}, {100, 101}, false}),
    [](const testing::TestParamInfo<UpDnCase>& info) { return std::string(info.param.name); });

TEST(UpDnRegLongPress, TheTimerRepeatsWhileHeldAndStopsOnRelease)
{
    UpDnRegBtnLongPress b;
    b.pressCmd = 1;
    EXPECT_TRUE(b.OnPress().startTimer);
    EXPECT_FALSE(b.OnTimer(kPressTimerId, true).killTimer);
    EXPECT_TRUE(b.TimerRunning());
    EXPECT_TRUE(b.OnRelease().killTimer);
    b.pressDelay = 0;
    EXPECT_FALSE(b.OnPress().startTimer);
}

} // namespace
