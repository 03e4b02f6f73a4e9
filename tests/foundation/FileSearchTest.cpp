#include "foundation/FileSearch.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::TempDir;

class FileSearch : public testing::Test {
protected:
    void SetUp() override
    {
        dir_.write("b.avi", "");
        dir_.write("A.AVI", "");
        dir_.write(".hidden.avi", "");
        dir_.write("c.tvr", "");
        std::filesystem::create_directories(dir_ / "sub.avi");
        std::filesystem::create_directories(dir_ / "only" / "folder1");
    }
    std::string Pattern(const std::string& p) const { return (dir_ / p).string(); }
    TempDir dir_;
};

TEST_F(FileSearch, EnumFilesListsMatchingFilesSorted)
{
    std::vector<std::string> names{"kept"};
    EXPECT_EQ(EnumFiles(Pattern("*.avi"), names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "A.AVI", "b.avi"}));
    EXPECT_TRUE(FileExists(Pattern("*.TVR")));
}

TEST_F(FileSearch, FoldersOnlyAndNothingFound)
{
    std::vector<std::string> names;
    EXPECT_EQ(EnumFiles(Pattern("only/*"), names), 0);
    EXPECT_FALSE(FileExists(Pattern("only/*")));
    EXPECT_EQ(EnumFiles(Pattern("*.wmv"), names), -1);
    EXPECT_EQ(EnumFiles(Pattern("missing/*"), names), -1);
    EXPECT_TRUE(names.empty());

    EXPECT_EQ(EnumSubFolders(Pattern("*"), names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"only", "sub.avi"}));
}

TEST_F(FileSearch, FindInFolderGivesFullPaths)
{
    std::vector<std::string> paths;
    EXPECT_EQ(FindFilesInFolder(dir_.path().string() + "/", "*.avi", paths), 3);
    EXPECT_EQ(paths.front(), Pattern(".hidden.avi"));
    paths.clear();
    EXPECT_EQ(FindFoldersInFolder(dir_.path().string(), "*.avi", paths), 1);
    EXPECT_EQ(paths, (std::vector<std::string>{Pattern("sub.avi")}));
    EXPECT_EQ(FindFilesInFolder(Pattern("missing"), "*", paths), 0);
}

} // namespace
