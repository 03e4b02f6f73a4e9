#include "foundation/PathHelpers.h"
#include "foundation/SplitPath.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using testing_support::TempDir;

// Every way of taking a path apart, on the same paths. The helpers know only
// "/"; SplitPath also reads drive letters and backslashes, as paths kept in
// settings from elsewhere may hold them.
TEST(PathHelpers, PathParts)
{
    struct Case {
        const char* path;
        const char* root;     // GetPathRoot
        const char* folder;   // GetPathFolder
        const char* fileName; // GetPathFileName
        const char* title;    // GetPathTitle
        const char* ext;      // FindPathExtension
        const char* drive;    // SplitPath ...
        const char* dir;
        const char* name;
        const char* splitExt;
    };
    const Case cases[] = {
        {"/data/run1.tvr", "/", "/data", "run1.tvr", "run1", ".tvr", "", "/data/", "run1", ".tvr"},
        {"/run1.tvr", "/", "/", "run1.tvr", "run1", ".tvr", "", "/", "run1", ".tvr"},
        {"run1.tvr", "run1.tvr", "", "run1.tvr", "run1", ".tvr", "", "", "run1", ".tvr"},
        {"data/run1.tvr", "data/", "data", "run1.tvr", "run1", ".tvr", "", "data/", "run1", ".tvr"},
        {"/data/a.b.c", "/", "/data", "a.b.c", "a", ".c", "", "/data/", "a.b", ".c"},
        {"/data.d/noext", "/", "/data.d", "noext", "noext", "", "", "/data.d/", "noext", ""},
        {"/data/", "/", "/data", "", "", "", "", "/data/", "", ""},
        {"/", "/", "/", "", "", "", "", "/", "", ""},
        {"", "", "", "", "", "", "", "", "", ""},
        {"//server/share/dir/file", "//server/share/", "//server/share/dir", "file", "file", "", "//server",
         "/share/dir/", "file", ""},
        {"C:\\data\\run1.tvr", "C:\\data\\run1.tvr", "", "C:\\data\\run1.tvr", "C:\\data\\run1", ".tvr", "C:",
         "\\data\\", "run1", ".tvr"},
        {"\\\\srv\\share\\run1.tvr", "\\\\srv\\share\\run1.tvr", "", "\\\\srv\\share\\run1.tvr",
         "\\\\srv\\share\\run1", ".tvr", "\\\\srv", "\\share\\", "run1", ".tvr"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPathRoot(c.path), c.root) << c.path;
        EXPECT_EQ(GetPathFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(GetPathFileName(c.path), c.fileName) << c.path;
        EXPECT_EQ(GetPathTitle(c.path), c.title) << c.path;
        EXPECT_EQ(FindPathExtension(c.path), c.ext) << c.path;
        std::string drive = "x", dir = "x", name = "x", ext = "x";
        SplitPath(c.path, drive, dir, name, ext);
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(dir, c.dir) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(ext, c.splitExt) << c.path;
    }
    // A server followed directly by the file: the server is the drive, the folder just the separator.
    std::string drive, dir, name, ext;
    SplitPath("//srv/run1.tvr", drive, dir, name, ext);
    EXPECT_EQ(drive + "|" + dir + "|" + name + "|" + ext, "//srv|/|run1|.tvr");
}

TEST(PathHelpers, CombineJoinsWithExactlyOneSeparator)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    const Case cases[] = {
        {"/data//", "run1.tvr", "/data/run1.tvr"},
        {"/data", "run1.tvr", "/data/run1.tvr"},
        {"/", "run1.tvr", "/run1.tvr"},
        {"", "run1.tvr", "run1.tvr"},
        {"/data", "/x", "/data//x"}, // nothing is removed from the name
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombinePath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
    EXPECT_EQ(TrimTrailingBackslashes("/data///"), "/data");
}

TEST(PathHelpers, ExistenceAndLocks)
{
    TempDir dir;
    const std::string file = dir.write("a.txt", "x").string();
    EXPECT_TRUE(IsExistingFile(file));
    EXPECT_FALSE(IsExistingFolder(file));
    EXPECT_TRUE(IsExistingFolder(dir.path().string()));
    EXPECT_FALSE(IsExistingFile(dir.path().string()));
    EXPECT_FALSE(IsExistingFile((dir / "missing").string()));
    EXPECT_FALSE(IsExistingFile(""));

    EXPECT_FALSE(IsFileLocked(file));
    EXPECT_TRUE(IsFileLocked((dir / "missing").string()));
    EXPECT_TRUE(IsFileLocked(dir.path().string()));
    const int fd = ::open(file.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(IsFileLocked(file));
    ::close(fd);
    EXPECT_FALSE(IsFileLocked(file));
}

TEST(PathHelpers, IniHasSectionComparesExactly)
{
    TempDir dir;
    const std::string ini = dir.write("t.ini", "[TestInformation]\nA=1\n[Other]\n").string();
    EXPECT_TRUE(IniHasSection(ini, "TestInformation"));
    EXPECT_FALSE(IniHasSection(ini, "testinformation"));
    EXPECT_FALSE(IniHasSection(ini, "Missing"));
    EXPECT_FALSE(IniHasSection((dir / "none.ini").string(), "Other"));
}

} // namespace
