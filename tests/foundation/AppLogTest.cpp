#include "foundation/AppLog.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using testing_support::TempDir;
namespace fs = std::filesystem;

std::string UniqueTag()
{
    static int counter = 0;
    return "A" + std::to_string(::getpid()) + "x" + std::to_string(counter++) + "_";
}

TEST(AppLog, StartsInTheCurrentFolder)
{
    CAppLog log("VARIRInfo", UniqueTag().c_str());
    EXPECT_TRUE(log.IsEnabled());
    EXPECT_EQ(log.GetFolder(), fs::current_path().string() + "/");
}

TEST(AppLog, OpenTakesATrimmedFolderAndCreatesIt)
{
    TempDir dir;
    const fs::path folder = dir / "a" / "b";
    CAppLog log("VARIRInfo", UniqueTag().c_str());
    ASSERT_TRUE(log.Open(("  " + folder.string() + " \t").c_str()));
    EXPECT_EQ(log.GetFolder(), folder.string() + "/");
    EXPECT_TRUE(fs::exists(folder / "VARIRInfo.log"));

    // The root and a missing text keep the folder.
    EXPECT_TRUE(log.Open("/"));
    EXPECT_TRUE(log.Open(" "));
    EXPECT_TRUE(log.Open(nullptr));
    EXPECT_EQ(log.GetFolder(), folder.string() + "/");
}

TEST(AppLog, PlainLinesAndFileCopies)
{
    TempDir dir;
    const std::string longLine(3000, 'q');
    const fs::path source = dir.write("Version(VARIR1.txt", "first\r\n" + longLine + "\nlast");
    {
        CAppLog log("VARIRInfo", UniqueTag().c_str());
        ASSERT_TRUE(log.Open(dir.path().c_str()));
        EXPECT_TRUE(log.WriteLine("\n// VARIR Version File"));
        EXPECT_TRUE(log.WriteLine(source.string()));
        EXPECT_TRUE(log.AppendTextFile(source.string()));
        EXPECT_FALSE(log.AppendTextFile((dir / "missing.txt").string()));
        EXPECT_TRUE(log.WriteLine("abc"));
    }
    EXPECT_EQ(TempDir::read(dir / "VARIRInfo.log"),
              "\n// VARIR Version File\n" + source.string() + "\nfirst\r\n" + longLine + "\nlastabc\n");
}

TEST(AppLog, ReopenAppends)
{
    TempDir dir;
    CAppLog log("VARIRInfo", UniqueTag().c_str());
    ASSERT_TRUE(log.Open(dir.path().c_str()));
    log.WriteLine("one");
    ASSERT_TRUE(log.Open(nullptr)); // closes (so "one" reaches the disk) and reopens
    EXPECT_EQ(TempDir::read(dir / "VARIRInfo.log"), "one\n");
    log.WriteLine("two");
    log.close();
    EXPECT_EQ(TempDir::read(dir / "VARIRInfo.log"), "one\ntwo\n");
}

TEST(AppLog, WithoutACurrentFolderEverythingFails)
{
    TempDir dir;
    const fs::path previous = fs::current_path();
    fs::create_directory(dir / "gone");
    fs::current_path(dir / "gone");
    fs::remove(dir / "gone");
    CAppLog log("VARIRInfo", UniqueTag().c_str());
    fs::current_path(previous);

    EXPECT_FALSE(log.IsEnabled());
    EXPECT_FALSE(log.Open(dir.path().c_str()));
    EXPECT_FALSE(log.WriteLine("x"));
    EXPECT_FALSE(log.AppendTextFile(dir.write("f.txt", "x").string()));
    EXPECT_FALSE(fs::exists(dir / "VARIRInfo.log"));
}

TEST(AppLog, UnwritableFolder)
{
    TempDir dir;
    dir.write("file", "");
    CAppLog log("VARIRInfo", UniqueTag().c_str());
    EXPECT_FALSE(log.Open((dir / "file" / "logs").c_str()));
    EXPECT_FALSE(log.WriteLine("lost"));
}

} // namespace
