// The frame marks a recorded-data document rebuilds from its main list, for
// each kind of list: burst and linear recordings, multi-trigger recordings
// and single recordings.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

class TvrsDocMarkSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
    void TearDown() override { CTvrsDoc::OpenErrors().clear(); }

    void Open(std::vector<int32_t> blockFrames)
    {
        tvrsfix::Options o;
        o.blockFrames = std::move(blockFrames);
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }
    // The main list as it is, in another mode.
    void SetListMode(int32_t mode)
    {
        SBILIST list = doc_.GetBlockList();
        list.mode = mode;
        doc_.SetBlockList(list);
    }
    // The working marks; the ones published to the player and to
    // conversions must be the same after every rebuild.
    FrameMarkSet::Marks Marks() const
    {
        FrameMarkSet marks;
        doc_.GetFrameMarkSet(marks);
        EXPECT_EQ(doc_.FrameMarkSnapshot()->GetMarks(), marks.GetMarks()) << "published";
        return marks.GetMarks();
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(TvrsDocMarkSet, MultiTriggerListMarksFrameZeroAndEachTrigger)
{
    Open({20, 16});
    ASSERT_EQ(doc_.GetBlockList().mode, 2);
    ASSERT_TRUE(doc_.SetTrigFrame(1, 4));
    doc_.RebuildMarkSet();
    // Block 1 counts from its T=0 at the recorded frame 4: the recorded
    // trigger lies at -4.
    EXPECT_EQ(Marks(), (FrameMarkSet::Marks{{0, 0}, {1, -4}, {1, 0}}))
        << "block 0's trigger at 0 is no mark of its own";
}

// The root document's own rebuilds, a shift of the marks and a refresh of a
// multi-block list, give this document's marks as well: each block's T=0 and
// its recorded trigger, not trigger frames of the root's.
TEST_F(TvrsDocMarkSet, RootRebuildsGiveTheRecordingsMarks)
{
    Open({20, 16});
    ASSERT_TRUE(doc_.SetTrigFrame(1, 4));
    const FrameMarkSet::Marks expected{{0, 0}, {1, -4}, {1, 0}};
    const std::pair<const char*, std::function<void()>> rebuilds[] = {
        {"shift", [this] { doc_.ApplyMarkOffset(doc_.GetBlockList(), 0); }},
        {"refresh", [this] { EXPECT_EQ(doc_.RebuildBlockMarks(), 1); }},
    };
    for (const auto& [name, rebuild] : rebuilds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(doc_.LoadFrameMarkText("7"));
        doc_.SetFrameMarkState(2);
        rebuild();
        EXPECT_EQ(Marks(), expected);
        EXPECT_EQ(doc_.GetFrameMarkState(), 0) << "the first mark is current";
    }
}

TEST_F(TvrsDocMarkSet, SingleRecordingParsesTheGeneralMarkText)
{
    Open({20});
    ASSERT_NE(doc_.GetBlockList().mode, 2);
    ASSERT_FALSE(doc_.GetBlockList().IsBurstMode());
    ASSERT_TRUE(doc_.LoadFrameMarkText("7 -3"));
    doc_.RebuildMarkSet();
    EXPECT_EQ(Marks(), (FrameMarkSet::Marks{{0, -3}, {0, 0}, {0, 7}})) << "the general text always holds frame 0";
}

// Burst (1) and linear (3) lists: the marks come from the blocks' first
// frames as the root document's block text gives them, never from the
// multi-trigger rule or the general marks.
class BurstAndLinearMarks : public TvrsDocMarkSet, public ::testing::WithParamInterface<int32_t> {};

TEST_P(BurstAndLinearMarks, ReplaceTheMarksByTheBlockText)
{
    Open({20, 16});
    ASSERT_TRUE(doc_.LoadFrameMarkText("5"));
    SetListMode(GetParam());
    doc_.RebuildMarkSet();
    FrameMarkSet expected;
    expected.ParseList(doc_.GetBlockFrameText());
    EXPECT_EQ(Marks(), expected.GetMarks());
    EXPECT_FALSE(Marks().count(BlockFrame(0, 5))) << "the general marks are not kept";
    EXPECT_FALSE(Marks().count(BlockFrame(1, 0))) << "no multi-trigger marks";
}

INSTANTIATE_TEST_SUITE_P(Modes, BurstAndLinearMarks, ::testing::Values(1, 3),
                         [](const auto& info) { return info.param == 1 ? "Burst" : "Linear"; });

TEST_F(TvrsDocMarkSet, InvalidListLeavesTheMarks)
{
    Open({20});
    ASSERT_TRUE(doc_.LoadFrameMarkText("7"));
    doc_.SetBlockList(SBILIST());
    doc_.RebuildMarkSet();
    EXPECT_EQ(Marks(), (FrameMarkSet::Marks{{0, 7}}));
}

} // namespace
