// Filter texts, the extension a typed name gets from the selected filter,
// and the file list's look by view mode.

#include "controls/FileDialogRules.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const char* const kImages = "BMP JPEG TIF(*.bmp;*.jpg;*.tif)|*.bmp;*.jpg;*.tif||";
const char* const kMixed = "Text (*.txt)|*.txt|All Files (*.*)|*.*|Anything|*||";

TEST(FileFilters, SplitsBarAndNulFormsAlike)
{
    const std::vector<FileFilter> bars = SplitFileFilter(kMixed);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[1], (FileFilter{"All Files (*.*)", "*.*"}));
    static const char kNul[] = "TVRS File (*.tvr;*.kof)\0*.tvr;*.kof\0image file(*.tvr;*.kof;)\0*.tvr;*.kof;\0";
    const std::string nul(kNul, sizeof kNul); // with the closing NULs
    const std::vector<FileFilter> nuls = SplitFileFilter(nul);
    ASSERT_EQ(nuls.size(), 2u);
    EXPECT_EQ(nuls[1], (FileFilter{"image file(*.tvr;*.kof;)", "*.tvr;*.kof;"}));
    EXPECT_TRUE(SplitFileFilter("").empty());
}

TEST(FileFilters, QtReadsEveryPatternFromTheName)
{
    const std::vector<std::string> names =
        QtNameFilters({{"TVRS File (*.tvr;*.kof)", "*.tvr;*.kof"},
                       {"image file(*.tvr;*.kof;*.avi;)", "*.tvr;*.kof;*.avi;"},
                       {"Thumbnail File", "*"}});
    EXPECT_EQ(names, (std::vector<std::string>{"TVRS File (*.tvr *.kof)", "image file(*.tvr *.kof *.avi)",
                                               "Thumbnail File (*)"}));
}

std::set<std::string> g_existing;
bool Exists(const std::string& path) { return g_existing.count(path) != 0; }

struct NameCase {
    const char* name;
    const char* filter;
    int index;
    const char* typed;
    TypedName::Action action;
    const char* path;
};

class TypedNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(TypedNames, TakeTheSelectedFiltersExtension)
{
    g_existing = {"/out/old.txt"};
    const NameCase& c = GetParam();
    const TypedName got = ResolveTypedName(c.typed, SplitFileFilter(c.filter), c.index, &Exists);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.path, c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNames,
    ::testing::Values(NameCase{"LastPatternOfTheImageFilter", kImages, 1, "/out/a", TypedName::Action::Accept,
                               "/out/a.tif"},
                      NameCase{"TypedExtensionKeptWithoutQuestion", kMixed, 1, "/out/old.txt",
                               TypedName::Action::Accept, "/out/old.txt"},
                      NameCase{"AddedExtensionMeetsAFile", kMixed, 1, "/out/old", TypedName::Action::AskOverwrite,
                               "/out/old.txt"},
                      NameCase{"WildcardFilter", kMixed, 2, "/out/a", TypedName::Action::NoExtension, ""},
                      NameCase{"PatternWithoutDot", kMixed, 3, "/out/a", TypedName::Action::NoExtension, ""},
                      NameCase{"IndexOutOfRange", kMixed, 9, "/out/a", TypedName::Action::NoExtension, ""},
                      NameCase{"DotInFolderOnly", kMixed, 1, "/out.d/a", TypedName::Action::Accept,
                               "/out.d/a.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileListModes, ByViewMode)
{
    EXPECT_EQ(FileListModeFor(2), FileListMode::Detail);
    for (int mode : {0, 1, 3, 4, 5})
        EXPECT_EQ(FileListModeFor(mode), FileListMode::List) << mode;
    EXPECT_EQ(FileListModeFor(6), FileListMode::Unchanged);
    EXPECT_EQ(FileListModeFor(-1), FileListMode::Unchanged);
}

} // namespace
