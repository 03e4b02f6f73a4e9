// VIEW, REC, stop and trigger out on all cameras: the order in which the
// families are reached, what a failing family does to the result, the REC
// pre-check with the acquisition add-ins, and the checks before VIEW.

#include "AddinDouble.h"
#include "AllCamerasFixture.h"

#include <gtest/gtest.h>

using namespace camerabar;
using bartest::CallLog;

namespace {

class AllCamerasCommands : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    // One camera of every family, V3 already in VIEW so REC goes straight
    // to the V3 control.
    void AddEveryFamily()
    {
        Add(kFamilyV3, 1, "kt")->SetStatus("VIEW");
        Add(kFamilyV5, 1, "bz");
        Add(kFamilyV6, 1, "pz");
        Add(kFamilyV7, 1, "daze");
        x9 = Add(kFamilyJCam, 1, "x9");
    }
    std::shared_ptr<bartest::ScriptedDoc> x9;
};

struct RecCase {
    const char* name;
    std::map<CameraFamily, bool> familyResults;
    int x9Result;
    int expected;
};

TEST_F(AllCamerasCommands, RecReachesEveryFamilyInOrderWhateverOneAnswers)
{
    const RecCase cases[] = {
        {"all succeed", {}, 1, CSarnBar::kRecDone},
        {"V3 refuses", {{kFamilyV3, false}}, 1, CSarnBar::kRecFailed},
        {"v6 never completes", {{kFamilyV6, false}}, 1, CSarnBar::kRecFailed},
        {"v7 refuses", {{kFamilyV7, false}}, 1, CSarnBar::kRecFailed},
        {"the X9 camera refuses", {}, 0, CSarnBar::kRecFailed},
    };
    AddEveryFamily();
    for (const RecCase& c : cases) {
        log.clear();
        familyResults = c.familyResults;
        x9->recResult = c.x9Result;
        const int busyBefore = host->MainFrame()->BusyCount();
        EXPECT_EQ(bar->RunCommand2OnAllCameras(), c.expected) << c.name;
        EXPECT_EQ(log, (CallLog{"V3 rec 0", "V5 rec 0", "V6 rec 0", "V7 rec 0", "x9 rec"})) << c.name;
        EXPECT_EQ(host->MainFrame()->BusyCount(), busyBefore + 1) << c.name << ": the status handling ends it";
    }
}

TEST_F(AllCamerasCommands, ViewStopAndTriggerOutFollowTheFamilyOrder)
{
    AddEveryFamily();
    familyResults = {{kFamilyV5, false}};
    x9->viewResult = 0;
    EXPECT_FALSE(bar->RunCommand1OnAllCameras());
    EXPECT_EQ(log, (CallLog{"V3 view 0", "V5 view 0", "V6 view 0", "V7 view 0", "x9 view"}));

    log.clear();
    familyResults.clear();
    EXPECT_TRUE(bar->RunCommand1OnAllCameras()) << "the X9 cameras' answers do not count";

    log.clear();
    bar->RunCommand6OnAllCameras();
    EXPECT_EQ(log, (CallLog{"V3 stop 0", "V5 stop-prepare 0", "V5 stop 0", "V6 stop-prepare 0", "V6 stop 0",
                            "V7 stop 0", "x9 stop"}));

    log.clear();
    bar->TriggerOutAllCameras();
    EXPECT_EQ(log, (CallLog{"V5 trigger 0", "V7 trigger 0", "x9 trigger"}))
        << "no V3 trigger nodes were decided, and the sixth generation takes none";
    EXPECT_EQ(host->MainFrame()->BusyCount(), 1);
}

TEST_F(AllCamerasCommands, WithoutCamerasNothingIsSent)
{
    EXPECT_EQ(bar->RunCommand2OnAllCameras(), CSarnBar::kRecStopped);
    EXPECT_FALSE(bar->CheckCamerasLinkedBeforeView());
    EXPECT_TRUE(bar->RunCommand1OnAllCameras());
    bar->RunCommand6OnAllCameras();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(host->MainFrame()->BusyCount(), 0);
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(AllCamerasCommands, WithoutAMainFrameRecAnswersZero)
{
    struct NoFrame : bartest::RecordingHost {
        CameraMainFramePort* MainFrame() override { return nullptr; }
    };
    host = std::make_shared<NoFrame>();
    bar = std::make_unique<CSarnBar>(host, Context());
    bar->SetCommandTargets(std::make_unique<bartest::RecordingTargets>(log, familyResults));
    Add(kFamilyV5, 1, "bz");
    EXPECT_EQ(bar->RunCommand2OnAllCameras(), CSarnBar::kRecNoMainFrame);
    EXPECT_TRUE(log.empty());
}

TEST_F(AllCamerasCommands, OnlyX9CamerasRecordThroughTheirDocuments)
{
    Add(kFamilyJCam, 1, "a");
    Add(kFamilyJCam, 2, "b");
    EXPECT_EQ(bar->RunCommand2OnAllCameras(), CSarnBar::kRecDone);
    EXPECT_EQ(log, (CallLog{"a rec", "b rec"}));
}

TEST_F(AllCamerasCommands, ReadyV3CamerasAreFirstTakenToView)
{
    Add(kFamilyV3, 1, "ready");
    Add(kFamilyV3, 2, "viewing")->SetStatus("VIEW");
    EXPECT_TRUE(bar->RunV3Command2());
    EXPECT_EQ(log, (CallLog{"V3 view 0"})) << "VIEW to all V3 nodes, no REC";
    EXPECT_EQ(bar->IsV3ViewFirst(), 1);

    // Once the flag is set, a walk with no READY camera answers false.
    log.clear();
    bar->NodeMap(kFamilyV3).at(1).Document->SetStatusText("VIEW");
    EXPECT_FALSE(bar->RunV3Command2());
    EXPECT_TRUE(log.empty());
    bar->ClearV3ViewFirst();
    EXPECT_TRUE(bar->RunV3Command2());
    EXPECT_EQ(log, (CallLog{"V3 rec 0"}));
}

// A REC request on READY V3 cameras takes them to VIEW first; once they
// report VIEW the sequence's VIEW-to-ARM step runs REC again, and that one
// must reach them: the step clears the flag before it.
TEST_F(AllCamerasCommands, TheSequencesArmStepRecordsTheV3CamerasTakenToViewFirst)
{
    auto v3 = Add(kFamilyV3, 1, "ready");
    EXPECT_TRUE(bar->RunV3Command2());
    ASSERT_EQ(bar->IsV3ViewFirst(), 1);
    v3->SetStatus("VIEW");
    log.clear();
    bar->Sequence().SetRunning(true);
    bar->OnAutoSeqNext(2);
    EXPECT_EQ(log, (CallLog{"V3 rec 0"}));
    EXPECT_EQ(bar->IsV3ViewFirst(), 0);
}

TEST_F(AllCamerasCommands, AnUnlinkedCameraStopsView)
{
    auto a = Add(kFamilyV5, 1, "cam-a");
    auto b = Add(kFamilyV5, 2, "cam-b");
    EXPECT_TRUE(bar->CheckCamerasLinkedBeforeView());
    b->linked = false;
    b->model = "BZ8";
    b->number = "7";
    auto off = Add(kFamilyV5, 3, "cam-off");
    off->linked = false;
    off->connected = false;
    EXPECT_FALSE(bar->CheckCamerasLinkedBeforeView());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "The Camera is not connected.\n[VIEW] is stopped.\ncam-b Type: BZ8 CAMERA: 7")
        << "only the connected camera is listed";
    EXPECT_EQ(boxes.Asked()[0].type & ui::MB_ICONMASK, ui::MB_ICONWARNING);
}

// ---- the acquisition add-ins ----

class AddinPrecheck : public AllCamerasCommands, public bartest::AddinDouble {
protected:
    AddinPrecheck()
    {
        bar->GetCameraAddins().push_back(acq);
        // Two devices of kind 1 and one of another kind.
        bar->GetAddinCallbacks().push_back({acq, 1, 11, "AD1"});
        bar->GetAddinCallbacks().push_back({acq, 2, 22, "other"});
        bar->GetAddinCallbacks().push_back({acq, 1, 33, "AD2"});
    }
};

TEST_F(AddinPrecheck, SuitableCamerasArmTheAddinsOnceWithTheirRecords)
{
    auto a = Add(kFamilyV5, 1, "a");
    a->rate = "2000";
    a->mode = "START";
    auto off = Add(kFamilyV5, 2, "off");
    off->connected = false;
    auto b = Add(kFamilyV6, 1, "b");
    b->mode = "END";

    EXPECT_TRUE(bar->CheckBeforeCommand2());
    EXPECT_EQ(addin.calls, (std::vector<std::string>{"count 11 2", "info 11 0", "info 11 1", "prepare 11", "prepare 33"}))
        << "the first device gets the records, every kind-1 device is prepared";
    ASSERT_EQ(addin.records.size(), 2u);
    EXPECT_EQ(addin.records[0].FrameRate, 2000);
    EXPECT_EQ(addin.records[0].TriggerMode, 0);
    EXPECT_EQ(addin.records[1].TriggerMode, 2);
    EXPECT_TRUE(bar->Addins().IsArmed());
    EXPECT_TRUE(bar->Addins().IsPrepared());

    addin.calls.clear();
    EXPECT_TRUE(bar->CheckBeforeCommand2()) << "prepared: passes at once";
    EXPECT_TRUE(addin.calls.empty());
    EXPECT_TRUE(boxes.Asked().empty());

    bar->TriggerOutAllCameras();
    bar->RunCommand6OnAllCameras();
    EXPECT_EQ(addin.calls, (std::vector<std::string>{"trigger 11", "trigger 33", "stop 11", "stop 33"}));

    addin.calls.clear();
    EXPECT_TRUE(bar->NotifyAddinsStatus(3));
    EXPECT_EQ(addin.calls, (std::vector<std::string>{"status 11 3", "status 33 3"}));
    EXPECT_FALSE(bar->Addins().IsPrepared()) << "all READY again: the next REC checks afresh";
}

TEST_F(AddinPrecheck, AMisfitCameraAsksWhetherToRecordWithoutWaveInput)
{
    Add(kFamilyV5, 1, "burst")->mode = "BURST";
    boxes.Push(ui::IDNO);
    EXPECT_FALSE(bar->CheckBeforeCommand2());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("The BURST recording"), std::string::npos);
    EXPECT_NE(boxes.Asked()[0].text.find("Do you want to force the camera to ARM?"), std::string::npos);

    boxes.Push(ui::IDYES);
    EXPECT_EQ(bar->RunCommand2OnAllCameras(), CSarnBar::kRecDone) << "Yes: REC goes on";
    EXPECT_EQ(log, (CallLog{"V5 rec 0"}));
    EXPECT_TRUE(addin.calls.empty()) << "the add-ins get no records and are not prepared";
    EXPECT_FALSE(bar->Addins().IsArmed());
    EXPECT_FALSE(bar->Addins().IsPrepared());
    bar->TriggerOutAllCameras();
    EXPECT_TRUE(addin.calls.empty()) << "an unarmed add-in hears no trigger";
}

TEST_F(AddinPrecheck, ADisconnectedDeviceIsNamedAndNothingIsNotified)
{
    addin.connected = 0;
    EXPECT_FALSE(bar->NotifyAddinsStatus(5));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text,
              "AD1,other,AD2 is not connected.\n\nClick [A/D config] Button.\nAnd make sure AD1,other,AD2 is connected.");
    EXPECT_TRUE(addin.calls.empty());
}

// The bar's own check and warning of the devices: each disconnected device
// is named once per warning, and a connected set asks nothing.
TEST_F(AddinPrecheck, TheBarChecksAndWarnsOfItsDevices)
{
    EXPECT_TRUE(bar->CheckAddinsConnected());
    EXPECT_TRUE(bar->WarnAddinsNotConnected());
    EXPECT_TRUE(boxes.Asked().empty());
    addin.connected = 0;
    EXPECT_FALSE(bar->WarnAddinsNotConnected());
    EXPECT_FALSE(bar->CheckAddinsConnected());
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[1].text, boxes.Asked()[0].text);
    EXPECT_NE(boxes.Asked()[0].text.find("AD1,other,AD2 is not connected."), std::string::npos);
}

// ---- exposure timing ----

struct TimingCase {
    bool est;
    const char* devType;
    const char* rate;
    const char* timing;
    int32_t expected;
};

TEST_F(AllCamerasCommands, ExposureTimingCodesFollowTheRules)
{
    const TimingCase cases[] = {
        {true, "pz7", "1000", "LEGACY1", 18}, {true, "pz7", "1000", "OTHER", 8}, {true, "bz8", "1000", "LEGACY1", 8},
        {false, "ktk4", "500", "LEGACY", 1},  {false, "ktk4", "500", "X", 3},    {false, "ktk5", "2000", "X", 2},
        {false, "ktp5", "500", "LEGACY2", 3}, {false, "wkp5", "500", "X", 9},    {false, "kt8", "1000", "X", 2},
        {false, "kt8", "500", "LEGACY2", 3},  {false, "kt8", "500", "X", 1},     {false, "bz8", "250", "LEGACY1", 11},
        {false, "bz8", "300", "LEGACY1", 4},  {false, "bz8", "84000", "LEGACY1", 12}, {false, "bz8", "9000", "LEGACY1", 15},
        {false, "bz8", "1500", "LEGACY1", 5}, {false, "pz7", "500", "LEGACY2", 13}, {false, "pz7", "300", "LEGACY2", 6},
        {false, "pz7", "999", "X", 7},        {false, "pz7", "1000", "X", 17},   {false, "jcam", "1000", "X", -1},
    };
    auto doc = Add(kFamilyV5, 1, "cam");
    for (const TimingCase& c : cases) {
        doc->est = c.est;
        doc->TableEntry().DevType = c.devType;
        doc->devType = c.devType;
        doc->rate = c.rate;
        doc->timing = c.timing;
        EXPECT_EQ(bar->GetExposureTimingCode(*doc), c.expected) << c.devType << " " << c.rate << " " << c.timing;
    }
}

TEST_F(AllCamerasCommands, MismatchedExposureTimingsAreReportedBeforeView)
{
    auto a = Add(kFamilyV5, 1, "a");
    a->TableEntry().DevType = "bz8";
    a->timing = "X";
    a->rate = "500"; // BZ NATIVE (7)
    bar->WarnSyncMismatchBeforeView();
    EXPECT_TRUE(boxes.Asked().empty()) << "one connected camera: nothing to compare";

    auto b = Add(kFamilyV6, 1, "b");
    b->TableEntry().DevType = "pz7";
    b->est = true; // EST (8)
    bar->WarnSyncMismatchBeforeView();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].caption, "VARIR");
    EXPECT_EQ(boxes.Asked()[0].text.rfind("There are other cameras with different exposure timing. \n", 0), 0u);
    EXPECT_NE(boxes.Asked()[0].text.find("Exposure Timing:BZ NATIVE"), std::string::npos);
    EXPECT_NE(boxes.Asked()[0].text.find("Exposure Timing:EST"), std::string::npos);
}

} // namespace
