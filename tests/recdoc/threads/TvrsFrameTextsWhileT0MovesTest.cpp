// A player thread draws the frame texts of a recording, holding a pin as the
// player does, while the user-interface thread moves T=0 again and again,
// which opens the recording anew and rebuilds its marks: the texts never
// read the marks while they are being rebuilt (the thread checker tells),
// and the marks the user-interface thread reads follow every move.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

TEST(TvrsFrameTextsWhileT0Moves, TextsReadWholeMarkSets)
{
    ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK);
    testing_support::TempDir dir;
    ui::MessageBoxAnswers boxes;
    tvrsfix::Options o;
    const std::string path = (dir / "rec.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
    const auto doc = std::make_shared<CTvrsDoc>();
    ASSERT_TRUE(doc->OpenFiles(path));
    ASSERT_EQ(doc->GetBlockList().mode, 2);
    TvrsSuperimposeSettings s;
    s.siType = 2;
    s.displayEventMarks = true;
    doc->SetSuperimposeSettings(s);

    std::atomic<bool> done{false};
    std::atomic<int> drawn{0};
    std::thread player([pin = doc->Pin(), &done, &drawn] {
        auto& recording = static_cast<CTvrsDoc&>(*pin);
        while (!done) {
            // Block 0's T=0 stays a mark whatever block 1's T=0 is.
            for (int32_t frame = -4; frame <= 4; ++frame)
                recording.PrepareFrameTexts({1, frame}, 0, 0);
            recording.PrepareFrameTexts({0, 0}, 0, 0);
            ++drawn;
        }
    });
    for (int round = 0; round < 12; ++round) {
        const int32_t t0 = round % 3 + 1;
        doc->SetT0Frame(1, t0, true, 0);
        FrameMarkSet marks;
        doc->GetFrameMarkSet(marks);
        EXPECT_TRUE(marks.Contains({1, -t0})) << "round " << round;
    }
    // At least one pass over the frames after the last move.
    const int before = drawn;
    while (drawn < before + 2)
        std::this_thread::yield();
    done = true;
    player.join();
    doc->CloseMedia();
    tvrs::UnregisterConverterClass();
}

} // namespace
