#include "LayoutFixtures.h"

#include "filedocs/LayoutVideoExport.h"
#include "formats/VideoExportWriter.h"
#include "formats/AviTestSupport.h"
#include "formats/AviTypes.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

using namespace avitest;
using layout_test::Docs;
using layout_test::Layout;

struct ExportCase {
    std::string name;
    uint32_t fourcc;
    std::string codec; // as ffprobe names it
    int tolerance;     // per channel, after decoding
};

std::ostream& operator<<(std::ostream& out, const ExportCase& c) { return out << c.name; }

class LayoutVideoExportTest : public testing::TestWithParam<ExportCase> {};

TEST_P(LayoutVideoExportTest, WritesEveryFrameOfThePlayRangeThatFfmpegReadsBack)
{
    const ExportCase& c = GetParam();
    testing_support::TempDir dir;
    Layout layout(Docs({{1000, 0, 99}}), 1, {0, 0, 400, 330});
    layout.doc.SetStartFrame({0, 20});
    layout.doc.SetEndFrame({0, 31});
    layout.doc.SetCurFrame(BlockFrame(0, 50));
    VideoExportRecord record;
    record.path = (dir / "layout.avi").string();
    record.width = 320;
    record.height = 240;
    record.rate = 25;
    record.compressor.fccHandler = c.fourcc;
    record.imageAreaOnly = true;
    LayoutVideoExport job(layout.doc, record);
    ASSERT_EQ(job.Run(), LayoutVideoExport::Result::Written);
    EXPECT_EQ(job.Total(), 12);
    EXPECT_EQ(job.Done(), 12);
    // The layout goes back where it was.
    EXPECT_EQ(layout.doc.GetCurFrame(), BlockFrame(0, 50));
    EXPECT_EQ(layout.panes[0]->GetCurFrame(), BlockFrame(0, 50));
    EXPECT_FALSE(std::filesystem::exists(record.path + ".part"));
    if (!HaveFfmpeg())
        GTEST_SKIP() << "no ffmpeg";

    Probe probe;
    ASSERT_TRUE(ProbeFile(record.path, probe));
    EXPECT_EQ(probe.codec, c.codec);
    EXPECT_EQ(probe.width, 320);
    EXPECT_EQ(probe.height, 240);
    EXPECT_EQ(probe.rate, "25/1");
    EXPECT_EQ(probe.frames, 12);
    std::string frames;
    ASSERT_TRUE(FfmpegFrames(record.path, frames));
    ASSERT_EQ(frames.size(), size_t{12} * 320 * 240 * 3);
    for (int n = 0; n < 12; ++n) {
        const uint8_t* centre = reinterpret_cast<const uint8_t*>(frames.data()) + size_t(n) * 320 * 240 * 3 +
                                (size_t(120) * 320 + 160) * 3;
        EXPECT_NEAR(centre[0], layout_test::PaneDoc::FrameBlue(20 + n), c.tolerance) << "frame " << n;
        EXPECT_NEAR(centre[1], layout.panes[0]->mark, c.tolerance) << "frame " << n;
        EXPECT_NEAR(centre[2], 0x20, c.tolerance) << "frame " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Codecs, LayoutVideoExportTest,
                         testing::Values(ExportCase{"uncompressed", fccDIB, "rawvideo", 1},
                                         ExportCase{"motion JPEG", fccMJPG, "mjpeg", 8}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(LayoutVideoExportStopTest, AStoppedExportLeavesNoFile)
{
    testing_support::TempDir dir;
    Layout layout(Docs({{1000, 0, 99999}, {500, 0, 49999}}), 2, {0, 0, 320, 200});
    VideoExportRecord record;
    record.path = (dir / "stopped.avi").string();
    record.playRangeOnly = false;
    LayoutVideoExport job(layout.doc, record);
    LayoutVideoExport::Result result = LayoutVideoExport::Result::Failed;
    std::thread worker([&] { result = job.Run(); });
    while (job.Done() < 3)
        std::this_thread::yield();
    job.Stop();
    worker.join();
    EXPECT_EQ(result, LayoutVideoExport::Result::Stopped);
    EXPECT_LT(job.Done(), job.Total());
    EXPECT_FALSE(std::filesystem::exists(record.path));
    EXPECT_FALSE(std::filesystem::exists(record.path + ".part"));
}

TEST(LayoutVideoExportStopTest, AFailedExportKeepsAnOlderFileUnderTheName)
{
    testing_support::TempDir dir;
    const std::string path = dir.write("kept.avi", "an older file").string();
    Layout layout(Docs({{1000, 0, 9}}), 1, {0, 0, 320, 200});
    VideoExportRecord record;
    record.path = path;
    record.compressor.fccHandler = MakeFourCC("XVID"); // no such codec here
    LayoutVideoExport job(layout.doc, record);
    EXPECT_EQ(job.Run(), LayoutVideoExport::Result::Failed);
    EXPECT_EQ(testing_support::TempDir::read(path), "an older file");
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

TEST(VideoExportWriterTest, RefusesSizesRatesAndFramesThatCannotBeWritten)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "x.avi").string();
    VideoExportWriter writer;
    EXPECT_FALSE(writer.Open(path, 0, 480, 10, 30, InitCompVars()));
    EXPECT_FALSE(writer.Open(path, 640, 480, 0, 30, InitCompVars()));
    EXPECT_FALSE(writer.Open(path, 640, 480, 10, 0, InitCompVars()));
    ASSERT_TRUE(writer.Open(path, 64, 48, 10, 30, InitCompVars()));
    EXPECT_FALSE(writer.WriteFrame(0, Bitmap(32, 48, 24)));
    EXPECT_FALSE(writer.WriteFrame(0, Bitmap(64, 48, 8)));
    // Nothing written: nothing to commit, and no file.
    EXPECT_FALSE(writer.Commit());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

} // namespace
