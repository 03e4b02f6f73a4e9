#include "filedocs/AviDoc.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using filedocs_test::Opened;

// A player thread loads the movie's frames while the user-interface thread
// keeps asking for the picture and changing how it is shown: every picture
// published is made from the frame of the position published with it.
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
                avi.doc->LoadFrame(BlockFrame{0, n});
                const ShownPicturePtr shown = avi.doc->GetShownPicture();
                const auto at = static_cast<size_t>(shown->position.frame);
                if (!shown->source || at >= expected.size() || *shown->source != expected[at] || !shown->image)
                    ++wrong;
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
