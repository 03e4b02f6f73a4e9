#include "filedocs/WmvDoc.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"
#include "filedocs/FileDocSettings.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using filedocs_test::MaxDifference;
using filedocs_test::Opened;

constexpr int32_t kWidth = 64;
constexpr int32_t kHeight = 48;

class WmvDocTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!testing_support::ToolAvailable("ffmpeg"))
            GTEST_SKIP() << "ffmpeg is not installed";
    }

    // A WMV2 movie of our moving pictures at the rate, made by ffmpeg.
    std::string MakeWmv(const std::string& name, int frames, const std::string& rate)
    {
        sample::AviOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.frames = frames;
        const std::string source = (dir / "source.avi").string();
        EXPECT_TRUE(sample::WriteAvi(source, options));
        const std::string movie = (dir / name).string();
        EXPECT_TRUE(avitest::RunFfmpeg(
            {"-r", rate, "-i", source, "-c:v", "wmv2", "-q:v", "2", "-g", "10", "-r", rate, movie}));
        return movie;
    }

    testing_support::TempDir dir;
};

TEST_F(WmvDocTest, RateRangeAndFramesComeFromTheStream)
{
    const std::string movie = MakeWmv("Clip.wmv", 30, "30000/1001");
    std::string frames;
    ASSERT_TRUE(avitest::FfmpegFrames(movie, frames));
    Opened<CWmvDoc> wmv;
    ASSERT_TRUE(wmv.Open(movie));
    EXPECT_EQ(wmv.doc->GetDocType(), kDocWmv);
    EXPECT_NEAR(wmv.doc->GetFrameRate(), 29.97, 1e-9);
    EXPECT_EQ(wmv.doc->GetRecordRate(), 30);
    EXPECT_EQ(wmv.doc->GetFirstFrame(), BlockFrame(0, 0));
    EXPECT_EQ(wmv.doc->GetLastFrame().frame, wmv.doc->GetFileLastFrame());
    EXPECT_NEAR(wmv.doc->GetFileLastFrame(), 29, 1);
    EXPECT_EQ(wmv.doc->GetInfoText(), "");
    EXPECT_EQ(wmv.doc->GetTriggerOffset(), -10.0);
    EXPECT_EQ(wmv.doc->GetTriggerModeText(), "NORMAL");
    int32_t size[2] = {0, 0};
    wmv.doc->GetFrameSize(size);
    EXPECT_EQ(size[0], kWidth);
    EXPECT_EQ(size[1], kHeight);
    int16_t width16 = 0, height16 = 0;
    wmv.doc->GetFrameSize16(&width16, &height16);
    EXPECT_EQ(width16, kWidth);
    EXPECT_EQ(height16, kHeight);
    // Playing forward, then seeking back and ahead: always ffmpeg's frame n.
    for (int n : {0, 1, 2, 3, 4, 25, 7, 7, 13}) {
        EXPECT_LE(MaxDifference(wmv.Frame(n), filedocs_test::FfmpegFrame(frames, kWidth, kHeight, n)), 2) << n;
    }
    std::vector<int> disabled;
    wmv.doc->CollectDisabledMenuItems(disabled);
    EXPECT_EQ(disabled, std::vector<int>{2}); // "Outoput ConvSetting file" is greyed
}

TEST_F(WmvDocTest, TestCameraShiftsThePositionsByItsT0)
{
    struct Cameras : FileDocSettingsPort {
        std::vector<TestCamera> GetTestCameras() const override { return {{"Cam2", 1000, 5}}; }
    } cameras;
    const std::string movie = MakeWmv("Cam2.wmv", 12, "25");
    SetFileDocSettings(&cameras);
    Opened<CWmvDoc> wmv;
    const bool opened = wmv.Open(movie);
    SetFileDocSettings(nullptr);
    ASSERT_TRUE(opened);
    EXPECT_EQ(wmv.doc->GetRecordRate(), 1000);
    EXPECT_EQ(wmv.doc->GetFirstFrame(), BlockFrame(0, -5));
    EXPECT_EQ(wmv.doc->GetLastFrame(), BlockFrame(0, wmv.doc->GetFileLastFrame() - 5));
    std::string frames;
    ASSERT_TRUE(avitest::FfmpegFrames(movie, frames));
    EXPECT_LE(MaxDifference(wmv.Frame(-3), filedocs_test::FfmpegFrame(frames, kWidth, kHeight, 2)), 2);
}

TEST_F(WmvDocTest, FilesWithoutPicturesDoNotOpen)
{
    const std::string audio = (dir / "sound.wmv").string();
    ASSERT_TRUE(avitest::RunFfmpeg({"-f", "lavfi", "-i", "sine=duration=0.3", "-c:a", "wmav2", audio}));
    Opened<CWmvDoc> wmv;
    ui::MessageBoxAnswers boxes;
    EXPECT_FALSE(wmv.Open(audio));
    const std::string junk = dir.write("junk.wmv", std::string(2048, '\x30')).string();
    EXPECT_FALSE(wmv.Open(junk));
    const std::string fifo = (dir / "pipe.wmv").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(wmv.Open(fifo));
    // Each told at once with the file's name.
    EXPECT_TRUE(wmv.errors->Errors().empty());
    ASSERT_EQ(boxes.Asked().size(), 3u);
    const std::string message = "\nCould not open file.";
    EXPECT_EQ(boxes.Asked()[0].text, audio + message);
    EXPECT_EQ(boxes.Asked()[1].text, junk + message);
    EXPECT_EQ(boxes.Asked()[2].text, fifo + message);
}

} // namespace
