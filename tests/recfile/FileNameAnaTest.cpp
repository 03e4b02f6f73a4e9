#include "recfile/FileNameAna.h"
#include "recfile/RecordFileSet.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    std::string file;
    std::string stem;
    int32_t part;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileNameAnalysis : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNameAnalysis, GivesStemAndPartNumber)
{
    const NameCase& c = GetParam();
    const FileNameAna a("/rec/folder/" + c.file);
    EXPECT_EQ(a.stem, c.stem);
    EXPECT_EQ(a.partNumber, c.part);
    EXPECT_EQ(a.folder, "/rec/folder");
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameAnalysis,
    ::testing::Values(NameCase{"first part", "rec.tvr", "rec", -1}, NameCase{"second part", "rec-V2.tvr", "rec", 2},
                      NameCase{"lower case v", "rec-v3.tvr", "rec", 3},
                      NameCase{"two digit part", "rec-V12.tvr", "rec", 12},
                      NameCase{"part one is a name of its own", "rec-V1.tvr", "rec-V1", -1},
                      NameCase{"leading zero is a name of its own", "rec-V02.tvr", "rec-V02", -1},
                      NameCase{"letters between dash and V", "rec-xV4.tvr", "rec", 4},
                      NameCase{"no dash", "recV2.tvr", "recV2", -1},
                      NameCase{"dash in the stem", "my-rec-V2.tvr", "my-rec", 2},
                      NameCase{"no extension", "rec", "", -1},
                      NameCase{"digits too many for a part", "rec-V12345678901.tvr", "rec-V12345678901", -1},
                      NameCase{"other extension", "rec-V2.kof", "rec", 2}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(FileNameAnalysisEdges, PathWithoutFolderHasNoParts)
{
    const FileNameAna a("rec-V2.tvr");
    EXPECT_EQ(a.stem, "");
    EXPECT_EQ(a.partNumber, -1);
    EXPECT_EQ(a.MakePartName(0), "");
}

TEST(FileNameAnalysisEdges, MakesPartNamesFromTheStem)
{
    const FileNameAna a("/d/rec-V3.tvr");
    EXPECT_EQ(a.MakePartName(0), "/d/rec.tvr");
    EXPECT_EQ(a.MakePartName(1), "/d/rec-V2.tvr");
    EXPECT_EQ(a.MakePartName(11), "/d/rec-V12.tvr");
    EXPECT_EQ(a.MakePartName(-1), "");
}

// Which files of a folder open together when one of them is clicked.
struct SplitCase {
    const char* name;
    std::vector<std::string> files; // in the folder
    std::string clicked;
    std::vector<std::string> parts; // expected, in order
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplitFiles : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFiles, FindsTheUnbrokenRunFromPartOne)
{
    const SplitCase& c = GetParam();
    testing_support::TempDir dir;
    for (const std::string& f : c.files)
        dir.write(f, "x");
    std::vector<std::string> found;
    RecordFileSet::FindSplitFiles((dir / c.clicked).string(), found);
    std::vector<std::string> expected;
    for (const std::string& p : c.parts)
        expected.push_back((dir / p).string());
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SplitFiles,
    ::testing::Values(
        SplitCase{"middle part opens all three", {"rec.tvr", "rec-V2.tvr", "rec-V3.tvr"}, "rec-V2.tvr",
                  {"rec.tvr", "rec-V2.tvr", "rec-V3.tvr"}},
        SplitCase{"part after a gap opens alone", {"rec.tvr", "rec-V3.tvr"}, "rec-V3.tvr", {"rec-V3.tvr"}},
        SplitCase{"run ends at the gap", {"rec.tvr", "rec-V2.tvr", "rec-V4.tvr"}, "rec.tvr",
                  {"rec.tvr", "rec-V2.tvr"}},
        SplitCase{"names differ in letter case", {"rec.tvr", "REC-V2.TVR"}, "rec.tvr", {"rec.tvr", "REC-V2.TVR"}},
        SplitCase{"single file", {"rec.tvr", "other.tvr"}, "rec.tvr", {"rec.tvr"}},
        SplitCase{"other extension opens alone", {"rec.tvr", "rec-V2.tvr", "rec.kof"}, "rec.kof", {"rec.kof"}},
        SplitCase{"later parts without a first part", {"rec-V2.tvr", "rec-V3.tvr"}, "rec-V2.tvr", {"rec-V2.tvr"}},
        SplitCase{"no recording in the folder", {"rec.kof"}, "rec.kof", {"rec.kof"}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace
