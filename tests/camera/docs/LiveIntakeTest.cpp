// Live and played-back images taken by the SDK-v5 document: the position
// they show, the picture, the scale test and the area on the live image, on
// the simulated camera.

#include "SimulatedV5Camera.h"
#include "formats/Bitmap.h"

#include <gtest/gtest.h>

namespace {

using camdoctest::SimulatedV5Camera;

struct Bar : CameraDocHost {
    void ShowLivePosition(CDevCtlDoc&, const BlockFrame& position) override { shown.push_back(position); }
    std::vector<BlockFrame> shown;
};

// Fields 0..14: 1 block, 2 frame, 4/5 size, 6/7 offsets, 8/9 scale,
// 10/11 reference point, 13 status, 14 position valid.
std::string Record(int block, int frame, const char* status, const char* valid = "1", long scale = 65536,
                   long px = -1, long py = -1, long w = 512, long h = 512)
{
    return "0," + std::to_string(block) + "," + std::to_string(frame) + ",t," + std::to_string(w) + "," +
           std::to_string(h) + ",0,0," + std::to_string(scale) + "," + std::to_string(scale) + "," +
           std::to_string(px) + "," + std::to_string(py) + ",0," + status + "," + valid + ",";
}

struct Intake : testing::Test {
    Intake()
    {
        sim.doc.SetHost(bar);
        sim.doc.SetViewActive(true);
    }
    void Take(const std::string& record)
    {
        sim.doc.LiveInfo().SetInfoText(record);
        sim.doc.SetLiveBitmap(Bitmap(8, 4, 24));
    }
    SimulatedV5Camera sim;
    std::shared_ptr<Bar> bar = std::make_shared<Bar>();
};

TEST_F(Intake, PlayedImagesMoveOnEveryTimeReadyOnesWhenChanged)
{
    Take(Record(1, 40, "PLAY"));
    Take(Record(1, 40, "PLAY"));
    EXPECT_EQ(bar->shown.size(), 2u) << "played: every image";
    Take(Record(1, 40, "READY"));
    EXPECT_EQ(bar->shown.size(), 2u) << "READY at the same position";
    Take(Record(1, 41, "READY"));
    EXPECT_EQ(bar->shown.size(), 3u);
    Take(Record(1, 50, "PLAY", "0"));
    Take(Record(1, 50, "VIEW"));
    EXPECT_EQ(bar->shown.size(), 3u) << "no valid position, or a live image";
    EXPECT_EQ(sim.doc.Positions().ShownLive(), BlockFrame(1, 41));
    ASSERT_TRUE(sim.doc.GetBitmap());
    EXPECT_EQ(sim.doc.GetBitmap()->width(), 8) << "the composed picture is the document's";
}

TEST_F(Intake, ABurstRecordingShowsBlockZero)
{
    SBILIST burst;
    burst.mode = 1;
    sim.doc.SetBlockList(burst);
    Take(Record(3, 40, "PLAY"));
    EXPECT_EQ(sim.doc.Positions().ShownLive(), BlockFrame(0, 40));
}

TEST_F(Intake, NothingShownWhileTheViewIsInactive)
{
    sim.doc.SetViewActive(false);
    Take(Record(1, 40, "PLAY"));
    EXPECT_TRUE(bar->shown.empty());
    EXPECT_EQ(sim.doc.Positions().ShownLive(), BlockFrame(1, 40)) << "remembered all the same";
}

TEST_F(Intake, DisplayFrameFromTheLiveRecord)
{
    EXPECT_EQ(sim.doc.GetDisplayFrame(), sim.doc.GetCurFrame()) << "no live record yet";
    sim.doc.LiveInfo().SetInfoText(Record(2, 37, "READY"));
    EXPECT_EQ(sim.doc.GetDisplayFrame(), BlockFrame(2, 37));
    sim.camera->SetText(3038, "BURST");
    EXPECT_EQ(sim.doc.GetDisplayFrame(), BlockFrame(0, 37));
}

TEST_F(Intake, FittedToTheVideoOutput)
{
    struct Case {
        const char* system;
        long scale;
        bool fitted;
    } cases[] = {{"PAL", 61440, true}, {"PAL", 81920, false}, {"NTSC", 49152, true}, {"", 49152, true},
                 {"", 61440, false}};
    for (const Case& c : cases) {
        sim.camera->SetText(1058, c.system);
        sim.doc.LiveInfo().SetInfoText(Record(0, 0, "VIEW", "0", c.scale));
        EXPECT_EQ(sim.doc.IsLiveScaleFitted(), c.fitted) << c.system << " " << c.scale;
    }
    sim.doc.LiveInfo().SetInfoText("");
    EXPECT_FALSE(sim.doc.IsLiveScaleFitted()) << "a record without a size";
}

TEST_F(Intake, AreaSettingOnTheLiveImage)
{
    struct Case {
        const char* name;
        const char* area;
        long scale;
        long px;
        long py;
        int answer;
        win::RECT rounded;
        win::RECT truncated;
    } cases[] = {
        {"reference point", "0 0 10 10", 65536, 100, 100, 1, {100, 90, 109, 99}, {100, 90, 109, 99}},
        {"centre offsets", "0 0 10 10", 65536, -1, 100, 1, {256, 246, 265, 255}, {256, 246, 265, 255}},
        {"half scale", "1 0 10 10", 32768, 50, 50, 1, {51, 45, 55, 49}, {50, 45, 54, 49}},
        {"three words", "0 0 10", 65536, 100, 100, 0, {}, {}},
        {"no width", "0 0 0 10", 65536, 100, 100, 0, {}, {}},
    };
    for (const Case& c : cases) {
        sim.camera->SetText(2062, c.area);
        camsdk::CLiveData live;
        live.SetText(Record(0, 0, "VIEW", "0", c.scale, c.px, c.py));
        win::RECT out{-7, -7, -7, -7};
        EXPECT_EQ(sim.doc.MapAreaToLive(live, 512, 512, out), c.answer) << c.name;
        const win::RECT untouched{-7, -7, -7, -7};
        EXPECT_EQ(out, c.answer ? c.rounded : untouched) << c.name;
        out = {-7, -7, -7, -7};
        sim.doc.MapAreaToLiveTruncated(live, 512, 512, out);
        EXPECT_EQ(out, c.answer ? c.truncated : untouched) << c.name;
    }
}

} // namespace
