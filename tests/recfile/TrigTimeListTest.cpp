#include "recfile/SbiList.h"
#include "recfile/TrigTimeList.h"

#include <gtest/gtest.h>

namespace {

TEST(TrigTimeList, ParseRules)
{
    struct Case {
        const char* name;
        const char* text;
        bool result;
        size_t entries;
    };
    const Case cases[] = {
        {"two triggers", "2/0 200101120000 001 002/1 200101120001 003 004 005", true, 2},
        {"blanks and line ends around", "  \r\n1/0 200101120000 001 002\r\n", true, 1},
        {"trailing slash", "1/0 200101120000 001 002/", true, 1},
        {"zero announced empties", "0/", true, 0},
        {"second item month 13", "3/0 200101120000 001 002/1 201301120000 001 002/2 200101120000 001 002", false, 1},
        {"three parts", "1/0 200101120000 001", false, 0},
        {"six parts", "1/0 200101120000 001 002 003 004", false, 0},
        {"double blank is an empty part", "1/0  200101120000 001 002 003", false, 0},
        {"announces more than it has", "3/0 200101120000 001 002", false, 1},
    };
    for (const Case& c : cases) {
        CTrigTimeList list;
        EXPECT_EQ(list.Parse(c.text, 1), c.result) << c.name;
        EXPECT_EQ(list.size(), c.entries) << c.name;
    }
}

TEST(TrigTimeList, EmptyOrUnsplittableTextKeepsTheList)
{
    CTrigTimeList list;
    ASSERT_TRUE(list.Parse("1/3 200101120000 001 002", 1));
    EXPECT_FALSE(list.Parse("", 0));
    EXPECT_EQ(list.timeFormat, 1);
    EXPECT_FALSE(list.Parse("17", 0));
    EXPECT_EQ(list.timeFormat, 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.entries[0].block, 3);
}

TEST(TrigTimeList, LookupsByIndexAndFrame)
{
    CEventTimeList events;
    ASSERT_TRUE(events.Parse("3/15 200101120000 001 002/7 200101120001 003 004/15 200101120002 005 006", 1));
    EXPECT_EQ(events.entries[0].frame, 15);
    EXPECT_EQ(events.entries[0].block, 0);
    EXPECT_EQ(events.GetTimeTextByFrame(15, 2), "20/01/01 12:00:00.001002");
    EXPECT_EQ(events.GetTimeTextByFrame(8, 2), "");
    EXPECT_EQ(events.GetTimeText(1, 2), "20/01/01 12:00:01.003004");
    EXPECT_EQ(events.GetTimeText(3, 2), "");
    AbsTime t;
    EXPECT_FALSE(events.GetTime(static_cast<size_t>(-1), t));
    EXPECT_TRUE(events.GetTime(2, t));
    EXPECT_EQ(t.ms, 5);

    CTrigTimeList triggers;
    ASSERT_TRUE(triggers.Parse("1/4 200101120000 001 002", 1));
    EXPECT_EQ(triggers.entries[0].block, 4);
    EXPECT_EQ(triggers.GetTimeTextByFrame(0, 2), "20/01/01 12:00:00.001002");
}

TEST(TrigTimeList, CountUnitFractions)
{
    CTrigTimeList list;
    ASSERT_TRUE(list.Parse("1/0 200101120000 001 420", 0));
    EXPECT_EQ(list.entries[0].time.us, 500);
}

TEST(TrigTimeList, BlockTriggerTimeFallsBackToTheBlock)
{
    SBILIST list(0, "2/0 200101120000 000 000 0.9/1 200101120001 000 000 -5.5", 1);
    list.GetBlock(1).refFrame = 5;
    CTrigTimeList triggers;
    ASSERT_TRUE(triggers.Parse("1/0 200101120000 123 456", 1));
    auto t0 = GetBlockTriggerTime(10, list, triggers, list.GetBlock(0), 0, 2);
    EXPECT_EQ(t0.second, "20/01/01 12:00:00.123456");
    // No trigger entry 1: the block's reference frame, 5 frames at 10 fps after its frame 0.
    auto t1 = GetBlockTriggerTime(10, list, triggers, list.GetBlock(1), 1, 2);
    EXPECT_EQ(t1.second, "20/01/01 12:00:01.500000");
    SBILIST burst(1, "2/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29", 1);
    auto b1 = GetBlockTriggerTime(10, burst, CTrigTimeList(), burst.GetBlock(1), 1, 2);
    EXPECT_EQ(b1.second, "20/01/01 12:00:01.000000");
}

} // namespace
