#include "filedocs/AviDoc.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using filedocs_test::Opened;

// A player thread steps the movie under the document's lock while the
// user-interface thread keeps asking for the picture and changing how it is
// shown: every picture the player got is a whole frame of the movie.
TEST(PlayWhileShownTest, PlayerFramesStayWholeWhileTheDisplayChanges)
{
    testing_support::TempDir dir;
    constexpr int kFrames = 24;
    sample::AviOptions options;
    options.width = 32;
    options.height = 16;
    options.frames = kFrames;
    options.motionJpeg = true;
    ASSERT_TRUE(sample::WriteAvi((dir / "play.avi").string(), options));
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open((dir / "play.avi").string()));
    std::vector<Bitmap> expected;
    for (int n = 0; n < kFrames; ++n)
        expected.push_back(avi.Frame(n));

    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    std::thread player([&] {
        for (int round = 0; round < 3; ++round) {
            for (int n = 0; n < kFrames; ++n) {
                const BlockFrame position{0, n};
                avi.doc->LockForFrame(position, 0.0);
                avi.doc->SetCurFrame(position);
                const std::shared_ptr<const Bitmap> source = avi.doc->GetSourceBitmap();
                avi.doc->Unlock(position);
                if (!source || *source != expected[static_cast<size_t>(n)])
                    ++wrong;
                avi.doc->GetBitmap();
            }
        }
        done = true;
    });
    int changes = 0;
    while (!done) {
        avi.doc->SetFlipLeftRight(changes % 2);
        avi.doc->SetRotation(static_cast<uint16_t>(90 * (changes % 4)));
        avi.doc->SetTrimEnabled(changes % 3 == 0);
        avi.doc->SetTrimRect({1, 1, 9, 9});
        const std::shared_ptr<const Bitmap> shown = avi.doc->GetBitmap();
        EXPECT_TRUE(shown && !shown->isNull());
        ++changes;
    }
    player.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
