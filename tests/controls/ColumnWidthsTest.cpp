// Column widths kept in the settings file.

#include "controls/ColumnWidths.h"
#include "support/TempDir.h"

#include "platform/win/Profile.h"

#include <gtest/gtest.h>


namespace {

using controls::ApplyLoadedWidths;
using controls::LoadListColumnWidths;
using controls::SaveListColumnWidths;

TEST(ColumnWidths, MissingWidthKeyShiftsLaterWidthsLeft)
{
    testing_support::TempDir dir;
    const auto ini = dir.write("VARIR.ini", "[DownLoadListWidth]\nItems=3\nItemWidth0=40\nItemWidth2=77\n").string();
    const std::vector<int> loaded = LoadListColumnWidths("DownLoadListWidth", ini);
    EXPECT_EQ(loaded, (std::vector<int>{40, 77}));

    std::vector<int> widths{100, 50, 20};
    ApplyLoadedWidths(widths, loaded);
    EXPECT_EQ(widths, (std::vector<int>{40, 77, 20}));
}

// The count comes from the file: it never visits more widths than the
// section has keys, so a huge one loads as fast as the real one.
TEST(ColumnWidths, CountBeyondTheKeysIsCutToThem)
{
    testing_support::TempDir dir;
    for (const char* count : {"2", "2147483647"}) {
        const auto ini =
            dir.write("VARIR.ini", std::string("[DownLoadListWidth]\nItems=") + count + "\nItemWidth0=40\nItemWidth1=50\n")
                .string();
        EXPECT_EQ(LoadListColumnWidths("DownLoadListWidth", ini), (std::vector<int>{40, 50})) << count;
    }
}

TEST(ColumnWidths, MissingSectionOrFileLoadsNothing)
{
    testing_support::TempDir dir;
    EXPECT_TRUE(LoadListColumnWidths("ConvListWidth", (dir / "none.ini").string()).empty());
    const auto ini = dir.write("VARIR.ini", "[Other]\nItems=2\n").string();
    EXPECT_TRUE(LoadListColumnWidths("ConvListWidth", ini).empty());
}

TEST(ColumnWidths, MoreLoadedThanDefaultsKeepsTheDefaultsSize)
{
    std::vector<int> widths{1, 2};
    ApplyLoadedWidths(widths, {5, 6, 7});
    EXPECT_EQ(widths, (std::vector<int>{5, 6}));
}

TEST(ColumnWidths, SaveWritesCountNamesAndWidthsInColumnOrder)
{
    testing_support::TempDir dir;
    const auto ini = dir.write("VARIR.ini", "[OPTION]\nA=1\n").string();
    ASSERT_TRUE(SaveListColumnWidths("DownLoadListWidth", {"Name", "Type"}, {120, 45}, ini));
    EXPECT_EQ(testing_support::TempDir::read(ini),
              "[OPTION]\nA=1\n[DownLoadListWidth]\nItems=2\nItemName0=Name\nItemWidth0=120\nItemName1=Type\n"
              "ItemWidth1=45\n");
    EXPECT_EQ(LoadListColumnWidths("DownLoadListWidth", ini), (std::vector<int>{120, 45}));
}

TEST(ColumnWidths, CountMismatchWritesNothing)
{
    testing_support::TempDir dir;
    const auto ini = (dir / "VARIR.ini").string();
    EXPECT_FALSE(SaveListColumnWidths("ConvListWidth", {"a", "b", "c", "d"}, {1, 2, 3, 4, 5}, ini));
    EXPECT_FALSE(std::filesystem::exists(ini));
}

TEST(ColumnWidths, FailedWriteIsReported)
{
    testing_support::TempDir dir;
    // A folder that is a file cannot hold the settings file, whoever runs the test.
    const auto blocker = dir.write("blocker", "x");
    EXPECT_FALSE(SaveListColumnWidths("ConvListWidth", {"a"}, {1}, (blocker / "VARIR.ini").string()));
}

} // namespace
