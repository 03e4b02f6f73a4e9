// The property text of a converted range: the range's rate, blocks, block
// information and events in place of the file's, for the plain recording
// and for a camera series.

#include "TvrsFixtures.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

size_t Count(const std::string& text, const std::string& line)
{
    size_t n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        n += at == 0 || text[at - 1] == '\n';
    return n;
}

class TvrsConversionInfo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    void Open(const std::string& camera, std::vector<int32_t> blocks)
    {
        tvrsfix::Options o;
        o.cameraType = camera;
        o.blockFrames = std::move(blocks);
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, o).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
        doc_.SetRateCap(500);
    }

    static ConversionRange ThreeBlocks()
    {
        ConversionRange r;
        r.blocks.Parse(2, "3/0 261217120000 000 000 -5.4/1 261217120001 000 000 0.9/2 261217120002 000 000 0.3", 1);
        return r;
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(TvrsConversionInfo, PlainRecordingShowsTheRangeRateAroundTheFilesRate)
{
    Open("sample", {20, 16});
    const std::string text = doc_.BuildConversionPropertyText(ThreeBlocks());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind("Frame_Rate: 500\n", 0), 0u) << "the rate after the cap first";
    EXPECT_NE(text.find("; Recording Information -------------------\nFrame_Rate: 1000\n"), std::string::npos)
        << "the file's own rate under the heading";
    EXPECT_EQ(text.substr(text.size() - 16), "Frame_Rate: 500\n") << "and the range's rate last";
    EXPECT_EQ(Count(text, "Blocks : 3\n"), 1u) << "the range's blocks, not the file's two";
    EXPECT_EQ(Count(text, "BlockInfoUS:"), 0u) << "no source blocks, no second line";
}

TEST_F(TvrsConversionInfo, SeriesTextHasTwoRatesAndTheSourceBlocks)
{
    Open("bz8", {20, 16});
    ConversionRange range = ThreeBlocks();
    range.sourceBlocks.Parse(2, "1/0 261217120000 000 000 -10.9", 1);
    const std::string text = doc_.BuildConversionPropertyText(range);
    EXPECT_EQ(Count(text, "Frame_Rate: "), 2u) << text;
    EXPECT_EQ(text.rfind("Frame_Rate: 500\n", 0), 0u);
    EXPECT_NE(text.find("; Recording Information -------------------\nFrame_Rate: 1000\n"), std::string::npos);
    EXPECT_NE(text.find("BlockInfo:1/0 "), std::string::npos) << "the source blocks first";
    EXPECT_EQ(Count(text, "BlockInfoUS:3/0 "), 1u) << "then the range's on a line of its own";
    EXPECT_NE(text.find("Trigger Filter: "), std::string::npos) << "the series' own lines stay";
}

TEST_F(TvrsConversionInfo, RecordingWithoutBlocksListsTheRangesEvents)
{
    Open("sample", {20});
    ConversionRange range;
    range.blocks.SetSingleBlock(0, 9, std::string(), 1);
    range.eventOutputFrames = "3 ";
    range.eventSourceFrames = "2 ";
    const std::string text = doc_.BuildConversionPropertyText(range);
    EXPECT_EQ(Count(text, "EventFrameList: 3 \n"), 1u) << text;
    // Frame 2 at the file's 1000 frames a second.
    EXPECT_NE(text.find("EventTimeList: " + RelTimeText(1000, 2, 1) + " \n"), std::string::npos) << text;
}

} // namespace
