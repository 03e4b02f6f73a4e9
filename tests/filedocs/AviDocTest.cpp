#include "filedocs/AviDoc.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"
#include "filedocs/FileDocSettings.h"
#include "filedocs/LayoutMeasurement.h"
#include "formats/FrameRows.h"
#include "overlay/PointCsvFiles.h"

#include "outside/AviFilterDispatch.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/com/ClassRegistry.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include <sys/stat.h>

namespace {

using filedocs_test::MaxDifference;
using filedocs_test::Opened;

constexpr int32_t kWidth = 48;
constexpr int32_t kHeight = 32;
constexpr int kFrames = 8;

std::string WriteMovie(const testing_support::TempDir& dir, const std::string& name, const std::string& text = {},
                       bool mjpeg = false)
{
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = kFrames;
    options.rate = 250;
    options.text = text;
    options.motionJpeg = mjpeg;
    const std::string path = (dir / name).string();
    EXPECT_TRUE(sample::WriteAvi(path, options));
    return path;
}

TEST(AviDocTest, StepsThroughTheFramesOfOurAvi)
{
    testing_support::TempDir dir;
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(WriteMovie(dir, "Movie.avi")));
    EXPECT_EQ(avi.doc->GetDocType(), kDocAvi);
    EXPECT_EQ(avi.doc->GetFirstFrame(), BlockFrame(0, 0));
    EXPECT_EQ(avi.doc->GetLastFrame(), BlockFrame(0, kFrames - 1));
    EXPECT_EQ(avi.doc->GetEndFrame(), BlockFrame(0, kFrames - 1));
    EXPECT_EQ(avi.doc->GetPlayRateLabel(), avi.doc->GetPlayRateTable().Label());
    int32_t size[2] = {0, 0};
    avi.doc->GetFrameSize(size);
    EXPECT_EQ(size[0], kWidth);
    EXPECT_EQ(size[1], kHeight);
    int16_t width16 = 0, height16 = 0;
    avi.doc->GetFrameSize16(&width16, &height16);
    EXPECT_EQ(width16, kWidth);
    EXPECT_EQ(height16, kHeight);
    for (int n : {0, 1, 7, 3})
        EXPECT_EQ(avi.Frame(n), sample::MakeFrame(kWidth, kHeight, n, kFrames)) << n;
    EXPECT_TRUE(avi.errors->Errors().empty());
    // Without text and sidecar: no information, trigger mode NORMAL.
    EXPECT_FALSE(avi.doc->HasInformation());
    EXPECT_EQ(avi.doc->GetTriggerModeText(), "NORMAL");
    EXPECT_EQ(avi.doc->GetTriggerOffset(), -10.0);
    // Without information the movie's own rate times it.
    EXPECT_EQ(avi.doc->GetRecordRate(), 250);
}

// A plain 30 fps movie, as ffmpeg writes one, measured in the layout: the
// point table and the timeline read its frame times, the annotation macros
// and speeds its rate, and the Property summary names it.
TEST(AviDocTest, AMovieWithoutInformationIsTimedAtItsOwnFrameRate)
{
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = 4;
    options.rate = 30;
    const std::string path = (dir / "Blob.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(path));
    EXPECT_EQ(avi.doc->GetRecordRate(), 30);

    const DocMeasureAdapter measured(*avi.doc);
    EXPECT_NEAR(measured.GetFrameTimeMs(3), 100.0, 1e-6);
    IMTrackList points;
    InitTrackListForImage(points, kHeight, "px");
    points.AddPoint("0", 1, 1, 0)->name = "p";
    const std::string timeline = (dir / "timeline.csv").string();
    ASSERT_TRUE(SaveTimeline(&points, &measured, timeline));
    std::vector<std::string> times;
    std::istringstream lines(testing_support::TempDir::read(timeline));
    for (std::string line; std::getline(lines, line);)
        times.push_back(line.substr(0, line.find(',')));
    EXPECT_EQ(times, (std::vector<std::string>{"Time[sec]", "0", "0.033333", "0.066667", "0.1"}));

    const std::string summary = avi.doc->BuildInfoText();
    EXPECT_NE(summary.find("Type:avi\n"), std::string::npos) << summary;
    EXPECT_NE(summary.find("FrameRate:30\n"), std::string::npos) << summary;
}

// Frames come in the filter's pooled bitmaps, read on the caller's thread or
// read ahead while the positions go at a steady step and handed over: every
// frame exact in any order, and a frame still held is never written over by
// later ones, though the pool runs short of free frames while they are held.
struct StepCase {
    const char* name;
    std::vector<int> order;
};

class AviDocStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(AviDocStepTest, FramesAreExactAndHeldFramesStayAsTheyWere)
{
    testing_support::TempDir dir;
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(WriteMovie(dir, "Movie.avi")));
    std::vector<std::shared_ptr<const Bitmap>> held;
    for (int n : GetParam().order) {
        avi.doc->SetCurFrame(BlockFrame{0, n});
        const std::shared_ptr<const Bitmap> image = avi.doc->GetBitmap();
        ASSERT_TRUE(image) << n;
        EXPECT_EQ(*image, sample::MakeFrame(kWidth, kHeight, n, kFrames)) << n;
        held.push_back(image);
    }
    for (size_t i = 0; i < held.size(); ++i) {
        const int n = GetParam().order[i];
        EXPECT_EQ(*held[i], sample::MakeFrame(kWidth, kHeight, n, kFrames)) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, AviDocStepTest,
                         testing::Values(StepCase{"forward one by one twice", {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}},
                                         StepCase{"backward every second", {7, 5, 3, 1, 6, 4, 2, 0}},
                                         StepCase{"steps that change", {0, 1, 2, 4, 6, 7, 5, 3, 2, 1}}),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             return testing_support::CaseName(info.param.name);
                         });

TEST(AviDocTest, AFrameOutsideTheMovieShowsThePlaceholder)
{
    testing_support::TempDir dir;
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(WriteMovie(dir, "Movie.avi")));
    const Bitmap placeholder = avi.Frame(kFrames + 5);
    EXPECT_EQ(placeholder.width(), kWidth); // the placeholder keeps the picture's size
    EXPECT_NE(placeholder, sample::MakeFrame(kWidth, kHeight, kFrames - 1, kFrames));
    EXPECT_EQ(avi.Frame(2), sample::MakeFrame(kWidth, kHeight, 2, kFrames));
}

TEST(AviDocTest, RecordingTextAndSidecarAreMergedAndApplied)
{
    testing_support::TempDir dir;
    const std::string text = "Type: CAM-X\nRec Trigger Mode: START\nFile Type : AVI\nFrame_Rate: 500\n"
                             "Trigger Frame: 0,3,embedded,\nVideo codec : none\n";
    const std::string path = WriteMovie(dir, "Shot.AVI", text);
    dir.write("Shot_AVI.txt", "; File Information ------------------------\nTrigger Frame: 0,3,sidecar,\n"
                              "FRAME_RATE=2000\nRec_Time: 2026/12/17 12:00:00.000\n");
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(path));
    // The merged lines, less the recording information section the lines
    // lacked, which goes before "File Type".
    std::vector<std::string> lines = avi.doc->GetInfoLines();
    const auto section = std::find(lines.begin(), lines.end(), "; Recording Information -------------------");
    ASSERT_NE(section, lines.end());
    lines.erase(section, std::find(section, lines.end(), "File Type : AVI"));
    const std::vector<std::string> expected{"Type: CAM-X",
                                            "Rec Trigger Mode: START",
                                            "; File Information ------------------------",
                                            "File Type : AVI",
                                            "Frame_Rate: 500",
                                            "Trigger Frame: 0,3,sidecar,",
                                            "Video codec : none"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(avi.doc->HasInformation());
    EXPECT_EQ(avi.doc->GetRecordRate(), 500); // "FRAME_RATE=" is in the sidecar only, not merged
    EXPECT_EQ(avi.doc->GetCameraType(), "CAM-X");
    EXPECT_EQ(avi.doc->GetTriggerModeText(), "START");
    EXPECT_NE(avi.doc->GetInfoText().find("Trigger Frame: 0,3,sidecar,"), std::string::npos);
}

TEST(AviDocTest, APipeUnderTheSidecarsNameIsNoSidecar)
{
    testing_support::TempDir dir;
    const std::string path = WriteMovie(dir, "Piped.avi", "Type: CAM\n");
    ASSERT_EQ(::mkfifo((dir / "Piped_avi.txt").c_str(), 0600), 0);
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(path));
    // The embedded line alone, completed with the sections it lacks.
    ASSERT_FALSE(avi.doc->GetInfoLines().empty());
    EXPECT_EQ(avi.doc->GetInfoLines().front(), "Type: CAM");
    EXPECT_EQ(std::count(avi.doc->GetInfoLines().begin(), avi.doc->GetInfoLines().end(), "Type: CAM"), 1);
}

TEST(AviDocTest, WithoutTheFilterTheOpenFailsWithAMessage)
{
    outside::RegisterOutsideClasses();
    // The filter taken out of the class table, as when it is not installed.
    struct Uninstalled {
        Uninstalled() { com::UnregisterClassFactory(outside::kAviFilterClsid); }
        ~Uninstalled()
        {
            com::RegisterClassFactory(outside::kAviFilterClsid, outside::kAviFilterProgId, [] {
                return std::static_pointer_cast<com::IUnknown>(std::make_shared<outside::AviFilterObject>());
            });
        }
    };
    testing_support::TempDir dir;
    const std::string path = WriteMovie(dir, "m.avi");
    std::unique_ptr<Opened<CAviDoc>> avi;
    {
        Uninstalled uninstalled;
        avi = std::make_unique<Opened<CAviDoc>>();
    }
    ui::MessageBoxAnswers boxes;
    EXPECT_FALSE(avi->Open(path));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked().front().text, path + "\nCould not open file.");
}

TEST(AviDocTest, TestCameraNamedLikeTheFileGivesRateAndT0)
{
    struct Cameras : FileDocSettingsPort {
        std::vector<TestCamera> GetTestCameras() const override
        {
            return {{"Cam1", 100, 1}, {"Other", 50, 9}, {"Cam1", 300, 2}};
        }
    } cameras;
    SetFileDocSettings(&cameras);
    testing_support::TempDir dir;
    Opened<CAviDoc> avi;
    const bool opened = avi.Open(WriteMovie(dir, "Cam1.avi"));
    SetFileDocSettings(nullptr);
    ASSERT_TRUE(opened);
    // The later of two matches wins; frames run from -T0.
    EXPECT_EQ(avi.doc->GetRecordRate(), 300);
    EXPECT_EQ(avi.doc->GetFirstFrame(), BlockFrame(0, -2));
    EXPECT_EQ(avi.doc->GetLastFrame(), BlockFrame(0, kFrames - 3));
    EXPECT_EQ(avi.Frame(-2), sample::MakeFrame(kWidth, kHeight, 0, kFrames));
}

struct DamagedCase {
    const char* name;
    std::function<std::string(const testing_support::TempDir&)> make;
    // The message shown while the file fails to open, before its path;
    // empty: the AVI filter's own message.
    const char* message;
};

class AviDocDamagedTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(AviDocDamagedTest, OpenFailsWithTheMessage)
{
    testing_support::TempDir dir;
    Opened<CAviDoc> avi;
    ui::MessageBoxAnswers boxes;
    const std::string path = GetParam().make(dir);
    EXPECT_FALSE(avi.Open(path));
    // Told at once, with the file's name: the frame window goes with the
    // failed open.
    EXPECT_TRUE(avi.errors->Errors().empty());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    const std::string& text = boxes.Asked().front().text;
    if (*GetParam().message) {
        EXPECT_EQ(text, GetParam().message + path);
    } else {
        ASSERT_GT(text.size(), path.size() + 1);
        EXPECT_EQ(text.substr(text.size() - path.size() - 1), "\n" + path);
        EXPECT_EQ(text.find("%s"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, AviDocDamagedTest,
    testing::Values(DamagedCase{"missing file", [](const auto& d) { return (d / "none.avi").string(); },
                                "The specified file does not exist.\n"},
                    DamagedCase{"not an avi file",
                                [](const auto& d) { return d.write("text.avi", "RIFF....AVI not really").string(); },
                                ""},
                    DamagedCase{"pipe under the name",
                                [](const auto& d) {
                                    const std::string fifo = (d / "pipe.avi").string();
                                    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
                                    return fifo;
                                },
                                ""},
                    DamagedCase{"header only",
                                [](const auto& d) {
                                    const std::string whole = testing_support::TempDir::read(WriteMovie(d, "w.avi"));
                                    return d.write("cut.avi", whole.substr(0, 100)).string();
                                },
                                ""}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(AviDocTest, TruncatedMovieOpensWithTheFramesItHolds)
{
    testing_support::TempDir dir;
    const std::string whole = testing_support::TempDir::read(WriteMovie(dir, "w.avi"));
    const size_t frameBytes = static_cast<size_t>(kWidth) * 3 * kHeight;
    const std::string cut = dir.write("cut.avi", whole.substr(0, whole.size() - 3 * (frameBytes + 8))).string();
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(cut));
    const int32_t last = avi.doc->GetLastFrame().frame;
    EXPECT_GE(last, 3);
    EXPECT_LT(last, kFrames - 1);
    EXPECT_EQ(avi.Frame(last), sample::MakeFrame(kWidth, kHeight, last, kFrames));
}

TEST(AviDocTest, FfmpegsMpeg4AviDecodesThroughFfmpeg)
{
    if (!testing_support::ToolAvailable("ffmpeg"))
        GTEST_SKIP() << "ffmpeg is not installed";
    testing_support::TempDir dir;
    const std::string source = WriteMovie(dir, "source.avi");
    const std::string movie = (dir / "mpeg4.avi").string();
    ASSERT_TRUE(avitest::RunFfmpeg({"-i", source, "-c:v", "mpeg4", "-q:v", "2", movie}));
    std::string frames;
    ASSERT_TRUE(avitest::FfmpegFrames(movie, frames));
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(movie));
    for (int n : {0, 5, 2})
        EXPECT_LE(MaxDifference(avi.Frame(n), filedocs_test::FfmpegFrame(frames, kWidth, kHeight, n)), 2) << n;
}

TEST(AviDocTest, MotionJpegFramesStayCloseToTheRecording)
{
    testing_support::TempDir dir;
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(WriteMovie(dir, "mj.avi", {}, true)));
    for (int n : {0, 4, 7}) {
        const Bitmap frame = avi.Frame(n);
        const Bitmap expected = sample::MakeFrame(kWidth, kHeight, n, kFrames);
        ASSERT_EQ(frame.byteSize(), expected.byteSize());
        // The drawn digits have hard edges, which JPEG rings around.
        EXPECT_LE(avitest::Compare(frame.bits(), expected.bits(), frame.byteSize()).mean, 8.0) << n;
    }
}

} // namespace

namespace {

// A frame's rows from the top, as FrameRows gives them.
Bitmap RowsAsBitmap(const FrameRows& rows)
{
    const std::shared_ptr<const Bitmap> copy = CopyFrameRows(rows);
    return copy ? *copy : Bitmap();
}

// A movie of uncompressed frames is read for a page straight from its
// mapped file, each frame the picture the document shows at its position
// (rows padded to four bytes included); anywhere the picture is not the
// stored frame exactly, nothing is mapped.
TEST(AviDocTest, StoredFrameRowsAreTheShownPictureWhereItIsTheStoredFrame)
{
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = 45;
    options.height = 7;
    options.frames = 6;
    const std::string raw = (dir / "raw.avi").string();
    ASSERT_TRUE(sample::WriteAvi(raw, options));
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(raw));
    for (const int n : {0, 5, 2}) {
        SCOPED_TRACE(n);
        const std::shared_ptr<const FrameRows> rows = avi.doc->StoredFrameRows(BlockFrame(0, n));
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->width, 45);
        EXPECT_EQ(rows->height, 7);
        EXPECT_EQ(RowsAsBitmap(*rows), sample::MakeFrame(45, 7, n, 6));
        EXPECT_EQ(RowsAsBitmap(*rows), avi.Frame(n));
    }
    EXPECT_FALSE(avi.doc->StoredFrameRows(BlockFrame(0, 6))) << "past the movie's end";
    EXPECT_FALSE(avi.doc->StoredFrameRows(BlockFrame(0, -1)));
    // Shown through a display stage: the frame read and made over.
    avi.doc->SetFlipTopBottom(1);
    EXPECT_FALSE(avi.doc->StoredFrameRows(BlockFrame(0, 1)));
    avi.doc->SetFlipTopBottom(0);
    EXPECT_TRUE(avi.doc->StoredFrameRows(BlockFrame(0, 1)));

    Opened<CAviDoc> coded;
    ASSERT_TRUE(coded.Open(WriteMovie(dir, "Coded.avi", {}, true)));
    EXPECT_FALSE(coded.doc->StoredFrameRows(BlockFrame(0, 1))) << "Motion-JPEG frames are decoded";
}

} // namespace
