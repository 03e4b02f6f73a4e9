// The command table as data: one row per id, prompts split into the status
// text and the tool tip.

#include "platform/app/CommandTable.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandTable, ALaterRowReplacesTheEarlierOne)
{
    ui::CommandTable table;
    table.AddRows({{1045, 100, 0, {}, "Ctrl+H", ui::CommandStyle::Check}, {1046, 101}});
    table.Add({1045, 102, 0, {}, "Ctrl+J"});
    ASSERT_NE(table.Find(1045), nullptr);
    EXPECT_EQ(table.Find(1045)->textId, 102u);
    EXPECT_EQ(table.Find(1045)->style, ui::CommandStyle::Plain);
    EXPECT_EQ(table.Rows().size(), 2u);
    EXPECT_EQ(table.Find(9999), nullptr);
}

TEST(CommandTable, PromptsSplitIntoStatusTextAndTip)
{
    struct Case {
        const char* prompt;
        const char* status;
        const char* tip;
    };
    const Case cases[] = {
        {"Convert image format of the TVRS image displayed currently and save them\nFormat conversion",
         "Convert image format of the TVRS image displayed currently and save them", "Format conversion"},
        {"Status only", "Status only", ""},
        {"\nTip only", "", "Tip only"},
        {"", "", ""},
        {"a\nb\nc", "a", "b\nc"},
    };
    for (const Case& c : cases) {
        const ui::CommandPrompt p = ui::SplitPrompt(c.prompt);
        EXPECT_EQ(p.status, c.status) << c.prompt;
        EXPECT_EQ(p.tip, c.tip) << c.prompt;
    }
}

} // namespace
