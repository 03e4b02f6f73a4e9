// A player thread steps through a recording split over parts while the
// user-interface thread changes how it is shown and reads the recording's
// texts: every picture is the frame of the position published with it, and
// the converter's select-then-read pairs never interleave.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

namespace {

TEST(TvrsPlayWhileShown, PlayerFramesStayWholeWhileTheDisplayChanges)
{
    ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK);
    testing_support::TempDir dir;
    ui::MessageBoxAnswers boxes;
    tvrsfix::Options o;
    o.parts = 3;
    ASSERT_EQ(tvrsfix::WriteRecording((dir / "rec.tvr").string(), o).size(), 3u);
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles((dir / "rec-V2.tvr").string()));

    // The frames as read, before any display setting changes.
    std::map<BlockFrame, std::shared_ptr<const Bitmap>> expected;
    for (int16_t block = 0; block < 2; ++block) {
        const int32_t n = o.blockFrames[static_cast<size_t>(block)];
        for (int32_t frame = -(n / 2); frame < n - n / 2; ++frame)
            expected[{block, frame}] = doc.ReadFrame({block, frame}, false);
    }

    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::thread player([&] {
        for (int round = 0; round < 3; ++round) {
            for (const auto& [position, frame] : expected) {
                doc.LoadFrame(position);
                const ShownPicturePtr shown = doc.GetShownPicture();
                const auto found = expected.find(shown->position);
                if (!shown->source || found == expected.end() || *shown->source != *found->second || !shown->image)
                    ++wrong;
            }
        }
        done = true;
    });
    int changes = 0;
    while (!done) {
        doc.SetFlipLeftRight(changes % 2);
        doc.SetFlipTopBottom(changes % 3 == 0);
        doc.SetCutoutMode(changes % 4 == 0 ? 1 : 0);
        doc.SetCutoutOffset({changes % 7, changes % 5});
        EXPECT_EQ(doc.GetShutterText(), "2k");
        const std::shared_ptr<const Bitmap> shown = doc.GetBitmap();
        EXPECT_TRUE(shown && !shown->isNull());
        const BlockFrame at{1, changes % 8};
        const std::shared_ptr<const Bitmap> read = doc.ReadFrame(at, false);
        EXPECT_TRUE(read && *read == *expected[at]) << "a reader beside the player";
        ++changes;
    }
    player.join();
    EXPECT_EQ(wrong, 0);
    doc.CloseMedia();
    tvrs::UnregisterConverterClass();
}

} // namespace
