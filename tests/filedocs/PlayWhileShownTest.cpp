#include "docview/ExposureColors.h"
#include "filedocs/AviDoc.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

using filedocs_test::Opened;

// Copies the rows, reading the threshold the user-interface thread moves.
class CopyingPort : public ExposureColorPort {
public:
    std::atomic<uint32_t> threshold{0};
    uint32_t OverExposureThreshold() const override { return threshold.load(); }
    void ConvertRows(int, uint32_t, const Bitmap& source, Bitmap& out, int32_t first, int32_t end) const override
    {
        for (int32_t y = first; y < end; ++y)
            std::copy_n(source.row(y), 3 * source.width(), out.row(y));
    }
};

// A player thread loads the movie's frames while the user-interface thread
// keeps asking for the picture and changing how it is shown (exposure
// colours and their threshold too): every picture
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
    const auto port = std::make_shared<CopyingPort>();
    SetExposureColorPort(port);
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
        avi.doc->SetExposureDisplay(changes % 3);
        port->threshold = static_cast<uint32_t>(changes % 256);
        const std::shared_ptr<const Bitmap> shown = avi.doc->GetBitmap();
        EXPECT_TRUE(shown && !shown->isNull());
        ++changes;
    }
    player.join();
    SetExposureColorPort(nullptr);
    EXPECT_EQ(wrong, 0);
}

} // namespace
