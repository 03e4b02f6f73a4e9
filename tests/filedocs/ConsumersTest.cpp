// A movie document with its real player and the consumers that share it:
// the user-interface thread stepping and seeking while the player plays,
// readers asking for frames, several frame receivers, and every way a close
// can meet the player. CI runs these under ThreadSanitizer too.

#include "docview/BNLightPlayThread.h"
#include "filedocs/AviDoc.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"
#include "platform/app/ModalWait.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

constexpr int kFrames = 24;
constexpr int32_t kWidth = 32;
constexpr int32_t kHeight = 16;

// Counts the players alive, so a test sees that a close joined its player.
class CountingPlayers : public DocPlayerFactory {
public:
    CountingPlayers() { CBNLightDoc::SetPlayerFactory(this); }
    ~CountingPlayers() override { CBNLightDoc::SetPlayerFactory(nullptr); }
    std::unique_ptr<DocPlayer> Start(CBNLightDoc& doc) override
    {
        std::unique_ptr<DocPlayer> player = inner_.Start(doc);
        if (!player)
            return nullptr;
        ++alive;
        return std::make_unique<Counted>(std::move(player), alive);
    }
    std::atomic<int> alive{0};

private:
    struct Counted : DocPlayer {
        Counted(std::unique_ptr<DocPlayer> p, std::atomic<int>& n) : inner(std::move(p)), count(n) {}
        ~Counted() override
        {
            inner.reset();
            --count;
        }
        void PostRequest(int id, std::shared_ptr<SeekRequest> request) override
        {
            inner->PostRequest(id, std::move(request));
        }
        bool IsStopped() const override { return inner->IsStopped(); }
        void CancelReads() override { inner->CancelReads(); }
        bool Stop(uint32_t timeoutMs) override { return inner->Stop(timeoutMs); }
        void Quit() override { inner->Quit(); }
        std::unique_ptr<DocPlayer> inner;
        std::atomic<int>& count;
    };

    SteadyPlayerClock clock_;
    BNLightPlayerFactory inner_{clock_, 5};
};

class ConsumersTest : public testing::Test {
protected:
    void SetUp() override
    {
        sample::AviOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.frames = kFrames;
        options.rate = 1000;
        options.motionJpeg = true;
        ASSERT_TRUE(sample::WriteAvi((dir / "movie.avi").string(), options));
        ASSERT_TRUE(avi.Open((dir / "movie.avi").string()));
        for (int n = 0; n < kFrames; ++n)
            expected.push_back(avi.Frame(n));
        avi.doc->SetFrameTarget(window);
        // The test's main frame records calls on one thread only; the
        // player's play-state notices go nowhere here.
        avi.doc->SetMainFramePorts({});
    }
    void TearDown() override
    {
        // The close a frame window carries out, if the test left the
        // document open.
        if (avi.doc)
            avi.doc->OnCloseDocument();
    }

    // Carries out the close requests posted to the frame window, as the
    // frame window does; true when the document closed.
    bool CarryOutCloses()
    {
        bool closed = false;
        for (const ui::MessageQueue::Message& m : window->Take()) {
            if (m.msg == kMsgCloseDocument && avi.doc)
                closed |= avi.doc->CarryOutClose(m.wParam, [&] {
                    avi.doc->OnCloseDocument();
                    avi.doc.reset();
                });
        }
        return closed;
    }

    void PlayInLoop()
    {
        CBNLightDoc& doc = *avi.doc;
        doc.StartPlayer();
        doc.SetPlayRateLabel("1000");
        doc.SetLoopPlay(1);
        doc.Play();
    }

    testing_support::TempDir dir;
    filedocs_test::Opened<CAviDoc> avi;
    std::vector<Bitmap> expected;
    std::shared_ptr<ui::MessageQueue> window = std::make_shared<ui::MessageQueue>();
    CountingPlayers players;
};

// The probe that found a freed frame read under ASan and races under TSan:
// the player plays while the user-interface thread steps and seeks through
// it and a reader watches the published picture.
TEST_F(ConsumersTest, EveryPictureShowsTheFrameOfItsPositionWhileThePlayerAndTheInterfaceLoad)
{
    CBNLightDoc& doc = *avi.doc;
    PlayInLoop();
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::atomic<int> seen{0};
    std::thread reader([&] {
        uint64_t last = 0;
        while (!done) {
            const ShownPicturePtr shown = doc.GetShownPicture();
            if (shown->sequence == last)
                continue;
            last = shown->sequence;
            const auto at = static_cast<size_t>(shown->position.frame);
            if (!shown->source || at >= expected.size() || *shown->source != expected[at])
                ++wrong;
            ++seen;
        }
    });
    for (int i = 0; i < 300; ++i) {
        doc.SetCurFrame(BlockFrame(0, (i * 5) % kFrames));
        auto request = std::make_shared<SeekRequest>();
        request->position = BlockFrame(0, (i * 7) % kFrames);
        doc.Seek(request);
        if (i % 50 == 0)
            doc.SetFlipLeftRight(i % 100 == 0);
    }
    done = true;
    reader.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(seen, 0);
}

TEST_F(ConsumersTest, ReadingAFrameChangesNeitherThePictureNorThePosition)
{
    CBNLightDoc& doc = *avi.doc;
    doc.SetCurFrame(BlockFrame(0, 3));
    doc.SetRotation(90);
    const ShownPicturePtr shown = doc.GetShownPicture();
    EXPECT_EQ(shown->position, BlockFrame(0, 3));
    const std::shared_ptr<const Bitmap> read = doc.ReadFrame(BlockFrame(0, 9), false);
    const std::shared_ptr<const Bitmap> turned = doc.ReadFrame(BlockFrame(0, 9), true);
    EXPECT_EQ(doc.GetShownPicture(), shown);
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(0, 3));
    ASSERT_TRUE(read && turned);
    EXPECT_EQ(*read, expected[9]);
    EXPECT_EQ(turned->width(), kHeight);
    // What a reader gets as shown is what the document shows once it loads it.
    doc.SetCurFrame(BlockFrame(0, 9));
    EXPECT_EQ(*doc.GetBitmap(), *turned);
    // Nothing there: nothing read, and no error told.
    EXPECT_EQ(doc.ReadFrame(BlockFrame(0, kFrames + 5), false), nullptr);
    for (const ui::MessageQueue::Message& m : window->Take())
        EXPECT_NE(m.msg, kMsgDocError);
}

// A new picture carries its own position and a new number; a display change
// makes the same frame again at the same position.
TEST_F(ConsumersTest, ThePictureIsPublishedWithItsPositionAndANewNumber)
{
    CBNLightDoc& doc = *avi.doc;
    doc.SetCurFrame(BlockFrame(0, 5));
    const ShownPicturePtr five = doc.GetShownPicture();
    EXPECT_EQ(five->position, BlockFrame(0, 5));
    EXPECT_EQ(*five->image, expected[5]);
    doc.SetFlipTopBottom(1);
    const ShownPicturePtr flipped = doc.GetShownPicture();
    EXPECT_EQ(flipped->position, BlockFrame(0, 5));
    EXPECT_GT(flipped->sequence, five->sequence);
    EXPECT_EQ(flipped->source, five->source);
    EXPECT_NE(*flipped->image, *five->image);
}

TEST_F(ConsumersTest, EveryReceiverIsToldAndTheFirstPacerPacesThePlayer)
{
    CBNLightDoc& doc = *avi.doc;
    auto layout = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 1);
    auto view = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 1);
    auto second = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 1);
    doc.AddFrameReceiver(layout, false);
    doc.AddFrameReceiver(view, true);
    doc.AddFrameReceiver(second, true);
    const CBNLightDoc::FrameNotice notice = doc.LoadFrame(BlockFrame(0, 2));
    EXPECT_EQ(notice.pacer, view);
    EXPECT_GT(notice.number, 0u);
    EXPECT_GT(layout->Take(), 0u);
    EXPECT_GT(second->Take(), 0u);
    doc.RemoveFrameReceiver(view);
    EXPECT_EQ(doc.LoadFrame(BlockFrame(0, 3)).pacer, second);
    doc.RemoveFrameReceiver(second);
    doc.RemoveFrameReceiver(layout);
    EXPECT_EQ(doc.LoadFrame(BlockFrame(0, 4)).pacer, nullptr);
}

// ---- closing -------------------------------------------------------------------------

enum class Before { Stopped, Playing, StartingToPlay, Pinned, PinnedAcrossAModalWait };
enum class Asked { Close, Exit };

struct CloseCase {
    const char* name;
    Before before;
    Asked asked;
    bool closesAtOnce; // else when the pin goes
};

class CloseCases : public ConsumersTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(CloseCases, ThePlayerIsStoppedAndJoinedBeforeTheDocumentGoes)
{
    const CloseCase& c = GetParam();
    CBNLightDoc& doc = *avi.doc;
    std::shared_ptr<void> pin;
    switch (c.before) {
    case Before::Stopped:
        doc.StartPlayer();
        break;
    case Before::Playing:
        PlayInLoop();
        ASSERT_TRUE(ui::ModalWait([&] { return doc.PlaybackSnapshot()->playing == 1; }, 60000));
        break;
    case Before::StartingToPlay:
        PlayInLoop(); // the play is still queued
        break;
    case Before::Pinned:
    case Before::PinnedAcrossAModalWait:
        PlayInLoop();
        pin = doc.Pin();
        break;
    }
    ASSERT_EQ(players.alive, 1);

    if (c.asked == Asked::Exit) {
        // The application stops every player, then its templates close
        // every document.
        doc.StopPlayer();
        EXPECT_EQ(doc.PlaybackSnapshot()->playing, 0);
        pin.reset();
        doc.OnCloseDocument();
        EXPECT_EQ(players.alive, 0);
        return;
    }

    ASSERT_TRUE(doc.RequestClose());
    if (c.before == Before::PinnedAcrossAModalWait) {
        // The close arrives while the pin's holder waits.
        ui::ModalWait([&] { return !CarryOutCloses(); }, 0);
    }
    EXPECT_EQ(CarryOutCloses(), c.closesAtOnce);
    if (!c.closesAtOnce) {
        EXPECT_NE(avi.doc, nullptr);
        EXPECT_EQ(players.alive, 1);
        pin.reset();
        EXPECT_TRUE(CarryOutCloses());
    }
    EXPECT_EQ(avi.doc, nullptr);
    EXPECT_EQ(players.alive, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Closing, CloseCases,
    testing::Values(CloseCase{"CloseWhileStopped", Before::Stopped, Asked::Close, true},
                    CloseCase{"CloseWhilePlaying", Before::Playing, Asked::Close, true},
                    CloseCase{"CloseWhileStartingToPlay", Before::StartingToPlay, Asked::Close, true},
                    CloseCase{"ClosePinnedWaitsForThePin", Before::Pinned, Asked::Close, false},
                    CloseCase{"CloseDuringAModalWaitWaitsForThePin", Before::PinnedAcrossAModalWait, Asked::Close,
                              false},
                    CloseCase{"ExitWhilePlaying", Before::Playing, Asked::Exit, true},
                    CloseCase{"ExitWhileStartingToPlay", Before::StartingToPlay, Asked::Exit, true}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// Stopping waits for the player to carry the stop out: afterwards it plays
// no more, even when the play was asked just before.
TEST_F(ConsumersTest, AStopIsCarriedOutBeforeItReturns)
{
    CBNLightDoc& doc = *avi.doc;
    for (int round = 0; round < 20; ++round) {
        PlayInLoop();
        doc.SetLoopPlay(0);
        doc.Stop();
        EXPECT_EQ(doc.PlaybackSnapshot()->playing, 0);
    }
}

} // namespace
