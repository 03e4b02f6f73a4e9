// Texts of the camera document: frame spans, the warning log, the guide
// text, on/off codes and the live-rate evaluation.

#include "TestCameraDoc.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::TestCameraDoc;

// Block items: block number, date and time, two fraction words, "first.last".
std::string Item(int block, const char* frames)
{
    return std::to_string(block) + " 200101120000 000 000 " + frames;
}

struct SpanDoc : TestCameraDoc {
    std::string GetBlockInfoText() const override { return info; }
    void SetRecordingMode(int16_t mode) { trigMode = mode; }
    std::string info;
};

TEST(FrameSpan, SumsTheBlocksBetweenTwoPositions)
{
    SpanDoc doc;
    doc.info = "3/" + Item(0, "0.99") + "/" + Item(1, "0.49") + "/" + Item(2, "0.99");
    EXPECT_EQ(doc.GetFrameSpan(BlockFrame(0, 10), BlockFrame(2, 5)), 90 + 50 + 6);
    EXPECT_EQ(doc.GetFrameSpan(BlockFrame(1, -5), BlockFrame(1, 70)), 50) << "clamped into the block";
    EXPECT_EQ(doc.GetFrameSpan(BlockFrame(2, 5), BlockFrame(0, 10)), -1) << "reversed";
    doc.SetRecordingMode(4);
    EXPECT_EQ(doc.GetFrameSpan(BlockFrame(0, 10), BlockFrame(0, 19)), 10) << "burst: straight through";
    doc.info = "0";
    EXPECT_EQ(doc.GetFrameSpan(BlockFrame(0, 10), BlockFrame(0, 19)), -1);
}

struct Bar : CameraDocHost {
    void AddWarningLine(const std::string& line) override { lines.push_back(line); }
    LiveRateSettings LiveRate() const override { return settings; }
    void SetLivePollingRate(uint32_t ms) override { rates.push_back(ms); }
    std::vector<std::string> lines;
    LiveRateSettings settings{10, 50, true, 0};
    std::vector<uint32_t> rates;
};

TEST(CameraWarnings, ARepeatedLineIsLoggedOnce)
{
    TestCameraDoc doc;
    auto bar = std::make_shared<Bar>();
    doc.SetHost(bar);
    doc.TableEntry().Nickname = "CAM1";
    for (const char* text : {"Fan stopped", "Fan stopped", "Overheat", "Fan stopped"})
        doc.LogCameraMessage(text);
    EXPECT_EQ(bar->lines, (std::vector<std::string>{"[CAM1]Fan stopped\n", "[CAM1]Overheat\n", "[CAM1]Fan stopped\n"}));
}

TEST(SmallTexts, GuideTextAndOnOffCodes)
{
    TestCameraDoc doc;
    doc.Saving().stateText = "Saved";
    doc.SetGuideText(IDS_CAM_UNSAVED);
    EXPECT_EQ(doc.Saving().stateText, "Unsaved");
    doc.SetGuideText(0xFFFF);
    EXPECT_EQ(doc.Saving().stateText, "") << "a missing string empties it";
    EXPECT_EQ(OnOffCodeText(0x10001), "ON");
    EXPECT_EQ(OnOffCodeText(0), "OFF");
    EXPECT_EQ(OnOffCodeText(2), "---");
}

TEST(LiveRate, EvaluatedAtTheTenthSampleThenRestarted)
{
    TestCameraDoc doc;
    auto bar = std::make_shared<Bar>();
    doc.SetHost(bar);
    uint32_t tick = 1000;
    for (int i = 1; i <= 10; ++i) {
        const int32_t index = doc.AddLiveTimeSample(static_cast<int32_t>(tick));
        tick += 40;
        doc.SetLiveTimeSample(static_cast<int32_t>(tick), static_cast<uint32_t>(index));
        EXPECT_EQ(doc.EvaluateLiveRate(), i == 10) << i;
    }
    EXPECT_EQ(bar->rates.size(), 1u);
    EXPECT_TRUE(doc.LiveTimeMeasurement().Samples.empty()) << "a new measurement starts";
}

} // namespace
