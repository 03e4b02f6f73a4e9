#include "LayoutFixtures.h"

#include "filedocs/LayoutVideoExport.h"
#include "formats/VideoExportWriter.h"
#include "formats/AviTestSupport.h"
#include "formats/AviTypes.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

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

// Runs the export on a worker and stops it once `frames` are written.
LayoutVideoExport::Result StopAfter(LayoutVideoExport& job, int32_t frames)
{
    LayoutVideoExport::Result result = LayoutVideoExport::Result::Failed;
    std::thread worker([&] { result = job.Run(); });
    while (job.Done() < frames)
        std::this_thread::yield();
    job.Stop();
    worker.join();
    return result;
}

TEST(LayoutVideoExportStopTest, AStoppedExportKeepsItsFramesOnlyUnderAnIncompleteName)
{
    testing_support::TempDir dir;
    // An older file of the name stays as it was: the export did not finish.
    const std::string path = dir.write("stopped.avi", "an older file").string();
    Layout layout(Docs({{1000, 0, 99999}, {500, 0, 49999}}), 2, {0, 0, 320, 200});
    VideoExportRecord record;
    record.path = path;
    record.width = 160;
    record.height = 120;
    record.playRangeOnly = false;
    LayoutVideoExport job(layout.doc, record);
    EXPECT_EQ(StopAfter(job, 3), LayoutVideoExport::Result::Stopped);
    EXPECT_LT(job.Done(), job.Total());
    EXPECT_EQ(testing_support::TempDir::read(path), "an older file");
    EXPECT_FALSE(std::filesystem::exists(record.path + ".part"));
    const std::string kept = (dir / "stopped-incomplete.avi").string();
    EXPECT_EQ(job.IncompletePath(), kept);
    ASSERT_TRUE(std::filesystem::exists(kept));
    if (!HaveFfmpeg())
        GTEST_SKIP() << "no ffmpeg";
    Probe probe;
    ASSERT_TRUE(ProbeFile(kept, probe));
    EXPECT_EQ(probe.frames, job.Done());
    EXPECT_EQ(probe.width, 160);
}

TEST(LayoutVideoExportStopTest, AnExportStoppedBeforeItsFirstFrameLeavesNothing)
{
    testing_support::TempDir dir;
    Layout layout(Docs({{1000, 0, 99}}), 1, {0, 0, 320, 200});
    VideoExportRecord record;
    record.path = (dir / "none.avi").string();
    LayoutVideoExport job(layout.doc, record);
    job.Stop();
    EXPECT_EQ(job.Run(), LayoutVideoExport::Result::Stopped);
    EXPECT_EQ(job.IncompletePath(), "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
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

// A file that can take no further frame ends the export: what it holds is
// kept under the "-incomplete" name, as for a stop, and the export says why
// and how many frames it holds; nothing takes the output's own name.
TEST(LayoutVideoExportStopTest, AFileThatFillsUpKeepsItsFramesAsIncompleteAndSaysWhy)
{
    testing_support::TempDir dir;
    Layout layout(Docs({{1000, 0, 99}}), 1, {0, 0, 320, 200});
    VideoExportRecord record;
    record.path = (dir / "long.avi").string();
    record.width = 160;
    record.height = 120;
    record.playRangeOnly = false;
    LayoutVideoExport job(layout.doc, record);
    // Headers, and room for a little over five uncompressed frames.
    const int64_t frameBytes = 8 + 160 * 120 * 3 + 16;
    job.SetSizeLimit(8192 + 5 * frameBytes + frameBytes / 2);
    EXPECT_EQ(job.Run(), LayoutVideoExport::Result::Failed);
    EXPECT_EQ(job.WriteFailure(), LayoutVideoExport::Failure::SizeLimit);
    EXPECT_EQ(job.Total(), 100);
    EXPECT_GT(job.FramesWritten(), 0);
    EXPECT_LT(job.FramesWritten(), 10);
    EXPECT_FALSE(std::filesystem::exists(record.path));
    EXPECT_FALSE(std::filesystem::exists(record.path + ".part"));
    const std::string kept = (dir / "long-incomplete.avi").string();
    EXPECT_EQ(job.IncompletePath(), kept);
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_LE(static_cast<int64_t>(std::filesystem::file_size(kept)), 8192 + 6 * frameBytes);
    // The layout goes back where it was.
    EXPECT_EQ(layout.doc.GetCurFrame(), BlockFrame(0, 0));
    if (!HaveFfmpeg())
        GTEST_SKIP() << "no ffmpeg";
    Probe probe;
    ASSERT_TRUE(ProbeFile(kept, probe));
    EXPECT_EQ(probe.frames, job.FramesWritten());
}

struct FailureTextCase {
    std::string name;
    LayoutVideoExport::Failure failure;
    int32_t written;
    std::string kept;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const FailureTextCase& c) { return out << c.name; }

class VideoExportFailureTextTest : public testing::TestWithParam<FailureTextCase> {};

TEST_P(VideoExportFailureTextTest, NamesTheCauseTheFramesWrittenAndWhereTheyWent)
{
    const FailureTextCase& c = GetParam();
    EXPECT_EQ(VideoExportFailureText("/out/run.avi", c.failure, c.written, 8252, c.kept), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, VideoExportFailureTextTest,
    testing::Values(
        FailureTextCase{"SizeLimit", LayoutVideoExport::Failure::SizeLimit, 2337, "/out/run-incomplete.avi",
                        "Failed to create AVI file.\n/out/run.avi\nCause : Limitation of size of file of AVI.\n"
                        "2337 of 8252 frames written.\nThe frames written were kept as /out/run-incomplete.avi."},
        FailureTextCase{"DiskFull", LayoutVideoExport::Failure::DiskFull, 40, "/out/run-incomplete.avi",
                        "Failed to create AVI file.\n/out/run.avi\nCause : Disk Full.\n40 of 8252 frames written.\n"
                        "The frames written were kept as /out/run-incomplete.avi."},
        FailureTextCase{"WriteErrorNothingKept", LayoutVideoExport::Failure::WriteError, 3, "",
                        "Failed to create AVI file.\n/out/run.avi\nCause : The file could not be written.\n"
                        "3 of 8252 frames written.\nThe incomplete output was removed."},
        FailureTextCase{"NotMade", LayoutVideoExport::Failure::None, 0, "", "Failed to create AVI file.\n/out/run.avi"}),
    [](const auto& info) { return info.param.name; });

// A wave graph of one colour; it notes the times it was drawn for.
struct FakeGraph {
    int32_t width = 320;
    int32_t height = 60;
    std::shared_ptr<std::vector<double>> asked = std::make_shared<std::vector<double>>();
    static constexpr uint8_t kBlue = 0x11, kGreen = 0x99, kRed = 0xEE;

    ExportGraphSource Source() const
    {
        return [w = width, h = height, asked = asked](double ms) {
            asked->push_back(ms);
            auto graph = std::make_shared<Bitmap>(w, h, 24);
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x) {
                    graph->row(y)[3 * x] = kBlue;
                    graph->row(y)[3 * x + 1] = kGreen;
                    graph->row(y)[3 * x + 2] = kRed;
                }
            return std::shared_ptr<const Bitmap>(graph);
        };
    }
    static bool IsGraph(const uint8_t* pixel)
    {
        return std::abs(pixel[0] - kBlue) < 8 && std::abs(pixel[1] - kGreen) < 8 && std::abs(pixel[2] - kRed) < 8;
    }
};

struct ComposeCase {
    const char* name;
    bool imageAreaOnly;
    int32_t graphWidth; // 0: no graph
    int32_t width;
    int32_t height; // -1: as the joined image areas make it
    // A point right of a narrower graph, and its colour (B, G, R).
    int x, y;
    uint8_t background;
};

class ComposeExportImageTest : public testing::TestWithParam<ComposeCase> {};

TEST_P(ComposeExportImageTest, TheGraphGoesBelowThePictureOnItsBackground)
{
    const ComposeCase& c = GetParam();
    Layout layout(Docs({{1000, 0, 99}, {1000, 0, 99}}), 2, {0, 0, 320, 200});
    layout.doc.SetCurFrame(BlockFrame(0, 5));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->height(), 200);
    VideoExportRecord record;
    record.imageAreaOnly = c.imageAreaOnly;
    FakeGraph fake;
    fake.width = c.graphWidth;
    const std::shared_ptr<const Bitmap> graph = c.graphWidth ? fake.Source()(0.0) : nullptr;
    const Bitmap composed = ComposeExportImage(layout.doc, *picture, record, graph.get());
    ASSERT_EQ(composed.width(), c.width);
    if (c.height >= 0) {
        ASSERT_EQ(composed.height(), c.height);
    }
    const int32_t height = composed.height();
    if (c.graphWidth) {
        // The graph fills the last rows from the left.
        EXPECT_TRUE(FakeGraph::IsGraph(composed.row(height - 1)));
        EXPECT_TRUE(FakeGraph::IsGraph(composed.row(height - fake.height)));
        EXPECT_FALSE(FakeGraph::IsGraph(composed.row(height - fake.height - 1)));
    }
    if (c.x >= 0) {
        const uint8_t* pixel = composed.row(c.y) + 3 * c.x;
        EXPECT_EQ(pixel[0], c.background);
        EXPECT_EQ(pixel[1], c.background);
        EXPECT_EQ(pixel[2], c.background);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ComposeExportImageTest,
    testing::Values(ComposeCase{"NoGraph", false, 0, 320, 200, -1, -1, 0},
                    ComposeCase{"GraphAsWideAsThePicture", false, 320, 320, 260, -1, -1, 0},
                    ComposeCase{"NarrowGraphOnGrey", false, 200, 320, 260, 300, 230, 0xC0},
                    ComposeCase{"WideGraphOnGrey", false, 400, 400, 260, 350, 100, 0xC0},
                    // The two panes' images side by side, narrower than the graph.
                    ComposeCase{"ImageAreasBesideBlack", true, 400, 400, -1, 399, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

VideoExportRecord GraphRecord(const testing_support::TempDir& dir, const std::string& name, bool includeGraph)
{
    VideoExportRecord record;
    record.path = (dir / name).string();
    record.width = 320;
    record.height = 260;
    record.keepAspect = false;
    record.includeGraph = includeGraph;
    return record;
}

TEST(LayoutVideoExportGraphTest, EveryFrameCarriesTheGraphAtItsTimeOnlyWhenAsked)
{
    testing_support::TempDir dir;
    Layout layout(Docs({{1000, 0, 99}, {500, 0, 49}}), 2, {0, 0, 320, 200});
    layout.doc.SetStartFrame({0, 10});
    layout.doc.SetEndFrame({0, 14});
    FakeGraph fake;
    for (const bool include : {true, false}) {
        SCOPED_TRACE(include ? "graph" : "no graph");
        fake.asked->clear();
        const VideoExportRecord record = GraphRecord(dir, include ? "graph.avi" : "plain.avi", include);
        LayoutVideoExport job(layout.doc, record, fake.Source());
        ASSERT_EQ(job.Run(), LayoutVideoExport::Result::Written);
        // At each frame's time (1 ms apart at 1000 frames a second).
        ASSERT_EQ(fake.asked->size(), include ? 5u : 0u);
        for (size_t i = 0; i < fake.asked->size(); ++i)
            EXPECT_NEAR((*fake.asked)[i], 10.0 + double(i), 1e-3);
        if (!HaveFfmpeg())
            continue;
        Probe probe;
        ASSERT_TRUE(ProbeFile(record.path, probe));
        EXPECT_EQ(probe.height, 260);
        EXPECT_EQ(probe.frames, 5);
        std::string frames;
        ASSERT_TRUE(FfmpegFrames(record.path, frames));
        ASSERT_EQ(frames.size(), size_t{5} * 320 * 260 * 3);
        for (int n = 0; n < 5; ++n) {
            const auto* frame = reinterpret_cast<const uint8_t*>(frames.data()) + size_t(n) * 320 * 260 * 3;
            // Rows 200.. are the graph's; the picture's rows above are not.
            EXPECT_EQ(FakeGraph::IsGraph(frame + (size_t(230) * 320 + 160) * 3), include) << "frame " << n;
            EXPECT_FALSE(FakeGraph::IsGraph(frame + (size_t(100) * 320 + 160) * 3)) << "frame " << n;
        }
    }
    if (!HaveFfmpeg())
        GTEST_SKIP() << "no ffmpeg";
}

TEST(LayoutVideoExportGraphTest, TheViewIsShownEachFrameButTheLastWhileAsked)
{
    testing_support::TempDir dir;
    Layout layout(Docs({{1000, 0, 99}}), 1, {0, 0, 320, 200});
    layout.doc.SetStartFrame({0, 0});
    layout.doc.SetEndFrame({0, 5});
    for (const bool show : {true, false}) {
        VideoExportRecord record;
        record.path = (dir / (show ? "shown.avi" : "still.avi")).string();
        LayoutVideoExport job(layout.doc, record);
        int shown = 0;
        job.SetFrameViewer([&] { ++shown; });
        job.SetShowFrames(show);
        ASSERT_EQ(job.Run(), LayoutVideoExport::Result::Written);
        EXPECT_EQ(shown, show ? 5 : 0);
    }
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
