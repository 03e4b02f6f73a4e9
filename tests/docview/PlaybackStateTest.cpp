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
    doc.SetMainFramePorts(frame.Ports());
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
    doc.SetMainFramePorts(frame.Ports());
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
    doc.SetMainFramePorts(frame.Ports());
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

// A player that never plays.
class IdlePlayer : public DocPlayer {
public:
    void PostRequest(int, std::shared_ptr<SeekRequest>) override {}
    bool IsStopped() const override { return true; }
    bool Stop(uint32_t) override { return true; }
    void Quit() override {}
};

class IdlePlayers : public DocPlayerFactory {
public:
    IdlePlayers() { CBNLightDoc::SetPlayerFactory(this); }
    ~IdlePlayers() override { CBNLightDoc::SetPlayerFactory(nullptr); }
    std::unique_ptr<DocPlayer> Start(CBNLightDoc&) override { return std::make_unique<IdlePlayer>(); }
};

// A close asked while a consumer pins the document waits for the pin, also
// when the request arrives during a modal wait of the pin's holder.
TEST(PlaybackState, APinnedDocumentClosesWhenItsLastPinGoes)
{
    auto window = std::make_shared<ui::MessageQueue>();
    TestDoc doc;
    doc.SetFrameTarget(window);
    int closes = 0;
    const auto carryOut = [&] {
        for (const ui::MessageQueue::Message& m : window->Take())
            if (m.msg == kMsgCloseDocument)
                doc.CarryOutClose(m.wParam, [&] { ++closes; });
    };
    std::shared_ptr<void> conversion = doc.Pin();
    std::shared_ptr<void> layout = doc.Pin();
    EXPECT_TRUE(doc.IsPinned());
    ASSERT_TRUE(doc.RequestClose());
    ui::ModalWait([&] {
        carryOut();
        return true;
    }, 0xFFFFFFFF);
    EXPECT_EQ(closes, 0);
    conversion.reset();
    carryOut();
    EXPECT_EQ(closes, 0); // the layout still reads it
    layout.reset();
    EXPECT_FALSE(doc.IsPinned());
    carryOut();
    EXPECT_EQ(closes, 1);

    // Unpinned, the request is carried out at once, and only once.
    ASSERT_TRUE(doc.RequestClose());
    carryOut();
    carryOut();
    EXPECT_EQ(closes, 2);
    // Without a frame window nobody can carry a close out.
    doc.SetFrameTarget(nullptr);
    EXPECT_FALSE(doc.RequestClose());
}

TEST(PlayerLifeDeathTest, DestroyingADocumentWithARunningPlayerIsAFault)
{
    IdlePlayers players;
    EXPECT_DEBUG_DEATH(
        {
            TestDoc doc;
            doc.StartPlayer();
        },
        "stops its player");
}

} // namespace
