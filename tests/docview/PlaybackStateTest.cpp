// The playback state a document publishes for its player: one value per
// change, never altered once published, and the rules around the player's
// life (the owner stops it, a close during the wait for it comes later).

#include "DocTestKinds.h"
#include "DocTestPorts.h"

#include "docview/DocMessages.h"
#include "platform/app/ModalWait.h"
#include "platform/app/MessageQueue.h"
#include "platform/win/HeldLocks.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

SBILIST Gapped()
{
    return SBILIST(2,
                   "3/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29/2 200101120002 000 000 40.49", 1);
}

TEST(PlaybackState, APublishedValueNeverChanges)
{
    FakeMainFrame frame;
    TestDoc doc;
    doc.Load(Gapped());
    doc.SetCurFrame({1, 25});
    const PlaybackStatePtr before = doc.PlaybackSnapshot();

    doc.SetBlockFrameOffset(1, -5, true);
    doc.RefreshT0(false);
    doc.SetPlayRateLabel("-60");
    doc.SetLoopPlay(1);
    doc.SetCurFrame({2, 41});

    // The value a player may still hold is as it was.
    EXPECT_EQ(before->cur, BlockFrame(1, 25));
    EXPECT_EQ(before->step, 1);
    EXPECT_EQ(before->loopPlay, 0);
    EXPECT_TRUE(before->t0Offsets->empty());
    EXPECT_EQ(before->blocks->GetBlockFrameOffset(1), 0);

    const PlaybackStatePtr after = doc.PlaybackSnapshot();
    EXPECT_EQ(after->cur, BlockFrame(2, 41));
    EXPECT_EQ(after->step, -1);
    EXPECT_EQ(after->loopPlay, 1);
    EXPECT_EQ(after->rates->Label(), "-60");
    EXPECT_EQ(after->t0Offsets->at(1), -5);
    // T=0 reached the published list, and the positions with it.
    EXPECT_EQ(after->blocks->GetBlockFrameOffset(1), doc.GetBlockListPtr()->GetBlockFrameOffset(1));
    EXPECT_EQ(after->first, doc.GetFirstFrame());
}

TEST(PlaybackState, TheWorkingBlockListReachesThePlayerWhenPublished)
{
    TestDoc doc;
    doc.Load(Gapped());
    doc.GetBlockListPtr()->mode = 0; // edited in place by a kind
    EXPECT_EQ(doc.PlaybackSnapshot()->blocks->mode, 2);
    doc.PublishBlockList();
    EXPECT_EQ(doc.PlaybackSnapshot()->blocks->mode, 0);
}

TEST(PlaybackState, PlayerStepSizeKeepsTheDirectionOfTheInterface)
{
    FakeMainFrame frame;
    TestDoc doc;
    doc.SetPlayRateLabel("120");
    // The player read the rate, then the user reversed; the player's step
    // size must not bring the old direction back.
    doc.SetPlayStep(-1);
    doc.AdjustStepToRate(25);
    EXPECT_EQ(doc.GetPlayStep(), -4);
}

TEST(PlaybackState, WindowValuesArePublishedNotAsked)
{
    FakeSettings settings;
    settings.layoutMode = 2;
    FakeMainFrame frame;
    TestDoc doc;
    frame.layoutFlag = 1;
    frame.paneDocs[1] = &doc;
    frame.panePlayFlags[1] = 3;
    EXPECT_EQ(doc.PlaybackSnapshot()->layoutFlag, 0);
    doc.RefreshWindowValues();
    const PlaybackStatePtr s = doc.PlaybackSnapshot();
    EXPECT_EQ(s->layoutFlag, 1);
    EXPECT_EQ(s->layoutMode, 2);
    EXPECT_EQ(s->inPane[0], false);
    EXPECT_EQ(s->inPane[1], true);
    EXPECT_EQ(s->panePlayFlags[1], 3);
    EXPECT_FALSE(s->hasCursorTime);
}

TEST(PlaybackState, TheFrameLockIsCounted)
{
    TestDoc doc;
    const int before = win::LocksHeldByThisThread();
    doc.Lock();
    doc.LockForFrame({0, 1}, 1.0);
    EXPECT_EQ(win::LocksHeldByThisThread(), before + 2);
    doc.Unlock({0, 1});
    EXPECT_EQ(win::LocksHeldByThisThread(), before + 1);
    doc.Unlock({0, 1});
    EXPECT_EQ(win::LocksHeldByThisThread(), before);
}

// A player that stops only after the user-interface thread waited a while.
class SlowStopPlayer : public DocPlayer {
public:
    void PostRequest(int id, std::shared_ptr<SeekRequest>) override { posted.push_back(id); }
    bool IsStopped() const override { return polls-- <= 0; }
    void Quit() override { ++quits; }
    std::vector<int> posted;
    mutable int polls = 3;
    int quits = 0;
};

class SlowStopFactory : public DocPlayerFactory {
public:
    SlowStopFactory() { CBNLightDoc::SetPlayerFactory(this); }
    ~SlowStopFactory() override { CBNLightDoc::SetPlayerFactory(nullptr); }
    std::unique_ptr<DocPlayer> Start(CBNLightDoc&) override
    {
        auto p = std::make_unique<SlowStopPlayer>();
        last = p.get();
        return p;
    }
    SlowStopPlayer* last = nullptr;
};

// The waits run through the installed waiter; this one delivers what the
// test queued for "during the wait" on the first call.
std::function<void()> g_duringWait;

bool WaiterDeliveringOnce(const std::function<bool()>& done, uint32_t)
{
    if (g_duringWait) {
        auto deliver = std::move(g_duringWait);
        g_duringWait = nullptr;
        deliver();
    }
    while (!done()) {
    }
    return true;
}

// A playing document whose window the user closes while Stop waits for the
// player.
class PlayerLife : public testing::Test {
protected:
    void SetUp() override
    {
        doc.StartPlayer();
        doc.SetPlaying(1);
    }

    void CloseDuringTheStopWait()
    {
        frame.log.clear();
        ui::InstallModalWaiter(WaiterDeliveringOnce);
        g_duringWait = [this] { doc.OnCloseDocument(); };
        doc.Stop();
        ui::InstallModalWaiter(nullptr);
        // Nothing was closed under the caller of Stop.
        EXPECT_EQ(frame.log, Log{});
        EXPECT_EQ(players.last->posted, std::vector<int>{kPlayerStop});
        doc.SetPlaying(0);
        frame.log.clear();
    }

    FakeMainFrame frame;
    SlowStopFactory players;
    TestDoc doc;
};

TEST_F(PlayerLife, CloseDuringTheStopWaitComesBackAsAMessage)
{
    auto window = std::make_shared<ui::MessageQueue>();
    doc.SetFrameTarget(window);
    CloseDuringTheStopWait();
    // The frame gets the close to carry out once the caller returned.
    const std::vector<ui::MessageQueue::Message> posted = window->Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].msg, kMsgCloseDocument);
    doc.OnCloseDocument();
    EXPECT_EQ(frame.log, Log{"Close"});
}

TEST_F(PlayerLife, WithoutAFrameWindowTheCloseWaitsForTheNextOne)
{
    CloseDuringTheStopWait();
    doc.OnCloseDocument();
    EXPECT_EQ(frame.log, Log{"Close"});
}

TEST(PlayerLifeDeathTest, DestroyingADocumentWithARunningPlayerIsAFault)
{
    SlowStopFactory players;
    EXPECT_DEBUG_DEATH(
        {
            TestDoc doc;
            doc.StartPlayer();
        },
        "stops its player");
}

} // namespace
