#include "platform/win/StringTable.h"
#include "platform/win/StringTableData.h"

#include <gtest/gtest.h>

using namespace win;

TEST(StringTable, LanguageFallbackAndMissingIds)
{
    SetStringLanguage(LANG_ENGLISH_US);
    EXPECT_EQ(LoadStringText(998), "%d To %d");
    SetStringLanguage(LANG_JAPANESE);
    EXPECT_EQ(GetStringLanguage(), LANG_JAPANESE);
    EXPECT_EQ(LoadStringText(998), "%d\xEF\xBD\x9E%d");
    EXPECT_EQ(LoadStringText(143).find('\n') != std::string::npos, true); // escapes become line breaks
    // 941 has no Japanese row: the English text.
    EXPECT_EQ(LoadStringText(941), "[%d] %s");
    // 185 has a Japanese row of its own, not the English text with its
    // trailing blank.
    EXPECT_EQ(LoadStringText(185), "\xE3\x83\xAC\xE3\x82\xB8\xE3\x82\xB9\xE3\x83\x88\xE3\x83\xAA\xE3\x81\xAB%s"
                                   "\xE3\x80\x81\xE3\x81\xBE\xE3\x81\x9F\xE3\x81\xAF\xE5\xBF\x85\xE8\xA6\x81"
                                   "\xE3\x81\xAA\xE3\x82\xAD\xE3\x83\xBC\xE3\x81\x8C\xE3\x81\x82\xE3\x82\x8A"
                                   "\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93\xE3\x80\x82");
    std::string out = "old";
    EXPECT_FALSE(LoadStringText(65000, out));
    EXPECT_TRUE(out.empty());
    SetStringLanguage(2052); // unknown: English
    EXPECT_EQ(GetStringLanguage(), LANG_ENGLISH_US);
    EXPECT_TRUE(LoadStringText(LANG_JAPANESE, 4611, out));
    EXPECT_EQ(out, "\xE9\x8C\xB2\xE7\x94\xBB\xE9\x80\x9F\xE5\xBA\xA6");
}

TEST(StringTable, RowsParseWithEscapesAndReportBadLines)
{
    std::vector<int> bad;
    const auto rows = ParseStringTable("# comment\n"
                                       "1\ta\\tb\\nc\\\\d\\x\r\n"
                                       "\n"
                                       "x2\tnot an id\n"
                                       "3 no tab\n"
                                       "1\tduplicate\n"
                                       "70000\ttoo big\n"
                                       "4\t\n"
                                       "5\tIDS_FIVE\tnamed\n"
                                       "6\ttone::text::Ok\tqualified\n"
                                       "7\tnot a name\ttext\n"
                                       "8\t9lives\ttext\n"
                                       "9\tns:::x\ttext\n",
                                       &bad);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].id, 1u);
    EXPECT_EQ(rows[0].text, "a\tb\nc\\d\\x");
    EXPECT_EQ(rows[1].id, 4u);
    EXPECT_EQ(rows[1].text, "");
    EXPECT_EQ(rows[2].text, "named");
    EXPECT_EQ(rows[3].text, "qualified");
    EXPECT_EQ(bad, (std::vector<int>{4, 5, 6, 7, 11, 12, 13}));
}

TEST(StringTable, ShippedTablesHaveNoBadRows)
{
    const struct {
        const char* name;
        std::string_view text;
    } tables[] = {{"en.tsv", string_table_data::English()}, {"ja.tsv", string_table_data::Japanese()}};
    for (const auto& t : tables) {
        std::vector<int> bad;
        EXPECT_FALSE(ParseStringTable(t.text, &bad).empty()) << t.name;
        EXPECT_TRUE(bad.empty()) << t.name << " line " << (bad.empty() ? 0 : bad.front());
    }
}
