// Date-time texts of a camera, positions as times from the zero position,
// the recording's duration and trigger time, and the rate they count with.

#include "TestCameraDoc.h"
#include "common/RelTime.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::TestCameraDoc;

struct TimeDoc : TestCameraDoc {
    std::string GetRecFrameRateStr() override { return recRate; }
    std::string GetPlayFrameRateStr() override { return playRate; }
    std::string GetBlockInfoText() const override { return blockInfo; }
    std::string GetPlayParam3046Text() override { return triggerStamp; }
    std::string GetPlayShutterSpeed() override { return shutter; }
    int32_t GetRecFrameCount() override { return frameCount; }
    int32_t GetRecTriggerFrame() override { return triggerFrame; }
    BlockFrame GetCurFrame() const override { return current; }
    BlockFrame GetFirstFrame() const override { return first; }
    BlockFrame GetLastFrame() const override { return last; }
    BlockFrame GetStartFrame() const override { return start; }
    BlockFrame GetEndFrame() const override { return end; }
    BlockFrame GetSaveStartFrame() override { return saveStart; }
    BlockFrame GetSaveEndFrame() override { return saveEnd; }

    std::string recRate = "2000";
    std::string playRate = "500";
    std::string blockInfo;
    std::string triggerStamp;
    std::string shutter = "---";
    int32_t frameCount = 0;
    int32_t triggerFrame = 0;
    BlockFrame current{0, 150};
    BlockFrame first{0, 0};
    BlockFrame last{0, 999};
    BlockFrame start{0, 120};
    BlockFrame end{0, 880};
    BlockFrame saveStart{0, 200};
    BlockFrame saveEnd{0, 700};
};

// One block whose times run from its frame 0.
SBILIST OneBlock()
{
    SbiBlock block;
    block.number = 0;
    block.first = -200;
    block.last = 2000;
    SBILIST list;
    list.mode = 2;
    list.count = 1;
    list.blocks = {block};
    return list;
}

std::string At(int32_t rate, int32_t frame)
{
    return FrameTimeTextOf(OneBlock(), rate, 0, frame);
}

TEST(CameraDateTimes, DashesOfflineTheMaskWithoutPlayData)
{
    TimeDoc doc;
    const auto all = [&] {
        return std::vector<std::string>{doc.GetTimeText(), doc.GetDisplayTimeText(), doc.GetBlockTimeText(0),
                                        doc.GetBlockDisplayTimeText(0), doc.GetRecDateTimeText(),
                                        doc.GetBlockDateTimeText(0)};
    };
    EXPECT_EQ(all(), std::vector<std::string>(6, "---"));
    doc.connected = true;
    EXPECT_EQ(all(), std::vector<std::string>(6, "**/**/** **:**:**.******"));
    doc.SetNoPlayData(false);
    EXPECT_EQ(doc.GetTimeText(), doc.CBNLightDoc::GetTimeText()) << "the recording's own date and time";
    EXPECT_EQ(doc.GetRecDateTimeText(), doc.GetCurBlockTimeText(4));
}

TEST(CameraRecordRate, FromThePlayRateOnlyWithPlayData)
{
    struct Case {
        bool connected;
        bool noPlayData;
        const char* recRate;
        const char* playRate;
        int32_t rate;
    } cases[] = {
        {false, true, "2000", "500", 2000},
        {false, true, "---", "500", 1000},  // the root's own rate
        {false, true, "", "500", 1000},
        {true, true, "2000*", "500", 2000}, // a custom rate counts by its number
        {true, true, "---", "500", 0},      // connected, "---" is no number
        {true, false, "2000", "500", 500},
        {true, false, "2000", "", 1000},
    };
    for (const Case& c : cases) {
        TimeDoc doc;
        doc.SetRecordRate(1000);
        doc.connected = c.connected;
        doc.SetNoPlayData(c.noPlayData);
        doc.recRate = c.recRate;
        doc.playRate = c.playRate;
        EXPECT_EQ(doc.GetRecordRate(), c.rate) << c.connected << c.noPlayData << " " << c.recRate << "/" << c.playRate;
    }
}

TEST(CameraPositionTimes, CountedFromTheZeroPositionExceptItsOwn)
{
    TimeDoc doc;
    doc.connected = true;
    doc.SetNoPlayData(false);
    doc.SetZeroPosition(BlockFrame(0, 100));
    EXPECT_EQ(doc.GetZeroPosition(), BlockFrame(0, 100));
    doc.SetBlockList(OneBlock());
    struct Row {
        const char* name;
        std::string text;
        int32_t frame;
    } rows[] = {
        {"current", doc.GetCurrentTimeText(), 50},
        {"start", doc.GetStartTimeText(), 20},
        {"end", doc.GetEndTimeText(), 780},
        {"first", doc.GetFirstFrameTimeText(), -100},
        {"last", doc.GetLastFrameTimeText(), 899},
        {"save start", doc.GetSaveStartTimeText(), 100},
        {"save end", doc.GetSaveEndTimeText(), 600},
        {"zero", doc.GetCurTimeText(), 100},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.text, At(500, row.frame)) << row.name;
    EXPECT_EQ(rows[0].text, "+0000.100000") << "frame 50 at the recorded images' 500 fps";
}

TEST(CameraPositionTimes, StarsWithoutPlayDataBareFramesOffline)
{
    TimeDoc doc;
    doc.SetZeroPosition(BlockFrame(0, 100));
    EXPECT_EQ(doc.GetStartTimeText(), "120") << "offline: the frame number, not shifted";
    EXPECT_EQ(doc.GetEndTimeText(), "880");
    EXPECT_EQ(doc.GetCurrentTimeText(), "***");
    EXPECT_EQ(doc.GetCurTimeText(), "***");
    doc.connected = true;
    for (const std::string& text : {doc.GetCurrentTimeText(), doc.GetStartTimeText(), doc.GetSaveEndTimeText(),
                                    doc.GetCurTimeText(), doc.GetLastFrameTimeText()})
        EXPECT_EQ(text, "***");
}

TEST(CameraFrameCountTimes, AtTheLeadingNumberOfTheRecordingRate)
{
    struct Case {
        bool connected;
        const char* recRate;
        std::string duration;
        std::string trigger;
    } cases[] = {
        {false, "1000", "---", "---"},
        {true, "---", "---", "---"},
        {true, "x1000", "---", "---"},
        {true, "1000*", RelTimeText(1000, 2500, 1), RelTimeText(1000, -300, 1)},
        {true, " 250", RelTimeText(250, 2500, 1), RelTimeText(250, -300, 1)},
    };
    for (const Case& c : cases) {
        TimeDoc doc;
        doc.connected = c.connected;
        doc.recRate = c.recRate;
        doc.frameCount = 2500;
        doc.triggerFrame = -300;
        EXPECT_EQ(doc.GetRecDurationText(), c.duration) << c.recRate;
        EXPECT_EQ(doc.GetRecTriggerTimeText(), c.trigger) << c.recRate;
    }
}

TEST(TriggerOffsetInFrame, MinusTenWithoutStampsOrShutter)
{
    TimeDoc doc;
    doc.connected = true;
    doc.SetNoPlayData(false);
    EXPECT_EQ(doc.GetTriggerOffsetInFrame(), -10.0);
    doc.blockInfo = "1/0 200101120000 000 000 0.99";
    doc.triggerStamp = "3046200101120000000000000";
    doc.shutter = "";
    EXPECT_EQ(doc.GetTriggerOffsetInFrame(), -10.0) << "no shutter text";
    doc.shutter = "---";
    doc.triggerStamp = "3046";
    EXPECT_EQ(doc.GetTriggerOffsetInFrame(), -10.0) << "a stamp too short to rebuild";
}

// The block's time 500 us after the trigger's, with a 100 us shutter at
// 1000 fps: the trigger lies 550 us before the exposure centre.
TEST(TriggerOffsetInFrame, RebuildsBothStampsIntoDateTimes)
{
    TimeDoc doc;
    doc.connected = true;
    doc.SetNoPlayData(false);
    doc.playRate = "1000";
    doc.blockInfo = "1/0 200101120000 000 500 0.99";
    doc.triggerStamp = "3046200101120000 000 000 ";
    doc.shutter = "100us";
    EXPECT_NEAR(doc.GetTriggerOffsetInFrame(), 0.00055, 1e-9);
}

} // namespace
