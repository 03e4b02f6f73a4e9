// Before a save: the live transfer stopped; the busy test of one physical
// camera; the camera menu's greyed positions; the IRIG warning; on the
// simulated camera.

#include "SimulatedV5Camera.h"
#include "TestCameraDoc.h"
#include "camera/docs/CameraDocSource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using camdoctest::SimulatedV5Camera;

struct Bar : CameraDocHost {
    uint32_t SaveLiveStopDelay() const override { return 250; }
    int IrigLockEvent2() const override { return irig; }
    bool IsSegmentLocked() const override { return locked; }
    void ShowCameraMessage(const std::string& text) override { messages.push_back(text); }
    int irig = 1;
    bool locked = false;
    std::vector<std::string> messages;
};

struct PrepDoc : CSarnV5Doc {
    std::string GetAeSettingText() override { return ae; }
    int SetLiveSwitch(bool on) override { return refuseStop && !on ? 0 : CSarnV5Doc::SetLiveSwitch(on); }
    std::string ae = "---";
    bool refuseStop = false;
};

struct SavePrep : testing::Test {
    SavePrep()
    {
        doc.SetNodeNumber(1);
        doc.SetWaitContext(sim.Context());
        doc.SetControl(&sim.control);
        doc.SetHost(bar);
        doc.UpdateCameraStatus();
        sim.camera->ClearLog();
    }
    bool Logged(const std::string& line) const
    {
        const std::vector<std::string> log = sim.camera->Log();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    SimulatedV5Camera sim;
    PrepDoc doc;
    std::shared_ptr<Bar> bar = std::make_shared<Bar>();
};

TEST_F(SavePrep, WithoutLiveOnlyTheDelayPasses)
{
    const uint32_t before = sim.clock;
    EXPECT_EQ(doc.StopLiveForSave(), 1);
    EXPECT_EQ(sim.clock - before, 250u);
    EXPECT_FALSE(Logged("command 10"));
}

TEST_F(SavePrep, RunningLiveIsStoppedThenTheDelayPasses)
{
    ASSERT_EQ(doc.SetLiveSwitch(true), 1);
    ASSERT_TRUE(doc.IsStandardLiveOn());
    doc.AddLiveTimeSample(5);
    const uint32_t before = sim.clock;
    EXPECT_EQ(doc.StopLiveForSave(), 1);
    EXPECT_TRUE(Logged("command 10"));
    EXPECT_FALSE(doc.IsStandardLiveOn());
    EXPECT_TRUE(doc.LiveTimeMeasurement().Samples.empty()) << "a new measurement";
    EXPECT_GE(sim.clock - before, 250u);
}

TEST_F(SavePrep, ALiveStopTheCameraRefusesAnswersZeroWithoutDelay)
{
    ASSERT_EQ(doc.SetLiveSwitch(true), 1);
    doc.AddLiveTimeSample(5);
    doc.refuseStop = true;
    const uint32_t before = sim.clock;
    EXPECT_EQ(doc.StopLiveForSave(), 0);
    EXPECT_EQ(sim.clock, before) << "no delay";
    EXPECT_TRUE(doc.LiveTimeMeasurement().Samples.empty()) << "reset all the same";
}

TEST_F(SavePrep, AFullResolutionCameraStopsItsTransferFirst)
{
    sim.camera->SetFullResCapable(true, 8, 4);
    doc.SetupFullResOnConnect();
    doc.SetFullResLive(true);
    ASSERT_TRUE(sim.camera->FullResRunning());
    sim.camera->ClearLog();
    EXPECT_EQ(doc.StopLiveForSave(), 1);
    EXPECT_TRUE(Logged("method 88"));
    EXPECT_FALSE(Logged("method 87")) << "a stop, never a start";
    EXPECT_FALSE(sim.camera->FullResRunning());
}

TEST_F(SavePrep, BusyWhenAnotherDocumentOfTheSameCameraIsBusy)
{
    struct Other : camdoctest::TestCameraDoc {
        std::string GetDevType() override { return TableEntry().DevType; }
        std::string GetBusyText() override { return busy; }
        std::string busy = "BUSY";
    };
    struct Source : CameraDocSource {
        std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
        std::vector<std::shared_ptr<CDevCtlDoc>> docs;
    };
    auto other = std::make_shared<Other>();
    other->TableEntry().DevType = "bz5";
    other->TableEntry().Cid = "0099";
    auto source = std::make_shared<Source>();
    source->docs = {other};
    InstallCameraDocSource(source);
    doc.TableEntry().Cid = "0012";
    EXPECT_FALSE(doc.IsSameCameraBusy()) << "another head";
    other->TableEntry().Cid = "0012";
    EXPECT_TRUE(doc.IsSameCameraBusy()) << "the same model and head";
    other->busy = "READY";
    EXPECT_FALSE(doc.IsSameCameraBusy());
    sim.camera->SetText(1090, "BUSY");
    EXPECT_TRUE(doc.IsSameCameraBusy()) << "this camera itself";
    InstallCameraDocSource(nullptr);
}

TEST_F(SavePrep, GreyedMenuPositionsByState)
{
    struct Case {
        const char* name;
        bool connected;
        bool locked;
        const char* status;
        const char* segments;
        const char* noData;
        const char* ae;
        std::vector<int32_t> greyed;
    } cases[] = {
        {"offline", false, false, "READY", "4", "0", "ON,HIGH", {3, 4, 5, 6, 7, 8, 9}},
        {"locked", true, true, "READY", "4", "0", "ON,HIGH", {2, 0, 3, 4, 5, 6, 7, 9, 8, 11}},
        {"ready, one segment", true, false, "READY", "1", "0", "ON,HIGH", {4}},
        {"ready, all allowed", true, false, "READY", "4", "0", "ON,HIGH", {}},
        {"ready without data", true, false, "READY", "4", "1", "ON,HIGH", {6, 7}},
        {"view with AE", true, false, "VIEW", "4", "0", "ON,HIGH", {4, 6, 7}},
        {"view without AE", true, false, "VIEW", "4", "0", "---", {4, 6, 7, 9}},
        {"recording", true, false, "REC", "4", "0", "ON,HIGH", {4, 6, 7, 9}},
    };
    for (const Case& c : cases) {
        sim.camera->SetConnected(c.connected);
        bar->locked = c.locked;
        sim.camera->SetText(1502, c.status);
        sim.camera->SetText(1069, c.segments);
        sim.camera->SetText(3501, c.noData);
        doc.ae = c.ae;
        doc.UpdateCameraStatus();
        std::vector<int32_t> greyed{42};
        doc.GetDisabledMenuPositions(greyed);
        EXPECT_EQ(greyed, c.greyed) << c.name;
    }
}

TEST_F(SavePrep, IrigWarningOncePerText)
{
    doc.TableEntry().Nickname = "CAM1";
    sim.camera->SetText(3060, "OFF");
    doc.CheckIrigEventWarning();
    doc.CheckIrigEventWarning();
    ASSERT_EQ(bar->messages.size(), 1u);
    EXPECT_NE(bar->messages[0].find("CAM1"), std::string::npos);
    doc.TableEntry().Nickname = "CAM2";
    doc.CheckIrigEventWarning();
    EXPECT_EQ(bar->messages.size(), 2u) << "another camera name";
    sim.camera->SetText(3060, "ON");
    doc.TableEntry().Nickname = "CAM3";
    doc.CheckIrigEventWarning();
    bar->irig = 0;
    sim.camera->SetText(3060, "OFF");
    doc.CheckIrigEventWarning();
    EXPECT_EQ(bar->messages.size(), 2u) << "time stamps present, or the marks not wanted";
}

} // namespace
