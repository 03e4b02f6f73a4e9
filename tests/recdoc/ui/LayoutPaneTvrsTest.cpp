// A recording of several blocks in the thumbnail layout beside a movie: the
// layout's blocks are made from the recording's blocks by time, and at a
// position in layout block j the recording shows its own block j (the frame
// of that time, as written) or, outside that block, the placeholder.

#include "TvrsFixtures.h"
#include "filedocs/layout/LayoutFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PositionCase {
    std::string name;
    BlockFrame layoutPosition; // at 1000 frames a second
    bool inRange;
    BlockFrame recordingPosition; // in range only
    int64_t running;              // the frame's number over all blocks
};

std::ostream& operator<<(std::ostream& out, const PositionCase& c) { return out << c.name; }

class TvrsLayoutPane : public testing::TestWithParam<PositionCase> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
};

// Blocks -50..49, -30..29 and -20..19 at 1000 frames a second beside a
// movie of 120 frames at 30.
TEST_P(TvrsLayoutPane, ShowsTheFrameOfItsBlockOrThePlaceholder)
{
    const PositionCase& c = GetParam();
    tvrsfix::Options o;
    o.blockFrames = {100, 60, 40};
    const std::string path = (dir_ / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
    CTvrsDoc recording;
    ASSERT_TRUE(recording.OpenFiles(path));
    auto movie = std::make_unique<layout_test::PaneDoc>(30, 0, 119);
    CThumbnailDoc layout;
    layout.Panes()->SetPaneDoc(0, movie.get());
    layout.Panes()->SetPaneDoc(1, &recording);
    layout.Panes()->SetLayoutCount(2);
    layout.UpdateLayoutBar();
    layout.SetSynchronising(false);

    EXPECT_EQ(layout.GetRecordRate(), 1000);
    const SBILIST blocks = layout.GetBlockList();
    ASSERT_EQ(blocks.GetBlockCount(), 3);
    EXPECT_EQ(blocks.GetBlock(0).first, -50);
    EXPECT_EQ(blocks.GetBlock(1).first, -30);
    EXPECT_EQ(blocks.GetBlock(2).last, 19);

    BlockFrame position = c.layoutPosition;
    layout.SetCurFrame(position);
    EXPECT_EQ(position, c.layoutPosition) << "inside the layout's block";
    EXPECT_EQ(layout.PaneShowsPlaceholder(1), !c.inRange);
    if (c.inRange) {
        EXPECT_EQ(recording.GetCurFrame(), c.recordingPosition);
        const std::shared_ptr<const Bitmap> shown = recording.GetBitmap();
        ASSERT_TRUE(shown && !shown->isNull());
        const auto [cx, cy] = tvrsfix::BlobCentre(o, c.running);
        EXPECT_EQ(shown->row(cy)[cx * shown->bitCount() / 8], 240) << "the blob of the frame";
    }
    layout.Panes()->SetPaneDoc(0, nullptr);
    layout.Panes()->SetPaneDoc(1, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Positions, TvrsLayoutPane,
                         testing::Values(PositionCase{"FirstBlockAfterItsTrigger", {0, 30}, true, {0, 30}, 80},
                                         PositionCase{"FirstBlockBeforeItsTrigger", {0, -50}, true, {0, -50}, 0},
                                         PositionCase{"PastTheFirstBlock", {0, 60}, false, {}, 0},
                                         PositionCase{"SecondBlocksFirstFrame", {1, -30}, true, {1, -30}, 100},
                                         PositionCase{"LastBlocksLastFrame", {2, 19}, true, {2, 19}, 199}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

// T=0 moved to the recorded frame 10 of the first block: the layout counts
// from it, and its frame 0 shows that picture.
TEST_F(TvrsLayoutPane, CountsFromTheRecordingsNewT0)
{
    tvrsfix::Options o;
    o.blockFrames = {100, 60, 40};
    const std::string path = (dir_ / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
    CTvrsDoc recording;
    ASSERT_TRUE(recording.OpenFiles(path));
    recording.SetT0Frame(0, 10, true, 0);
    ASSERT_EQ(recording.GetTrigFrameValue(0), 10);
    auto movie = std::make_unique<layout_test::PaneDoc>(30, 0, 119);
    CThumbnailDoc layout;
    layout.Panes()->SetPaneDoc(0, movie.get());
    layout.Panes()->SetPaneDoc(1, &recording);
    layout.Panes()->SetLayoutCount(2);
    layout.UpdateLayoutBar();
    layout.SetSynchronising(false);

    const SBILIST blocks = layout.GetBlockList();
    ASSERT_EQ(blocks.GetBlockCount(), 3);
    EXPECT_EQ(blocks.GetBlock(0).first, -60) << "the recording's first block, recorded from -50";
    BlockFrame position(0, 0);
    layout.SetCurFrame(position);
    EXPECT_EQ(recording.GetCurFrame(), BlockFrame(0, 0));
    const std::shared_ptr<const Bitmap> shown = recording.GetBitmap();
    ASSERT_TRUE(shown && !shown->isNull());
    const auto [cx, cy] = tvrsfix::BlobCentre(o, 60);
    EXPECT_EQ(shown->row(cy)[cx * shown->bitCount() / 8], 240) << "the recorded frame 10";
    layout.Panes()->SetPaneDoc(0, nullptr);
    layout.Panes()->SetPaneDoc(1, nullptr);
}

} // namespace
