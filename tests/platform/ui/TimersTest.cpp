#include "platform/ui/Timers.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QTest>

#include <map>

namespace {

TEST(Timers, FireByIdUntilKilled)
{
    std::map<uint32_t, int> fired;
    ui::Timers timers([&](uint32_t id) { ++fired[id]; });

    EXPECT_EQ(timers.SetTimer(5, 10), 5u);
    EXPECT_EQ(timers.SetTimer(7, 10), 7u);
    EXPECT_TRUE(timers.IsActive(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired[5] >= 2 && fired[7] >= 2; }, testing_support::kNoDeadline));

    EXPECT_TRUE(timers.KillTimer(5));
    EXPECT_FALSE(timers.KillTimer(5));
    EXPECT_FALSE(timers.KillTimer(99));
    EXPECT_FALSE(timers.IsActive(5));
    const int fiveAtKill = fired[5];
    const int sevenAtKill = fired[7];
    // Timer 7 goes on; timer 5 stays silent meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired[7] >= sevenAtKill + 3; }, testing_support::kNoDeadline));
    EXPECT_EQ(fired[5], fiveAtKill);
    EXPECT_EQ(fired.count(99), 0u);

    // Setting a killed id starts it again.
    timers.SetTimer(5, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired[5] > fiveAtKill; }, testing_support::kNoDeadline));

    timers.KillAll();
    EXPECT_FALSE(timers.IsActive(5));
    EXPECT_FALSE(timers.IsActive(7));
}

TEST(Timers, SettingARunningIdRestartsItWithTheNewInterval)
{
    std::map<uint32_t, int> fired;
    ui::Timers timers([&](uint32_t id) { ++fired[id]; });
    timers.SetTimer(1, 60 * 60 * 1000);
    timers.SetTimer(1, 10);
    // One timer for the id, now on the short interval.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fired[1] >= 2; }, testing_support::kNoDeadline));
    EXPECT_TRUE(timers.KillTimer(1));
    EXPECT_FALSE(timers.IsActive(1));
}

TEST(Timers, HandlerMayKillItsOwnTimer)
{
    int fired = 0;
    ui::Timers* self = nullptr;
    ui::Timers timers([&](uint32_t id) {
        ++fired;
        self->KillTimer(id);
    });
    self = &timers;
    timers.SetTimer(3, 10);
    timers.SetTimer(4, 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !timers.IsActive(3) && !timers.IsActive(4); },
        testing_support::kNoDeadline));
    EXPECT_EQ(fired, 2);
}

} // namespace
