// The lens start-up of the V3 cameras: the kt-series lenses that need no
// answer, and the lens command with its further rounds.

#include "BarFixture.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace camerabar;

namespace {

class V3Camera : public camdoctest::TestCameraDoc {
public:
    int GetDocType() const override { return 18; }
    std::string GetDevType() override { return type; }
    std::string GetPortNumberText() override { return port; }
    bool IsLinkConfirmed() override { return linked; }
    int SetParamText(int32_t id, const std::string& text) override
    {
        sent.emplace_back(id, text);
        return 1;
    }

    std::string type = "ktu5";
    std::string port = "7";
    bool linked = true;
    std::vector<std::pair<int32_t, std::string>> sent;
};

using Listed = bartest::ListedDocs;

class LensStart : public ::testing::Test, public bartest::BarFixture {
protected:
    LensStart() { InstallCameraDocSource(source); }
    ~LensStart() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<V3Camera> Add()
    {
        auto camera = std::make_shared<V3Camera>();
        camera->connected = true;
        source->docs.push_back(camera);
        return camera;
    }
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
    ui::MessageBoxAnswers boxes;
};

TEST_F(LensStart, TheFirstFourKtLensesWithAConfirmedLinkCountAsReplied)
{
    struct Case {
        const char* type;
        bool connected;
        const char* port;
        bool linked;
        int32_t flag;
        int32_t lensPort; // kept from the port text
    };
    const Case cases[] = {
        {"ktu5", true, "12", true, 1, 12},    // 1st counted
        {"x-wku5-b", true, "3", true, 1, 3},  // 2nd
        {"ktu5", false, "4", true, 0, 0},     // not connected: not counted
        {"bz8", true, "5", true, 0, 0},       // another type
        {"ktu5", true, "6", false, 0, 6},     // 3rd: link not confirmed
        {"ktu5", true, "", true, 0, 0},       // 4th: no port
        {"wku5", true, "8", true, 0, 8},      // 5th: beyond the first four
    };
    std::vector<std::shared_ptr<V3Camera>> cameras;
    for (const Case& c : cases) {
        auto camera = Add();
        camera->type = c.type;
        camera->connected = c.connected;
        camera->port = c.port;
        camera->linked = c.linked;
        cameras.push_back(camera);
    }
    bar->MarkKtLensCameras();
    for (size_t i = 0; i < cameras.size(); ++i) {
        EXPECT_EQ(cameras[i]->BarMarks().lensReply, cases[i].flag) << i;
        EXPECT_EQ(cameras[i]->BarMarks().lensPort, cases[i].lensPort) << i;
    }
}

TEST_F(LensStart, TheLensCommandGoesOutUnlessEveryLensReplied)
{
    struct Case {
        const char* name;
        std::vector<int32_t> replied; // per camera, before the start
        int retries;
        bool answers; // the cameras reply while the bar waits
        std::vector<uint32_t> waits;
        size_t sends; // per connected camera
    };
    const Case cases[] = {
        {"no V3 camera", {}, 2, false, {2000, 2000, 2000}, 0},
        {"all replied", {1, 1}, 2, false, {}, 0},
        {"one missing, then all answer", {1, 0}, 2, true, {2000}, 1},
        {"no answer, no retries", {0}, 0, false, {2000}, 1},
        {"no answer, two retries", {0, 0}, 2, false, {2000, 2000, 2000}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source->docs.clear();
        waits.clear();
        std::vector<std::shared_ptr<V3Camera>> cameras;
        for (int32_t flag : c.replied) {
            cameras.push_back(Add());
            cameras.back()->BarMarks().lensReply = flag;
        }
        host->settings.sarn.lensCtlRetryCount = c.retries;
        beforeDispatch = [&] {
            if (c.answers)
                for (const auto& camera : cameras)
                    camera->BarMarks().lensReply = 1;
        };
        EXPECT_TRUE(bar->StartV3LensAndProgram());
        EXPECT_EQ(waits, c.waits);
        for (const auto& camera : cameras)
            EXPECT_EQ(camera->sent.size(), c.sends);
        beforeDispatch = nullptr;
    }
}

// The start-up program runs after the lens command without being waited
// for; the worker-busy flag holds while it runs and clears at its end.
TEST_F(LensStart, TheStartupProgramRunsAfterTheLensesWhileTheWorkerIsBusy)
{
    const std::filesystem::path release =
        std::filesystem::temp_directory_path() / ("lens-start-release-" + std::to_string(::getpid()));
    std::filesystem::remove(release);
    Add()->BarMarks().lensReply = 1;
    bar->Workers().SetStartupProgram(
        {"/bin/sh", "-c", "while [ ! -e \"$0\" ]; do sleep 0.01; done", release.string()});
    ASSERT_TRUE(bar->StartV3LensAndProgram());
    EXPECT_TRUE(bar->Workers().IsProgramRunning()) << "the start-up does not wait for the program";
    EXPECT_EQ(CSarnBar::IsWorkerBusy(), 1);
    std::ofstream(release).put('x');
    bar->Workers().Join();
    EXPECT_FALSE(bar->Workers().IsProgramRunning());
    EXPECT_EQ(CSarnBar::IsWorkerBusy(), 0);
    std::filesystem::remove(release);
}

TEST_F(LensStart, WithoutAStartupProgramNothingRunsAndAFailedOneLeavesTheWorkerIdle)
{
    Add()->BarMarks().lensReply = 1;
    ASSERT_TRUE(bar->StartV3LensAndProgram());
    EXPECT_FALSE(bar->Workers().IsProgramRunning());
    EXPECT_EQ(CSarnBar::IsWorkerBusy(), 0);

    CSarnBar::SetWorkerBusy(7); // a stale value from an earlier run goes
    boxes.Push(ui::IDOK);
    bar->Workers().SetStartupProgram({"/nonexistent/startup-program"});
    ASSERT_TRUE(bar->StartV3LensAndProgram());
    EXPECT_EQ(boxes.Asked().size(), 1u) << "the user is told the program did not start";
    EXPECT_FALSE(bar->Workers().IsProgramRunning());
    EXPECT_EQ(CSarnBar::IsWorkerBusy(), 0);
}

} // namespace
