// Connecting all cameras over scripted controls of every family: numbering,
// node events, the family setups, master/slave, clocks (0x800B), sync
// (0x800C) and completion; the per-node faults and the retry questions.

#include "ConnectScript.h"
#include "platform/app/MessageBox.h"

#include <gtest/gtest.h>

namespace {

using namespace bartest;
using namespace camerabar;
using Steps = std::vector<std::pair<uint32_t, uintptr_t>>;

class Connect : public ::testing::Test, public ConnectFixture {};

TEST_F(Connect, EveryFamilyConnectsThroughItsSetupToTheCompletedChain)
{
    host->settings.option.connectKtType = 1;
    std::vector<std::shared_ptr<ScriptedDoc>> docs;
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyV7, kFamilyJCam}) {
        docs.push_back(Camera(family, std::string(FamilyName(family)) + "a"));
        docs.push_back(Camera(family, std::string(FamilyName(family)) + "b"));
    }
    bar->Connect(1);
    DeliverAll();

    for (size_t i = 0; i < docs.size(); ++i)
        EXPECT_EQ(docs[i]->GetNodeNumber(), static_cast<int32_t>(i % 2) + 1) << docs[i]->name;
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyV7, kFamilyJCam}) {
        EXPECT_TRUE(bar->Family(family).Ready) << FamilyName(family);
        EXPECT_EQ(bar->NodeMap(family).size(), 2u) << FamilyName(family);
    }
    ASSERT_FALSE(host->messageDlgTexts.empty());
    EXPECT_EQ(host->messageDlgTexts.front(), "Connecting to 'VELTRANO' (TCP/IP,FC-AL)...");
    EXPECT_EQ(Calls({"start", "W", "disable", "roles", "clocks", "kt sync", "bz sync", "enable"}),
              (CallLog{"start JCam", "start V3", "start V5", "start V6", "start V7", "W", "disable", "roles", "clocks",
                       "kt sync", "enable"}));
    EXPECT_EQ(ChainSteps(), (Steps{{0x800B, 0}, {0x800C, 18}, {0x800C, 9}}));
    EXPECT_EQ(bar->IsConnected(), 1);
    EXPECT_EQ(bar->Connection().GetNoCameraFamilies(), 0);
    // The two delays before the clocks are waits on the test's clock.
    EXPECT_NE(std::find(waits.begin(), waits.end(), 30u), waits.end());
    EXPECT_NE(std::find(waits.begin(), waits.end(), 40u), waits.end());
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(Connect, TheLinkTextNamesTheV3LinkOnlyWhereItDiffers)
{
    struct Row {
        std::vector<CameraFamily> families;
        int kind;
        const char* text;
    };
    const Row rows[] = {
        {{kFamilyV3, kFamilyV5}, 1, "TCP/IP,FC-AL"}, {{kFamilyV3, kFamilyV5}, 0, "TCP/IP"},
        {{kFamilyV3}, 2, "Gbit"},                   {{kFamilyV3}, 1, "FC-AL"},
        {{kFamilyJCam}, 2, "TCP/IP"},               {{kFamilyV3}, 7, ""},
    };
    for (const Row& row : rows) {
        ConnectFixture fixture;
        fixture.host->settings.option.connectKtType = row.kind;
        for (CameraFamily family : row.families)
            fixture.Camera(family, FamilyName(family));
        fixture.bar->Connect(1);
        ASSERT_FALSE(fixture.host->messageDlgTexts.empty()) << row.text;
        EXPECT_EQ(fixture.host->messageDlgTexts.front(), std::string("Connecting to 'VELTRANO' (") + row.text + ")...");
    }
}

TEST_F(Connect, WithoutCameraDocumentsTheConnectionFailsAndRegistersNothing)
{
    bar->Connect(0);
    DeliverAll();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Camera Connection Failed\n\nNo camera is installed: there is no camera to connect to."}));
    for (CameraFamily family : {kFamilyV3, kFamilyV5, kFamilyV6, kFamilyV7, kFamilyJCam})
        EXPECT_TRUE(bar->NodeMap(family).empty());
    EXPECT_TRUE(Calls({"start"}).empty());
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 1);
}

TEST_F(Connect, ANodeThatNeverConnectsHoldsTheV3FamilyButNotAnSdkFamily)
{
    Camera(kFamilyV3, "kt1");
    cameras->neverConnects.insert(Camera(kFamilyV3, "kt2").get());
    Camera(kFamilyV5, "bz1");
    cameras->neverConnects.insert(Camera(kFamilyV5, "bz2").get());
    bar->Connect(1);
    DeliverAll();
    // The V3 control counts every node it was given; an SDK control only
    // those connected.
    EXPECT_FALSE(bar->Family(kFamilyV3).Ready);
    EXPECT_TRUE(bar->Family(kFamilyV5).Ready);
    EXPECT_TRUE(Calls({"roles", "clocks"}).empty());
    EXPECT_EQ(bar->IsConnected(), 0);
}

TEST_F(Connect, CamerasInInitKeepTheConnectingDialogUpUntilTheirStatusChanges)
{
    auto first = Camera(kFamilyV5, "bz1");
    Camera(kFamilyV5, "bz2");
    first->SetStatus("INIT");
    bar->Connect(1);
    DeliverAll();
    EXPECT_EQ(Calls({"dialog"}),
              (CallLog{"dialog Please wait for a while until the INIT of the camera ends. "}));
    EXPECT_TRUE(bar->Connection().IsHubSetupPending());
    EXPECT_EQ(bar->IsConnected(), 0);

    // A status change while the camera is still in INIT: the step waits on.
    window->PostMessage(0x8406, 1u << 16, 0);
    DeliverAll();
    EXPECT_TRUE(bar->Connection().IsHubSetupPending());
    EXPECT_EQ(bar->IsConnected(), 0);

    first->SetStatus("READY");
    window->PostMessage(0x8406, 1u << 16, 0);
    DeliverAll();
    EXPECT_EQ(Calls({"dialog"}).back(), "dialog closed");
    EXPECT_FALSE(bar->Connection().IsHubSetupPending());
    EXPECT_EQ(bar->IsConnected(), 1);

    // Once connected a status change runs no setup step again.
    const size_t calls = log.size();
    window->PostMessage(0x8406, 1u << 16, 0);
    DeliverAll();
    EXPECT_EQ(log.size(), calls);
}

TEST_F(Connect, CancelInTheConnectingDialogStopsTheConnection)
{
    Camera(kFamilyV5, "bz1")->SetStatus("INIT");
    bar->Connect(1);
    DeliverAll();
    ASSERT_TRUE(bar->Connection().IsHubSetupPending());
    window->PostMessage(0x8415, 0, 0);
    DeliverAll();
    EXPECT_EQ(Calls({"dialog"}).back(), "dialog closed");
    EXPECT_FALSE(bar->Connection().IsHubSetupPending());
    EXPECT_TRUE(bar->Connection().GetDisconnectMask() != 0 || bar->Connection().GetDisconnectCompletions() > 0);
    EXPECT_EQ(bar->IsConnected(), 0);
}

TEST_F(Connect, CancelDoesNothingWithoutTheDialogOrWithItsFlagClear)
{
    // No connecting dialog: nothing is disconnected.
    EXPECT_EQ(bar->CancelConnect(), 0);
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 0);

    Camera(kFamilyV5, "bz1")->SetStatus("INIT");
    bar->Connect(1);
    DeliverAll();
    ASSERT_TRUE(bar->Connection().IsConnectingDialogShown());
    cameras->dialogCancelled = false;
    window->PostMessage(0x8415, 0, 0);
    DeliverAll();
    EXPECT_TRUE(bar->Connection().IsConnectingDialogShown()) << "a cancel message without the flag leaves the dialog up";
    EXPECT_TRUE(bar->Connection().IsHubSetupPending());
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 0);

    cameras->dialogCancelled = true;
    EXPECT_EQ(bar->CancelConnect(), 0);
    EXPECT_FALSE(bar->Connection().IsConnectingDialogShown());
    EXPECT_FALSE(bar->Connection().IsHubSetupPending());
    EXPECT_FALSE(bar->Connection().IsRunning());
    EXPECT_EQ(Calls({"dialog"}).back(), "dialog closed");
}

TEST_F(Connect, TheConnectionLoadsTheCameraTableItsCellsTakeNamesFrom)
{
    host->cameraTablePath = dir.write("VELTRANO.tbl", "Left,10.0.0.1,bz5f,0012\r\nRight,10.0.0.2,bz5f,0013\r\n").string();
    Camera(kFamilyV5, "bz1");
    bar->Connect(1);
    ASSERT_EQ(bar->Connection().Table().size(), 2U);
    EXPECT_EQ(bar->Connection().Table()[1].Nickname, "Right");

    // A connection without a table file has an empty one.
    host->cameraTablePath.clear();
    bar->Connect(1);
    EXPECT_TRUE(bar->Connection().Table().empty());
}

TEST_F(Connect, AV3CameraThatRefusesReadyEndsTheConnection)
{
    Camera(kFamilyV3, "kt1");
    Camera(kFamilyV3, "kt2")->SetStatus("VIEW");
    Camera(kFamilyV5, "bz1");
    bar->Connect(1);
    DeliverAll();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Camera Connection Failed\n\nOne or more camera cannot be changed to READY."}));
    EXPECT_TRUE(Calls({"W", "roles"}).empty());
    EXPECT_EQ(bar->IsConnected(), 0);
}

TEST_F(Connect, TheFrameTimeQuestionGoesOnOnlyWithYes)
{
    for (const auto& [answer, connected] : {std::pair{ui::IDYES, 1}, std::pair{ui::IDNO, 0}}) {
        ConnectFixture fixture;
        fixture.cameras->frameTimeFits = false;
        fixture.boxes.Push(answer);
        fixture.Camera(kFamilyV3, "kt1");
        fixture.bar->Connect(1);
        fixture.DeliverAll();
        ASSERT_EQ(fixture.BoxTexts(), (std::vector<std::string>{"The frame time differs."}));
        EXPECT_EQ(fixture.boxes.Asked()[0].type & ui::MB_TYPEMASK, ui::MB_YESNO);
        EXPECT_EQ(fixture.bar->IsConnected(), connected) << answer;
        EXPECT_EQ(fixture.Calls({"W"}).size(), static_cast<size_t>(connected)) << answer;
    }
}

TEST_F(Connect, FailingClocksRetryUpToTheLimitThenAsk)
{
    struct Row {
        int answer;
        int failures; // -1: every write fails
        int timeStamps;
        int connected;
    };
    for (const Row& row : {Row{ui::IDABORT, -1, 3, 0}, Row{ui::IDIGNORE, -1, 3, 1}, Row{ui::IDRETRY, 3, 4, 1}}) {
        ConnectFixture fixture;
        fixture.cameras->clockFailures = row.failures;
        fixture.boxes.Push(row.answer);
        fixture.Camera(kFamilyV5, "bz1");
        fixture.bar->Connect(1);
        fixture.DeliverAll();
        const Steps steps = fixture.ChainSteps();
        EXPECT_EQ(std::count(steps.begin(), steps.end(), std::pair<uint32_t, uintptr_t>{0x800B, 0}), row.timeStamps)
            << row.answer;
        ASSERT_EQ(fixture.boxes.Asked().size(), 1u) << row.answer;
        const ui::MessageBoxRequest& box = fixture.boxes.Asked()[0];
        EXPECT_EQ(box.caption, "Failed to set Time stamp");
        EXPECT_EQ(box.type & ui::MB_TYPEMASK, ui::MB_ABORTRETRYIGNORE);
        EXPECT_EQ(box.type & ui::MB_DEFMASK, ui::MB_DEFBUTTON2);
        EXPECT_EQ(fixture.bar->IsConnected(), row.connected) << row.answer;
        // The pause before the question is a wait, not a sleep.
        EXPECT_NE(std::find(fixture.waits.begin(), fixture.waits.end(), 500u), fixture.waits.end());
        // Each retry names its round; after the user's Retry the count starts again.
        const auto& texts = fixture.host->messageDlgTexts;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Under a set Time stamp... Retry 2/2..."), texts.end());
        if (row.answer == ui::IDRETRY) {
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "Under a set Time stamp..."), 2);
        }
    }
}

TEST_F(Connect, AFailedKtSyncRestartsTheChainAtTheClocks)
{
    cameras->ktSyncFailures = 1;
    Camera(kFamilyV3, "kt1");
    bar->Connect(1);
    DeliverAll();
    EXPECT_EQ(ChainSteps(), (Steps{{0x800B, 0}, {0x800C, 18}, {0x800B, 0}, {0x800C, 18}, {0x800C, 9}}));
    EXPECT_EQ(bar->IsConnected(), 1);
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(Connect, FailingMasterSlaveRolesAskWhetherToConnectAsItIs)
{
    for (const auto& [answer, connected] : {std::pair{ui::IDYES, 1}, std::pair{ui::IDNO, 0}}) {
        ConnectFixture fixture;
        fixture.cameras->roleFailures = -1;
        fixture.boxes.Push(answer);
        fixture.Camera(kFamilyV3, "kt1");
        fixture.bar->Connect(1);
        fixture.DeliverAll();
        // The first try and two retries.
        EXPECT_EQ(fixture.Calls({"roles"}).size(), 3u);
        ASSERT_EQ(fixture.boxes.Asked().size(), 1u);
        EXPECT_EQ(fixture.boxes.Asked()[0].caption, "Under camera synchronous initialization...");
        EXPECT_EQ(fixture.boxes.Asked()[0].type & ui::MB_TYPEMASK, ui::MB_YESNO);
        EXPECT_TRUE(fixture.Calls({"clocks"}).empty());
        EXPECT_EQ(fixture.bar->IsConnected(), connected) << answer;
    }
}

TEST_F(Connect, SyncingAConnectedBarOnlyEnablesTheMainWindowAgain)
{
    Camera(kFamilyV3, "kt1");
    Camera(kFamilyV5, "bz1");
    bar->Connect(1);
    DeliverAll();
    ASSERT_EQ(bar->IsConnected(), 1);
    const auto liveTimerArms = [this] {
        return std::count_if(host->timers.begin(), host->timers.end(),
                             [](const auto& timer) { return timer.first == CSarnBar::kLiveTimer && timer.second != 0; });
    };
    const auto arms = liveTimerArms();
    log.clear();
    EXPECT_EQ(bar->RequestSyncSetting(1), 1);
    DeliverAll();
    EXPECT_EQ(Calls({"disable", "roles", "clocks", "kt sync", "enable"}),
              (CallLog{"disable", "roles", "clocks", "kt sync", "enable"}));
    EXPECT_EQ(bar->IsConnected(), 1);
    EXPECT_EQ(liveTimerArms(), arms) << "the completion does not run twice";
}

TEST_F(Connect, OnlyV3CamerasMarkEveryOtherFamilyAbsent)
{
    Camera(kFamilyV3, "kt1");
    bar->Connect(1);
    DeliverAll();
    ASSERT_EQ(bar->IsConnected(), 1);
    EXPECT_EQ(bar->Connection().GetNoCameraFamilies(), 0x1B);
}

} // namespace
