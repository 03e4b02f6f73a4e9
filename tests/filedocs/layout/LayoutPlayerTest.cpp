// The layout's player steps four panes at different rates while the
// user-interface thread edits the layout's overlays, moves the selection and
// redraws: run under ThreadSanitizer this stays silent, and every layout
// picture the view fetches shows, in its fastest pane, the frame of the
// position published with it.

#include "LayoutFixtures.h"

#include "docview/BNLightPlayThread.h"
#include "docview/PlayerClock.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using layout_test::Docs;
using layout_test::Layout;

uint8_t BlueAt(const Bitmap& picture, win::POINT p) { return picture.row(p.y)[3 * p.x]; }

// The view's queue, which the test waits on for the next picture rather
// than looking now and then.
class ViewQueue : public ui::MessageQueue {
public:
    using ui::MessageQueue::PostMessage;
    bool PostMessage(uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0) override
    {
        const bool posted = ui::MessageQueue::PostMessage(msg, wParam, lParam);
        {
            const std::lock_guard lock(mutex_);
            ++posts_;
        }
        posted_.notify_all();
        return posted;
    }
    // Everything posted since the last take, waiting for a post when none
    // came.
    std::vector<Message> WaitAndTake()
    {
        std::unique_lock lock(mutex_);
        posted_.wait(lock, [&] { return posts_ != taken_; });
        taken_ = posts_;
        return Take();
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    uint64_t posts_ = 0;
    uint64_t taken_ = 0;
};

TEST(LayoutPlayerTest, FourPanesPlayInStepWhileTheInterfaceEditsTheLayout)
{
    SteadyPlayerClock clock;
    BNLightPlayerFactory players(clock, 50);
    CBNLightDoc::SetPlayerFactory(&players);
    Layout layout(Docs({{1000, 0, 1999}, {500, 0, 999}, {250, 100, 499}, {30, 0, 59}}), 4, {0, 0, 640, 480});
    auto window = std::make_shared<ui::MessageQueue>();
    layout.doc.SetFrameTarget(window);
    auto viewQueue = std::make_shared<ViewQueue>();
    auto signal = std::make_shared<ui::FrameChangedSignal>(viewQueue, 1);
    layout.doc.AddFrameReceiver(signal, true);
    layout.doc.SetCurFrame(BlockFrame(0, 0));
    const win::POINT centre = [&] {
        const PixelRect r = layout.doc.GetImageLayout().GetImageRect(0);
        return win::POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }();
    layout.doc.SetLoopPlay(1);
    layout.doc.SetPlayRateLabel("1000");
    layout.doc.StartPlayer();
    struct StopFirst {
        CThumbnailDoc& doc;
        ~StopFirst()
        {
            doc.OnCloseDocument();
            CBNLightDoc::SetPlayerFactory(nullptr);
        }
    } stopFirst{layout.doc};
    layout.doc.Play();

    int presented = 0;
    int torn = 0;
    int edits = 0;
    // However slow the machine, until the view has presented that many.
    while (presented < 60) {
        {
            const OverlayListEdit list = layout.doc.EditPaneOverlayList(edits % 4);
            auto note = std::make_unique<COverlayRect>("MANUAL_ANNOTATION");
            note->shape = OverlayShape(win::POINT{5 + edits % 20, 5}, 10, 10, 0);
            list->Add(std::move(note));
            if (list->GetCount() > 12)
                list->RemoveAt(list->GetCount() - 1, 1);
        }
        layout.doc.SetPaneSelection(edits % 2 == 0);
        layout.doc.SetSelectedPane(edits % 4);
        ++edits;
        viewQueue->WaitAndTake();
        const uint64_t number = signal->Take();
        const ShownPicturePtr shown = layout.doc.GetShownPicture();
        if (shown->image && shown->image->width() == 640) {
            ++presented;
            if (BlueAt(*shown->image, centre) != layout_test::PaneDoc::FrameBlue(shown->position.frame))
                ++torn;
        }
        signal->MarkPresented(number);
        window->Take();
    }
    layout.doc.Stop();
    layout.doc.StopPlayer();
    EXPECT_EQ(torn, 0);
    // After the player: the panes stand where the layout's last position puts them.
    const BlockFrame last = layout.doc.GetCurFrame();
    EXPECT_EQ(layout.panes[0]->GetCurFrame(), last);
}

// A pane of several blocks, each from first to last, at one rate.
class BlocksPane : public layout_test::PaneDoc {
public:
    BlocksPane(int32_t rate, const std::vector<std::pair<int32_t, int32_t>>& blocks)
        : PaneDoc(rate, blocks.front().first, blocks.front().second)
    {
        SBILIST list;
        list.mode = blocks.size() > 1 ? 2 : 0;
        for (size_t b = 0; b < blocks.size(); ++b) {
            SbiBlock block;
            block.number = static_cast<int16_t>(b);
            block.first = blocks[b].first;
            block.last = blocks[b].second;
            list.AddBlock(block);
        }
        list.firstBlock = 0;
        list.lastBlock = static_cast<int16_t>(blocks.size() - 1);
        SetBlockList(list);
        const BlockFrame first(0, blocks.front().first);
        const BlockFrame last(static_cast<int16_t>(blocks.size() - 1), blocks.back().second);
        SetFirstFrame(first);
        SetStartFrame(first);
        SetLastFrame(last);
        SetEndFrame(last);
    }
};

struct PaneSetup {
    int32_t rate;
    std::vector<std::pair<int32_t, int32_t>> blocks;
};

struct CounterCase {
    const char* words;
    std::vector<PaneSetup> panes;
};

class LayoutCounter : public testing::TestWithParam<CounterCase> {};

// The layout's position, as the counter shows it, stays inside the layout's
// blocks as the player steps it from the first position to the last, and
// moving there shows each position; the steps cross into the next block
// rather than running past a block's end.
TEST_P(LayoutCounter, StepsStayInsideTheLayoutsBlocksFromFirstToLast)
{
    std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
    for (const PaneSetup& pane : GetParam().panes)
        docs.push_back(std::make_unique<BlocksPane>(pane.rate, pane.blocks));
    Layout layout(std::move(docs), 4, {0, 0, 320, 240});
    CThumbnailDoc& doc = layout.doc;
    const BlockFrame first = doc.GetFirstFrame();
    const BlockFrame last = doc.GetLastFrame();
    const SBILIST blocks = doc.GetBlockList();
    const auto inside = [&](const BlockFrame& p) {
        int32_t index = 0;
        return blocks.GetBlockCount() == 0 ? first <= p && p <= last : blocks.BlockFrameToIndex(p.block, p.frame, index);
    };

    // Stepping forward through every position ends at the last one.
    BlockFrame p = first;
    int steps = 0;
    for (;; ++steps) {
        ASSERT_TRUE(inside(p)) << p.block << ":" << p.frame;
        BlockFrame next;
        double milliseconds = 0;
        if (doc.NextFrame(p, next, milliseconds) == 0 || next == p)
            break;
        ASSERT_LT(steps, 100000);
        p = next;
    }
    EXPECT_EQ(p, last);

    // Each position the player would step to, shown: the layout's current
    // position and the picture's are that position, and some pane shows a
    // frame of its own there.
    const int panes = static_cast<int>(GetParam().panes.size());
    for (BlockFrame at = first;;) {
        doc.SetCurFrame(at);
        EXPECT_EQ(doc.GetCurFrame(), at);
        EXPECT_EQ(doc.GetShownPicture()->position, at);
        int placeholders = 0;
        for (int pane = 0; pane < panes; ++pane)
            placeholders += doc.PaneShowsPlaceholder(pane) ? 1 : 0;
        ASSERT_LT(placeholders, panes) << "every pane ended at " << at.block << ":" << at.frame;
        BlockFrame next;
        double milliseconds = 0;
        if (at == last || doc.NextFrame(at, next, milliseconds) == 0)
            break;
        at = next;
    }
    // A position asked beyond either end is kept at it.
    doc.SetCurFrame(BlockFrame(last.block, last.frame + 1000));
    EXPECT_EQ(doc.GetCurFrame(), last);
    doc.SetCurFrame(BlockFrame(first.block, first.frame - 1000));
    EXPECT_EQ(doc.GetCurFrame(), first);
}

INSTANTIATE_TEST_SUITE_P(
    Panes, LayoutCounter,
    testing::Values(
        CounterCase {"one block at one rate", {{1000, {{-50, 49}}}, {1000, {{-20, 19}}}}},
        CounterCase {"one block at two rates", {{1000, {{-50, 49}}}, {2000, {{-60, 59}}}}},
        // The sample test's two recordings: blocks of 100, 60, 40 frames at
        // 1000 per second, of 120, 80, 60, 40 at 2000.
        CounterCase {"sample test blocks",
                     {{1000, {{-50, 49}, {-30, 29}, {-20, 19}}}, {2000, {{-60, 59}, {-40, 39}, {-30, 29}, {-20, 19}}}}},
        CounterCase {"a pane of one block beside blocks", {{2000, {{-60, 59}, {-40, 39}}}, {500, {{0, 29}}}}},
        // The sample's four panes: both recordings and its two 30 fps movies.
        CounterCase {"sample test with its movies",
                     {{1000, {{-50, 49}, {-30, 29}, {-20, 19}}},
                      {2000, {{-60, 59}, {-40, 39}, {-30, 29}, {-20, 19}}},
                      {30, {{0, 119}}},
                      {30, {{0, 59}}}}}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

} // namespace
