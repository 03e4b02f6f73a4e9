// A recording split over three part files opened in the whole program as a
// user opens it: shown in a child frame with its first frame, stepped
// through the main window's route across the part boundaries and from one
// block to the next, played by the real player and stopped; a file the
// converter cannot open gives one box that names it.

#include "app/ui/RunningProgram.h"

#include "TvrsFixtures.h"
#include "docview/FrameCommandIds.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using program_test::RunningProgram;

class OpenTvrsRecording : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

TEST_F(OpenTvrsRecording, ThreePartRecordingShowsStepsAndPlays)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    tvrsfix::Options o;
    o.parts = 3;
    const std::vector<std::string> parts = tvrsfix::WriteRecording(program.Path("rec.tvr"), o);
    ASSERT_EQ(parts.size(), 3u);

    // Opening the middle part opens the recording from its first part.
    ASSERT_TRUE(program.Documents().OpenDocumentFile(parts[1]))
        << (boxes.Asked().empty() ? "" : boxes.Asked().front().text);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    DocChildFrame* frame = program.ActiveFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(program.Documents().DocumentKind(frame->Doc()), kDocRecordedData);
    auto* doc = dynamic_cast<CTvrsDoc*>(&frame->Doc());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->FileSet().Files().size(), 3u);
    CBNLightView* view = program.ActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, -10));
    ASSERT_FALSE(view->Frame().image.isNull());
    EXPECT_EQ(view->Frame().image.size(), QSize(64, 48));
    EXPECT_NE(doc->GetInfoText().find("Frame_Rate: 1000\n"), std::string::npos) << "the property lines";

    // Step by step through every frame of the recording: across the parts'
    // boundaries and from block 0 into block 1, each frame as written.
    int64_t running = 0;
    for (int16_t block = 0; block < 2; ++block) {
        const int32_t n = o.blockFrames[static_cast<size_t>(block)];
        for (int32_t f = -(n / 2); f < n - n / 2; ++f, ++running) {
            ASSERT_EQ(doc->GetCurFrame(), BlockFrame(block, f));
            const std::shared_ptr<const Bitmap> shown = doc->GetBitmap();
            ASSERT_TRUE(shown && !shown->isNull());
            const auto [cx, cy] = tvrsfix::BlobCentre(o, running);
            EXPECT_EQ(shown->row(cy)[cx], 240) << "the blob of frame " << block << "," << f;
            EXPECT_TRUE(program.Command(kCmdStepForward));
            QCoreApplication::processEvents();
        }
    }
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(1, 7)) << "no step past the last frame";

    // The real player moves the document on.
    EXPECT_TRUE(program.Command(kCmdJumpToStart));
    QCoreApplication::processEvents();
    const BlockFrame start = doc->GetCurFrame();
    EXPECT_TRUE(program.Command(kCmdPlay));
    EXPECT_TRUE(QTest::qWaitFor([&] { return doc->GetCurFrame() != start; }, testing_support::kNoDeadline));
    EXPECT_TRUE(program.Command(kCmdStopPlaying));
    EXPECT_FALSE(doc->IsPlaying());

    program.Documents().CloseAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(CTvrsDoc::OpenFileCount(), 0) << "closing gives its files back";
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

TEST_F(OpenTvrsRecording, UnreadableRecordingIsNamedInOneBox)
{
    ui::MessageBoxAnswers boxes{ui::IDOK, ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string path = program.Path("broken.tvr");
    program.Folder().write("broken.tvr", "not a recording");
    EXPECT_FALSE(program.Documents().OpenDocumentFile(path));
    EXPECT_TRUE(program.Documents().OpenDocuments().empty());
    int naming = 0;
    for (const ui::MessageBoxRequest& asked : boxes.Asked())
        if (asked.text.rfind("Could not open file.\n" + path, 0) == 0)
            ++naming;
    EXPECT_EQ(naming, 1);
    EXPECT_EQ(boxes.Asked().front().text.rfind("Could not open file.\n", 0), 0u) << "before the framework's message";
    EXPECT_TRUE(CTvrsDoc::OpenErrors().empty());
}

} // namespace
