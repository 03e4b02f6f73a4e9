// The files of the graph pane's commands: the proposed list name, the
// luminance table reader and the related-wave dialog's filter.

#include "docview/GraphExportFiles.h"

#include "recfile/LutTableFile.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

// A luminance file declaring `declared` values and holding `lines` of them.
std::string LutText(int declared, int lines)
{
    std::string text = std::to_string(declared) + "\r\n";
    for (int i = 0; i < lines; ++i)
        text += std::to_string(i % 1024) + "\r\n";
    return text;
}

TEST(ProposeListFileName, TakesTheFirstFreeName)
{
    std::set<std::string> taken{"/rec/run01.csv", "/rec/run01-0.csv"};
    const auto exists = [&](const std::string& p) { return taken.count(p) != 0; };
    EXPECT_EQ(ProposeListFileName("/rec/run01.avi", exists), "/rec/run01-1.csv");
    taken.clear();
    EXPECT_EQ(ProposeListFileName("/rec/run01.avi", exists), "/rec/run01.csv");
}

TEST(ProposeListFileName, StopsAtTheLastSuffixWhenAllAreTaken)
{
    EXPECT_EQ(ProposeListFileName("/rec/a.b.avi", [](const std::string&) { return true; }), "/rec/a.b-98.csv");
}

TEST(ProposeListFileName, APathWithoutADotHasNoBase)
{
    EXPECT_EQ(PathWithoutExtension("/rec/noext"), "");
    EXPECT_EQ(ProposeListFileName("/rec/noext", [](const std::string&) { return false; }), ".csv");
}

struct LutCase {
    const char* name;
    int declared;
    int lines;
    bool ok;
};

class LuminanceTableTest : public testing::TestWithParam<LutCase> {};

TEST_P(LuminanceTableTest, AcceptsExactly4096Values)
{
    testing_support::TempDir dir;
    const std::string path = dir.write("lut.txt", LutText(GetParam().declared, GetParam().lines)).string();
    std::vector<CLutDataTable> tables;
    std::string error;
    EXPECT_EQ(LoadLuminanceTable(tables, error, path), GetParam().ok);
    if (GetParam().ok) {
        EXPECT_TRUE(error.empty());
        ASSERT_EQ(tables.size(), 32u);
        EXPECT_EQ(tables[1].Start, 128);
        EXPECT_EQ(tables[1].Count, 128);
        EXPECT_EQ(tables[1].Values.front(), "128"); // the carriage return dropped
    } else {
        EXPECT_EQ(error, "Failed to load the file.\nThe number of lut data is incorrect.");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LuminanceTableTest,
                         testing::Values(LutCase{"Complete", 4096, 4096, true},
                                         LutCase{"ExtraLinesAreNotRead", 4096, 5000, true},
                                         LutCase{"TooFewLines", 4096, 4000, false},
                                         LutCase{"AnotherDeclaredCountFailsEvenWhenTheLinesMatch", 100, 100, false},
                                         LutCase{"EmptyFile", 0, 0, false}),
                         [](const testing::TestParamInfo<LutCase>& info) { return info.param.name; });

TEST(LuminanceTable, AMissingFileIsTold)
{
    std::vector<CLutDataTable> tables{CLutDataTable()};
    std::string error;
    EXPECT_FALSE(LoadLuminanceTable(tables, error, "/nonexistent/lut.txt"));
    EXPECT_TRUE(tables.empty());
    EXPECT_FALSE(error.empty());
}

// The table sent to a camera: a FIFO, an endless device or a folder fails at
// once, a file past the limit is not read into memory; each says why.
TEST(LuminanceTable, HostileFilesAreRefusedUnread)
{
    testing_support::TempDir dir;
    for (const testing_support::HostileFile& file : testing_support::MakeHostileFiles(dir, kLutFileMaxBytes)) {
        SCOPED_TRACE(file.kind);
        std::vector<CLutDataTable> tables;
        std::string error;
        EXPECT_FALSE(LoadLuminanceTable(tables, error, file.path.string()));
        EXPECT_TRUE(tables.empty());
        if (file.atLimit) // read, and refused by its content
            EXPECT_EQ(error, "Failed to load the file.\nThe number of lut data is incorrect.");
        else
            EXPECT_NE(error.find(file.path.filename().string()), std::string::npos) << error;
        const bool past = std::string(file.kind) == "SparsePastTheLimit";
        EXPECT_EQ(error.find("larger than a table") != std::string::npos, past) << error;
    }
}

TEST(RelatedWaveFilter, NamesTheTriggerDayHourAndMinute)
{
    AbsTime trigger;
    trigger.date.year = 26;
    trigger.date.month = 12;
    trigger.date.day = 7;
    trigger.date.hour = 9;
    trigger.date.minute = 5;
    const std::vector<FileFilterEntry> filter = RelatedWaveFilter(trigger, "Add-in waves|*.awv");
    const std::vector<FileFilterEntry> expected{{"day (20261207*.zwf)", "20261207*.zwf"},
                                                {"day + hour (2026120709*.zwf)", "2026120709*.zwf"},
                                                {"day + hour + min (202612070905*.zwf)", "202612070905*.zwf"},
                                                {"Add-in waves", "*.awv"},
                                                {"All Zwf (*.zwf)", "*.zwf"},
                                                {"All Files (*.*)", "*.*"}};
    EXPECT_EQ(filter, expected);
    EXPECT_EQ(RelatedWaveFilter(trigger, "").size(), 5u);
}

} // namespace
