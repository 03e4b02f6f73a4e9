// The main window converting a downloaded one-shot recording for the
// multi-camera bar: the recording opened turned as the camera showed it,
// converted without a box into the images the job names, and closed again;
// a recording that is not there is skipped, quietly.

#include "RunningProgram.h"
#include "TvrsFixtures.h"

#include "app/ui/MainFrameBarHost.h"
#include "camera/bar/OneShotConversion.h"
#include "conversion/OutputNaming.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/com/HResult.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include <filesystem>

namespace {

using program_test::RunningProgram;

class OneShotConversionHost : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

TEST_F(OneShotConversionHost, TheRecordingIsConvertedTurnedInGreyAndClosed)
{
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    ui::MessageBoxAnswers boxes;
    tvrsfix::Options colour;
    colour.format = tvrs::PixelFormat::Bgr24;
    colour.blockFrames = {2};
    const std::string source = program.Path("shot.tvr");
    ASSERT_FALSE(tvrsfix::WriteRecording(source, colour).empty());

    MainFrameBarHost host(program.App(), program.MainFrame());
    OneShotConversion job;
    job.source = source;
    job.output = program.Path("shot.bmp");
    job.rotation = 270;
    job.bitDepth = 8;
    job.colourMode = 1;
    job.colourText = "BW";
    job.chromaZero = true;
    ASSERT_TRUE(host.ConvertOneShotRecording(job));

    EXPECT_TRUE(boxes.Asked().empty());
    // The close is carried out by the event loop, as the bar's next step is.
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.Documents().OpenDocuments().empty(); },
                                testing_support::kNoDeadline))
        << "the recording is closed again";
    for (int frame = 0; frame < 2; ++frame) {
        const std::string name = conversion::OutputNaming(job.output, false).MakeFrameFileName(frame);
        const QImage written(QString::fromStdString(name));
        ASSERT_FALSE(written.isNull()) << frame;
        EXPECT_EQ(written.size(), QSize(48, 64)) << "turned";
        EXPECT_TRUE(written.isGrayscale()) << frame;
    }

    job.source = program.Path("gone.tvr");
    job.output = program.Path("gone.bmp");
    EXPECT_FALSE(host.ConvertOneShotRecording(job));
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_FALSE(std::filesystem::exists(conversion::OutputNaming(job.output, false).MakeFrameFileName(0)));
}

TEST_F(OneShotConversionHost, TheRecordingIsMirroredTheWaysTheJobSays)
{
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    ui::MessageBoxAnswers boxes;
    tvrsfix::Options colour;
    colour.format = tvrs::PixelFormat::Bgr24;
    colour.blockFrames = {1};
    const std::string source = program.Path("shot.tvr");
    ASSERT_FALSE(tvrsfix::WriteRecording(source, colour).empty());
    MainFrameBarHost host(program.App(), program.MainFrame());

    // The first frame written for the job's mirroring and turn.
    const auto convert = [&](const std::string& name, bool flipHorizontal, bool flipVertical, int rotation = 0) {
        OneShotConversion job;
        job.source = source;
        job.output = program.Path(name + ".bmp");
        job.flipHorizontal = flipHorizontal;
        job.flipVertical = flipVertical;
        job.rotation = rotation;
        EXPECT_TRUE(host.ConvertOneShotRecording(job)) << name;
        return QImage(QString::fromStdString(conversion::OutputNaming(job.output, false).MakeFrameFileName(0)));
    };
    const QImage straight = convert("straight", false, false);
    const QImage leftRight = convert("left-right", true, false);
    const QImage topBottom = convert("top-bottom", false, true);
    ASSERT_FALSE(straight.isNull() || leftRight.isNull() || topBottom.isNull());
    ASSERT_EQ(leftRight.size(), straight.size());
    ASSERT_EQ(topBottom.size(), straight.size());
    EXPECT_NE(leftRight, straight) << "the picture is not symmetric, so a mirror shows";
    EXPECT_EQ(leftRight, straight.mirrored(true, false));
    EXPECT_EQ(topBottom, straight.mirrored(false, true));

    // Turned and mirrored: the picture is the recording mirrored as the
    // camera showed it and then turned, so with one mirror the converter
    // turns the other way and the mirror is applied once, after it.
    struct Turned {
        const char* name;
        int rotation;
        bool flipHorizontal, flipVertical;
        int converterTurn;
    };
    for (const Turned& t : {Turned{"90 left-right", 90, true, false, 270}, Turned{"90 top-bottom", 90, false, true, 270},
                            Turned{"270 left-right", 270, true, false, 90}, Turned{"90 both", 90, true, true, 90},
                            Turned{"180 left-right", 180, true, false, 180}}) {
        SCOPED_TRACE(t.name);
        const QImage turned = convert(std::string("turn ") + t.name, false, false, t.converterTurn);
        const QImage mirrored = convert(std::string("mirror ") + t.name, t.flipHorizontal, t.flipVertical, t.rotation);
        ASSERT_FALSE(turned.isNull() || mirrored.isNull());
        EXPECT_EQ(mirrored, turned.mirrored(t.flipHorizontal, t.flipVertical));
    }
    EXPECT_TRUE(boxes.Asked().empty());
}

} // namespace
