// The recording save of the third-generation camera document over the
// simulated control: the camera writes of each stage (block number, block
// range, live output), the bar's space check and the busy dialog in their
// order, what the user is told, and the answer, for a save that goes
// through and for one that fails at each stage.

#include "SarnDocFixture.h"

#include "camera/docs/CameraSavePorts.h"
#include "docview/BlockLists.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using W = std::vector<std::pair<int32_t, std::string>>;

// What the bar, the busy dialog and the main window saw, in order.
struct Script {
    std::vector<std::string> steps;
};

struct ScriptedBar : SaveBarPort {
    explicit ScriptedBar(Script& script) : script_(script) {}
    bool IsOneShotControl() const override { return oneShot; }
    bool CheckSaveSpaceForDoc(CDevCtlDoc&) override
    {
        script_.steps.push_back("space");
        return spaceOk;
    }
    bool LookupCameraTableTimes(CDevCtlDoc&, double& start, double& end) override
    {
        start = tableStart;
        end = tableEnd;
        return true;
    }
    bool OneShotFlag() const override { return oneShotFlag; }
    bool FrameCounterMode() const override { return frameCounter; }
    bool DownloadRangeSameFrames() const override { return directRange; }
    bool oneShot = false;
    bool spaceOk = true;
    bool oneShotFlag = false;
    bool frameCounter = false;
    bool directRange = false;
    double tableStart = SaveScene::kFromStart;
    double tableEnd = SaveScene::kToEnd;

private:
    Script& script_;
};

struct ScriptedDialog : BusyDialogPort {
    explicit ScriptedDialog(Script& script) : script_(script) {}
    int RunSave(CDevCtlDoc& doc, const std::string& text) override
    {
        script_.steps.push_back("save " + text + " -> " + doc.GetSaveFilePath());
        return result;
    }
    int RunSaveRange(CDevCtlDoc& doc, const std::string& text, const BlockFrame& start,
                     const BlockFrame& end) override
    {
        script_.steps.push_back("range " + text);
        return BusyDialogPort::RunSaveRange(doc, text, start, end);
    }
    int result = 1;

private:
    Script& script_;
};

struct MessageHost : CameraDocHost {
    explicit MessageHost(Script& script) : script_(script) {}
    void ShowMessageWindow(const std::string& text) override { script_.steps.push_back("show " + text); }
    void CloseMessageWindow() override { script_.steps.push_back("close"); }

private:
    Script& script_;
};

// Public, so that the cases of a table can arrange the camera and the bar.
class SarnDocSaveTest : public v3test::SarnDocTest {
public:
    using v3test::SarnDocTest::control;

    SarnDocSaveTest()
    {
        doc.SetSaveBar(bar);
        doc.SetBusyDialog(dialog);
        doc.SetHost(std::make_shared<MessageHost>(script));
        doc.BarSettings().liveOffDelayMs = 0;
        // Live output on, a recording held, nothing selected yet.
        Camera({{1021, "1"}, {3021, "0"}, {3044, "-1"}, {3037, "7 7"}});
        doc.SetCameraState(3);
        NewWrites();
    }
    void Blocks(int32_t mode, std::vector<SbiBlock> blocks)
    {
        SBILIST& list = *doc.GetBlockListPtr();
        list.mode = mode;
        list.blocks = std::move(blocks);
        list.count = static_cast<int16_t>(list.blocks.size());
    }
    void Refuse(std::set<int32_t> ids) { control->SetFaults({std::move(ids), {}, 0}); }
    // The writes of the save's own parameters.
    W SaveWrites()
    {
        W kept;
        for (const auto& write : NewWrites())
            if (write.first == 3044 || write.first == 3037 || write.first == 1021)
                kept.push_back(write);
        return kept;
    }

    Script script;
    std::shared_ptr<ScriptedBar> bar = std::make_shared<ScriptedBar>(script);
    std::shared_ptr<ScriptedDialog> dialog = std::make_shared<ScriptedDialog>(script);
};

SaveScene FrameScene(int32_t first, int32_t last)
{
    SaveScene scene;
    scene.startFrame = first;
    scene.endFrame = last;
    scene.cameraName = "CAM1";
    scene.outputBase = "/data/out/CAM1.tvr";
    return scene;
}

const std::string kSaveStep = "save Checking Image Correction Data [ CAMERA CAM1 ]... -> /data/out/CAM1.tvr";

// ---- Save2: one case per stage that stops the save ----

struct Save2Case {
    const char* name;
    std::function<void(SarnDocSaveTest&)> arrange;
    W writes;
    std::vector<std::string> steps;
    int answer;
};

class SarnDocSave2 : public SarnDocSaveTest, public ::testing::WithParamInterface<Save2Case> {};

TEST_P(SarnDocSave2, WritesStepsAndAnswer)
{
    const Save2Case& c = GetParam();
    doc.SetTitle("CAM1");
    // A valid block around the scene, and one that holds no frames.
    Blocks(2, {ListBlock(0, -1000, 2000), ListBlock(1, 5, 3)});
    if (c.arrange)
        c.arrange(*this);
    NewWrites();
    EXPECT_EQ(doc.Save2(FrameScene(100, 500), false), c.answer);
    EXPECT_EQ(SaveWrites(), c.writes);
    EXPECT_EQ(script.steps, c.steps);
}

const W kRanges{{3044, "0"}, {3037, "100 500"}, {3044, "1"}, {3037, "-1 0"}};
// The range writes moved the camera to the last block: the shown position
// (block 0) goes back to it.
const W kRestored{{3044, "0"}};
W With(W writes, const W& more)
{
    writes.insert(writes.end(), more.begin(), more.end());
    return writes;
}

INSTANTIATE_TEST_SUITE_P(
    Stages, SarnDocSave2,
    ::testing::Values(
        Save2Case{"Started", nullptr, With(With(kRanges, {{1021, "0"}}), kRestored), {kSaveStep}, 1},
        Save2Case{"SpaceCheckedInOneShotControl",
                  [](SarnDocSaveTest& t) {
                      t.bar->oneShot = true;
                      t.bar->frameCounter = false;
                      t.bar->tableStart = 0;
                      t.bar->tableEnd = 0;
                  },
                  W{{3044, "0"}, {3037, "0 0"}, {3044, "1"}, {3037, "0 -1"}, {1021, "0"}, {3044, "0"}}, {"space", kSaveStep},
                  1},
        Save2Case{"NotConnected",
                  [](SarnDocSaveTest& t) {
                      t.control->SetLinkState(1, 3);
                      t.control->Drain();
                  },
                  {}, {}, 0},
        Save2Case{"NoRoomInOneShotControl",
                  [](SarnDocSaveTest& t) {
                      t.bar->oneShot = true;
                      t.bar->spaceOk = false;
                  },
                  // In one-shot control the scene's range is the camera table's.
                  {{3044, "0"}, {3037, "-1000 2000"}, {3044, "1"}, {3037, "0 -1"}}, {"space"}, 0},
        Save2Case{"LiveStaysOn", [](SarnDocSaveTest& t) { t.Refuse({1021}); }, With(With(kRanges, {{1021, "0"}}), kRestored), {}, 0},
        Save2Case{"SaveStartRefused", [](SarnDocSaveTest& t) { t.dialog->result = 0; },
                  With(With(kRanges, {{1021, "0"}}), kRestored), {kSaveStep}, 0},
        Save2Case{"RefusedBlockNumberGoesOn", [](SarnDocSaveTest& t) { t.Refuse({3044}); },
                  W{{3044, "0"}, {3044, "1"}, {1021, "0"}, {3044, "0"}}, {kSaveStep}, 1},
        Save2Case{"ModeOneWritesTheFirstBlockOnly",
                  [](SarnDocSaveTest& t) { t.Blocks(1, {ListBlock(3, -1000, 2000), ListBlock(4, 0, 9)}); },
                  W{{3044, "3"}, {3037, "100 500"}, {1021, "0"}}, {kSaveStep}, 1}),
    [](const ::testing::TestParamInfo<Save2Case>& info) { return std::string(info.param.name); });

TEST_F(SarnDocSaveTest, WholeBlocksStartNoSave)
{
    Blocks(2, {ListBlock(0, 0, 99), ListBlock(1, -50, 20)});
    EXPECT_EQ(doc.Save2(FrameScene(0, -1), false), 0);
    // The camera holds (0, -1) after the first block: the second is not sent again.
    EXPECT_EQ(SaveWrites(), (W{{3044, "0"}, {3037, "0 -1"}, {3044, "1"}, {1021, "0"}, {3044, "0"}}))
        << "live output goes off all the same; the shown block goes back";
    EXPECT_TRUE(script.steps.empty()) << "no busy dialog";
}

TEST_F(SarnDocSaveTest, ScenesOfABurstListTakeTheValidSpan)
{
    Blocks(2, {ListBlock(0, 0, 99), ListBlock(1, 200, 299), ListBlock(2, 400, 450)});
    SaveScene scene = FrameScene(50, 500);
    scene.blockListMode = 1;
    EXPECT_EQ(doc.Save2(scene, false), 1);
    // Every block is cut to the span of all blocks (0 to 450), not to its own.
    EXPECT_EQ(SaveWrites(),
              (W{{3044, "0"}, {3037, "50 450"}, {3044, "1"}, {3044, "2"}, {1021, "0"}, {3044, "0"}}));
}

TEST_F(SarnDocSaveTest, TimesOfTheFrameCounterPickFramesPerBlock)
{
    bar->frameCounter = true;
    Blocks(2, {ListBlock(0, 0, 99)});
    SaveScene scene = FrameScene(0, -1);
    scene.startTime = SaveScene::kFromStart;
    scene.endTime = SaveScene::kToEnd;
    EXPECT_EQ(doc.Save2(scene, false), 1);
    EXPECT_EQ(SaveWrites(), (W{{3044, "0"}, {3037, "0 99"}, {1021, "0"}}));

    // A time range outside every block finds nothing: no live switch.
    Blocks(2, {ListBlock(0, 0, 99)});
    bar->oneShot = true;
    bar->tableStart = 500;
    bar->tableEnd = 600;
    script.steps.clear();
    doc.GetBlockListPtr()->blocks[0].number = 7;
    EXPECT_EQ(doc.Save2(scene, false), 0);
    EXPECT_TRUE(script.steps.empty());
}

TEST_F(SarnDocSaveTest, MessageWindowShownAndClosedPerBlock)
{
    doc.SetTitle("CAM1");
    Blocks(2, {ListBlock(0, 0, 99), ListBlock(1, 0, 99), ListBlock(2, 0, 99)});
    doc.Save2(FrameScene(10, 20), true);
    const std::string show = "show The save range is set as CAM1...";
    EXPECT_EQ(script.steps, (std::vector<std::string>{show, "close", show, "close", show, "close", kSaveStep}));
}

// ---- SaveFrameRange: the range step, then the save ----

struct RangeCase {
    const char* name;
    bool directRange;
    std::set<int32_t> refused;
    W writes;
    bool failureShown;
    int answer;
};

class SarnDocSaveFrameRange : public SarnDocSaveTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(SarnDocSaveFrameRange, RangeStepThenSave)
{
    const RangeCase& c = GetParam();
    ui::MessageBoxAnswers boxes;
    bar->directRange = c.directRange;
    doc.SetTitle("CAM1");
    Blocks(1, {ListBlock(0, 0, 999)});
    Refuse(c.refused);
    EXPECT_EQ(doc.SaveFrameRange("/data/out/cam.tvr", {0, 100}, {0, 200}), c.answer);
    EXPECT_EQ(SaveWrites(), c.writes);
    const std::string range = "range The save range is set as  CAMERA CAM1 ...";
    if (c.failureShown) {
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].text, " CAMERA CAM1  Download failed");
        EXPECT_EQ(boxes.Asked()[0].type & ui::MB_ICONMASK, ui::MB_ICONERROR);
        EXPECT_EQ(script.steps, (std::vector<std::string>{range}));
    } else {
        EXPECT_TRUE(boxes.Asked().empty());
        EXPECT_EQ(script.steps,
                  (std::vector<std::string>{
                      range, "save Checking Image Correction Data [ CAMERA CAM1 ]... -> /data/out/cam.tvr"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SarnDocSaveFrameRange,
    ::testing::Values(
        RangeCase{"CheckedRangeTaken", false, {}, W{{1021, "0"}, {3037, "100 100"}, {3037, "100 200"}}, false, 1},
        RangeCase{"CheckedRangeRefused", false, {3037},
                  W{{1021, "0"}, {3037, "100 100"}, {3037, "7 200"}, {1021, "1"}}, true, 0},
        RangeCase{"DirectRangeTaken", true, {}, W{{1021, "0"}, {3037, "100 100"}, {3037, "100 200"}}, false, 1},
        // The camera refused the write: the save goes no further.
        RangeCase{"DirectRangeRefused", true, {3037},
                  W{{1021, "0"}, {3037, "100 100"}, {3037, "100 200"}, {1021, "1"}}, true, 0},
        RangeCase{"LiveStaysOn", false, {1021}, W{{1021, "0"}}, true, 0}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(SarnDocSaveTest, NoRoomStopsARangedSave)
{
    ui::MessageBoxAnswers boxes;
    bar->oneShot = true;
    bar->spaceOk = false;
    Blocks(1, {ListBlock(0, 0, 999)});
    EXPECT_EQ(doc.SaveFrameRange("/data/out/cam.tvr", {0, 100}, {0, 200}), 0);
    EXPECT_TRUE(boxes.Asked().empty()) << "the bar's check tells the user";
    ASSERT_EQ(script.steps.size(), 2u);
    EXPECT_EQ(script.steps[1], "space");
    EXPECT_NE(doc.GetSaveFilePath(), "/data/out/cam.tvr");
}

TEST_F(SarnDocSaveTest, DirectRangeAnswersTheWrites)
{
    // Each block's range is cut to the block.
    Blocks(2, {ListBlock(0, 0, 99), ListBlock(1, 0, 15)});
    EXPECT_EQ(doc.SetSaveRangeDirect({0, 10}, {0, 20}), 1);
    // The shown position (block 0) goes back to the camera afterwards.
    EXPECT_EQ(SaveWrites(), (W{{3044, "0"}, {3037, "10 20"}, {3044, "1"}, {3037, "10 15"}, {3044, "0"}}));

    Refuse({3037});
    EXPECT_EQ(doc.SetSaveRangeDirect({0, 12}, {0, 40}), 0) << "a refused block range fails the whole";
    // The camera is back at block 0: its block is not written again.
    EXPECT_EQ(SaveWrites(), (W{{3037, "12 40"}, {3044, "1"}, {3037, "12 15"}, {3044, "0"}}))
        << "every block is still written";

    control->SetLinkState(1, 3);
    control->Drain();
    EXPECT_EQ(doc.SetSaveRangeDirect({0, 30}, {0, 40}), 0) << "offline nothing is written";
}

// The range a download set-up gives the document is written to every block
// as the direct range is.
TEST_F(SarnDocSaveTest, SetUpRangeGoesToEveryBlock)
{
    Blocks(2, {ListBlock(0, 0, 99), ListBlock(1, 0, 15)});
    CDevCtlDoc& camera = doc;
    camera.SetV3SaveRange({0, 10}, {0, 20});
    EXPECT_EQ(SaveWrites(), (W{{3044, "0"}, {3037, "10 20"}, {3044, "1"}, {3037, "10 15"}}));
}

TEST_F(SarnDocSaveTest, CheckedRangeComparesTheReadBack)
{
    Blocks(1, {ListBlock(0, 0, 999)});
    EXPECT_EQ(doc.SetSaveRangeChecked({0, 5}, {0, 9}), 1);
    Refuse({3037});
    EXPECT_EQ(doc.SetSaveRangeChecked({0, 50}, {0, 90}), 0);
    EXPECT_EQ(control->Param(1, 3037), "5 9");
}

} // namespace
