// The small texts and lists a conversion asks of a recording's document:
// the rate-switch mapping of frame numbers, the scene-range text and the
// selected frames of a fixture recording of two blocks.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
    const char* name;
    const char* text;
    int32_t frame;
    int32_t mapped;
};

class RateSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(RateSwitch, MapsTheFrame)
{
    EXPECT_EQ(MapFrameByRateSwitchText(GetParam().text, GetParam().frame), GetParam().mapped);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RateSwitch,
    ::testing::Values(SwitchCase{"after the switch frame doubles", "4,101,2", 150, 200},
                      SwitchCase{"before the switch stays", "4,101,2", 50, 50},
                      SwitchCase{"at the switch frame stays", "4,101,2", 100, 100},
                      SwitchCase{"a negative frame is multiplied", "4,101,2", -3, -6},
                      SwitchCase{"off leaves every frame", "OFF", 150, 150},
                      SwitchCase{"empty leaves every frame", "", 150, 150},
                      SwitchCase{"a zero divisor leaves the frame", "4,101,0", 150, 150},
                      SwitchCase{"two fields leave the frame", "4,101", 150, 150}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(SceneRanges, CountThenEachSceneFromZero)
{
    SBILIST scenes;
    SbiBlock a, b;
    a.number = 0, a.first = 0, a.last = 99;
    b.number = 1, b.first = 100, b.last = 149;
    scenes.blocks = {a, b};
    EXPECT_EQ(CTvrsDoc::FormatSceneRanges(scenes), "2/0 0..99/1 100..149");
    EXPECT_EQ(CTvrsDoc::FormatSceneRanges(SBILIST()), "0");
}

class SelectedFrames : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(SelectedFrames, OneRecordPerBlockWithARange)
{
    const std::string path = (dir_ / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, tvrsfix::Options{}).empty());
    ASSERT_TRUE(doc_.OpenFiles(path));
    BlockRangeList whole;
    EXPECT_EQ(doc_.GetSelectedFrames(whole), 36);
    EXPECT_EQ(whole, (BlockRangeList{{0, -10, 9}, {1, -8, 7}}));

    BlockFrame first, position;
    ASSERT_TRUE(doc_.ApplyBlockRanges({{0, {-5, 3}}, {1, {-2, 6}}}, {}, &first, &position));
    BlockRangeList cut;
    EXPECT_EQ(doc_.GetSelectedFrames(cut), 9 + 9);
    EXPECT_EQ(cut, (BlockRangeList{{0, -5, 3}, {1, -2, 6}}));
}

} // namespace
