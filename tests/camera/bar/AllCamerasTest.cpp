// Settings the bar pushes to all cameras: the lens command and its wait,
// the command-end watch, the command limits, and the texts that go with them.

#include "BarFixture.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace camerabar;

namespace {

class Camera : public camdoctest::TestCameraDoc {
public:
    Camera(int kind, bool on) : kind_(kind) { connected = on; }
    int GetDocType() const override { return kind_; }
    int SetParamText(int32_t id, const std::string& text) override
    {
        if (refuse)
            throw std::runtime_error("SetString(1 , 1011)\n");
        sent.emplace_back(id, text);
        return 1;
    }
    void SetCommandTimeout(uint32_t ms) override { timeout = ms; }

    std::vector<std::pair<int32_t, std::string>> sent;
    uint32_t timeout = 0;
    bool refuse = false;

private:
    int kind_;
};

using Listed = bartest::ListedDocs;

class AllCameras : public ::testing::Test, public bartest::BarFixture {
protected:
    AllCameras() { InstallCameraDocSource(source); }
    ~AllCameras() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<Camera> Add(int kind, bool on)
    {
        auto camera = std::make_shared<Camera>(kind, on);
        source->docs.push_back(camera);
        return camera;
    }
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

TEST_F(AllCameras, WithoutV3CamerasTheLensCommandTimesOutOnTheModalWaiter)
{
    auto v5 = Add(9, true);
    v5->BarMarks().lensReply = 1;
    const uint32_t start = clock;
    EXPECT_FALSE(bar->SendLensCommand("W", false));
    EXPECT_EQ(waits, (std::vector<uint32_t>{2000}));
    EXPECT_EQ(clock - start, 2000U) << "virtual time only";
    EXPECT_EQ(v5->BarMarks().lensReply, 0) << "cleared on every camera";
    EXPECT_TRUE(v5->sent.empty());
}

TEST_F(AllCameras, TheLensCommandEndsWhenEveryV3CameraReplied)
{
    auto first = Add(18, true);
    auto second = Add(18, true);
    auto off = Add(18, false);
    host->settings.sarn.lensCtlTimeout = 500;
    int rounds = 0;
    beforeDispatch = [&] {
        // The replies arrive one per round while the waiter pumps.
        ++rounds;
        (rounds == 1 ? first : rounds == 2 ? second : off)->BarMarks().lensReply = 1;
    };
    EXPECT_TRUE(bar->SendLensCommand("W", false));
    EXPECT_EQ(rounds, 3) << "the unconnected camera is waited for too";
    for (const auto& camera : {first, second})
        EXPECT_EQ(camera->sent, (std::vector<std::pair<int32_t, std::string>>{{1011, "W"}}));
    EXPECT_TRUE(off->sent.empty());
    EXPECT_TRUE(bar->AnyV3LensReplied());

    // A retry keeps the replies that came in; a refused send is logged and
    // the wait goes on.
    beforeDispatch = nullptr;
    first->refuse = true;
    EXPECT_TRUE(bar->SendLensCommand("W", true));
    EXPECT_FALSE(bar->SendLensCommand("W", false));
    EXPECT_EQ(waits.back(), 500U);
    EXPECT_FALSE(bar->AnyV3LensReplied());
}

TEST_F(AllCameras, TheCommandEndWatchIsDoneWhenEveryWatchedCameraEndedTwice)
{
    EXPECT_EQ(bar->StartCommandEndWatch(1), 0) << "no camera";
    EXPECT_EQ(bar->IsCommandEndWatchDone(), 0);

    auto a = Add(9, true);
    auto b = Add(13, true);
    auto off = Add(18, false);
    EXPECT_EQ(bar->StartCommandEndWatch(1), 1);
    EXPECT_EQ(off->GetCommandEndWatch().active, 0);
    a->SetStatusText("READY");
    b->SetStatusText("READY");
    a->NoteCommandEnd(0);
    a->NoteCommandEnd(1);
    b->NoteCommandEnd(0);
    EXPECT_EQ(bar->IsCommandEndWatchDone(), 0) << "b has only its first mark";
    EXPECT_EQ(b->GetCommandEndWatch().active, 1) << "the watch stays armed";
    b->NoteCommandEnd(1);
    EXPECT_EQ(bar->IsCommandEndWatchDone(), 1);
    EXPECT_EQ(a->GetCommandEndWatch().active, 0) << "disarmed";
    EXPECT_EQ(bar->IsCommandEndWatchDone(), 0) << "nothing watched";
}

TEST_F(AllCameras, TheCommandLimitGoesToEveryCameraAndTheTimeMarkToTheSdkFamilies)
{
    auto v5 = Add(9, true);
    auto v3 = Add(18, true);
    auto x9 = Add(8, false);
    auto daze = Add(16, true);
    host->settings.sarn.cmdEndTimeOut = 12345;
    bar->ApplyCommandTimeouts();
    for (const auto& camera : {v5, v3, x9, daze})
        EXPECT_EQ(camera->timeout, 12345U);
    bar->SetTimeSyncMark(7);
    EXPECT_EQ(v5->BarMarks().timeSync, 7);
    EXPECT_EQ(daze->BarMarks().timeSync, 7);
    EXPECT_EQ(v3->BarMarks().timeSync, 0);
    EXPECT_EQ(x9->BarMarks().timeSync, 0);
}

TEST_F(AllCameras, Param1009GoesOnlyToAConnectedRegisteredV3Camera)
{
    auto v3 = Add(18, true);
    EXPECT_EQ(bar->SetParam1009ForNode(2, "A"), 0) << "not registered";
    bar->SetNodeEntry(kFamilyV3, 2, v3.get(), nullptr);
    EXPECT_EQ(bar->SetParam1009ForNode(2, "A"), 1);
    v3->refuse = true;
    EXPECT_EQ(bar->SetParam1009ForNode(2, "B"), 0) << "a refused write is a failure";
    v3->refuse = false;
    v3->connected = false;
    EXPECT_EQ(bar->SetParam1009ForNode(2, "C"), 0);
    EXPECT_EQ(v3->sent, (std::vector<std::pair<int32_t, std::string>>{{1009, "A"}}));
}

TEST_F(AllCameras, Command164RunsOnlyWithV3Cameras)
{
    EXPECT_EQ(bar->ArmAndRunV3Command164(), 0);
    auto v3 = Add(18, true);
    EXPECT_EQ(bar->ArmAndRunV3Command164(), 0) << "no control to run it";
    EXPECT_EQ(v3->V3CommandEndRecord().value, -1) << "armed before the command";
}

TEST_F(AllCameras, AFamilyTableKeepsTheFirstResultOfANode)
{
    bar->SetFamilyTableValue(kFamilyV5, 3, 7);
    bar->SetFamilyTableValue(kFamilyV5, 3, 9);
    bar->SetFamilyTableValue(kFamilyV7, 3, 9);
    bar->SetFamilyTableValue(kAllFamilies, 3, 1);
    bar->SetFamilyTableValue(-1, 3, 1);
    EXPECT_EQ(bar->FamilyTable(kFamilyV5), (std::map<int32_t, int32_t>{{3, 7}}));
    EXPECT_EQ(bar->FamilyTable(kFamilyV7), (std::map<int32_t, int32_t>{{3, 9}}));
    for (CameraFamily family : {kFamilyV3, kFamilyV6, kFamilyJCam})
        EXPECT_TRUE(bar->FamilyTable(family).empty()) << family;
}

TEST(AllCameraTexts, RecordingModesAndTenths)
{
    const std::pair<const char*, const char*> modes[] = {
        {"NORMAL(A)", "NORMAL"}, {"NORMAL(L)", "NORMAL"}, {"EVENT(L)", "EVENT"}, {"BURST(A)", "BURST"},
        {"MULTIS(L)", "MULTI(A)"}, {"MULTIS(A)", "MULTI(A)"}, {"NORMAL", ""}, {"normal(a)", ""}, {"", ""},
    };
    for (const auto& [mode, normal] : modes)
        EXPECT_EQ(CSarnBar::NormalizeRecModeText(mode), normal) << mode;
    const std::pair<int32_t, const char*> tenths[] = {{125, "12.5"}, {-1, "---"}, {-5, "-0.5"}, {0, "0.0"}, {7, "0.7"}};
    for (const auto& [value, text] : tenths)
        EXPECT_EQ(CSarnBar::FormatTenthsText(value), text) << value;
}

} // namespace
