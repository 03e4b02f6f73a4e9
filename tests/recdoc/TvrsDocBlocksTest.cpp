// The block side of an open recording: saved per-block ranges applied and
// clamped, frame marks seeded from the blocks, the frame-number list with
// the trigger frame merged in, and the times of single frames (three time
// texts, exposure, time from the trigger).

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/FakeConverter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

class TvrsDocBlocks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void Open(const tvrsfix::Options& o)
    {
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(TvrsDocBlocks, SavedRangesAreClampedToTheirBlocks)
{
    Open(tvrsfix::Options{}); // blocks 0: -10..9, 1: -8..7
    BlockFrame first, position;
    ASSERT_TRUE(doc_.ApplyBlockRanges({{0, {-5, 3}}, {1, {-100, 100}}}, {}, &first, &position));
    EXPECT_EQ(first, BlockFrame(0, -5));
    EXPECT_EQ(position, BlockFrame(1, 7));
    const SBILIST list = doc_.GetBlockList();
    EXPECT_EQ(list.blocks[0].rangeStart, -5);
    EXPECT_EQ(list.blocks[0].rangeEnd, 3);
    EXPECT_EQ(list.blocks[1].rangeStart, -8) << "clamped to the block";
    EXPECT_EQ(list.blocks[1].rangeEnd, 7);
    EXPECT_EQ(doc_.GetStartFrame(), BlockFrame(0, -5));
    EXPECT_EQ(doc_.GetEndFrame(), BlockFrame(1, 7));
}

TEST_F(TvrsDocBlocks, RangesInSecondsBecomeFrames)
{
    Open(tvrsfix::Options{});
    BlockFrame first, position;
    // Block 1 only: 2 ms to 5 ms after its frame 0 at 1000 frames a second.
    ASSERT_TRUE(doc_.ApplyBlockRanges({}, {{1, {0.002, 0.005}}}, &first, &position));
    EXPECT_EQ(first, BlockFrame(1, 2));
    EXPECT_EQ(position, BlockFrame(1, 5));
    EXPECT_FALSE(doc_.GetBlockList().blocks[0].IsRangeValid()) << "a block without a range is reset";
}

TEST_F(TvrsDocBlocks, NoSavedRangeAnswersFalse)
{
    Open(tvrsfix::Options{});
    BlockFrame first{9, 9}, position{9, 9};
    EXPECT_FALSE(doc_.ApplyBlockRanges({}, {}, &first, &position));
    EXPECT_EQ(position.frame, -1);
}

TEST_F(TvrsDocBlocks, FrameMarksAtEveryBlocksFrameZero)
{
    Open(tvrsfix::Options{});
    ASSERT_TRUE(doc_.InitFrameMarks(doc_.GetBlockList()));
    FrameMarkSet marks;
    doc_.GetFrameMarkSet(marks);
    const std::set<BlockFrame> expected{{0, 0}, {1, 0}};
    EXPECT_EQ(std::set<BlockFrame>(marks.GetMarks().begin(), marks.GetMarks().end()), expected);
    SBILIST single;
    single.SetSingleBlock(0, 9, std::string(), 1);
    EXPECT_FALSE(doc_.InitFrameMarks(single)) << "only multi-trigger lists";
}

// The list a conversion plans with: the recording's block text (a pz
// recording's own), its mode from the recording-mode text.
TEST_F(TvrsDocBlocks, ConversionBlockListFromTheBlockTextOrOneBlock)
{
    struct Case {
        const char* name;
        std::string cameraType;
        std::vector<int32_t> blockFrames;
        tvrs::PropertyMap properties;
        int blocks;
        int32_t mode;
        int32_t first, last; // of the first block
    };
    const Case cases[] = {
        {"TwoBlocks", "kt7", {20, 16}, {}, 2, 2, -10, 9},
        {"BurstText", "kt7", {20, 16}, {{138, "BURST"}}, 2, 1, -10, 9},
        {"LinearText", "kt7", {12}, {{138, "LINEAR"}}, 1, 3, -6, 5},
        {"PzOwnBlockText", "pz5", {12}, {}, 1, 0, -6, 5},
    };
    for (const Case& c : cases) {
        CTvrsDoc doc;
        tvrsfix::Options o;
        o.cameraType = c.cameraType;
        o.blockFrames = c.blockFrames;
        o.properties = c.properties;
        const std::string path = (dir_ / (std::string(c.name) + ".tvr")).string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty()) << c.name;
        ASSERT_TRUE(doc.OpenFiles(path)) << c.name;
        const SBILIST list = doc.GetConversionBlockList();
        ASSERT_EQ(list.blocks.size(), static_cast<size_t>(c.blocks)) << c.name;
        EXPECT_EQ(list.mode, c.mode) << c.name;
        EXPECT_EQ(list.blocks[0].first, c.first) << c.name;
        EXPECT_EQ(list.blocks[0].last, c.last) << c.name;
        EXPECT_TRUE(list.blocks[0].time.IsSet()) << c.name << ": the recording time";
    }
}

// After a T=0 change the block rows of the recording section follow the
// block list in the recording's form; a converted file's range rows under
// "File Information" are not the recording's and stay.
TEST_F(TvrsDocBlocks, BlockRowsOfTheRecordingSectionFollowTheList)
{
    class LinesDoc : public CTvrsDoc {
    public:
        void SetLines(std::vector<std::string> lines) { infoLines = std::move(lines); }
    };
    LinesDoc doc;
    const std::string path = (dir_ / "lines.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(path, tvrsfix::Options{}).empty());
    ASSERT_TRUE(doc.OpenFiles(path));
    std::string row;
    for (const std::string& line : SplitLines(doc.BuildRecordingInfoText(doc.GetBlockList(), 0)))
        if (line.rfind("Block(2),", 0) == 0)
            row = line;
    ASSERT_FALSE(row.empty());
    doc.SetLines({"; Recording Information -------------------", "Block(2),old", "; File Information ---",
                  "Block(2),converted"});
    doc.ApplyBlockListHelper();
    EXPECT_EQ(doc.GetInfoLines(), (std::vector<std::string>{"; Recording Information -------------------", row,
                                                            "; File Information ---", "Block(2),converted"}));
}

TEST_F(TvrsDocBlocks, FrameNumberListHoldsTheTriggerFrame)
{
    tvrsfix::Options o;
    o.blockFrames = {20};
    Open(o);
    EXPECT_EQ(doc_.GetFrameNumberText(), "0 2") << "the event frame and block 0's trigger frame";
    EXPECT_EQ(doc_.GetRecordTimeText(), "2");
}

TEST(TvrsDocTimes, ThreeTimeTextsOnlyForTheCamerasThatGiveThem)
{
    ui::MessageBoxAnswers boxes;
    testing_support::TempDir dir;
    for (const char* camera : {"bza0", "kt7"}) {
        fake::Server server;
        server.ScriptEvery([camera](fake::Converter& c) {
            c.answers[4] = com::Variant(std::string(camera));
            c.answers[20] = com::Variant(int32_t{(64 << 16) | 48});
            c.answers[91] = com::Variant(std::string("1/0 261217120000 000 000 0.9"));
            c.answers[98] = c.answers[91];
            c.answers[142] = com::Variant(std::string("2026/12/17 12:00:00 002 500"));
        });
        CTvrsDoc doc;
        ASSERT_TRUE(doc.OpenFiles(dir.write("rec.tvr", "x").string()));
        std::string a, b, c;
        const bool three = std::string(camera) == "bza0";
        EXPECT_EQ(doc.GetTripleTimeTexts(0, 1, a, b, c), three) << camera;
        if (!three)
            continue;
        EXPECT_EQ(a, "2026/12/17 12:00:00 002 500");
        RelTime exposure;
        ASSERT_TRUE(doc.GetExposureDuration(0, 1, exposure));
        EXPECT_EQ(exposure.seconds, 0);
        EXPECT_EQ(exposure.ms, 0);
    }
}

TEST(TvrsDocTimes, TimeFromTheTrigger)
{
    ui::MessageBoxAnswers boxes;
    testing_support::TempDir dir;
    fake::Server server;
    server.ScriptEvery([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("bz8"));
        c.answers[20] = com::Variant(int32_t{(64 << 16) | 48});
        c.answers[91] = com::Variant(std::string("1/0 261217120000 000 000 0.9"));
        c.answers[98] = c.answers[91];
        c.answers[117] = com::Variant(std::string("1/0 261217120000 000 000"));
        c.answers[151] = com::Variant(std::string("2026/12/17 12:00:00 002 000"));
    });
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(dir.write("rec.tvr", "x").string()));
    RelTime t;
    ASSERT_TRUE(doc.GetRelativeTimeText(0, 2, 1000, 0, 0, t, true, 2));
    EXPECT_EQ(t.sign, '+');
    EXPECT_EQ(t.seconds, 0);
    EXPECT_EQ(t.ms, 2);
}

} // namespace

// A recording whose block list is empty: the small "no image data" picture,
// made once, no frame asked of the converter, and nothing to play.
TEST(TvrsDocEmptyRecording, ShowsNoImageDataAndAsksForNoFrame)
{
    ui::MessageBoxAnswers boxes;
    testing_support::TempDir dir;
    fake::Server server;
    server.ScriptEvery([](fake::Converter& c) {
        c.answers[4] = com::Variant(std::string("kt7"));
        c.answers[20] = com::Variant(int32_t{(64 << 16) | 48});
        // Two trigger blocks, no frame in either.
        c.answers[91] = com::Variant(std::string("2/0 261217120000 000 000 0.-1/1 261217120001 000 000 0.-1"));
        c.answers[98] = c.answers[91];
        c.answers[95] = com::Variant(int16_t{2});
    });
    CTvrsDoc doc;
    std::string error;
    ASSERT_TRUE(doc.OpenFiles(dir.write("rec.tvr", "x").string(), error, 1)) << error;
    ASSERT_TRUE(doc.IsBlockListEmpty());
    EXPECT_EQ(doc.HasNoImageData(), 1);
    EXPECT_NE(doc.IsBusy(), 0) << "play and loop are refused";
    server[0].calls.clear();
    doc.SetCurFrame(BlockFrame(0, 0));
    const std::shared_ptr<const Bitmap> first = doc.GetBitmap();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 200);
    EXPECT_EQ(first->height(), 40);
    doc.SetCurFrame(BlockFrame(0, 1));
    EXPECT_EQ(doc.GetBitmap(), first) << "made once";
    for (const fake::Call& call : server[0].calls)
        EXPECT_TRUE(call.dispid != 116 && call.dispid != 66) << "frame call " << call.dispid;
}

TEST(TvrsDocEmptyRecording, RecordingWithBlocksHasImageData)
{
    ui::MessageBoxAnswers boxes;
    testing_support::TempDir dir;
    const std::string path = (dir.path() / "rec.tvr").string();
    ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK);
    {
        CTvrsDoc doc;
        EXPECT_EQ(doc.HasNoImageData(), 0) << "nothing open";
        ASSERT_FALSE(tvrsfix::WriteRecording(path, tvrsfix::Options{}).empty());
        ASSERT_TRUE(doc.OpenFiles(path));
        EXPECT_EQ(doc.HasNoImageData(), 0);
    }
    tvrs::UnregisterConverterClass();
}
