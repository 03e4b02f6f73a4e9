// The superimposed information of a recording drawn on its frames: the
// items sit in the bands at the top and the bottom of the frame and leave
// the middle as it was; the counter follows the frame; without a type
// nothing is drawn.

#include "TvrsFixtures.h"
#include "recdoc/ShownPixel.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Pixels of rows [y0, y1) that differ between the two pictures.
int ChangedPixels(const Bitmap& a, const Bitmap& b, int32_t y0, int32_t y1)
{
    int changed = 0;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = 0; x < a.width(); ++x)
            changed += ShownPixel(a, x, y) != ShownPixel(b, x, y) ? 1 : 0;
    return changed;
}

class TvrsDocSuperimposeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void SetUp() override
    {
        options_.width = 320;
        options_.height = 240;
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, options_).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }

    void SetType(int type)
    {
        TvrsSuperimposeSettings s;
        s.siType = type;
        doc_.SetSuperimposeSettings(s);
    }

    tvrsfix::Options options_;
    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(TvrsDocSuperimposeTest, WithoutTypeTheReadFrameIsTheRecordedOne)
{
    SetType(0);
    const BlockFrame at(0, 2);
    const auto plain = doc_.ReadFrame(at, false);
    const auto shown = doc_.ReadFrame(at, true);
    ASSERT_TRUE(plain && shown);
    EXPECT_EQ(ChangedPixels(*plain, *shown, 0, plain->height()), 0);
}

TEST_F(TvrsDocSuperimposeTest, AllItemsAreBurntIntoTheTopAndBottomBandsOnly)
{
    SetType(2);
    const BlockFrame at(0, 2);
    const auto plain = doc_.ReadFrame(at, false);
    const auto shown = doc_.ReadFrame(at, true);
    ASSERT_TRUE(plain && shown);
    ASSERT_EQ(shown->width(), plain->width());
    ASSERT_EQ(shown->height(), plain->height());
    const int32_t h = plain->height();
    EXPECT_GT(ChangedPixels(*plain, *shown, 0, h / 5), 200) << "top band";
    EXPECT_GT(ChangedPixels(*plain, *shown, h - h / 5, h), 200) << "bottom band";
    EXPECT_EQ(ChangedPixels(*plain, *shown, 2 * h / 5, 3 * h / 5), 0) << "middle";
}

TEST_F(TvrsDocSuperimposeTest, FrameOnlyDrawsLessThanAllItems)
{
    const BlockFrame at(1, 0);
    const auto plain = doc_.ReadFrame(at, false);
    SetType(1);
    const auto frameOnly = doc_.ReadFrame(at, true);
    SetType(2);
    const auto all = doc_.ReadFrame(at, true);
    ASSERT_TRUE(plain && frameOnly && all);
    const int32_t h = plain->height();
    const int few = ChangedPixels(*plain, *frameOnly, 0, h);
    EXPECT_GT(few, 0);
    EXPECT_LT(few, ChangedPixels(*plain, *all, 0, h));
    EXPECT_EQ(ChangedPixels(*plain, *frameOnly, h - h / 5, h), 0) << "the bottom row belongs to type 2";
}

TEST_F(TvrsDocSuperimposeTest, TheShownFrameCarriesTheItemsOfItsPosition)
{
    SetType(2);
    const BlockFrame at(0, 3);
    doc_.SetCurFrame(at);
    const auto shown = doc_.GetBitmap();
    const auto plain = doc_.ReadFrame(at, false);
    ASSERT_TRUE(shown && plain);
    const int32_t h = plain->height();
    EXPECT_GT(ChangedPixels(*plain, *shown, 0, h / 5), 200);
    EXPECT_EQ(ChangedPixels(*plain, *shown, 2 * h / 5, 3 * h / 5), 0);
    EXPECT_EQ(doc_.SpiCounterText(), "+00000003");
}

struct MarkCase {
    const char* name;
    BlockFrame position;
    const char* mark;
};

class SuperimposeEventMark : public TvrsDocSuperimposeTest, public ::testing::WithParamInterface<MarkCase> {};

// The fixture marks each block's frame 2 as an event (flag bit 0).
TEST_P(SuperimposeEventMark, FollowsTheFrameFlags)
{
    doc_.PrepareFrameTexts(GetParam().position, 0, 0);
    EXPECT_EQ(doc_.SpiEventMarkText(), GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(Frames, SuperimposeEventMark,
                         ::testing::Values(MarkCase{"event frame", {0, 2}, "1"}, MarkCase{"plain frame", {0, 3}, "0"},
                                           MarkCase{"event frame of the second block", {1, 2}, "1"}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

struct CounterCase {
    const char* name;
    BlockFrame position;
    const char* text;
};

class SuperimposeCounter : public TvrsDocSuperimposeTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(SuperimposeCounter, FollowsTheFrame)
{
    SetType(2);
    doc_.PrepareFrameTexts(GetParam().position, 0, 0);
    EXPECT_EQ(doc_.SpiCounterText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Frames, SuperimposeCounter,
                         ::testing::Values(CounterCase{"trigger frame", {0, 0}, "+00000000"},
                                           CounterCase{"before the trigger", {0, -7}, "-00000007"},
                                           CounterCase{"second block", {1, 5}, "+00000005"}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(TvrsDocSuperimposeTest, ConvertedAndShownFramesOfTwoPositionsDiffer)
{
    SetType(2);
    const auto first = doc_.ReadFrame({0, 1}, true);
    const auto second = doc_.ReadFrame({0, 2}, true);
    const auto firstAgain = doc_.ReadFrame({0, 1}, true);
    ASSERT_TRUE(first && second && firstAgain);
    // The same frame draws the same texts again: nothing of another frame stays.
    EXPECT_EQ(ChangedPixels(*first, *firstAgain, 0, first->height()), 0);
    EXPECT_GT(ChangedPixels(*first, *second, 0, first->height() / 5), 0);
}

} // namespace
