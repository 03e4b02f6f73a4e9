#include "foundation/obrFindFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testing_support::TempDir;

// The finder answers from the file system exactly as the free helpers do.
TEST(obrFindFileTest, FindsAndSplitsThroughOneObject)
{
    TempDir dir;
    dir.write("run1.tvr", "");
    dir.write("Run2.TVR", "");
    std::filesystem::create_directory(dir / "run3.tvr");
    const std::string folder = dir.path().string();

    const obrFindFile finder;
    const std::string pattern = finder.CombinePath(folder + "//", "*.tvr");
    EXPECT_EQ(pattern, folder + "/*.tvr");
    std::vector<std::string> names;
    EXPECT_EQ(finder.EnumFiles(pattern, names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"run1.tvr", "Run2.TVR"}));
    EXPECT_TRUE(finder.FileExists(pattern));
    names.clear();
    EXPECT_EQ(finder.EnumSubFolders(pattern, names), 1);
    std::vector<std::string> paths;
    EXPECT_EQ(finder.FindFoldersInFolder(folder, "*.tvr", paths), 1);
    EXPECT_EQ(finder.FindFilesInFolder(folder + "/missing", "*.tvr", paths), 0);

    const std::string file = finder.CombinePath(folder, "run1.tvr");
    EXPECT_TRUE(finder.IsExistingFile(file));
    EXPECT_FALSE(finder.IsExistingFolder(file));
    EXPECT_TRUE(finder.IsExistingFolder(finder.GetPathFolder(file)));
    EXPECT_EQ(finder.GetPathFileName(file), "run1.tvr");
    EXPECT_EQ(finder.GetPathTitle(file), "run1");
    EXPECT_EQ(finder.FindPathExtension(file), ".tvr");
    EXPECT_EQ(finder.GetPathRoot(file), "/");

    std::string drive, splitFolder, name, extension;
    finder.SplitPath(file, drive, splitFolder, name, extension);
    EXPECT_EQ(drive + splitFolder + name + extension, file);
    EXPECT_EQ(name, "run1");
}

} // namespace
