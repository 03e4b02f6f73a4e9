// Collected messages: one box for a batch's problems, none for an empty list.

#include "app/CollectedMessages.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

namespace {

TEST(CollectedMessagesTest, EmptyTextsShowNoBox)
{
    ui::MessageBoxAnswers boxes;
    CollectedMessages messages;
    messages.AddCollectedMessage("");
    EXPECT_FALSE(messages.ShowCollectedMessages("Heading"));
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST(CollectedMessagesTest, AllTextsInOneBoxUnderTheHeadingThenEmpty)
{
    ui::MessageBoxAnswers boxes;
    CollectedMessages messages;
    messages.AddCollectedMessage("A");
    messages.AddCollectedMessage("B");
    EXPECT_TRUE(messages.ShowCollectedMessages("H"));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "H\nA\nB");
    EXPECT_EQ(boxes.Asked()[0].type & ui::MB_TYPEMASK, ui::MB_OK);
    EXPECT_FALSE(messages.ShowCollectedMessages("H"));
    EXPECT_EQ(boxes.Asked().size(), 1u);
}

} // namespace
