// Folder texts: which name an existing, usable folder or path, and what the
// pickers hand back.

#include "controls/FolderChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class FolderChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = (std::filesystem::temp_directory_path() / ("varir_folders_" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir + "/a.b/c");
        std::ofstream(dir + "/a.b/c/file.txt") << "x";
        std::filesystem::create_directories(dir + "/odd?name");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

struct Case {
    const char* name;
    const char* path; // "$" stands for the test's folder
    bool validFolder;
    bool validFolderPath;
};

class FolderCheckTable : public FolderChecks, public ::testing::WithParamInterface<Case> {};

TEST_P(FolderCheckTable, ExistenceAndForbiddenCharacters)
{
    std::string path = GetParam().path;
    if (const size_t at = path.find('$'); at != std::string::npos)
        path.replace(at, 1, dir);
    EXPECT_EQ(IsValidFolder(path), GetParam().validFolder) << path;
    EXPECT_EQ(IsValidFolderPath(path), GetParam().validFolderPath) << path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderCheckTable,
    ::testing::Values(Case{"Empty", "", false, false}, Case{"Root", "/", true, true},
                      Case{"ShortText", "/a", false, false}, Case{"Folder", "$", true, true},
                      Case{"FolderWithSlash", "$/", true, true}, Case{"DotInFolderPart", "$/a.b/c", true, true},
                      Case{"ExistingFile", "$/a.b/c/file.txt", false, true},
                      Case{"MissingFile", "$/a.b/c/none.txt", false, false},
                      Case{"Missing", "$/nothing", false, false},
                      Case{"QuestionMarkInFolder", "$/odd?name", false, false},
                      Case{"StarInName", "$/a*b", false, false}, Case{"ColonInFolderPart", "$/x:y/z", false, false},
                      Case{"DotInNameWithExtension", "$/a.b.c", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FolderPieces, DriveFolderAndChosenFileFolder)
{
    EXPECT_EQ(GetDriveFolder("/data/a.tvr"), "/data/");
    EXPECT_EQ(GetDriveFolder("a.tvr"), "");
    EXPECT_EQ(FolderOfChosenFile("/test/a.tvr"), "/test");
    EXPECT_EQ(FolderOfChosenFile("/a.tvr"), "/");
}

} // namespace
