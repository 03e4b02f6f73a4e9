// The wait texts, the block time and the all-nodes rule shared by the camera
// controls.

#include "camera/sdk/WaitContext.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

namespace {

TEST(WaitTexts, KeepTheirWordingInBothLanguages)
{
    for (win::WORD language : {win::LANG_ENGLISH_US, win::LANG_JAPANESE}) {
        win::SetStringLanguage(language);
        EXPECT_EQ(camsdk::CommandEndTimeoutText(30000, 1028), "CommandEnd TimeOut [30000]ms, ParameterID[1028]");
        EXPECT_EQ(camsdk::AttentionTimeoutText(15000, 3521), "AttentionInq TimeOut [15000]ms, EventID[3521]");
    }
    win::SetStringLanguage(win::LANG_ENGLISH_US);
}

TEST(WaitTexts, BlockTimeIsTheLimitPerNodeAndStaysFinite)
{
    EXPECT_EQ(camsdk::BlockTime(30000, 0), 0u);
    EXPECT_EQ(camsdk::BlockTime(30000, 1), 0u);
    EXPECT_EQ(camsdk::BlockTime(30000, 2), 30000u);
    EXPECT_EQ(camsdk::BlockTime(600000, 5), 2400000u);
    EXPECT_EQ(camsdk::BlockTime(600000, 10000), 0xFFFFFFFEu);
}

TEST(WaitTexts, AllNodesDoneOnEveryNodeOrTheInterruptSlot)
{
    using Bits = std::vector<bool>;
    EXPECT_FALSE(camsdk::AllNodesDone(Bits{}));
    EXPECT_TRUE(camsdk::AllNodesDone(Bits{true}));
    EXPECT_FALSE(camsdk::AllNodesDone(Bits{false}));
    EXPECT_TRUE(camsdk::AllNodesDone(Bits{true, false, false}));
    EXPECT_FALSE(camsdk::AllNodesDone(Bits{false, true, false}));
    EXPECT_TRUE(camsdk::AllNodesDone(Bits{false, true, true}));
}

} // namespace
