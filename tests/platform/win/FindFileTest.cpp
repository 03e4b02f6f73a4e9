#include "platform/win/FindFile.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace win;
using testing_support::TempDir;

TEST(FindFile, PatternsMatchLikeWindows)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"clip.avi", "*.avi", true},
        {"CLIP.AVI", "*.avi", true},            // without letter case
        {"clip.avi.tvr", "*.avi", false},
        {"clip.avix", "*.avi", false},
        {"Version(VARIR)1.txt", "Version(VARIR*.txt", true},
        {"version(varir.txt", "Version(VARIR*.txt", true},
        {"Version(Other).txt", "Version(VARIR*.txt", false},
        {"a", "?", true},
        {"ab", "?", false},
        {"", "?", false},
        {"noext", "*.*", true},                 // "*.*" is every name
        {"a.b.c", "*.*", true},
        {"abc", "abc.*", true},
        {"abc.def", "a?c.d*", true},
        {"img0001.tif", "img*1.tif", true},
        {"aaaaaaaaab", "*a*a*b", true},
        {"aaaaaaaaac", "*a*a*b", false},
        {"x", "*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

TEST(FindFile, ResultsAreSortedAndFlagged)
{
    TempDir dir;
    dir.write("b.AVI", "12345");
    dir.write("a.avi", "1");
    dir.write("C.avi", "");
    dir.write(".hidden.avi", "");
    dir.write("other.txt", "");
    std::filesystem::create_directory(dir / "folder.avi");

    const auto found = FindFiles(dir.path(), "*.avi");
    std::vector<std::string> names;
    for (const FoundFile& f : found)
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{".hidden.avi", "a.avi", "b.AVI", "C.avi", "folder.avi"}));
    EXPECT_TRUE(found[0].isHidden);
    EXPECT_FALSE(found[1].isHidden);
    EXPECT_EQ(found[2].size, 5u);
    EXPECT_EQ(found[2].path, dir / "b.AVI");
    EXPECT_TRUE(found[4].isDirectory);
    EXPECT_FALSE(found[3].isDirectory);

    EXPECT_EQ(FindFiles(dir / "*.txt").size(), 1u);
    EXPECT_TRUE(FindFiles(dir / "missing", "*").empty());
}
