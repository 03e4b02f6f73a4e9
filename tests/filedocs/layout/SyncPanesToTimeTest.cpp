#include "LayoutFixtures.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

using layout_test::Docs;
using layout_test::Layout;

struct PaneCase {
    int32_t rate;
    int32_t first;
    int32_t last;
    bool inRange;        // expected at the layout frame
    int32_t frame;       // the pane's frame then (in range only)
};

struct SyncCase {
    std::string name;
    std::vector<PaneCase> panes;
    int32_t layoutRate;
    BlockFrame layoutFirst;
    BlockFrame layoutLast;
    int32_t layoutFrame;
};

std::ostream& operator<<(std::ostream& out, const SyncCase& c) { return out << c.name; }

class SyncPanesToTimeTest : public testing::TestWithParam<SyncCase> {};

TEST_P(SyncPanesToTimeTest, EachPaneShowsItsFrameForTheSharedTime)
{
    const SyncCase& c = GetParam();
    std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
    for (const PaneCase& p : c.panes)
        docs.push_back(std::make_unique<layout_test::PaneDoc>(p.rate, p.first, p.last));
    Layout layout(std::move(docs));
    EXPECT_EQ(layout.doc.GetRecordRate(), c.layoutRate);
    EXPECT_EQ(layout.doc.GetFirstFrame(), c.layoutFirst);
    EXPECT_EQ(layout.doc.GetLastFrame(), c.layoutLast);

    BlockFrame position(0, c.layoutFrame);
    layout.doc.SetCurFrame(position);
    EXPECT_EQ(layout.doc.GetCurFrame(), position);
    for (size_t i = 0; i < c.panes.size(); ++i) {
        SCOPED_TRACE("pane " + std::to_string(i));
        const layout_test::PaneDoc& pane = *layout.panes[i];
        EXPECT_EQ(layout.doc.PaneShowsPlaceholder(static_cast<int>(i)), !c.panes[i].inRange);
        if (c.panes[i].inRange) {
            EXPECT_EQ(pane.GetCurFrame(), BlockFrame(0, c.panes[i].frame));
            ASSERT_FALSE(pane.Loaded().empty());
            EXPECT_EQ(pane.Loaded().back(), c.panes[i].frame);
        } else {
            // Nothing is read for a pane outside its recording.
            EXPECT_EQ(pane.LoadCount(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SyncPanesToTimeTest,
    testing::Values(
        SyncCase{"RatesOf30_250_1000_10000AtHalfASecond",
                 {{30, 0, 29, true, 15}, {250, 0, 249, true, 125}, {1000, 0, 999, true, 500}, {10000, 0, 9999, true, 5000}},
                 10000, {0, 0}, {0, 9999}, 5000},
        SyncCase{"ThePaneAt500AskedThroughTheLayoutAt1000",
                 {{1000, 0, 2000, true, 1001}, {500, 0, 1000, true, 501}}, 1000, {0, 0}, {0, 2000}, 1001},
        SyncCase{"APaneBeforeItsRecordingShowsThePlaceholder",
                 {{1000, 0, 2000, false, 0}, {1000, 1000, 3000, true, 2500}}, 1000, {0, 0}, {0, 3000}, 2500},
        SyncCase{"PreTriggerFramesOnTheNegativeTimeAxis",
                 {{1000, 0, 999, false, 0}, {250, -250, 249, true, -125}}, 1000, {0, -1000}, {0, 999}, -500},
        SyncCase{"TheSlowestPaneReachesItsLastFrameJustBeforeItsTime",
                 {{30, 0, 29, true, 29}, {10000, 0, 9999, true, 9666}}, 10000, {0, 0}, {0, 9999}, 9666},
        SyncCase{"PastTheTimeOfItsLastFrameTheSlowestPaneLeaves",
                 {{30, 0, 29, false, 0}, {10000, 0, 9999, true, 9667}}, 10000, {0, 0}, {0, 9999}, 9667},
        SyncCase{"TheSlowPaneEndsBeforeTheLayout",
                 {{30, 0, 14, false, 0}, {1000, 0, 999, true, 800}}, 1000, {0, 0}, {0, 999}, 800}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

// The positions a run goes to next: each pane is told its own frames for
// their times, up to the first outside its recording; a pane with none
// there is told nothing.
TEST(LayoutPositionTest, EachPaneIsToldItsFramesForThePositionsToCome)
{
    Layout layout(Docs({{1000, 0, 2000}, {500, 0, 1000}, {1000, 0, 1200}, {1000, 1800, 2000}}));
    std::vector<std::pair<BlockFrame, double>> next;
    for (const int32_t frame : {1000, 1500, 1998})
        next.emplace_back(BlockFrame(0, frame), frame / 1000.0);
    layout.doc.ExpectPaneFrames(layout.doc.PanesPort().Snapshot(), next);
    using Told = std::vector<std::vector<int32_t>>;
    EXPECT_EQ(layout.panes[0]->Told(), (Told{{1000, 1500, 1998}}));
    EXPECT_EQ(layout.panes[1]->Told(), (Told{{500, 750, 999}})) << "at its own rate";
    EXPECT_EQ(layout.panes[2]->Told(), (Told{{1000}})) << "its recording ends before 1.5 s";
    EXPECT_TRUE(layout.panes[3]->Told().empty()) << "its recording starts after 1 s";
    for (const auto& pane : layout.panes)
        EXPECT_EQ(pane->LoadCount(), 0) << "telling loads nothing";
}

TEST(LayoutPositionTest, AFrameBeyondTheLastIsClampedAndTheCallerSeesIt)
{
    Layout layout(Docs({{1000, 0, 999}, {500, 0, 499}}));
    BlockFrame position(0, 5000);
    layout.doc.SetCurFrame(position);
    EXPECT_EQ(position, BlockFrame(0, 999));
    EXPECT_EQ(layout.doc.GetCurFrame(), BlockFrame(0, 999));
    // The slower pane's last frame (0.998 s) lies before the layout's last time.
    EXPECT_TRUE(layout.doc.PaneShowsPlaceholder(1));
    EXPECT_FALSE(layout.doc.PaneShowsPlaceholder(0));
    EXPECT_EQ(layout.panes[0]->GetCurFrame(), BlockFrame(0, 999));
}

// A recording of several blocks (a multi-trigger recording): block j of the
// layout is made from block j of each pane, so at a position in layout block
// j the pane shows its block j, not its last block.
class MultiBlockPane : public layout_test::PaneDoc {
public:
    MultiBlockPane(int32_t rate, const std::vector<std::pair<int32_t, int32_t>>& blocks)
        : PaneDoc(rate, blocks.front().first, blocks.back().second)
    {
        SBILIST list;
        list.mode = 2;
        for (size_t i = 0; i < blocks.size(); ++i) {
            SbiBlock block;
            block.number = static_cast<int16_t>(i);
            block.first = blocks[i].first;
            block.last = blocks[i].second;
            list.AddBlock(block);
        }
        list.firstBlock = 0;
        list.lastBlock = static_cast<int16_t>(blocks.size() - 1);
        SetBlockList(list);
        SetFirstFrame({0, blocks.front().first});
        SetStartFrame({0, blocks.front().first});
        SetLastFrame({list.lastBlock, blocks.back().second});
        SetEndFrame({list.lastBlock, blocks.back().second});
    }
};

// A movie of 0..999 at 1000 frames a second beside a recording at 1000 with
// blocks -50..49, -30..29 and -20..19.
Layout MovieAndThreeBlocks()
{
    std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
    docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 999));
    docs.push_back(std::make_unique<MultiBlockPane>(1000, std::vector<std::pair<int32_t, int32_t>>{
                                                              {-50, 49}, {-30, 29}, {-20, 19}}));
    return Layout(std::move(docs), 2);
}

struct BlockCase {
    std::string name;
    BlockFrame layoutPosition;
    bool movieInRange;
    bool recordingInRange;
    BlockFrame recordingPosition; // in range only
};

std::ostream& operator<<(std::ostream& out, const BlockCase& c) { return out << c.name; }

class MultiBlockSyncTest : public testing::TestWithParam<BlockCase> {};

TEST_P(MultiBlockSyncTest, APaneShowsTheBlockOfTheLayoutsBlock)
{
    const BlockCase& c = GetParam();
    Layout layout = MovieAndThreeBlocks();
    ASSERT_EQ(layout.doc.GetBlockList().GetBlockCount(), 3);
    const double seconds = layout.doc.FrameToTime(c.layoutPosition.frame, layout.doc.GetRecordRate());
    ASSERT_TRUE(layout.doc.SyncPanesToTime(c.layoutPosition, seconds));
    EXPECT_EQ(layout.doc.PaneShowsPlaceholder(0), !c.movieInRange);
    EXPECT_EQ(layout.doc.PaneShowsPlaceholder(1), !c.recordingInRange);
    if (c.recordingInRange)
        EXPECT_EQ(layout.panes[1]->GetCurFrame(), c.recordingPosition);
    else
        EXPECT_EQ(layout.panes[1]->LoadCount(), 0) << "nothing is read outside the recording";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MultiBlockSyncTest,
    testing::Values(BlockCase{"FirstBlockAfterItsTrigger", {0, 30}, true, true, {0, 30}},
                    BlockCase{"FirstBlockBeforeItsTrigger", {0, -40}, false, true, {0, -40}},
                    BlockCase{"PastTheFirstBlocksEnd", {0, 60}, true, false, {}},
                    BlockCase{"SecondBlock", {1, 25}, false, true, {1, 25}},
                    BlockCase{"ThirdBlockItsLastFrame", {2, 19}, false, true, {2, 19}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

struct ClampCase {
    std::string name;
    BlockFrame asked;
    BlockFrame clamped;
};

std::ostream& operator<<(std::ostream& out, const ClampCase& c) { return out << c.name; }

class MultiBlockClampTest : public testing::TestWithParam<ClampCase> {};

// The bar shows the layout's first and last positions, (0, -50) and (2, 19);
// a position is kept inside its own block, not inside the last block's frames.
TEST_P(MultiBlockClampTest, APositionStaysInsideItsBlock)
{
    const ClampCase& c = GetParam();
    Layout layout = MovieAndThreeBlocks();
    EXPECT_EQ(layout.doc.GetFirstFrame(), BlockFrame(0, -50));
    EXPECT_EQ(layout.doc.GetLastFrame(), BlockFrame(2, 19));
    BlockFrame position = c.asked;
    layout.doc.SetCurFrame(position);
    EXPECT_EQ(position, c.clamped);
    EXPECT_EQ(layout.doc.GetCurFrame(), c.clamped);
}

INSTANTIATE_TEST_SUITE_P(Cases, MultiBlockClampTest,
                         testing::Values(ClampCase{"PastTheLastBlocksLastFrameInTheFirstBlock", {0, 500}, {0, 500}},
                                         ClampCase{"PastTheFirstBlocksEnd", {0, 5000}, {0, 999}},
                                         ClampCase{"BeforeTheFirstBlocksStart", {0, -999}, {0, -50}},
                                         ClampCase{"PastTheLastBlocksEnd", {2, 500}, {2, 19}},
                                         ClampCase{"ABlockBeyondTheLast", {7, 0}, {2, 19}},
                                         ClampCase{"ABlockBeforeTheFirst", {-1, 0}, {0, -50}}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(LayoutPositionTest, NothingMovesUntilTheCreatorClearsSynchronising)
{
    Layout layout(Docs({{1000, 0, 999}}));
    layout.doc.SetSynchronising(true);
    BlockFrame position(0, 400);
    EXPECT_EQ(layout.doc.SetCurFrame(position), win::FALSE);
    EXPECT_EQ(layout.panes[0]->LoadCount(), 0);
    EXPECT_EQ(layout.doc.RequestedPosition(), position);
}

// The layout frame's position slot: refused while synchronising, else the
// panes go there now; a cancelled synchronisation answers false and leaves
// them.
TEST(LayoutPositionTest, ThePositionSlotMovesThePanesUnlessSynchronising)
{
    struct Case {
        const char* name;
        bool synchronising;
        bool cancelled;
        bool answer;
        int32_t paneFrame;
    };
    const Case cases[] = {
        {"moves", false, false, true, 400},
        {"synchronising", true, false, false, 0},
        {"cancelled", false, true, false, 0},
    };
    for (const Case& c : cases) {
        Layout layout(Docs({{1000, 0, 999}, {1000, 0, 999}}));
        layout.doc.SetSynchronising(c.synchronising);
        layout.doc.SetCancelSync(c.cancelled);
        EXPECT_EQ(layout.doc.SeekPosition(BlockFrame(0, 400)), c.answer) << c.name;
        EXPECT_EQ(layout.panes[1]->GetCurFrame(), BlockFrame(0, c.paneFrame)) << c.name;
        if (c.synchronising)
            EXPECT_EQ(layout.panes[1]->LoadCount(), 0) << c.name;
    }
}

TEST(LayoutPositionTest, ACancelledSynchronisationReportsFailure)
{
    Layout layout(Docs({{1000, 0, 999}, {1000, 0, 999}}));
    layout.doc.SetCancelSync(true);
    EXPECT_FALSE(layout.doc.SyncPanesToTime({0, 100}, 0.1));
    EXPECT_FALSE(layout.doc.IsSynchronising());
    layout.doc.SetCancelSync(false);
    EXPECT_TRUE(layout.doc.SyncPanesToTime({0, 100}, 0.1));
    EXPECT_EQ(layout.panes[1]->GetCurFrame(), BlockFrame(0, 100));
}

// A pane whose frames cannot be read.
class BrokenPane : public layout_test::PaneDoc {
public:
    using PaneDoc::PaneDoc;

protected:
    void ShowFrame(const BlockFrame&) override { throw std::runtime_error("unreadable frame"); }
};

TEST(LayoutPositionTest, APaneThatThrowsFailsTheSynchronisationAndLeavesTheLayoutUsable)
{
    std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
    docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 999));
    docs.push_back(std::make_unique<BrokenPane>(1000, 0, 999));
    Layout layout(std::move(docs), 2);
    EXPECT_FALSE(layout.doc.SyncPanesToTime({0, 300}, 0.3));
    EXPECT_FALSE(layout.doc.IsSynchronising());
    EXPECT_EQ(layout.panes[0]->GetCurFrame(), BlockFrame(0, 300));
    // The layout's lock was let go: another thread can still move it.
    std::thread other([&] { layout.doc.SyncPanesToTime({0, 400}, 0.4); });
    other.join();
    EXPECT_EQ(layout.panes[0]->GetCurFrame(), BlockFrame(0, 400));
}

// Blue of the layout picture's pixel at the centre of a pane's image: the
// low byte of the frame it shows.
uint8_t ShownBlue(const CThumbnailDoc& layout, int pane)
{
    const std::shared_ptr<const Bitmap> picture = layout.GetBitmap();
    const PixelRect r = layout.GetImageLayout().GetImageRect(pane);
    return picture->row((r.top + r.bottom) / 2)[3 * ((r.left + r.right) / 2)];
}

// A synchronisation that moves only the panes: each pane at its frame and
// its own picture of it, the layout's picture untouched until one that
// draws; a cancel or an unreadable pane still fails it.
TEST(LayoutPositionTest, ASynchronisationOfThePanesAloneLeavesTheLayoutsPictureToTheNextDrawing)
{
    using Drawing = CThumbnailDoc::SyncDrawing;
    struct Case {
        const char* name;
        bool cancelled;
        bool brokenPane;
        bool answer;
        int32_t paneFrame; // pane 0's frame after it
    };
    const Case cases[] = {
        {"moves", false, false, true, 300},
        {"cancelled", true, false, false, 100},
        {"a pane unreadable", false, true, false, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
        docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 999));
        if (c.brokenPane)
            docs.push_back(std::make_unique<BrokenPane>(1000, 0, 999));
        else
            docs.push_back(std::make_unique<layout_test::PaneDoc>(1000, 0, 999));
        Layout layout(std::move(docs), 2);
        layout.doc.SyncPanesToTime({0, 100}, 0.1);
        const std::shared_ptr<const Bitmap> before = layout.doc.GetBitmap();
        ASSERT_TRUE(before);
        ASSERT_EQ(ShownBlue(layout.doc, 0), layout_test::PaneDoc::FrameBlue(100));
        const int loadsBefore = layout.panes[0]->LoadCount();

        layout.doc.SetCancelSync(c.cancelled);
        EXPECT_EQ(layout.doc.SyncPanesToTime(layout.doc.PanesPort().Snapshot(), {0, 300}, 0.3, Drawing::PanesOnly),
                  c.answer);
        EXPECT_FALSE(layout.doc.IsSynchronising());
        EXPECT_EQ(layout.panes[0]->GetCurFrame(), BlockFrame(0, c.paneFrame));
        EXPECT_EQ(layout.panes[0]->LoadCount(), loadsBefore + (c.cancelled ? 0 : 1));
        if (!c.cancelled)
            EXPECT_EQ(layout.panes[0]->GetBitmap()->row(0)[0], layout_test::PaneDoc::FrameBlue(300));
        EXPECT_EQ(layout.doc.GetBitmap(), before) << "the layout's picture is not drawn again";

        // The next drawing synchronisation shows where the panes are, from
        // another thread too (the layout's lock was let go).
        layout.doc.SetCancelSync(false);
        std::thread other([&] { layout.doc.SyncPanesToTime({0, 400}, 0.4); });
        other.join();
        EXPECT_NE(layout.doc.GetBitmap(), before);
        EXPECT_EQ(ShownBlue(layout.doc, 0), layout_test::PaneDoc::FrameBlue(400));
    }
}

TEST(LayoutBlockListTest, WithoutAnyPaneEverythingIsZero)
{
    auto owned = std::make_unique<CThumbnailDoc>();
    CThumbnailDoc& doc = *owned;
    doc.UpdateLayoutBar();
    EXPECT_EQ(doc.GetMaxPaneRecordRate(), 0);
    EXPECT_EQ(doc.GetFirstFrame(), BlockFrame(0, 0));
    EXPECT_EQ(doc.GetLastFrame(), BlockFrame(0, 0));
    EXPECT_EQ(doc.GetBlockList().mode, 0);
    EXPECT_EQ(doc.GetBlockList().GetBlockCount(), 0);
    EXPECT_DOUBLE_EQ(doc.FrameToTime(25, 0), 0.0);
}

TEST(LayoutBlockListTest, EmptyAndInvertedBlocksAddNothing)
{
    SBILIST list;
    list.mode = 2;
    SbiBlock empty;
    empty.number = 0;
    empty.first = 0;
    empty.last = -1;
    SbiBlock inverted;
    inverted.number = 1;
    inverted.first = 50;
    inverted.last = 10;
    SbiBlock fine;
    fine.number = 2;
    fine.first = 100;
    fine.last = 199;
    list.AddBlock(empty);
    list.AddBlock(inverted);
    list.AddBlock(fine);
    PaneTiming pane{true, 100, std::make_shared<const SBILIST>(list)};
    const LayoutBlocks built = BuildLayoutBlocks({pane}, 1000);
    // One valid block, so one entry: the first non-empty block (frames
    // running backwards) takes it and spans nothing; the valid block after it
    // lies beyond the entries and is left out.
    ASSERT_EQ(built.list.GetBlockCount(), 0);
    EXPECT_EQ(built.first, BlockFrame(0, 0));
}

TEST(LayoutBlockListTest, TwoBlocksOfTwoPanesJoinByTime)
{
    const auto twoBlocks = [](int32_t rate, int32_t a0, int32_t a1, int32_t b0, int32_t b1) {
        SBILIST list;
        list.mode = 2;
        SbiBlock a;
        a.number = 0;
        a.first = a0;
        a.last = a1;
        SbiBlock b = a;
        b.number = 1;
        b.first = b0;
        b.last = b1;
        list.AddBlock(a);
        list.AddBlock(b);
        return PaneTiming{true, rate, std::make_shared<const SBILIST>(list)};
    };
    const LayoutBlocks built =
        BuildLayoutBlocks({twoBlocks(1000, 0, 499, -100, 99), twoBlocks(500, -50, 100, 0, 400)}, 1000);
    EXPECT_EQ(built.list.mode, 2);
    ASSERT_EQ(built.list.GetBlockCount(), 2);
    EXPECT_EQ(built.list.GetBlock(0).first, -100);
    EXPECT_EQ(built.list.GetBlock(0).last, 499);
    EXPECT_EQ(built.list.GetBlock(1).first, -100);
    EXPECT_EQ(built.list.GetBlock(1).last, 800);
    EXPECT_EQ(built.first, BlockFrame(0, -100));
    EXPECT_EQ(built.last, BlockFrame(1, 800));
}

} // namespace
