// Whether File > Download may start: the cameras must agree on their
// status and allow a download, and without the download dialog the active
// document must be a camera idle in READY.

#include "BarFixture.h"
#include "camera/bar/DownloadCommandRule.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"

#include <gtest/gtest.h>

namespace {

TEST(DownloadCommandRule, EveryConditionMustHold)
{
    DownloadRuleState ready;
    ready.cameraConnected = true;
    ready.statusesAgree = true;
    ready.capabilityPasses = true;
    const auto with = [&ready](auto change) {
        DownloadRuleState state = ready;
        change(state);
        return state;
    };
    const struct {
        const char* name;
        DownloadRuleState state;
        bool enabled;
    } cases[] = {
        {"no active document", ready, true},
        {"no camera connected", with([](auto& s) { s.cameraConnected = false; }), false},
        {"statuses differ", with([](auto& s) { s.statusesAgree = false; }), false},
        {"capability refused", with([](auto& s) { s.capabilityPasses = false; }), false},
        {"another document active",
         with([](auto& s) { s.hasActive = true; }), false},
        {"another document active, dialog chooses",
         with([](auto& s) { s.hasActive = s.downloadDialog = true; }), true},
        {"busy document, dialog chooses",
         with([](auto& s) { s.hasActive = s.downloadDialog = s.activeBusy = true; }), false},
        {"idle READY camera active",
         with([](auto& s) { s.hasActive = s.activeIsCamera = s.activeReadyIdle = true; }), true},
        {"camera active, not idle",
         with([](auto& s) { s.hasActive = s.activeIsCamera = true; }), false},
        {"busy camera active",
         with([](auto& s) { s.hasActive = s.activeIsCamera = s.activeReadyIdle = s.activeBusy = true; }), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadCommandEnabled(c.state), c.enabled) << c.name;
}

class StatusDoc : public camdoctest::TestCameraDoc {
public:
    explicit StatusDoc(const std::string& status)
    {
        connected = true;
        statusText_ = status;
    }
    void SetStatus(const std::string& status) { statusText_ = status; }
};

using Listed = bartest::ListedDocs;

class DownloadRuleOnBar : public ::testing::Test, public bartest::BarFixture {
protected:
    DownloadRuleOnBar() { InstallCameraDocSource(source); }
    ~DownloadRuleOnBar() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

TEST_F(DownloadRuleOnBar, TheBarsCamerasAndTheActiveDocumentAreRead)
{
    EXPECT_FALSE(ReadDownloadRuleState(*bar, nullptr, 0).cameraConnected) << "the program has no camera";

    auto first = std::make_shared<StatusDoc>("READY");
    auto second = std::make_shared<StatusDoc>("VIEW");
    source->docs = {first, second};
    bar->Family(camerabar::kFamilyV5).Nodes = 2;
    DownloadRuleState state = ReadDownloadRuleState(*bar, first.get(), 0);
    EXPECT_TRUE(state.cameraConnected);
    EXPECT_FALSE(state.statusesAgree) << "READY and VIEW";
    EXPECT_TRUE(state.hasActive);
    EXPECT_TRUE(state.activeIsCamera);
    EXPECT_FALSE(state.downloadDialog);

    second->SetStatus("READY");
    state = ReadDownloadRuleState(*bar, second.get(), 1);
    EXPECT_TRUE(state.statusesAgree);
    EXPECT_TRUE(state.downloadDialog);
    bar->Family(camerabar::kFamilyV5).Nodes = 0;
}

} // namespace
