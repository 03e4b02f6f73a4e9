// A stored movie document converted to an image sequence through its
// adapter: the run reads the selected frames without moving the document,
// the document stays pinned while the adapter lives, and the sequence it
// writes opens as a document showing the same frames. Workers reading with
// readers of their own write the same files as one worker alone.

#include "conversion/ConversionSetup.h"
#include "conversion/DocConversionSource.h"
#include "docview/DocTestPorts.h"
#include "filedocs/AviDoc.h"
#include "filedocs/BmpDoc.h"
#include "outside/OutsideClasses.h"
#include "platform/win/StringTable.h"

#include "SampleRecordings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kWidth = 32;
constexpr int32_t kHeight = 16;

TEST(DocConversionSource, AMovieSelectionBecomesASequenceThatOpensWithTheSameFrames)
{
    win::SetStringLanguage(0x0409);
    FakeMainFrame mainFrame; // a sequence opens only inside the program's window
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = 12;
    ASSERT_TRUE(sample::WriteAvi((dir / "movie.avi").string(), options));
    outside::RegisterOutsideClasses();
    CAviDoc movie;
    movie.SetMainFramePorts(mainFrame.Ports());
    ASSERT_TRUE(movie.OnOpenDocument((dir / "movie.avi").string()));
    movie.SetStartFrame(BlockFrame(0, 2));
    movie.SetEndFrame(BlockFrame(0, 9));
    movie.SetCurFrame(BlockFrame(0, 5));
    const ShownPicturePtr shown = movie.GetShownPicture();

    conversion::ConversionOutcome outcome;
    {
        conversion::DocConversionSource source(movie, false);
        EXPECT_TRUE(movie.IsPinned());
        conversion::ConversionRequest request;
        request.outPath = (dir / "take.bmp").string();
        request.imageWidth = kWidth;
        request.imageHeight = kHeight;
        request.workers = 2;
        std::string error;
        std::optional<conversion::ConversionSetup> setup = conversion::PrepareConversion(request, error);
        ASSERT_TRUE(setup) << error;
        conversion::ConversionRun run(source, *setup->composite, *setup->writer, setup->diskWatch.get(),
                                      setup->settings, {});
        outcome = run.Write();
    }
    EXPECT_TRUE(outcome.result);
    EXPECT_FALSE(movie.IsPinned());
    // The user's picture and position stayed where they were.
    EXPECT_EQ(movie.GetShownPicture(), shown);
    EXPECT_EQ(movie.GetCurFrame(), BlockFrame(0, 5));

    CBmpDoc sequence;
    sequence.SetMainFramePorts(mainFrame.Ports());
    ASSERT_TRUE(sequence.OnOpenDocument((dir / "take_00000000.bmp").string()));
    EXPECT_EQ(sequence.GetLastFrame().frame - sequence.GetFirstFrame().frame, 7);
    for (int32_t k = 0; k < 8; ++k) {
        const std::shared_ptr<const Bitmap> written =
            sequence.ReadFrame(BlockFrame(0, sequence.GetFirstFrame().frame + k), false);
        const std::shared_ptr<const Bitmap> original = movie.ReadFrame(BlockFrame(0, 2 + k), false);
        ASSERT_TRUE(written && original) << "frame " << k;
        EXPECT_EQ(*written, *original) << "frame " << k;
    }
    sequence.OnCloseDocument();
    movie.OnCloseDocument();
}

struct WorkerCase {
    const char* name;
    bool motionJpeg;
    bool flipped; // the display stage turns the frames over
};

class DocConversionWorkers : public ::testing::TestWithParam<WorkerCase> {};

TEST_P(DocConversionWorkers, EightWorkersWriteTheFramesOneWorkerWritesAsShown)
{
    const WorkerCase& c = GetParam();
    win::SetStringLanguage(0x0409);
    FakeMainFrame mainFrame;
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = 40;
    options.motionJpeg = c.motionJpeg;
    ASSERT_TRUE(sample::WriteAvi((dir / "movie.avi").string(), options));
    outside::RegisterOutsideClasses();
    CAviDoc movie;
    movie.SetMainFramePorts(mainFrame.Ports());
    ASSERT_TRUE(movie.OnOpenDocument((dir / "movie.avi").string()));
    movie.SetFlipTopBottom(c.flipped ? 1 : 0);
    // The player's read-ahead is running on frames elsewhere meanwhile.
    movie.SetCurFrame(BlockFrame(0, 30));
    movie.SetCurFrame(BlockFrame(0, 31));

    const auto convert = [&](unsigned workers, const std::string& name) {
        conversion::DocConversionSource source(movie, true);
        conversion::ConversionRequest request;
        request.outPath = (dir / name).string();
        request.imageWidth = kWidth;
        request.imageHeight = kHeight;
        request.workers = workers;
        std::string error;
        std::optional<conversion::ConversionSetup> setup = conversion::PrepareConversion(request, error);
        EXPECT_TRUE(setup) << error;
        if (!setup)
            return int64_t{-1};
        conversion::ConversionRun run(source, *setup->composite, *setup->writer, setup->diskWatch.get(),
                                      setup->settings, {});
        return run.Write().framesWritten;
    };
    ASSERT_EQ(convert(1, "one.bmp"), options.frames);
    ASSERT_EQ(convert(8, "eight.bmp"), options.frames);

    for (int32_t k = 0; k < options.frames; ++k) {
        char number[16];
        std::snprintf(number, sizeof number, "_%08d.bmp", k);
        const std::string one = testing_support::TempDir::read(dir / ("one" + std::string(number)));
        ASSERT_FALSE(one.empty()) << "frame " << k;
        EXPECT_EQ(testing_support::TempDir::read(dir / ("eight" + std::string(number))), one) << "frame " << k;
    }
    // What one worker wrote is what the document shows.
    CBmpDoc sequence;
    sequence.SetMainFramePorts(mainFrame.Ports());
    ASSERT_TRUE(sequence.OnOpenDocument((dir / "eight_00000000.bmp").string()));
    for (int32_t k = 0; k < options.frames; k += 13) {
        const auto written = sequence.ReadFrame(BlockFrame(0, sequence.GetFirstFrame().frame + k), false);
        const auto shown = movie.ReadFrame(BlockFrame(0, k), true);
        ASSERT_TRUE(written && shown) << "frame " << k;
        EXPECT_EQ(*written, *shown) << "frame " << k;
    }
    sequence.OnCloseDocument();
    movie.OnCloseDocument();
}

INSTANTIATE_TEST_SUITE_P(Movies, DocConversionWorkers,
                         ::testing::Values(WorkerCase{"Uncompressed", false, false},
                                           WorkerCase{"MotionJpeg", true, false},
                                           WorkerCase{"MotionJpegFlipped", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
