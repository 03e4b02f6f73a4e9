// Converted files open with the recording's blocks: a multi-trigger, burst or
// single recording converted over ranges of its blocks opens with those
// blocks, positions, trigger frames and marks, and every position shows the
// frame the conversion wrote for it (the file holds the converted frames
// one after another).

#include "filedocs/AviDoc.h"
#include "filedocs/BmpDoc.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using filedocs_test::Opened;

constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 24;

struct Block {
    int16_t number;
    int32_t first;
    int32_t last;
};

struct Shown {
    BlockFrame position;
    int fileFrame; // the frame of the file written for the position
};

struct ConvertedCase {
    const char* name;
    std::string lines;
    int fileFrames;
    std::vector<Block> blocks; // the valid blocks, in list order
    BlockFrame first;
    BlockFrame last;
    std::vector<BlockFrame> triggers;
    std::string marks;
    std::vector<Shown> shown;
};

const std::string kHead = "Type: CAM\nFrame_Rate: 1000\n";

// Three trigger blocks of 50 frames each; the first converted from -10 to
// 9, the second not at all, the third from 0 to 4.
const ConvertedCase kMultiTrigger{
    "MultiTrigger",
    kHead + "TriggerSelect: START\nBlocks : 3\n"
            "BlockInfo: 3/0 261217 120000 000 000 -20..29/1 261217 120001 000 000 -20..29"
            "/2 261217 120002 000 000 -20..29\n"
            "TriggerFrameList: 0 0 0\n"
            "; File Information ------------------------\n"
            "File Type : AVI\nConversion Range : -10  -> 9\nConversion Range3 : 0  -> 4\n"
            "File T0 : 0\nFile T0 3 : 0\nVideo codec : DIB\n",
    25,
    {{0, -10, 9}, {2, 0, 4}},
    BlockFrame(0, -10),
    BlockFrame(2, 4),
    {BlockFrame(0, 0), BlockFrame(1, 0), BlockFrame(2, 0)},
    "",
    {{BlockFrame(0, -10), 0}, {BlockFrame(0, 9), 19}, {BlockFrame(2, 0), 20}, {BlockFrame(2, 4), 24}}};

const std::vector<ConvertedCase> kCases = {
    kMultiTrigger,
    // A T=0 setting moves the third block's frame numbers; its pictures stay.
    {"MultiTriggerWithT0",
     kHead + "TriggerSelect: START\nBlocks : 3\n"
             "BlockInfo: 3/0 261217 120000 000 000 -20..29/1 261217 120001 000 000 -20..29"
             "/2 261217 120002 000 000 -20..29\n"
             "TriggerFrameList: 0 0 0\n"
             "; File Information ------------------------\n"
             "File Type : AVI\nConversion Range : -10  -> 9\nConversion Range3 : 0  -> 4\n"
             "File T0 : 0\nFile T0 3 : 2\nVideo codec : DIB\n",
     25,
     {{0, -10, 9}, {2, -2, 2}},
     BlockFrame(0, -10),
     BlockFrame(2, 2),
     {BlockFrame(0, 0), BlockFrame(1, 0), BlockFrame(2, 0)},
     "",
     {{BlockFrame(2, -2), 20}, {BlockFrame(2, 2), 24}}},
    // A burst recording of two bursts converted from frame 20 to 119: the
    // first burst is cut at 20, the second at 119.
    {"Burst",
     kHead + "TriggerSelect: BURST\nBlocks : 2\n"
             "BlockInfo: 2/0 261217 120000 000 000 0..49/1 261217 120000 100 000 100..149\n"
             "TriggerFrameList: 0\nEventFrameList: 30 110\n"
             "; File Information ------------------------\n"
             "File Type : AVI\nConversion Range : 20  -> 119\nVideo codec : DIB\n",
     50,
     {{0, 20, 49}, {1, 100, 119}},
     BlockFrame(0, 20),
     BlockFrame(0, 119),
     {BlockFrame(0, 0)},
     "30 110 ",
     {{BlockFrame(0, 20), 0}, {BlockFrame(0, 49), 29}, {BlockFrame(0, 100), 30}, {BlockFrame(0, 119), 49}}},
    // A single recording of frames -50 to 49 converted from -20 to 9: its
    // trigger frame 0 and event frame 5 are marks, the frame numbers those
    // of the recording.
    {"Single",
     kHead + "TriggerSelect: CENTER\nBlocks : 1\n"
             "BlockInfo: 1/0 261217 120000 000 000 -50..49\n"
             "TriggerFrameList: 0\nEventFrameList: 5\n"
             "; File Information ------------------------\n"
             "File Type : AVI\nConversion Range : -20  -> 9\nFile T0 : 0\nVideo codec : DIB\n",
     30,
     {{0, -20, 9}},
     BlockFrame(0, -20),
     BlockFrame(0, 9),
     {BlockFrame(0, 0)},
     "5 ",
     {{BlockFrame(0, -20), 0}, {BlockFrame(0, 0), 20}, {BlockFrame(0, 9), 29}}},
    // Without a conversion range a single file is one block over its frames,
    // and its trigger and event frames are not used (the trigger stays at
    // frame 0).
    {"SingleWithoutRange",
     kHead + "TriggerSelect: CENTER\nBlocks : 1\n"
             "BlockInfo: 1/0 261217 120000 000 000 -50..49\n"
             "TriggerFrameList: 7\nEventFrameList: 5\n"
             "; File Information ------------------------\nFile Type : AVI\nVideo codec : DIB\n",
     12,
     {{0, 0, 11}},
     BlockFrame(0, 0),
     BlockFrame(0, 11),
     {BlockFrame(0, 0)},
     "",
     {{BlockFrame(0, 0), 0}, {BlockFrame(0, 11), 11}}},
    // A range written in another form does not read: the file keeps its own
    // frames instead of none.
    {"SingleWithUnreadableRange",
     kHead + "TriggerSelect: CENTER\nBlocks : 1\n"
             "BlockInfo: 1/0 261217 120000 000 000 -50..49\n"
             "TriggerFrameList: 0\n"
             "; File Information ------------------------\n"
             "File Type : AVI\nConversion Range : 0 - 11\nVideo codec : DIB\n",
     12,
     {{0, 0, 11}},
     BlockFrame(0, 0),
     BlockFrame(0, 11),
     {BlockFrame(0, 0)},
     "",
     {{BlockFrame(0, 0), 0}, {BlockFrame(0, 11), 11}}},
    // Multi-trigger lines that name no converted block cannot place the
    // file's frames: they stay one block over the file.
    {"MultiTriggerWithoutRanges",
     kHead + "TriggerSelect: START\nBlocks : 2\n"
             "BlockInfo: 2/0 261217 120000 000 000 -20..29/1 261217 120001 000 000 -20..29\n"
             "; File Information ------------------------\nFile Type : AVI\nVideo codec : DIB\n",
     8,
     {{0, 0, 7}},
     BlockFrame(0, 0),
     BlockFrame(0, 7),
     {BlockFrame(0, 0)},
     "",
     {{BlockFrame(0, 0), 0}, {BlockFrame(0, 7), 7}}},
};

std::vector<Block> ValidBlocks(const SBILIST& list)
{
    std::vector<Block> blocks;
    for (const SbiBlock& b : list.blocks)
        if (b.IsValid())
            blocks.push_back({b.number, b.first, b.last});
    return blocks;
}

std::vector<BlockFrame> TriggerFrames(const CBNLightDoc& doc)
{
    return {doc.GetBlockTrigFrames().begin(), doc.GetBlockTrigFrames().end()};
}

bool operator==(const Block& a, const Block& b)
{
    return a.number == b.number && a.first == b.first && a.last == b.last;
}

void PrintTo(const Block& b, std::ostream* os) { *os << b.number << ":" << b.first << ".." << b.last; }

template <class Doc>
void ExpectOpenedAsConverted(Opened<Doc>& opened, const ConvertedCase& c)
{
    CBNLightDoc& doc = *opened.doc;
    EXPECT_EQ(ValidBlocks(doc.GetBlockList()), c.blocks);
    EXPECT_EQ(doc.GetFirstFrame(), c.first);
    EXPECT_EQ(doc.GetLastFrame(), c.last);
    EXPECT_EQ(doc.GetStartFrame(), c.first);
    EXPECT_EQ(doc.GetEndFrame(), c.last);
    EXPECT_EQ(TriggerFrames(doc), c.triggers);
    if (!c.marks.empty()) {
        EXPECT_EQ(doc.GetFrameMarkText(), c.marks);
    }
    for (const Shown& s : c.shown) {
        EXPECT_EQ(opened.Frame(s.position.frame, s.position.block),
                  sample::MakeFrame(kWidth, kHeight, s.fileFrame, c.fileFrames))
            << s.position.block << "/" << s.position.frame;
    }
}

class ConvertedBlocks : public testing::TestWithParam<ConvertedCase> {};

TEST_P(ConvertedBlocks, AMovieOpensWithTheRecordingsBlocks)
{
    const ConvertedCase& c = GetParam();
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = c.fileFrames;
    options.rate = 1000;
    options.text = c.lines;
    const std::string path = (dir / "Run.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(path));
    ExpectOpenedAsConverted(avi, c);
}

TEST_P(ConvertedBlocks, ASequenceOpensWithTheRecordingsBlocks)
{
    const ConvertedCase& c = GetParam();
    testing_support::TempDir dir;
    ASSERT_TRUE(sample::WriteSequence(dir.path().string(), "Run_", "bmp", kWidth, kHeight, 0, c.fileFrames, 4));
    dir.write("Run_bmp.txt", c.lines);
    Opened<CBmpDoc> seq;
    ASSERT_TRUE(seq.Open((dir / "Run_0000.bmp").string()));
    ExpectOpenedAsConverted(seq, c);
}

INSTANTIATE_TEST_SUITE_P(Recordings, ConvertedBlocks, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ConvertedCase>& info) { return info.param.name; });

TEST(ConvertedBlocks, TheRecordingsTableAndConversionBlocksKeepTheWholeBlocks)
{
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = kMultiTrigger.fileFrames;
    options.text = kMultiTrigger.lines;
    const std::string path = (dir / "Run.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(path));
    // The recording as it was, three blocks of 50 frames.
    EXPECT_EQ(ValidBlocks(*avi.doc->GetConversionBlocks()),
              (std::vector<Block>{{0, -20, 29}, {1, -20, 29}, {2, -20, 29}}));
    const std::string text = avi.doc->GetInfoText();
    EXPECT_NE(text.find("; Recording Information -------------------\nRecording Mode: MULTI"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Block(2), -20, 29, 50,"), std::string::npos) << text;
}

TEST(ConvertedBlocks, AT0ChangeMovesTheMarksWithTheirPictures)
{
    const ConvertedCase& single = kCases[3];
    ASSERT_STREQ(single.name, "Single");
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = single.fileFrames;
    options.text = single.lines;
    const std::string path = (dir / "Run.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(path));
    ASSERT_EQ(avi.doc->GetFrameMarkText(), "5 ");
    avi.doc->SetBlockFrameOffset(0, 3, true);
    avi.doc->RefreshT0(false);
    // Event frame 5 (the file's frame 25) is frame 8 now; the trigger frame
    // (the file's frame 20), no mark while it was frame 0, is frame 3.
    EXPECT_EQ(avi.doc->GetFrameMarkText(), "3 8 ");
    EXPECT_EQ(avi.Frame(8), sample::MakeFrame(kWidth, kHeight, 25, single.fileFrames));
    EXPECT_EQ(avi.Frame(3), sample::MakeFrame(kWidth, kHeight, 20, single.fileFrames));
}

// Two trigger blocks, the second converted not at all: no "Conversion
// Range2" line. The second block keeps no frames and no range, and the list's
// smallest and largest block numbers are those of the first block alone.
TEST(ConvertedBlocks, ABlockWithoutARangeLineHasNoFramesAndDoesNotCount)
{
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = 20;
    options.rate = 1000;
    options.text = kHead + "TriggerSelect: START\nBlocks : 2\n"
                           "BlockInfo: 2/0 261217 120000 000 000 -20..29/1 261217 120001 000 000 -20..29\n"
                           "TriggerFrameList: 0 0\n"
                           "; File Information ------------------------\n"
                           "File Type : AVI\nConversion Range : -10  -> 9\nFile T0 : 0\nVideo codec : DIB\n";
    const std::string path = (dir / "Run.avi").string();
    ASSERT_TRUE(sample::WriteAvi(path, options));
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(path));
    const SBILIST list = avi.doc->GetBlockList();
    ASSERT_EQ(list.mode, 2);
    ASSERT_EQ(list.blocks.size(), 2u) << "the block stays in the list";
    const SbiBlock& second = list.blocks[1];
    EXPECT_EQ(second.number, 1);
    EXPECT_FALSE(second.IsValid()) << "no frames: " << second.first << ".." << second.last;
    EXPECT_FALSE(second.IsRangeValid()) << "no range";
    EXPECT_EQ(list.firstBlock, 0);
    EXPECT_EQ(list.lastBlock, 0) << "the block without a range is not the largest";
    EXPECT_EQ(avi.doc->GetLastFrame(), BlockFrame(0, 9));
}

} // namespace
