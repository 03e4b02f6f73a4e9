// The save of a camera recording on the simulated camera: the save range
// per block, the free-space check of the one-shot control, live output
// off and the save start in a scripted busy dialog, in that order; each
// failure stops the save with its error-log line.

#include "SimulatedV5Camera.h"
#include "docview/BlockLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using camdoctest::SimulatedV5Camera;

// The order of a save as the camera, the bar and the dialog see it.
struct CallLog {
    explicit CallLog(camsim::SimCameraNode& camera) : camera_(camera) {}
    void Note(const std::string& call)
    {
        Flush();
        calls.push_back(call);
    }
    // The camera's range writes and live switches since the last note.
    void Flush()
    {
        const std::vector<std::string> log = camera_.Log();
        for (size_t i = seen_; i < log.size(); ++i) {
            const std::string& line = log[i];
            if (line.rfind("write 3047=", 0) == 0 || line.rfind("write 3522=", 0) == 0 || line == "command 10" ||
                line == "command 9")
                calls.push_back(line);
        }
        seen_ = log.size();
    }
    void Skip() { seen_ = camera_.Log().size(); }
    std::vector<std::string> calls;

private:
    camsim::SimCameraNode& camera_;
    size_t seen_ = 0;
};

struct ScriptedBar : SaveBarPort {
    explicit ScriptedBar(CallLog& log) : log_(log) {}
    bool IsOneShotControl() const override { return oneShot; }
    bool CheckSaveSpaceForDoc(CDevCtlDoc&) override
    {
        log_.Note("space");
        return spaceOk;
    }
    bool LookupCameraTableTimes(CDevCtlDoc&, double& start, double& end) override
    {
        start = tableStart;
        end = tableEnd;
        return true;
    }
    bool OneShotFlag() const override { return oneShotFlag; }
    bool AllRange() const override { return allRange; }
    bool FrameCounterMode() const override { return frameCounter; }
    bool DownloadRangeSameFrames() const override { return sameFrames; }
    void WriteErrorLog(const std::string& line) override { errors.push_back(line); }
    bool oneShot = true;
    bool spaceOk = true;
    bool oneShotFlag = false;
    bool allRange = false;
    bool frameCounter = false;
    bool sameFrames = false;
    double tableStart = SaveScene::kFromStart;
    double tableEnd = SaveScene::kToEnd;
    std::vector<std::string> errors;

private:
    CallLog& log_;
};

struct ScriptedDialog : BusyDialogPort {
    explicit ScriptedDialog(CallLog& log) : log_(log) {}
    int RunSave(CDevCtlDoc& doc, const std::string& text) override
    {
        log_.Note("dialog " + text);
        path = doc.GetSaveFilePath();
        return result;
    }
    int RunSaveRange(CDevCtlDoc& doc, const std::string& text, const BlockFrame& start,
                     const BlockFrame& end) override
    {
        log_.Note("range dialog " + text);
        return BusyDialogPort::RunSaveRange(doc, text, start, end);
    }
    int result = 1;
    std::string path;

private:
    CallLog& log_;
};

struct SaveDoc : CSarnV5Doc {
    int StopLiveForSave() override { return refuseLiveStop ? 0 : CSarnV5Doc::StopLiveForSave(); }
    // The camera refuses the n-th write of 3047 (1-based) once.
    int SetParamText(int32_t id, const std::string& text) override
    {
        if (id == 3047 && ++rangeWrites == refuseRangeWrite)
            return 0;
        return CSarnV5Doc::SetParamText(id, text);
    }
    bool refuseLiveStop = false;
    int rangeWrites = 0;
    int refuseRangeWrite = 0;
};

// A document on the simulated camera with a scripted bar and dialog.
struct Rig {
    Rig()
    {
        doc.SetNodeNumber(1);
        doc.SetWaitContext(sim.Context());
        doc.SetControl(&sim.control);
        doc.SetTitle("HEAD");
        doc.SetSaveBar(bar);
        doc.SetBusyDialog(dialog);
        SetBlocks(2, {ListBlock(0, 0, 9), ListBlock(1, 0, 40)});
        doc.UpdateCameraStatus();
        // Live output runs, so stopping it shows on the camera.
        doc.SetLiveSwitch(true);
        log.Skip();
    }
    void SetBlocks(int32_t mode, std::vector<SbiBlock> blocks)
    {
        SBILIST& list = *doc.GetBlockListPtr();
        list.mode = mode;
        list.count = static_cast<int16_t>(blocks.size());
        list.blocks = std::move(blocks);
    }
    SaveScene Scene() const
    {
        SaveScene scene;
        scene.cameraName = "CAM1";
        scene.outputBase = "/save/folder/take";
        return scene;
    }
    SimulatedV5Camera sim;
    SaveDoc doc;
    CallLog log{*sim.camera};
    std::shared_ptr<ScriptedBar> bar = std::make_shared<ScriptedBar>(log);
    std::shared_ptr<ScriptedDialog> dialog = std::make_shared<ScriptedDialog>(log);
};

struct SaveStart : Rig, testing::Test {};

struct SaveCase {
    const char* name;
    std::function<void(Rig&)> arrange;
    std::vector<std::string> calls;
    const char* error; // the error line's middle, "" for none
    int result;
};

TEST_F(SaveStart, StagesInOrderStopAtTheFirstFailure)
{
    const std::string dialogCall = "dialog Checking Image Correction Data [" + doc.GetCameraDisplayName() + "]...";
    const std::vector<std::string> range{"write 3047=0 0 9", "write 3047=1 0 40"};
    const auto then = [&](std::vector<std::string> calls) {
        calls.insert(calls.begin(), range.begin(), range.end());
        return calls;
    };
    const SaveCase cases[] = {
        {"every stage passes", [](Rig&) {}, then({"space", "command 10", dialogCall}), "", 1},
        {"range refused", [](Rig& t) { t.sim.camera->Refuse(3047, 105); }, range,
         "SaveRange setting error.", 0},
        {"no space", [](Rig& t) { t.bar->spaceOk = false; }, then({"space"}), "storage capacity error.", 0},
        {"live does not stop", [](Rig& t) { t.doc.refuseLiveStop = true; }, then({"space"}), "LiveStop error.",
         0},
        {"dialog ends with 0", [](Rig& t) { t.dialog->result = 0; }, then({"space", "command 10", dialogCall}),
         "DoSaveStart error.", 0},
        {"dialog ends with 2", [](Rig& t) { t.dialog->result = 2; }, then({"space", "command 10", dialogCall}),
         "DoSaveStart error.", 0},
        {"no one-shot control: no space check",
         [](Rig& t) {
             t.bar->oneShot = false;
             t.bar->spaceOk = false;
         },
         then({"command 10", dialogCall}), "", 1},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig t;
        c.arrange(t);
        EXPECT_EQ(t.doc.Save2(t.Scene(), false), c.result);
        t.log.Flush();
        EXPECT_EQ(t.log.calls, c.calls);
        if (*c.error == '\0') {
            EXPECT_TRUE(t.bar->errors.empty());
            EXPECT_EQ(t.dialog->path, "/save/folder/take");
        } else {
            ASSERT_EQ(t.bar->errors.size(), 1u);
            const std::string prefix = "CSarnV5Doc::Save2() " + t.doc.GetCameraDisplayName() + ": " + c.error + " SarnV5Doc(";
            EXPECT_EQ(t.bar->errors[0].rfind(prefix, 0), 0u) << t.bar->errors[0];
            EXPECT_EQ(t.bar->errors[0].back(), '\n');
        }
    }
}

TEST_F(SaveStart, ARangeListTakenInPartIsReportedAndSentWholeNextTime)
{
    doc.refuseRangeWrite = 2;
    EXPECT_EQ(doc.Save2(Scene(), false), 0);
    log.Flush();
    EXPECT_EQ(log.calls, std::vector<std::string>{"write 3047=0 0 9"}) << "the second block was refused";
    ASSERT_EQ(bar->errors.size(), 1u);
    EXPECT_NE(bar->errors[0].find("SaveRange setting error."), std::string::npos);

    log.calls.clear();
    EXPECT_EQ(doc.Save2(Scene(), false), 1);
    log.Flush();
    ASSERT_GE(log.calls.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(log.calls.begin(), log.calls.begin() + 2),
              (std::vector<std::string>{"write 3047=0 0 9", "write 3047=1 0 40"}))
        << "every block again, the one taken before too";
}

TEST_F(SaveStart, ANewerControlTakesTheListInOneWrite)
{
    sim.control.SetSdkVersionText("1.0.5.8");
    EXPECT_EQ(doc.Save2(Scene(), false), 1);
    log.Flush();
    EXPECT_EQ(log.calls.front(), "write 3522=0 0 9,1 0 40");
}

TEST_F(SaveStart, OneShotTimesComeFromTheSceneRangesOrTheCameraTable)
{
    // The scene's own times lie past both blocks; the combined range and
    // the camera table's times are the markers of the whole recording.
    SaveScene scene = Scene();
    scene.startTime = 5000;
    scene.endTime = 6000;
    const std::vector<std::string> whole{"write 3047=0 0 9", "write 3047=1 0 40"};

    bar->allRange = true;
    EXPECT_TRUE(doc.SetSaveRangeForScene(scene, false));
    log.Flush();
    EXPECT_EQ(log.calls, whole) << "the scene's combined range";

    log.calls.clear();
    bar->allRange = false;
    EXPECT_TRUE(doc.SetSaveRangeForScene(scene, false));
    log.Flush();
    EXPECT_EQ(log.calls, whole) << "the camera table's times";

    log.calls.clear();
    bar->oneShot = false;
    doc.SetSaveRangeForScene(scene, false);
    log.Flush();
    EXPECT_EQ(log.calls.size(), 2u);
    EXPECT_NE(log.calls, whole) << "outside one-shot control the scene's own times";
}

TEST_F(SaveStart, BurstMarkersSaveTheWholeRecording)
{
    // Burst frame numbers run over both blocks; the scene's own times count.
    bar->oneShot = false;
    SetBlocks(1, {ListBlock(0, 0, 9), ListBlock(1, 10, 40)});
    SaveScene scene = Scene();
    scene.startFrame = 3;
    scene.endFrame = 5;
    EXPECT_TRUE(doc.SetSaveRangeForScene(scene, false));
    log.Flush();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"write 3047=0 0 9", "write 3047=1 10 40"}));

    log.calls.clear();
    scene.startTime = 0.5;
    scene.endTime = 0.6;
    EXPECT_TRUE(doc.SetSaveRangeForScene(scene, false));
    log.Flush();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"write 3047=0 3 5", "write 3047=1 0 -1"}))
        << "without the markers the scene's frames";
}

struct RangeCase {
    const char* name;
    BlockFrame start;
    BlockFrame end;
    std::vector<std::string> writes;
};

TEST_F(SaveStart, BlockFrameRangesGiveOneEntryPerBlock)
{
    SetBlocks(2, {ListBlock(0, 0, 9), ListBlock(1, 0, 40), ListBlock(2, 0, 20)});
    sim.camera->SetText(3516, "3/0 200101120000 000 000 1.8/1 200101120000 000 000 4.30/2 200101120000 000 000 0.20");
    const RangeCase cases[] = {
        {"inside one block", {1, 5}, {1, 20}, {"3047=0 0 -1", "3047=1 5 20", "3047=2 0 -1"}},
        {"over three blocks", {0, 4}, {2, 6}, {"3047=0 4 9", "3047=1 0 40", "3047=2 0 6"}},
        {"inverted in its block", {1, 30}, {1, 10}, {"3047=0 0 -1", "3047=1 4 30", "3047=2 0 -1"}},
        {"empty range stays empty", {1, 0}, {1, -1}, {"3047=0 0 -1", "3047=1 0 -1", "3047=2 0 -1"}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim.camera->ClearLog();
        EXPECT_TRUE(doc.SetSaveRangeByBlockFrame(c.start, c.end));
        EXPECT_EQ(sim.camera->Writes(), c.writes);
    }
}

TEST_F(SaveStart, SameFramesInEveryBlockAndTheSavedTimes)
{
    SetBlocks(2, {ListBlock(0, 0, 9), ListBlock(1, 0, 40)});
    sim.camera->SetText(3502, "100");
    sim.camera->ClearLog();
    EXPECT_TRUE(doc.SetSaveRangeSameFrames({0, 5}, {1, 20}));
    EXPECT_EQ(sim.camera->Writes(), (std::vector<std::string>{"3047=0 5 9", "3047=1 5 20"}));
    EXPECT_EQ(doc.GetRangeStartBlock(), 0);
    EXPECT_EQ(doc.GetRangeEndBlock(), 1);

    sim.camera->Refuse(3047, 105);
    doc.SetRangeStart(-1, 7);
    EXPECT_FALSE(doc.SetSaveRangeSameFrames({0, 5}, {1, 20}));
    EXPECT_EQ(doc.GetRangeStartBlock(), 7) << "a refused range keeps the saved times";
}

TEST_F(SaveStart, FrameRangeSaveRunsTheRangeStepThenTheSave)
{
    EXPECT_EQ(doc.SaveFrameRange("/out/clip", {0, 2}, {1, 3}), 1);
    log.Flush();
    const std::string name = doc.GetCameraDisplayName();
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"range dialog The save range is set as " + name + "...", "command 10",
                                        "write 3047=0 2 9", "write 3047=1 0 3", "space",
                                        "dialog Checking Image Correction Data [" + name + "]..."}));
    EXPECT_EQ(dialog->path, "/out/clip");

    log.calls.clear();
    EXPECT_EQ(doc.SaveFrameRange("/out/clip", {0, 0}, {0, -1}), 0) << "only the range was asked for";
    log.Flush();
    EXPECT_EQ(std::count_if(log.calls.begin(), log.calls.end(),
                            [](const std::string& call) { return call.rfind("dialog ", 0) == 0; }),
              0);
}

TEST_F(SaveStart, RangeStepTakesTheDownloadRangeOptionAndRestartsLiveOnFailure)
{
    bar->sameFrames = true;
    EXPECT_EQ(doc.RunSaveRangeStep({0, 5}, {1, 20}), 1);
    log.Flush();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"command 10", "write 3047=0 5 9", "write 3047=1 5 20"}))
        << "one frame range in every block";

    log.calls.clear();
    sim.camera->Refuse(3047, 105);
    EXPECT_EQ(doc.RunSaveRangeStep({0, 5}, {1, 20}), 0);
    log.Flush();
    ASSERT_FALSE(log.calls.empty());
    EXPECT_EQ(log.calls.back(), "command 9") << "live output on again";

    log.calls.clear();
    doc.refuseLiveStop = true;
    EXPECT_EQ(doc.RunSaveRangeStep({0, 5}, {1, 20}), 0);
    log.Flush();
    EXPECT_TRUE(log.calls.empty()) << "no range without live output stopped";
}

TEST_F(SaveStart, OfflineNothingIsSent)
{
    sim.camera->SetConnected(false);
    EXPECT_EQ(doc.Save2(Scene(), true), 0);
    log.Flush();
    EXPECT_TRUE(log.calls.empty());
    ASSERT_EQ(bar->errors.size(), 1u);
}

} // namespace
