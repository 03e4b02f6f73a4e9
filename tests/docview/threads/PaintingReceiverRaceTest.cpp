// A painter comes and goes while another thread loads frames: every
// picture published from the moment it is added until it is removed has its
// paint format, and that format shows the picture's own frame. (The picture
// shown when it came is drawn as it is.)

#include "docview/DocTestKinds.h"
#include "platform/app/FrameChangedSignal.h"
#include "platform/app/MessageQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

uint8_t FrameStamp(const BlockFrame& position) { return static_cast<uint8_t>(position.frame * 3 + 1); }

// Frames filled with their stamp, tall enough to be converted in bands.
class StampedDoc : public TestDoc {
protected:
    void ShowFrame(const BlockFrame& position) override
    {
        auto frame = std::make_shared<Bitmap>(24, 160, 24);
        for (int32_t y = 0; y < frame->height(); ++y)
            std::memset(frame->row(y), FrameStamp(position), static_cast<size_t>(frame->stride()));
        SetBitmap(std::move(frame));
    }
};

// Whether the paint format shows the picture's frame: every B, G, R the
// stamp, every fourth byte 255.
bool PaintShowsItsFrame(const ShownPicture& shown)
{
    const Bitmap& paint = *shown.paint;
    if (paint.bitCount() != 32 || paint.width() != shown.image->width() || paint.height() != shown.image->height())
        return false;
    const uint8_t stamp = FrameStamp(shown.position);
    for (int32_t y = 0; y < paint.height(); ++y)
        for (int32_t i = 0; i < 4 * paint.width(); ++i)
            if (paint.row(y)[i] != (i % 4 == 3 ? 255 : stamp))
                return false;
    return true;
}

TEST(PaintingReceiverRace, APainterNeverFindsAPicturePublishedSinceItCameWithoutItsFormat)
{
    StampedDoc doc;
    std::atomic<bool> stop{false};
    std::atomic<int> loads{0};
    std::thread loader([&] {
        for (int32_t frame = 0; !stop.load(); frame = (frame + 1) % 100, ++loads)
            doc.LoadFrame({0, frame});
    });
    // Also when an assertion ends the test early.
    struct StopFirst {
        std::atomic<bool>& stop;
        std::thread& loader;
        ~StopFirst()
        {
            stop = true;
            loader.join();
        }
    } stopFirst{stop, loader};

    int seen = 0;
    // Rounds until both sides have had many turns, however the threads run.
    for (int round = 0; round < 300 || loads.load() < 300; ++round) {
        const auto painter = std::make_shared<ui::FrameChangedSignal>(std::make_shared<ui::MessageQueue>(), 1);
        doc.AddFrameReceiver(painter, /*pacesPlayer=*/true, /*paints=*/true);
        // Shown at the latest when the painter had come: any later one was
        // published with the painter there.
        const uint64_t cameAt = doc.GetShownPicture()->sequence;
        // A few pictures published since, as the loader's turns give them.
        for (int look = 0, tries = 0; look < 3 && tries < 10000; ++tries) {
            const ShownPicturePtr shown = doc.GetShownPicture();
            if (!shown->image || shown->sequence <= cameAt) {
                std::this_thread::yield(); // nothing loaded yet, or no picture since
                continue;
            }
            ++look;
            ASSERT_TRUE(shown->paint) << "round " << round << ", frame " << shown->position.frame;
            ASSERT_TRUE(PaintShowsItsFrame(*shown)) << "round " << round;
            ++seen;
        }
        doc.RemoveFrameReceiver(painter);
        std::this_thread::yield();
    }
    EXPECT_GT(seen, 0);
}

} // namespace
