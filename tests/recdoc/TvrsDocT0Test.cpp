// T=0 on a copy of a recording: the four operations write the trigger
// frames into the files, the recording opens again with them (also in a new
// document) and its frames numbered from the new T=0, and a write that fails
// leaves the files as they were.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/FileSizeLimit.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include <filesystem>
#include <functional>
#include <map>

namespace {

std::vector<uint8_t> Pixels(const Bitmap& b)
{
    std::vector<uint8_t> out;
    for (int y = 0; y < b.height(); ++y)
        out.insert(out.end(), b.row(y), b.row(y) + b.width() * b.bitCount() / 8);
    return out;
}

class TvrsDocT0 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
    void SetUp() override { CTvrsDoc::OpenErrors().clear(); }
    void TearDown() override { CTvrsDoc::OpenErrors().clear(); }

    // Blocks 0: -10..9 and 1: -8..7, triggers at 0.
    void Open(int parts = 1, tvrs::PixelFormat format = tvrs::PixelFormat::Mono8)
    {
        tvrsfix::Options o;
        o.parts = parts;
        o.format = format;
        path_ = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path_, o).empty());
        ASSERT_TRUE(doc_.OpenFiles(path_));
    }

    // The trigger frames as a new document opening the files finds them.
    std::vector<int32_t> TriggersOnDisk()
    {
        CTvrsDoc fresh;
        EXPECT_TRUE(fresh.OpenFiles(path_));
        return {fresh.GetTrigFrameValue(0), fresh.GetTrigFrameValue(1)};
    }
    std::vector<int32_t> Triggers() { return {doc_.GetTrigFrameValue(0), doc_.GetTrigFrameValue(1)}; }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
    std::string path_;
};

TEST_F(TvrsDocT0, RelativeFrameAddsTheBlocksTrigger)
{
    Open();
    EXPECT_EQ(doc_.SetT0Frame(1, 3, true, 0), 3) << "absolute: the frame itself";
    EXPECT_EQ(Triggers(), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(doc_.SetT0Frame(1, 2, false, 0), 7) << "2 after the trigger 3 is 5; answered 2 + 5";
    EXPECT_EQ(Triggers(), (std::vector<int32_t>{0, 5}));
    EXPECT_TRUE(doc_.FilesOpen());
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{0, 5})) << "the setting survives opening the file again";
    EXPECT_TRUE(CTvrsDoc::OpenErrors().empty());
}

// The refresh after a change keeps the information text and writes no
// information file beside the recording, which has none.
TEST_F(TvrsDocT0, RefreshAfterAChangeWritesNoInformationFile)
{
    Open();
    ASSERT_EQ(doc_.SetT0Frame(1, 3, true, 0), 3);
    const std::string text = doc_.GetInfoText();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(doc_.RefreshT0(false), 1);
    EXPECT_EQ(doc_.RefreshBlockOffsets(1), 1);
    EXPECT_FALSE(std::filesystem::exists(doc_.GetInfoTextPath())) << doc_.GetInfoTextPath();
    EXPECT_FALSE(doc_.GetInfoText().empty());
    EXPECT_EQ(Triggers(), (std::vector<int32_t>{0, 3}));
}

TEST_F(TvrsDocT0, AllBlocksTakeFramePlusTheGivenBlocksTrigger)
{
    Open();
    doc_.SetT0Frame(0, 1, true, 0);
    EXPECT_EQ(doc_.SetT0FrameAll(0, 2, 0), 5) << "new trigger 3, plus 2";
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{3, 3}));
}

// Frame numbers at the ends of the 32-bit range: the sums saturate instead
// of overflowing, and a move that would carry a block's frame numbers out of
// the range is refused by the converter, which then writes nothing.
struct ExtremeCase {
    const char* name;
    std::function<int32_t(CTvrsDoc&)> set;
    int32_t answer;
    std::vector<int32_t> triggers;
};

void PrintTo(const ExtremeCase& c, std::ostream* os)
{
    *os << c.name;
}

class TvrsDocT0Extremes : public TvrsDocT0, public ::testing::WithParamInterface<ExtremeCase> {};

TEST_P(TvrsDocT0Extremes, SaturateAtTheLimits)
{
    Open();
    EXPECT_EQ(GetParam().set(doc_), GetParam().answer);
    EXPECT_EQ(Triggers(), GetParam().triggers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TvrsDocT0Extremes,
    ::testing::Values(
        ExtremeCase{"relative frame past the maximum",
                    [](CTvrsDoc& d) {
                        d.SetT0Frame(1, INT32_MAX, true, 0);
                        return d.SetT0Frame(1, INT32_MAX, false, 0);
                    },
                    INT32_MAX,
                    {0, 0}},
        ExtremeCase{"all blocks past the maximum",
                    [](CTvrsDoc& d) { return d.SetT0FrameAll(0, INT32_MAX, 0); },
                    INT32_MAX,
                    {0, 0}},
        ExtremeCase{"reset of a trigger at the minimum",
                    [](CTvrsDoc& d) {
                        d.CaptureAwbSamplePosition(BlockFrame(1, 2));
                        d.SetT0Frame(1, INT32_MIN, true, 0);
                        d.ResetT0(1);
                        return d.AwbSample().frame;
                    },
                    // Neither move is made, so the sample stays where it was.
                    2,
                    {0, 0}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

// The refusal says why: the range of frame numbers, not a failed write.
TEST_F(TvrsDocT0, ARefusalAtTheLimitSaysWhy)
{
    Open();
    CTvrsDoc::OpenErrors().clear();
    doc_.SetT0Frame(1, INT32_MIN, true, 0);
    ASSERT_FALSE(CTvrsDoc::OpenErrors().empty());
    const std::string& message = CTvrsDoc::OpenErrors().back();
    EXPECT_NE(message.find("would leave the range they can have"), std::string::npos) << message;
    EXPECT_EQ(message.find("Header write error"), std::string::npos) << message;
    CTvrsDoc::OpenErrors().clear();
}

TEST_F(TvrsDocT0, TheWhiteBalanceSampleFollowsItsBlock)
{
    Open(1, tvrs::PixelFormat::Bgr24);
    doc_.CaptureAwbSamplePosition(BlockFrame(1, 2));
    ASSERT_EQ(doc_.AwbSample(), BlockFrame(1, 2));
    doc_.SetT0Frame(0, 3, true, 0);
    EXPECT_EQ(doc_.AwbSample(), BlockFrame(1, 2)) << "another block moved";
    doc_.SetT0Frame(1, 3, true, 0);
    EXPECT_EQ(doc_.AwbSample(), BlockFrame(1, -1)) << "the same picture, counted from the new T=0";
    doc_.ResetT0(1);
    EXPECT_EQ(doc_.AwbSample(), BlockFrame(1, 2)) << "back by the trigger 3";
}

TEST_F(TvrsDocT0, ResetsWriteZero)
{
    Open();
    doc_.SetT0FrameAll(0, 4, 0);
    ASSERT_EQ(TriggersOnDisk(), (std::vector<int32_t>{4, 4}));
    doc_.ResetT0(1);
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{4, 0})) << "only the block asked";
    doc_.ResetT0All();
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Triggers(), (std::vector<int32_t>{0, 0}));
}

TEST_F(TvrsDocT0, EveryPartHoldingTheBlockIsWritten)
{
    Open(3);
    ASSERT_EQ(doc_.FileSet().Files().size(), 3u);
    doc_.SetT0FrameAll(0, -4, 0);
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{-4, -4}));
    CTvrsDoc lastPart;
    ASSERT_TRUE(lastPart.OpenFiles((dir_ / "rec-V3.tvr").string()));
    EXPECT_EQ(lastPart.GetTrigFrameValue(1), -4) << "opening any part finds the new triggers";
}

TEST_F(TvrsDocT0, FrameMarksFollowTheNewTriggers)
{
    Open();
    ASSERT_EQ(doc_.GetBlockList().mode, 2);
    doc_.SetT0Frame(1, 3, true, 0);
    FrameMarkSet marks;
    doc_.GetFrameMarkSet(marks);
    EXPECT_TRUE(marks.Contains(BlockFrame(1, 0))) << "T=0";
    EXPECT_TRUE(marks.Contains(BlockFrame(1, -3))) << "the recorded trigger, 3 frames before T=0";
    EXPECT_TRUE(marks.Contains(BlockFrame(0, 0)));
    doc_.SetT0Frame(1, 5, true, 0);
    doc_.GetFrameMarkSet(marks);
    EXPECT_TRUE(marks.Contains(BlockFrame(1, -5)));
    EXPECT_FALSE(marks.Contains(BlockFrame(1, -3))) << "the old numbering's mark is gone";
}

// Each row moves T=0 and reads the block's numbers and pictures: every
// frame keeps its picture under its new number, also in a new document.
struct NumberingCase {
    const char* name;
    std::function<void(CTvrsDoc&)> move;
    std::vector<std::pair<int32_t, int32_t>> ranges; // first and last frame of blocks 0 and 1
    int32_t shift0, shift1; // new number = recorded number - shift
};

class TvrsDocT0Numbering : public TvrsDocT0, public ::testing::WithParamInterface<NumberingCase> {};

TEST_P(TvrsDocT0Numbering, FramesCountFromTheNewT0)
{
    const NumberingCase& c = GetParam();
    Open();
    const SBILIST recorded = doc_.GetBlockList();
    std::map<BlockFrame, std::vector<uint8_t>> pictures;
    for (const BlockFrame at : {BlockFrame(0, -10), BlockFrame(0, 4), BlockFrame(1, 3), BlockFrame(1, 7)})
        pictures[at] = Pixels(*doc_.ReadFrame(at, false));
    c.move(doc_);
    for (CTvrsDoc* doc : {&doc_, static_cast<CTvrsDoc*>(nullptr)}) {
        CTvrsDoc fresh;
        if (!doc) {
            ASSERT_TRUE(fresh.OpenFiles(path_));
            doc = &fresh;
        }
        const SBILIST list = doc->GetBlockList();
        ASSERT_EQ(list.blocks.size(), 2u);
        for (size_t b = 0; b < 2; ++b) {
            EXPECT_EQ(list.blocks[b].first, c.ranges[b].first) << "block " << b;
            EXPECT_EQ(list.blocks[b].last, c.ranges[b].second) << "block " << b;
        }
        EXPECT_EQ(doc->GetStartFrame(), BlockFrame(0, c.ranges[0].first));
        EXPECT_EQ(doc->GetEndFrame(), BlockFrame(1, c.ranges[1].second));
        EXPECT_EQ(doc->GetLastFrame(), BlockFrame(1, c.ranges[1].second));
        for (const auto& [at, picture] : pictures) {
            const BlockFrame now(at.block, at.frame - (at.block == 0 ? c.shift0 : c.shift1));
            const std::shared_ptr<const Bitmap> read = doc->ReadFrame(now, false);
            ASSERT_TRUE(read) << now.block << "/" << now.frame;
            EXPECT_EQ(Pixels(*read), picture) << "recorded " << at.block << "/" << at.frame << " is now " << now.frame;
        }
    }
    EXPECT_EQ(recorded.blocks[0].first, -10);
}

INSTANTIATE_TEST_SUITE_P(
    , TvrsDocT0Numbering,
    ::testing::Values(
        NumberingCase{"OneBlockAbsolute", [](CTvrsDoc& d) { d.SetT0Frame(1, 3, true, 0); }, {{-10, 9}, {-11, 4}}, 0, 3},
        NumberingCase{"OneBlockRelativeTwice",
                      [](CTvrsDoc& d) {
                          d.SetT0Frame(0, 4, false, 0);
                          d.SetT0Frame(0, -6, false, 0);
                      },
                      {{-8, 11}, {-8, 7}}, -2, 0},
        NumberingCase{"AllBlocks", [](CTvrsDoc& d) { d.SetT0FrameAll(0, -4, 0); }, {{-6, 13}, {-4, 11}}, -4, -4},
        NumberingCase{"ResetGivesTheRecordedNumbers",
                      [](CTvrsDoc& d) {
                          d.SetT0FrameAll(0, 5, 0);
                          d.ResetT0All();
                      },
                      {{-10, 9}, {-8, 7}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TvrsDocT0, ShownPositionIsMovedIntoItsBlock)
{
    Open();
    ASSERT_TRUE(doc_.SetCurFrame(BlockFrame(1, 2)));
    doc_.SetT0Frame(1, 0, true, 50);
    EXPECT_EQ(doc_.GetCurFrame(), BlockFrame(1, -8)) << "frame 50 lies outside block 1: its first frame";
    doc_.SetT0Frame(1, 0, true, 4);
    EXPECT_EQ(doc_.GetCurFrame(), BlockFrame(1, 4));
}

TEST_F(TvrsDocT0, FailedWriteKeepsTheFilesAndReopensThem)
{
    Open();
    doc_.SetT0Frame(0, 2, true, 0);
    const std::string before = testing_support::TempDir::read(path_);
    ASSERT_TRUE(doc_.SetCurFrame(BlockFrame(0, 3)));
    bool written = true;
    {
        const testing_support::FileSizeLimit limit(4096); // far below the recording's size
        written = doc_.RewriteTrigFrames({{0, 6}, {1, 6}}, BlockFrame(1, 0), false);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(CTvrsDoc::OpenErrors().empty()) << "the failure is told";
    EXPECT_EQ(testing_support::TempDir::read(path_), before) << "the original file is untouched";
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        ++files;
    EXPECT_EQ(files, 1) << "no temporary file left beside it";
    EXPECT_TRUE(doc_.FilesOpen()) << "the recording is opened again all the same";
    EXPECT_EQ(Triggers(), (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(doc_.GetCurFrame(), BlockFrame(0, 3)) << "the previous position";
}

TEST_F(TvrsDocT0, PictureSettingsSurviveTheReopen)
{
    Open(1, tvrs::PixelFormat::Bgr24);
    RecordFileSet& files = doc_.FileSet();
    files.SetGain(6);
    files.SetWbYRGain(1.5);
    files.SetWbYBGain(0.75);
    files.SetWhiteBalance(0);
    doc_.SetRotation(90);
    LutTable half;
    for (size_t i = 0; i < half.size(); ++i)
        half[i] = static_cast<uint16_t>(i / 2);
    std::string message;
    ASSERT_EQ(SaveLutTableFile((dir_ / "half.txt").string(), half, nullptr, message), LutSaveResult::Saved);
    ASSERT_TRUE(doc_.LoadLutTable((dir_ / "half.txt").string(), message)) << message;
    doc_.SetLuminanceEncodingText("TABLE");
    const std::shared_ptr<const Bitmap> before = doc_.ReadFrame(BlockFrame(0, 3), true);
    ASSERT_TRUE(before);

    doc_.SetT0Frame(0, 2, true, 1);

    EXPECT_EQ(files.GetGain(), 6);
    EXPECT_EQ(files.GetWhiteBalance(), 0);
    EXPECT_DOUBLE_EQ(files.GetWbYRGain(), 1.5);
    EXPECT_DOUBLE_EQ(files.GetWbYBGain(), 0.75);
    std::string encoding;
    EXPECT_TRUE(doc_.GetLuminanceEncodingText(encoding));
    EXPECT_EQ(encoding, "TABLE");
    // Frame 3 counts as 1 from the new T=0 at 2.
    EXPECT_EQ(doc_.GetCurFrame(), BlockFrame(0, 1));
    const std::shared_ptr<const Bitmap> after = doc_.ReadFrame(BlockFrame(0, 1), true);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->width(), before->width()) << "still turned";
    EXPECT_EQ(Pixels(*after), Pixels(*before)) << "the same picture as before the rewrite";
}

TEST_F(TvrsDocT0, ClosedDocumentWritesNothing)
{
    Open();
    doc_.CloseMedia();
    const std::string before = testing_support::TempDir::read(path_);
    EXPECT_FALSE(doc_.RewriteTrigFrames({{0, 6}}, std::nullopt, false));
    EXPECT_EQ(testing_support::TempDir::read(path_), before);
}

} // namespace
