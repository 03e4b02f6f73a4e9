#include "filedocs/SequenceFiles.h"

#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* name;
    std::string file;
    std::string leading;
    std::string number;
};

class SplitNameNumberTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitNameNumberTest, SplitsFromTheEnd)
{
    std::string leading;
    std::string number;
    SplitNameNumber(GetParam().file, leading, number, true);
    EXPECT_EQ(leading, GetParam().leading);
    EXPECT_EQ(number, GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Names, SplitNameNumberTest,
                         testing::Values(SplitCase{"padded number", "Test_000123.bmp", "Test_", "000123"},
                                         SplitCase{"signed number", "img-5.bmp", "img", "-5"},
                                         SplitCase{"first character stays leading", "0007.bmp", "0", "007"},
                                         SplitCase{"no number", "img.bmp", "img", ""},
                                         SplitCase{"sign without digits", "img-.bmp", "img-", ""},
                                         SplitCase{"long extension", "shot_12.tiff", "shot_", "12"}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(SequenceFilesTest, GapsStayGapsAndOthersStayOut)
{
    testing_support::TempDir dir;
    for (const char* name : {"a_0010.bmp", "a_0011.BMP", "a_0013.bmp", "a_x.bmp", "b_0012.bmp", "a_0012.jpg"})
        dir.write(name, "x");
    std::vector<std::string> names;
    const int count = EnumSequenceFiles((dir / "a_0011").string(), ".bmp", names);
    EXPECT_EQ(count, 4); // every match counts, a_x.bmp too
    EXPECT_EQ(names, (std::vector<std::string>{"a_0010.bmp", "a_0011.BMP", "a_0013.bmp"}));

    FrameMap map;
    int32_t first = -1;
    BuildFrameMap(dir.path().string(), names, map, first);
    EXPECT_EQ(first, 10);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at(0), (dir / "a_0010.bmp").string());
    EXPECT_EQ(map.count(2), 0u);
    EXPECT_EQ(map.at(3), (dir / "a_0013.bmp").string());
}

TEST(SequenceFilesTest, OneNumberTwiceKeepsTheFirstByName)
{
    testing_support::TempDir dir;
    dir.write("a_1.bmp", "x");
    dir.write("a_01.bmp", "x");
    std::vector<std::string> names;
    EXPECT_EQ(EnumSequenceFiles((dir / "a_1").string(), ".bmp", names), 2);
    EXPECT_EQ(names, (std::vector<std::string>{"a_01.bmp"}));
    names.clear();
    EXPECT_EQ(EnumSequenceFiles((dir / "zz_1").string(), ".bmp", names), -1);
}

} // namespace
