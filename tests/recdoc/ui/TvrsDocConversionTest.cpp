// A range of a fixture recording converted to BMP files through the
// conversion engine: the written frames are the recorded ones with the
// superimposed information burnt into the item bands, and the information
// text beside them is the recording's file information. The expected texts
// are kept in tests/data/recdoc/conversion (run with VARIR_WRITE_GOLDEN=1 to
// write them anew).

#include "TvrsFixtures.h"
#include "conversion/ConversionSetup.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/ShownPixel.h"
#include "recdoc/TvrsConversionSource.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/TvrsTimingDocument.h"
#include "support/Golden.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

namespace {

// The information text from its file information line on (what comes
// before is the recording's property text).
std::string FileInformationPart(const std::string& info)
{
    const size_t at = info.find("; File Information");
    return at == std::string::npos ? std::string() : info.substr(at);
}

// The green channel stands for grey.
uint8_t Grey(const Bitmap& b, int32_t x, int32_t y) { return ShownPixel(b, x, y)[1]; }

class TvrsDocConversionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void Open(const tvrsfix::Options& options)
    {
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, options).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }

    // Converts start..end into out (a name in the test folder); the outcome.
    conversion::ConversionOutcome Convert(const BlockFrame& start, const BlockFrame& end, const std::string& out,
                                          unsigned workers = 2)
    {
        int32_t width = 0, height = 0;
        doc_.GetImageSize(width, height);
        conversion::ConversionRequest request;
        request.outPath = (dir_ / out).string();
        request.imageWidth = width;
        request.imageHeight = height;
        request.diskMarginBytes = 0;
        request.workers = workers;
        std::string error;
        auto setup = conversion::PrepareConversion(request, error);
        EXPECT_TRUE(setup) << error;
        if (!setup)
            return {};
        TvrsConversionSource source(doc_, start, end, "Full Frames (Uncompressed)");
        conversion::ConversionRun run(source, *setup->composite, *setup->writer, setup->diskWatch.get(),
                                      setup->settings, {});
        return run.Write();
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(TvrsDocConversionTest, RangeToBmpCarriesTheInformationInItsBandsFrameByFrame)
{
    tvrsfix::Options options;
    options.width = 320;
    options.height = 240;
    Open(options);
    TvrsSuperimposeSettings spi;
    spi.siType = 2;
    doc_.SetSuperimposeSettings(spi);

    const auto outcome = Convert({0, -3}, {0, 4}, "take.bmp");
    ASSERT_TRUE(outcome.result);
    ASSERT_EQ(outcome.framesWritten, 8);
    for (int i = 0; i < 8; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "take_%08d.bmp", i);
        const QImage written((dir_ / name).string().c_str());
        ASSERT_FALSE(written.isNull()) << name;
        const auto recorded = doc_.ReadFrame({0, -3 + i}, false);
        ASSERT_TRUE(recorded);
        ASSERT_EQ(written.width(), recorded->width());
        ASSERT_EQ(written.height(), recorded->height());
        const int32_t h = recorded->height();
        int middle = 0, top = 0, bottom = 0;
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < recorded->width(); ++x) {
                const bool same = qGreen(written.pixel(x, y)) == Grey(*recorded, x, y);
                if (y >= 2 * h / 5 && y < 3 * h / 5)
                    middle += same ? 0 : 1;
                else if (y < h / 5)
                    top += same ? 0 : 1;
                else if (y >= h - h / 5)
                    bottom += same ? 0 : 1;
            }
        }
        EXPECT_EQ(middle, 0) << name << ": the picture is the recorded frame";
        EXPECT_GT(top, 200) << name << ": the top row of items";
        EXPECT_GT(bottom, 200) << name << ": the bottom row of items";
    }
}

struct WorkerCase {
    const char* name;
    tvrs::PixelFormat format;
    bool toned; // gamma and contrast set in the converter
};

class TvrsDocConversionWorkers : public TvrsDocConversionTest, public ::testing::WithParamInterface<WorkerCase> {};

// Each worker reads through converter objects of its own: they must render
// with the document's settings, and the burnt-in texts must be those of the
// worker's own frame.
TEST_P(TvrsDocConversionWorkers, EightWorkersWriteWhatOneWorkerWritesAndTheDocumentShows)
{
    const WorkerCase& c = GetParam();
    tvrsfix::Options options;
    options.format = c.format;
    options.width = 160;
    options.height = 120;
    options.blockFrames = {24, 16};
    Open(options);
    if (c.toned) {
        doc_.FileSet().SetGamma(2);
        doc_.FileSet().SetContrast(40);
    }
    TvrsSuperimposeSettings spi;
    spi.siType = 2;
    doc_.SetSuperimposeSettings(spi);
    doc_.LoadFrame({1, 3});

    const BlockFrame start{0, -12}, end{0, 11};
    ASSERT_EQ(Convert(start, end, "one.bmp", 1).framesWritten, 24);
    ASSERT_EQ(Convert(start, end, "eight.bmp", 8).framesWritten, 24);
    for (int i = 0; i < 24; ++i) {
        char number[32];
        std::snprintf(number, sizeof number, "_%08d.bmp", i);
        const std::string one = testing_support::TempDir::read(dir_ / ("one" + std::string(number)));
        ASSERT_FALSE(one.empty()) << "frame " << i;
        EXPECT_EQ(testing_support::TempDir::read(dir_ / ("eight" + std::string(number))), one) << "frame " << i;
    }
    for (int i = 0; i < 24; i += 7) {
        const QImage written((dir_ / ("eight_" + std::string(8 - std::to_string(i).size(), '0') + std::to_string(i) +
                                      ".bmp")).string().c_str());
        const auto shown = doc_.ReadFrame({0, start.frame + i}, true);
        ASSERT_TRUE(shown && !written.isNull()) << "frame " << i;
        ASSERT_EQ(written.width(), shown->width());
        int different = 0;
        for (int32_t y = 0; y < shown->height(); ++y)
            for (int32_t x = 0; x < shown->width(); ++x) {
                const Bgr want = ShownPixel(*shown, x, y);
                const QRgb got = written.pixel(x, y);
                different += (qBlue(got) != want[0] || qGreen(got) != want[1] || qRed(got) != want[2]) ? 1 : 0;
            }
        EXPECT_EQ(different, 0) << "frame " << i;
    }
    // The document still shows its own frame.
    EXPECT_EQ(doc_.GetCurFrame(), BlockFrame(1, 3));
}

INSTANTIATE_TEST_SUITE_P(Recordings, TvrsDocConversionWorkers,
                         ::testing::Values(WorkerCase{"Mono", tvrs::PixelFormat::Mono8, false},
                                           WorkerCase{"MonoToned", tvrs::PixelFormat::Mono8, true},
                                           WorkerCase{"Colour", tvrs::PixelFormat::Bgr24, false},
                                           WorkerCase{"ColourToned", tvrs::PixelFormat::Bgr24, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TvrsDocConversionTest, MultiBlockInformationTextGolden)
{
    Open(tvrsfix::Options{});
    ASSERT_TRUE(Convert({0, -3}, {0, 4}, "take.bmp").result);
    const std::string info = testing_support::TempDir::read(dir_ / "take_bmp.txt");
    testing_support::ExpectGolden(FileInformationPart(info), "recdoc/conversion/MultiBlock.txt");
    // The recording's property text of the range comes first, once.
    const size_t heading = info.find("Frame_Rate: ");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_LT(heading, info.find("; File Information"));
    EXPECT_EQ(info.find("; File Information"), info.rfind("; File Information"));
}

TEST_F(TvrsDocConversionTest, EventRecordingInformationTextGolden)
{
    tvrsfix::Options options;
    options.blockFrames = {40};
    Open(options);
    ASSERT_TRUE(Convert({0, -10}, {0, 9}, "take.bmp").result);
    const std::string info = testing_support::TempDir::read(dir_ / "take_bmp.txt");
    testing_support::ExpectGolden(FileInformationPart(info), "recdoc/conversion/Events.txt");
}

TEST_F(TvrsDocConversionTest, RecordingTimingTablesGolden)
{
    Open(tvrsfix::Options{});
    std::string table;
    ASSERT_TRUE(WriteRecordingTimingTable(doc_, 0, table));
    testing_support::ExpectGolden(table, "recdoc/conversion/MultiBlockTiming.csv");

    tvrsfix::Options events;
    events.blockFrames = {40};
    CTvrsDoc single;
    const std::string path = (dir_ / "single.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, events).empty());
    ASSERT_TRUE(single.OpenFiles(path));
    table.clear();
    ASSERT_TRUE(WriteRecordingTimingTable(single, 0, table));
    testing_support::ExpectGolden(table, "recdoc/conversion/EventsTiming.csv");
}

} // namespace
