// The custom superimpose rules: reading and writing the layout texts, the
// font size text and the custom frame-time settings.

#include "app/SuperimposeCustom.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using testing_support::CaseName;

const std::string kDefaultList = "T: ---, T: ID, T: Scene, T: Trigger, T: TriggerTime, T: Frame, U: ---, L: ---, "
                                 "B: Nickname, B: CID, B: RecRate, B: Shutter, B: Type";

TEST(SuperimposeLayoutTexts, DefaultListKeepsItsRowsAndDropsEmptyGroups)
{
    std::vector<SpiLayoutRow> rows;
    EXPECT_EQ(LoadLayoutList(kDefaultList, rows), 13);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], (SpiLayoutRow{"Top", "---"}));
    EXPECT_EQ(rows[6], (SpiLayoutRow{"Upper", "---"}));
    EXPECT_EQ(rows[12], (SpiLayoutRow{"Bottom", "Type"}));

    const SpiLayoutTexts texts = BuildSpiLayoutTexts(rows);
    EXPECT_EQ(texts.layoutList, kDefaultList);
    // No U or L group: they hold no known item.
    EXPECT_EQ(texts.layout, "T: ID Scene Trigger TriggerTime Frame, B: Nickname CID RecRate Shutter Type");
    for (int flag : texts.flags)
        EXPECT_EQ(flag, 1);
}

struct ListCase {
    const char* name;
    std::string text;
    int pieces;
    std::vector<SpiLayoutRow> rows;
    std::string layout;
    std::string layoutList;
};

class SuperimposeListParse : public testing::TestWithParam<ListCase> {};

TEST_P(SuperimposeListParse, RowsAndTexts)
{
    const ListCase& c = GetParam();
    std::vector<SpiLayoutRow> rows;
    EXPECT_EQ(LoadLayoutList(c.text, rows), c.pieces);
    EXPECT_EQ(rows, c.rows);
    const SpiLayoutTexts texts = BuildSpiLayoutTexts(rows);
    EXPECT_EQ(texts.layout, c.layout);
    EXPECT_EQ(texts.layoutList, c.layoutList);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SuperimposeListParse,
    testing::Values(ListCase{"blanks before the code are ignored", "  T: ID", 1, {{"Top", "ID"}}, "T: ID", "T: ID"},
                    ListCase{"unknown code gives no row", "X: ID, B: CID", 2, {{"Bottom", "CID"}}, "B: CID", "B: CID"},
                    ListCase{"piece without colon gives no row", "T ID, L: Frame", 2, {{"Lower", "Frame"}}, "L: Frame",
                             "L: Frame"},
                    ListCase{"code without item gives no row", "T:, U: Scene", 2, {{"Upper", "Scene"}}, "U: Scene",
                             "U: Scene"},
                    ListCase{"runs of commas give no pieces", ",,T: ID,,,B: CID,", 2, {{"Top", "ID"}, {"Bottom", "CID"}},
                             "T: ID, B: CID", "T: ID, B: CID"},
                    ListCase{"unknown item stays in the list only", "T: Speed, T: ID", 2,
                             {{"Top", "Speed"}, {"Top", "ID"}}, "T: ID", "T: Speed, T: ID"},
                    ListCase{"groups follow the fixed order", "B: CID, T: ID, U: Frame", 3,
                             {{"Bottom", "CID"}, {"Top", "ID"}, {"Upper", "Frame"}}, "T: ID, U: Frame, B: CID",
                             "B: CID, T: ID, U: Frame"},
                    ListCase{"empty text", "", 0, {}, "", ""}),
    [](const testing::TestParamInfo<ListCase>& info) { return CaseName(info.param.name); });

TEST(SuperimposeLayoutTexts, ItemTwiceIsWrittenTwiceAndFlaggedOnce)
{
    const std::vector<SpiLayoutRow> rows = {{"Top", "ID"}, {"Bottom", "ID"}, {"Upper", "Comment"}};
    const SpiLayoutTexts texts = BuildSpiLayoutTexts(rows);
    EXPECT_EQ(texts.layout, "T: ID, U: Comment, B: ID");
    EXPECT_EQ(texts.layoutList, "T: ID, B: ID, U: Comment");
    // Comment has no flag; only ID is on.
    const std::array<int, kSpiFlagCount> expected = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(texts.flags, expected);
}

TEST(SuperimposeItemNames, IndexesAndLocations)
{
    EXPECT_EQ(SpiItemIndexOf("ID"), 0);
    EXPECT_EQ(SpiItemIndexOf("Type"), 9);
    EXPECT_EQ(SpiItemIndexOf("Comment"), 10);
    EXPECT_EQ(SpiItemIndexOf("---"), -1);
    EXPECT_EQ(SpiItemIndexOf("id"), -1);
    EXPECT_EQ(SpiLocationOfCode("L"), "Lower");
    EXPECT_EQ(SpiLocationOfCode("T "), "");
    EXPECT_EQ(SpiCodeOfLocation("Bottom"), "B");
}

TEST(SuperimposeFontSize, TenthsOfAPoint)
{
    const std::pair<int, const char*> cases[] = {{120, "12"}, {105, "10.5"}, {95, "9.5"}, {0, "0"}, {7, "0.7"}};
    for (const auto& [tenths, text] : cases)
        EXPECT_EQ(SpiFontSizeText(tenths), text) << tenths;
}

TEST(SuperimposeFrameTime, UnitSettingReadAndWritten)
{
    // (setting, choice shown, unit text shown)
    const std::tuple<int16_t, int, bool> read[] = {{0, 1, false}, {1, 1, true}, {2, 2, false}, {3, 2, true},
                                                   {4, 3, false}, {5, 3, true}, {6, 1, false}, {7, 1, true}};
    for (const auto& [setting, choice, shows] : read) {
        EXPECT_EQ(SpiTimeUnitChoice(setting), choice) << setting;
        EXPECT_EQ(SpiTimeShowsUnit(setting), shows) << setting;
    }
    // (choice, show, setting written)
    const std::tuple<int, bool, int16_t> written[] = {{1, false, 0}, {1, true, 1}, {2, false, 2},
                                                      {2, true, 3},  {3, false, 4}, {3, true, 5}, {0, true, 1}};
    for (const auto& [choice, show, setting] : written)
        EXPECT_EQ(SpiTimeUnitSetting(choice, show), setting) << choice << show;
    // A unit of 6 shows as seconds; the unit text alone then writes 0 or 1.
    EXPECT_EQ(SpiTimeUnitSetting(SpiTimeUnitChoice(6), true), 1);
}

TEST(SuperimposeFrameTime, DigitsOfAnEntry)
{
    const std::pair<std::string, int16_t> cases[] = {
        {"0", 0}, {"3", 3}, {"9", 9}, {"12", 12}, {"", 0}, {"x", 0}, {"3x", 0}, {std::string(32, '1'), 0}};
    for (const auto& [text, digits] : cases)
        EXPECT_EQ(SpiTimeDigitsOfText(text), digits) << text;
    EXPECT_EQ(SpiTimeDigitEntries(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

} // namespace
