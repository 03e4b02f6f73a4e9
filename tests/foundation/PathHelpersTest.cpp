#include "foundation/PathHelpers.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using testing_support::TempDir;

struct TextCase {
    const char* path;
    const char* expected;
};

TEST(PathHelpers, Root)
{
    const TextCase cases[] = {
        {"/data/run1.tvr", "/"}, {"/", "/"}, {"", ""}, {"//server/share/dir/file", "//server/share/"},
        {"data/run1.tvr", "data/"}, {"run1.tvr", "run1.tvr"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(GetPathRoot(c.path), c.expected) << c.path;
}

TEST(PathHelpers, FolderNameTitleExtension)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* title;
        const char* ext;
    };
    const Case cases[] = {
        {"/data/run1.tvr", "/data", "run1.tvr", "run1", ".tvr"},
        {"/run1.tvr", "/", "run1.tvr", "run1", ".tvr"},
        {"run1.tvr", "", "run1.tvr", "run1", ".tvr"},
        {"/data/a.b.c", "/data", "a.b.c", "a", ".c"},
        {"/data.d/noext", "/data.d", "noext", "noext", ""},
        {"/data/", "/data", "", "", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPathFolder(c.path), c.folder) << c.path;
        EXPECT_EQ(GetPathFileName(c.path), c.name) << c.path;
        EXPECT_EQ(GetPathTitle(c.path), c.title) << c.path;
        EXPECT_EQ(FindPathExtension(c.path), c.ext) << c.path;
    }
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
