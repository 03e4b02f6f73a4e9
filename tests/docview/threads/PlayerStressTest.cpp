// The real player steps a document while the user-interface thread keeps
// changing what the player reads (block list, positions, T=0, rates, loop
// flag, the windows' values), loads frames of its own and asks the player to
// seek. Run under ThreadSanitizer this must stay silent; everywhere the
// steps must stay within what was published, every picture the view fetches
// must be whole and show the frame of the position published with it, and
// the direction the user chose must survive the player's step changes.

#include "ThreadedPorts.h"

#include "docview/BNLightPlayThread.h"
#include "docview/DocMessages.h"
#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "formats/FramePool.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

// The byte every pixel of a loaded frame holds: its frame number's low byte.
uint8_t FrameStamp(const BlockFrame& position) { return static_cast<uint8_t>(position.frame); }

SBILIST Single(int32_t first, int32_t last)
{
    SBILIST list;
    list.SetSingleBlock(first, last, "", 0);
    return list;
}

// A kind whose frames are filled with their stamp. Every load must land in
// one of the two ranges [a0, a1] and [b0, b1] the test publishes (the T=0
// offsets below move either recording up to 4 frames on).
class StampedDoc : public TestDoc {
public:
    std::atomic<int> loads{0};
    std::atomic<int> strays{0};

protected:
    void ShowFrame(const BlockFrame& position) override
    {
        const bool inA = BlockFrame(0, 0) <= position && position <= BlockFrame(0, 103);
        const bool inB = BlockFrame(0, 1000) <= position && position <= BlockFrame(0, 1103);
        if (!inA && !inB)
            ++strays;
        std::shared_ptr<Bitmap> frame = pool_.AcquireOrAllocate(16, 4);
        for (int32_t y = 0; y < frame->height(); ++y)
            std::memset(frame->row(y), FrameStamp(position), static_cast<size_t>(frame->stride()));
        SetBitmap(std::move(frame));
        ++loads;
    }

private:
    FramePool pool_{3};
};

// The view: on each "frame changed" it fetches the document's picture,
// checks every pixel against the picture's own position, in the picture and
// in the format it paints, and reports it presented.
struct View {
    CBNLightDoc& doc;
    std::shared_ptr<ui::MessageQueue> queue = std::make_shared<ui::MessageQueue>();
    std::shared_ptr<ui::FrameChangedSignal> signal = std::make_shared<ui::FrameChangedSignal>(queue, 1);
    int painted = 0;
    int torn = 0;
    int unpainted = 0;

    void Dispatch()
    {
        if (queue->Take().empty())
            return;
        const uint64_t number = signal->Take();
        const ShownPicturePtr shown = doc.GetShownPicture();
        if (shown->image) {
            const Bitmap& frame = *shown->image;
            const uint8_t stamp = FrameStamp(shown->position);
            for (int32_t y = 0; y < frame.height(); ++y) {
                if (std::any_of(frame.row(y), frame.row(y) + frame.stride(), [&](uint8_t b) { return b != stamp; })) {
                    ++torn;
                    break;
                }
            }
            const Bitmap* paint = shown->paint.get();
            for (int32_t y = 0; paint && y < paint->height(); ++y) {
                for (int32_t i = 0; i < 4 * paint->width(); ++i) {
                    if (paint->row(y)[i] != (i % 4 == 3 ? 255 : stamp)) {
                        ++torn;
                        break;
                    }
                }
            }
            unpainted += paint ? 0 : 1;
            ++painted;
        }
        signal->MarkPresented(number);
    }
};

TEST(PlayerStress, StepsOnPublishedStateWhileTheInterfaceChangesIt)
{
    FakeSettings settings;
    settings.layoutMode = 2;
    CountingMainFrame frame;
    SteadyPlayerClock clock;
    BNLightPlayerFactory players(clock, 20);
    CBNLightDoc::SetPlayerFactory(&players);
    StampedDoc doc;
    doc.SetMainFramePorts(frame.Ports());
    auto window = std::make_shared<ui::MessageQueue>();
    doc.SetFrameTarget(window);
    const SBILIST a = Single(0, 99);
    const SBILIST b = Single(1000, 1099);
    doc.Load(a);
    doc.SetLoopPlay(1);
    View view{doc};
    doc.AddFrameReceiver(view.signal, /*pacesPlayer=*/true, /*paints=*/true);

    doc.StartPlayer();
    // Also when an assertion ends the test early: the close ends the player
    // before the document goes.
    struct CloseFirst {
        CBNLightDoc& doc;
        ~CloseFirst()
        {
            doc.OnCloseDocument();
            CBNLightDoc::SetPlayerFactory(nullptr);
        }
    } closeFirst{doc};
    doc.Play();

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
        if (i % 7 == 0) {
            const BlockFrame first = doc.GetFirstFrame();
            doc.LoadFrame(BlockFrame(first.block, first.frame + i % 50));
        }
        if (i % 11 == 0) {
            auto request = std::make_shared<SeekRequest>();
            request->position = doc.GetFirstFrame();
            doc.Seek(request);
        }
        view.Dispatch();
        window->Take();
    }
    doc.SetPlayRateLabel("-60");
    doc.Stop();
    EXPECT_EQ(doc.PlaybackSnapshot()->playing, 0);
    doc.StopPlayer();
    view.Dispatch();

    EXPECT_GT(doc.loads, 0);
    EXPECT_EQ(doc.strays, 0);
    EXPECT_EQ(view.torn, 0);
    EXPECT_EQ(view.unpainted, 0);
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
