#include "foundation/LogMgr.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using testing_support::TempDir;
namespace fs = std::filesystem;

const YMDhms kJan16(26, 1, 16, 0, 0, 0);

void MakeFolder(const fs::path& path, bool withFile = true)
{
    fs::create_directories(path / "inner");
    if (withFile) {
        std::ofstream(path / "inner" / "log.txt") << "x";
    }
}

TEST(LogMgr, DeletesOnlyOldFoldersWithTheExactDatedName)
{
    struct Case {
        const char* name;
        bool deleted;
    };
    const Case cases[] = {
        {"20260105 235959", true},  // before the cut-off of 6 January
        {"20251231 120000", true},
        {"20260106 000000", false}, // exactly the cut-off
        {"20260115 101010", false},
        {"2026010 235959", false},  // 14 characters
        {"2026010a 235959", false}, // a letter among the date digits
        {"2026-1-5 000000", false}, // signs that a number reader would take
        {"20250230 000000", false}, // no such date
        {"20260105_235959", false},
        {"19990105 235959", false}, // not starting with 2 (and outside the years)
    };
    TempDir dir;
    for (const Case& c : cases)
        MakeFolder(dir / c.name);
    std::ofstream(dir / "20200101 000000.txt") << "a file is never a dated folder";

    LogMgr mgr(dir.path().string());
    ASSERT_TRUE(mgr.IsUsable());
    EXPECT_EQ(mgr.DeleteOldDatedFolders(10, kJan16), 2);
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(dir / c.name), !c.deleted) << c.name;
    EXPECT_TRUE(fs::exists(dir / "20200101 000000.txt"));
}

TEST(LogMgr, ZeroDaysKeepsOnlyToday)
{
    TempDir dir;
    MakeFolder(dir / "20260115 235959");
    MakeFolder(dir / "20260116 000000");
    LogMgr mgr(dir.path().string() + "/");
    EXPECT_EQ(mgr.DeleteOldDatedFolders(0, kJan16), 1);
    EXPECT_FALSE(fs::exists(dir / "20260115 235959"));
    EXPECT_TRUE(fs::exists(dir / "20260116 000000"));
}

TEST(LogMgr, RefusesDangerousFolders)
{
    for (const char* folder : {"", "/", "//", "/.", "/tmp/..", "/no/such/folder"}) {
        LogMgr mgr(folder);
        EXPECT_FALSE(mgr.IsUsable()) << folder;
        EXPECT_EQ(mgr.DeleteOldDatedFolders(0, kJan16), -1) << folder;
        EXPECT_EQ(mgr.DeleteOldLogs(0, "x", kJan16), -1) << folder;
    }
    TempDir dir;
    LogMgr mgr(dir.path().string());
    EXPECT_EQ(mgr.DeleteOldLogs(0, "../", kJan16), -1);
    EXPECT_EQ(mgr.DeleteOldLogs(0, "a/b", kJan16), -1);
}

TEST(LogMgr, NeverFollowsSymbolicLinks)
{
    TempDir outside;
    MakeFolder(outside / "20200101 000000");
    MakeFolder(outside / "victim");

    TempDir dir;
    // A dated name that is a link to a folder elsewhere is not a dated folder.
    fs::create_directory_symlink(outside / "20200101 000000", dir / "20200102 000000");
    // A link inside an old dated folder goes as a link; its target stays.
    MakeFolder(dir / "20200103 000000");
    fs::create_directory_symlink(outside / "victim", dir / "20200103 000000" / "link");
    // A prefix folder that is a link is not searched.
    fs::create_directory_symlink(outside.path(), dir / "bz_link");

    LogMgr mgr(dir.path().string());
    EXPECT_EQ(mgr.DeleteOldDatedFolders(1, kJan16), 1);
    EXPECT_EQ(mgr.DeleteOldLogs(1, "bz", kJan16), 0);
    EXPECT_FALSE(fs::exists(dir / "20200103 000000"));
    EXPECT_TRUE(fs::is_symlink(dir / "20200102 000000"));
    EXPECT_TRUE(fs::exists(outside / "20200101 000000" / "inner" / "log.txt"));
    EXPECT_TRUE(fs::exists(outside / "victim" / "inner" / "log.txt"));
}

TEST(LogMgr, DeleteOldLogsEmptiesAndRemovesPrefixFolders)
{
    TempDir dir;
    MakeFolder(dir / "bz01" / "20250101 000000");
    MakeFolder(dir / "bz01" / "20250102 000000");
    MakeFolder(dir / "bz02" / "20250101 000000");
    std::ofstream(dir / "bz02" / "own.txt") << "stays";
    MakeFolder(dir / "bz03" / "20260116 080000"); // recent: stays, and so does bz03
    MakeFolder(dir / "bz04" / "notdated");       // no dated folder: bz04 is not touched
    MakeFolder(dir / "other" / "20250101 000000");

    LogMgr mgr(dir.path().string());
    EXPECT_EQ(mgr.DeleteOldLogs(10, "bz", kJan16), 3);
    EXPECT_FALSE(fs::exists(dir / "bz01"));
    EXPECT_TRUE(fs::exists(dir / "bz02" / "own.txt"));
    EXPECT_FALSE(fs::exists(dir / "bz02" / "20250101 000000"));
    EXPECT_TRUE(fs::exists(dir / "bz03" / "20260116 080000"));
    EXPECT_TRUE(fs::exists(dir / "bz04" / "notdated"));
    EXPECT_TRUE(fs::exists(dir / "other" / "20250101 000000"));
}

TEST(LogMgr, DeleteFolderTreeRefusals)
{
    TempDir dir;
    const fs::path file = dir.write("f.txt", "x");
    EXPECT_FALSE(DeleteFolderTree(""));
    EXPECT_FALSE(DeleteFolderTree("/"));
    EXPECT_FALSE(DeleteFolderTree(file.string()));
    EXPECT_FALSE(DeleteFolderTree((dir / "missing").string()));
    fs::create_directory_symlink(dir.path(), dir / "self");
    EXPECT_FALSE(DeleteFolderTree((dir / "self").string()));
    EXPECT_TRUE(fs::exists(file));

    MakeFolder(dir / "tree" / "a" / "b");
    EXPECT_TRUE(DeleteFolderTree((dir / "tree").string()));
    EXPECT_FALSE(fs::exists(dir / "tree"));
}

} // namespace
