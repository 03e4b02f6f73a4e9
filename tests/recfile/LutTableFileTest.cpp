// Lookup-table text files: what a save writes, which files a load takes and
// which it refuses (leaving the caller's table alone), and that a save never
// replaces a file unasked or leaves a partial one.

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recfile/LutTableFile.h"
#include "strings/StringIds.h"
#include "support/CaseName.h"
#include "support/FileSizeLimit.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>

namespace {

LutTable Ramp()
{
    LutTable t;
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<uint16_t>((i * 37 + 11) % 65536);
    t[0] = 0;
    t[1] = 65535;
    return t;
}

// A file of the given count line and entries, CR LF line ends.
std::string FileText(const std::string& countLine, int entries, const std::string& special = {}, int specialAt = -1)
{
    std::string text = countLine + "\r\n";
    for (int i = 0; i < entries; ++i)
        text += (i == specialAt ? special : std::to_string(i % 4096)) + "\r\n";
    return text;
}

std::string LineFeedsOnly(std::string text)
{
    std::erase(text, '\r');
    return text;
}

const std::string kCountMessage = win::LoadStringText(4444);
std::string RangeMessage(int line) { return win::FormatString(win::LoadStringText(4449).c_str(), line); }

TEST(LutTableFile, SavedFileLoadsBackToTheSameTable)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "lut.txt").string();
    const LutTable table = Ramp();
    std::string message;
    ASSERT_EQ(SaveLutTableFile(path, table, nullptr, message), LutSaveResult::Saved) << message;

    const std::string bytes = testing_support::TempDir::read(dir / "lut.txt");
    EXPECT_EQ(bytes.substr(0, 16), "4096\r\n0\r\n65535\r\n") << "count line, then entries, CR LF";
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n") << "no line after the last entry's break";
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 4097);

    LutTable loaded{};
    ASSERT_TRUE(LoadLuminanceTable(path, loaded, message)) << message;
    EXPECT_EQ(loaded, table);
}

struct LoadCase {
    const char* name;
    std::string text;
    std::string message; // empty: the file loads
};

class LutTableLoad : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LutTableLoad, TakesOnlyWholeTablesInRange)
{
    const LoadCase& c = GetParam();
    LutTable table;
    table.fill(7);
    std::string message;
    const bool loaded = ParseLutTable(c.text, table, message);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(loaded, c.message.empty());
    if (loaded) {
        EXPECT_EQ(table[0], 0);
        EXPECT_EQ(table[4095], 4095);
    } else {
        EXPECT_EQ(table[0], 7) << "a refused file leaves the table alone";
        EXPECT_EQ(table[4095], 7);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LutTableLoad,
    ::testing::Values(LoadCase{"whole table", FileText("4096", 4096), ""},
                      LoadCase{"lines after the last entry are not read", FileText("4096", 4097, "x", 4096), ""},
                      LoadCase{"line feeds alone", LineFeedsOnly(FileText("4096", 4096)), ""},
                      LoadCase{"one entry short", FileText("4096", 4095), kCountMessage},
                      LoadCase{"count other than 4096 with 4096 entries", FileText("4000", 4096), kCountMessage},
                      LoadCase{"count line no number", FileText("LUT", 4096), kCountMessage},
                      LoadCase{"empty file", "", kCountMessage},
                      LoadCase{"entry above 65535", FileText("4096", 4096, "65536", 10), RangeMessage(12)},
                      LoadCase{"negative entry", FileText("4096", 4096, "-1", 0), RangeMessage(2)},
                      LoadCase{"entry no number", FileText("4096", 4096, "12a", 4095), RangeMessage(4097)},
                      LoadCase{"empty entry line", FileText("4096", 4096, "", 5), RangeMessage(7)}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(LutTableFile, UnreadableFileIsToldByName)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "missing.txt").string();
    LutTable table{};
    std::string message;
    EXPECT_FALSE(LoadLuminanceTable(path, table, message));
    EXPECT_NE(message.find("missing.txt"), std::string::npos) << message;
}

// What is no regular file fails at once; a file past the limit is not read
// into memory and says so; the table handed in is left as it was.
TEST(LutTableFile, HostileFilesAreRefusedUnread)
{
    testing_support::TempDir dir;
    const std::string tooLarge = "is larger than a table of 4096 LUT values can be";
    for (const testing_support::HostileFile& file : testing_support::MakeHostileFiles(dir, kLutFileMaxBytes)) {
        SCOPED_TRACE(file.kind);
        LutTable table{};
        table[7] = 77;
        std::string message;
        EXPECT_FALSE(LoadLuminanceTable(file.path.string(), table, message));
        EXPECT_EQ(table[7], 77);
        if (file.atLimit) // read, and refused by its content
            EXPECT_EQ(message, win::LoadStringText(IDS_LUT_COUNT));
        else
            EXPECT_NE(message.find(file.path.filename().string()), std::string::npos) << message;
        const bool past = std::string(file.kind) == "SparsePastTheLimit";
        EXPECT_EQ(message.find(tooLarge) != std::string::npos, past) << message;
    }
}

TEST(LutTableFile, ExistingFileIsReplacedOnlyWhenTheCallerAgrees)
{
    testing_support::TempDir dir;
    const std::string path = dir.write("lut.txt", "keep me").string();
    std::string asked;
    std::string message;
    const LutTable table = Ramp();

    EXPECT_EQ(SaveLutTableFile(path, table, [&](const std::string& p) { asked = p; return false; }, message),
              LutSaveResult::Declined);
    EXPECT_EQ(asked, path);
    EXPECT_EQ(testing_support::TempDir::read(dir / "lut.txt"), "keep me");
    EXPECT_EQ(SaveLutTableFile(path, table, nullptr, message), LutSaveResult::Declined)
        << "nobody to ask is no agreement";
    EXPECT_EQ(testing_support::TempDir::read(dir / "lut.txt"), "keep me");

    EXPECT_EQ(SaveLutTableFile(path, table, [](const std::string&) { return true; }, message), LutSaveResult::Saved);
    EXPECT_EQ(testing_support::TempDir::read(dir / "lut.txt").substr(0, 6), "4096\r\n");
}

TEST(LutTableFile, NewFileIsWrittenWithoutAsking)
{
    testing_support::TempDir dir;
    bool asked = false;
    std::string message;
    EXPECT_EQ(SaveLutTableFile((dir / "new.txt").string(), Ramp(), [&](const std::string&) { return asked = true; },
                               message),
              LutSaveResult::Saved);
    EXPECT_FALSE(asked);
}

TEST(LutTableFile, FailedWriteKeepsTheOldFileAndLeavesNoPartialOne)
{
    testing_support::TempDir dir;
    const std::string path = dir.write("lut.txt", "old table").string();
    std::string message;
    {
        const testing_support::FileSizeLimit limit(1000); // the table needs about 20 KB
        EXPECT_EQ(SaveLutTableFile(path, Ramp(), [](const std::string&) { return true; }, message),
                  LutSaveResult::WriteFailed);
    }
    EXPECT_NE(message.find("lut.txt"), std::string::npos) << message;
    EXPECT_EQ(testing_support::TempDir::read(dir / "lut.txt"), "old table");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file left behind";

    EXPECT_EQ(SaveLutTableFile((dir / "no-folder" / "lut.txt").string(), Ramp(), nullptr, message),
              LutSaveResult::WriteFailed);
}

} // namespace
