// A player thread steps a document while the user-interface thread keeps
// changing what the player reads: block list, positions, T=0, rates, loop
// flag and the windows' values. Run under ThreadSanitizer this must stay
// silent; everywhere the steps must stay within what was published, the
// pictures on screen must be whole, and the direction the user chose must
// survive the player's step changes.

#include "ThreadedPorts.h"

#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "platform/app/MessageQueue.h"

#include <gtest/gtest.h>

namespace {

SBILIST Single(int32_t first, int32_t last)
{
    SBILIST list;
    list.SetSingleBlock(first, last, "", 0);
    return list;
}

// The view: paints each frame it is handed (checks every pixel), keeps the
// last one as its picture, and reports it presented.
struct View {
    ui::FrameChangedSignal& presented;
    CBNLightDoc& doc;
    std::shared_ptr<const Bitmap> onScreen;
    int painted = 0;
    int torn = 0;
    int ends = 0;

    void Dispatch(ui::MessageQueue& queue)
    {
        for (ui::MessageQueue::Message& m : queue.Take()) {
            if (m.msg == kMsgPlaybackEnded) {
                ++ends;
                continue;
            }
            ASSERT_EQ(m.msg, kMsgFrameReady);
            const FrameReady* ready = ui::PayloadValue<FrameReady>(m.payload.get());
            ASSERT_NE(ready, nullptr);
            const uint8_t stamp = FrameStamp(ready->position);
            const Bitmap& frame = *ready->frame;
            for (int32_t y = 0; y < frame.height(); ++y) {
                for (int32_t x = 0; x < frame.stride(); ++x) {
                    if (frame.row(y)[x] != stamp) {
                        ++torn;
                        y = frame.height();
                        break;
                    }
                }
            }
            onScreen = ready->frame;
            doc.SetBitmap(onScreen);
            ++painted;
            // Frames come in the order they were numbered.
            presented.MarkPresented(static_cast<uint64_t>(painted));
        }
    }
};

TEST(PlayerStress, StepsOnPublishedStateWhileTheInterfaceChangesIt)
{
    FakeSettings settings;
    settings.layoutMode = 2;
    CountingMainFrame frame;
    TestDoc doc;
    auto window = std::make_shared<ui::MessageQueue>();
    doc.SetFrameTarget(window);
    const SBILIST a = Single(0, 99);
    const SBILIST b = Single(1000, 1099);
    doc.Load(a);
    doc.SetLoopPlay(1);

    FramePool pool(3);
    ui::FrameChangedSignal presented(std::make_shared<ui::MessageQueue>(), kMsgFrameReady);
    StandInPlayerFactory players([&](CBNLightDoc& d) {
        // The T=0 offsets below move either recording up to 4 frames on.
        return std::make_shared<PlayerStandIn>(d, pool, presented, 20, BlockFrame(0, 0), BlockFrame(0, 103),
                                               BlockFrame(0, 1000), BlockFrame(0, 1103));
    });
    doc.StartPlayer();
    ASSERT_NE(players.last, nullptr);
    // Also when an assertion ends the test early: the owner ends the player
    // before the document goes.
    struct StopFirst {
        CBNLightDoc& doc;
        ~StopFirst() { doc.StopPlayer(); }
    } stopFirst{doc};

    View view{presented, doc, nullptr};
    const char* labels[] = {"30", "120", "-60", "1000", "-1.8", "15"};
    std::vector<std::string> rates;
    for (int i = 0; i < 3000; ++i) {
        if (i % 200 == 0)
            doc.Load(i % 400 == 0 ? b : a);
        doc.SetBlockFrameOffset(0, i % 5, true);
        doc.RefreshT0(true);
        doc.SetPlayRateLabel(labels[i % 6]);
        if (i % 50 == 0)
            doc.GetPlayRates(rates);
        if (i % 10 == 0)
            doc.RefreshWindowValues();
        doc.SetLimitToRecording(i % 3 == 0);
        view.Dispatch(*window);
        ASSERT_FALSE(HasFatalFailure());
    }
    doc.SetPlayRateLabel("-60");
    const PlayerStandIn& player = *players.last;
    doc.StopPlayer();
    view.Dispatch(*window);

    EXPECT_GT(player.Steps(), 0);
    EXPECT_EQ(player.Strays(), 0);
    EXPECT_EQ(view.torn, 0);
    EXPECT_GT(view.painted, 0);
    // The ends the player met reached the wave graph only as messages.
    EXPECT_EQ(view.ends, player.Ends());
    EXPECT_EQ(frame.askedOffOwner, 0);
    // The player only sized the step: the reverse direction chosen last
    // stayed, whatever step the player published meanwhile.
    EXPECT_LT(doc.GetPlayStep(), 0);
    int16_t numerator = 0;
    int16_t denominator = 0;
    doc.GetPlayRateParts(numerator, denominator);
    EXPECT_LT(numerator, 0);
}

} // namespace
