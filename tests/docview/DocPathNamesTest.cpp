#include "docview/DocPathNames.h"

#include <gtest/gtest.h>

namespace {

TEST(DocPathNames, RelatedNameCandidates)
{
    struct Case {
        bool replace;
        const char* path;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {true, "/data/run_01.avi", {"/data/run_01.zwf", "/data/run_01_all.zwf", "/data/run.zwf", "/data/run_all.zwf"}},
        // An underscore as first character does not cut the name.
        {true, "/data/_run.avi", {"/data/_run.zwf", "/data/_run_all.zwf"}},
        // Cut at the first of two underscores.
        {true, "/d/a_b_c.avi", {"/d/a_b_c.zwf", "/d/a_b_c_all.zwf", "/d/a.zwf", "/d/a_all.zwf"}},
        // "_all" goes before the last dot only.
        {true, "/d/a.b.avi", {"/d/a.b.zwf", "/d/a.b_all.zwf"}},
        // Without replacing, the extension is appended; a dotted folder is no extension.
        {false, "/d.x/seq", {"/d.x/seq.zwf", "/d.x/seq_all.zwf"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> list{"kept"};
        BuildOutputFileName(c.replace, c.path, "zwf", list);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(list, expected) << c.path;
    }
}

TEST(DocPathNames, FolderAndPrefixes)
{
    std::string out = "untouched";
    GetPathFolderNoSlash("/data/run/x.avi", out);
    EXPECT_EQ(out, "/data/run");
    GetPathFolderNoSlash("x.avi", out);
    EXPECT_EQ(out, "");

    out = "untouched";
    EXPECT_FALSE(CutNameAtUnderscore("/a_dir/name.avi", out));
    EXPECT_EQ(out, "untouched");

    EXPECT_FALSE(GetPathExtension("/data/noext", out));
    EXPECT_EQ(out, "untouched");
    EXPECT_TRUE(GetPathExtension("/data/a.tar.gz", out));
    EXPECT_EQ(out, "gz");

    EXPECT_FALSE(GetNamePrefix("_x", out));
    EXPECT_TRUE(GetNamePrefix("run_01_b", out));
    EXPECT_EQ(out, "run");
}

TEST(DocPathNames, TrailingNumberWithItsSign)
{
    EXPECT_EQ(NameWithoutTrailingNumber("scene+0012"), "scene");
    EXPECT_EQ(NameWithoutTrailingNumber("scene-7"), "scene");
    EXPECT_EQ(NameWithoutTrailingNumber("scene12b"), "scene12b");
    EXPECT_EQ(NameWithoutTrailingNumber("0012"), "");
    EXPECT_EQ(NameWithoutTrailingNumber("a+"), "a+");
}

} // namespace
