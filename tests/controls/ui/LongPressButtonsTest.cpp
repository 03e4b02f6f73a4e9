#include "controls/ui/LongPressButtons.h"

#include "platform/app/MessageTarget.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <utility>
#include <vector>

namespace {

class RecordingTarget : public ui::MessageTarget {
public:
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t) override
    {
        posted.emplace_back(msg, wParam);
        return true;
    }
    bool PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam, std::unique_ptr<ui::MessagePayload>) override
    {
        return PostMessage(msg, wParam, lParam);
    }
    bool SendMessage(uint32_t, uintptr_t, intptr_t) override { return false; }
    bool IsAlive() const override { return true; }

    std::vector<std::pair<uint32_t, uintptr_t>> posted;
};

template <class Button>
void Show(Button& b)
{
    b.resize(80, 24);
    b.show();
}

TEST(CustomPushBtn, AShortPressGivesAPlainClick)
{
    CCustomPushBtn b;
    Show(b);
    QSignalSpy clicks(&b, &QPushButton::clicked);
    QTest::mousePress(&b, Qt::LeftButton);
    EXPECT_TRUE(b.IsPressTimerActive());
    EXPECT_EQ(b.PressTimerInterval(), 500);
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_FALSE(b.IsPressTimerActive());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_FALSE(b.IsLongPressed());
}

TEST(CustomPushBtn, AHeldPressClicksOnceWhenTheDelayEnds)
{
    CCustomPushBtn b;
    Show(b);
    QSignalSpy clicks(&b, &QPushButton::clicked);
    QTest::mousePress(&b, Qt::LeftButton);
    b.OnPressTimer(kPressTimerId); // the delay has passed, the user still holds
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(b.IsLongPressed());
    EXPECT_FALSE(b.isDown());
    QTest::mouseRelease(&b, Qt::LeftButton); // the real release
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(b.IsLongPressed()); // until the owner resets it
    b.ResetLongPress();
    EXPECT_FALSE(b.IsLongPressed());
}

TEST(CustomPushBtn, ZeroDelayIsAPlainButton)
{
    CCustomPushBtn b;
    b.pressDelay = 0;
    Show(b);
    QTest::mousePress(&b, Qt::LeftButton);
    EXPECT_FALSE(b.IsPressTimerActive());
    QTest::mouseRelease(&b, Qt::LeftButton);
}

TEST(CustomUpDnRegBtn, ALongPressPostsPressThenRelease)
{
    RecordingTarget target;
    CCustomUpDnRegBtn b;
    b.pressCmd = 32001;
    b.releaseCmd = 32002;
    b.SetNotifyTarget(&target);
    Show(b);
    QTest::mousePress(&b, Qt::LeftButton);
    EXPECT_EQ(b.PressTimerInterval(), 500);
    b.OnPressTimer(kPressTimerId);
    b.OnPressTimer(kPressTimerId); // later ticks post nothing
    EXPECT_TRUE(b.IsPressTimerActive());
    QTest::mouseRelease(&b, Qt::LeftButton);
    EXPECT_FALSE(b.IsPressTimerActive());
    using Posted = std::vector<std::pair<uint32_t, uintptr_t>>;
    EXPECT_EQ(target.posted, (Posted{{kCommandMessage, 32001}, {kCommandMessage, 32002}}));
    EXPECT_TRUE(b.IsLongPressed());
}

TEST(CustomUpDnRegBtn, AShortPressPostsNothing)
{
    RecordingTarget target;
    CCustomUpDnRegBtn b;
    b.pressCmd = 1;
    b.releaseCmd = 2;
    b.SetNotifyTarget(&target);
    Show(b);
    QSignalSpy clicks(&b, &QPushButton::clicked);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(target.posted.empty());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(CustomUpDnRegBtn, WithoutATargetNothingIsPosted)
{
    CCustomUpDnRegBtn b;
    b.pressCmd = 1;
    Show(b);
    QTest::mousePress(&b, Qt::LeftButton);
    b.OnPressTimer(kPressTimerId);
    EXPECT_TRUE(b.IsLongPressed());
    QTest::mouseRelease(&b, Qt::LeftButton);
}

} // namespace
