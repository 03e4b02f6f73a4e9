// Settings the bar forwards to the cameras of the SDK families, and the
// warnings after a connection about settings that spoil recordings.

#include "BarFixture.h"
#include "camera/bar/SarnBarFramePort.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "camparam/IoParam.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

// A camera of a kind that records what the bar forwards to it.
class Camera : public camdoctest::TestCameraDoc {
public:
    Camera(int kind, const std::string& name) : kind_(kind)
    {
        connected = true;
        TableEntry().Nickname = name;
    }
    int GetDocType() const override { return kind_; }
    int SetGTrigger(const std::string& sw, int32_t delay, int32_t level) override
    {
        got.push_back("gtrigger " + sw + " " + std::to_string(delay) + " " + std::to_string(level));
        return 1;
    }
    void RememberEstMode(const std::string& mode) override { got.push_back("est " + mode); }
    int SetEpoSel(const std::string& mode) override
    {
        got.push_back("output " + mode);
        return 1;
    }
    std::string GetRecParam2403Text() override { return priority; }
    int SetRecParam2403(const std::string& mode) override
    {
        got.push_back("priority " + mode);
        return 1;
    }
    std::string GetRecParam2052Text() override { return ae; }
    std::string GetTimeStampText() override { return stamp; }
    std::string GetTriggerModeText() override { return trigger; }

    std::vector<std::string> got;
    std::string priority = "---";
    std::string ae = "OFF";
    std::string stamp = "ON";
    std::string trigger = "NORMAL";

private:
    int kind_;
};

using Listed = bartest::ListedDocs;

class SettingForwards : public ::testing::Test, public bartest::BarFixture {
protected:
    SettingForwards() { InstallCameraDocSource(source); }
    ~SettingForwards() override { InstallCameraDocSource(nullptr); }
    std::shared_ptr<Camera> Add(int kind, const std::string& name = "cam")
    {
        auto camera = std::make_shared<Camera>(kind, name);
        source->docs.push_back(camera);
        return camera;
    }
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

using Texts = std::vector<std::string>;

TEST_F(SettingForwards, EachSettingReachesTheFamiliesThatKeepIt)
{
    auto v5 = Add(9);
    auto pz = Add(13);
    auto l1m = Add(15);
    auto l5v = Add(17);
    auto v3 = Add(18);
    auto x9 = Add(8);

    CIoParamVer3 io;
    io.GTrigger = "ON";
    io.GTriggerFilter = 120;
    io.GTriggerLevel = 4095;
    bar->ApplyGTriggerToDAzeDocs(io);
    bar->ForwardEstTextToSdkDocs("EST2");
    EXPECT_EQ(bar->ForwardTextToDAzeDocs("SYNC1K"), 1);

    const Texts daze{"gtrigger ON 120 4095", "est EST2", "output SYNC1K"};
    EXPECT_EQ(l1m->got, daze);
    EXPECT_EQ(l5v->got, daze);
    EXPECT_EQ(v5->got, Texts{"est EST2"});
    EXPECT_EQ(pz->got, Texts{"est EST2"});
    EXPECT_TRUE(v3->got.empty());
    EXPECT_TRUE(x9->got.empty());
}

TEST_F(SettingForwards, ThePreViewCheckHoldsTheBusyCursorOnlyWhileItRuns)
{
    Add(9);
    Add(16);
    CameraMainFramePort& mainFrame = *host->MainFrame();
    EXPECT_EQ(bar->PreViewCheckV5V7(), 0);
    EXPECT_EQ(mainFrame.BusyCount(), 0);
}

TEST_F(SettingForwards, PriorityGoesToTheRegisteredDAzeCamerasThatHaveOne)
{
    struct Case {
        int32_t flag;
        const char* want;
    };
    for (const Case& c : {Case{-2, "SENSITIVE"}, Case{0, "QUALITY"}, Case{1, "SENSITIVE"}}) {
        SCOPED_TRACE(c.flag);
        host->recPriority = c.flag;
        Camera withPriority(15, "a");
        withPriority.priority = "QUALITY";
        Camera without(16, "b");
        Camera empty(17, "c");
        empty.priority.clear();
        Camera notRegistered(15, "d");
        notRegistered.priority = "QUALITY";
        bar->SetNodeEntry(kFamilyV7, 3, &without, nullptr);
        bar->SetNodeEntry(kFamilyV7, 1, &withPriority, nullptr);
        bar->SetNodeEntry(kFamilyV7, 2, &empty, nullptr);
        // A document of another family filed in the PZ map is not a PZ camera.
        bar->SetNodeEntry(kFamilyV6, 1, &notRegistered, nullptr);

        EXPECT_EQ(bar->SetRecPriorityOnSdkDocs(), 1);
        EXPECT_EQ(withPriority.got, Texts{std::string("priority ") + c.want});
        EXPECT_TRUE(without.got.empty()) << "\"---\": the camera has no priority";
        EXPECT_TRUE(empty.got.empty());
        EXPECT_TRUE(notRegistered.got.empty());
        for (int node : {1, 2, 3})
            bar->RemoveNodeEntry(kFamilyV7, node);
        bar->RemoveNodeEntry(kFamilyV6, 1);
    }
}

TEST_F(SettingForwards, AutoExposureWithoutTimeStampsIsWarnedOnceForTheCamerasInQuestion)
{
    struct Case {
        int kind;
        bool connected;
        const char* ae;
        const char* stamp;
        const char* trigger;
        bool listed;
    };
    const Case cases[] = {
        {9, true, "ON FULL NORMAL", "OFF", "EXPOSURE", true},
        {13, true, "ON FULL HIGH", "OFF", "EXPOSURE", true},
        {9, false, "ON FULL NORMAL", "OFF", "EXPOSURE", false},
        {9, true, "OFF", "OFF", "EXPOSURE", false},
        {9, true, "ON FULL NORMAL", "ON", "EXPOSURE", false},
        {9, true, "ON FULL NORMAL", "OFF", "NORMAL", false},
        {15, true, "ON FULL NORMAL", "OFF", "EXPOSURE", false}, // not walked
    };
    int index = 0;
    for (const Case& c : cases) {
        auto camera = Add(c.kind, "cam" + std::to_string(index++));
        camera->connected = c.connected;
        camera->ae = c.ae;
        camera->stamp = c.stamp;
        camera->trigger = c.trigger;
    }
    ui::MessageBoxAnswers answers;
    bar->WarnAeWithoutTimeStamp();
    ASSERT_EQ(answers.Asked().size(), 1u);
    const std::string& text = answers.Asked()[0].text;
    EXPECT_NE(text.find("AE/ON(LOW,NORMAL,HIGH)"), std::string::npos) << text;
    EXPECT_NE(text.find("\n\t\t    Nickname\n\t\t    cam0\n\t\t    cam1\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("cam2"), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 5), "cam1\n") << "only the two cameras in question";

    // Without a camera in question nothing shows.
    source->docs.erase(source->docs.begin(), source->docs.begin() + 2);
    bar->WarnAeWithoutTimeStamp();
    EXPECT_EQ(answers.Asked().size(), 1u);
}

TEST_F(SettingForwards, AFramesStatusReportReachesTheBarThroughItsPort)
{
    auto a = Add(9);
    auto b = Add(15);
    a->SetStatusText("VIEW");
    b->SetStatusText("READY");
    bar->Family(kFamilyV5).Nodes = 1;
    SarnBarFramePort port(*bar);
    port.OnCameraStatusChanged(*a);
    EXPECT_EQ(bar->GetCommonStatus(), "") << "the cameras differ";
    b->SetStatusText("VIEW");
    port.OnCameraStatusChanged(*b);
    EXPECT_EQ(bar->GetCommonStatus(), "VIEW");
}

} // namespace
