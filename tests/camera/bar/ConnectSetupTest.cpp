// The family set-up steps of a connection over scripted cameras: the DAze
// cameras probe their capabilities once the SDK-v7 family is ready, the
// V3 cameras are asked to take the frame-time mode (a refusal asks whether
// to go on), an X9 camera without its family's control ends the
// connection, and the connection's line in the application log.

#include "ConnectScript.h"
#include "camera/docs/CDazeModels.h"
#include "camera/docs/SimulatedV5Camera.h"
#include "platform/app/MessageBox.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using namespace bartest;
using namespace camerabar;

// A listed document the test owns.
std::shared_ptr<CDevCtlDoc> Unowned(CDevCtlDoc& doc) { return {std::shared_ptr<void>(), &doc}; }

class ConnectSetup : public ::testing::Test, public ConnectFixture {};

struct DazeConnect : ConnectFixture {
    // The SDK-v7 family's two cameras on simulated nodes: node 1 an L1m,
    // node 2 an L5v, each with its 8003 text.
    // rateAdjust: both cameras' 8004 text; empty, none.
    void AddDazeCameras(const std::string& l1mCapability, const std::string& l5vCapability,
                        const std::string& version, const std::string& rateAdjust = "")
    {
        const std::string rate = rateAdjust.empty() ? "" : "\n8004 " + rateAdjust;
        nodes = {std::make_shared<camsim::SimCameraNode>(
                     1, camdoctest::SarnV5Fixture() + "\n8003 " + l1mCapability + rate),
                 std::make_shared<camsim::SimCameraNode>(
                     2, camdoctest::SarnV5Fixture() + "\n8003 " + l5vCapability + rate)};
        control = std::make_unique<camsim::SimStoreCamCtl>(nodes, Context());
        control->SetSdkVersionText(version);
        beforeDispatch = [this] {
            for (const auto& node : nodes)
                node->Drain();
            control->DeliverPosted();
        };
        for (CLCamBaseDoc* doc : {static_cast<CLCamBaseDoc*>(&l1m), static_cast<CLCamBaseDoc*>(&l5v)}) {
            doc->SetWaitContext(Context());
            source->docs.push_back(Unowned(*doc));
        }
    }
    // The registration hands the bar's own control over; the documents go
    // back to their simulated cameras before the nodes report.
    void ConnectDaze()
    {
        bar->Connect(1);
        l1m.SetControl(control.get());
        l5v.SetControl(control.get());
        DeliverAll();
    }

    std::vector<std::shared_ptr<camsim::SimCameraNode>> nodes;
    std::unique_ptr<camsim::SimStoreCamCtl> control;
    CL1mCamDoc l1m;
    CL5vCamDoc l5v;
};

TEST(ConnectDaze, TheDAzeCamerasProbeTheirCapabilitiesWhenTheirFamilyIsReady)
{
    struct Row {
        const char* l1m;
        const char* l5v;
        const char* version;
        const char* rateAdjust;
        bool l1mBit0, l1mTrigger, l5vBit0, l5vTrigger, split;
        // The transfer-rate adjustment check, and the cameras it finds
        // without capability bit 0.
        uint8_t rateReady;
        size_t withoutBit0;
    };
    const Row rows[] = {
        {"17", "16", "1.0.10.26", "1", true, true, false, true, true, 255, 1},
        {"0", "1", "1.0.10.25", "", false, false, true, false, false, 254, 0},
        {"1", "1", "1.0.10.26", "ON", true, false, true, false, true, 1, 0},
    };
    for (const Row& row : rows) {
        DazeConnect fixture;
        fixture.AddDazeCameras(row.l1m, row.l5v, row.version, row.rateAdjust);
        CSarnBar::CameraDocList lacking;
        EXPECT_EQ(fixture.bar->CheckDAzeRateAdjustReady(lacking), 0) << "no DAze camera connected yet";
        fixture.ConnectDaze();
        ASSERT_TRUE(fixture.bar->Family(kFamilyV7).Ready) << row.l1m;
        EXPECT_EQ(fixture.bar->NodeMap(kFamilyV7).size(), 2u);
        EXPECT_EQ(fixture.l1m.HasCapabilityBit0(), row.l1mBit0) << row.l1m;
        EXPECT_EQ(fixture.l1m.HasGTrigger(), row.l1mTrigger) << row.l1m;
        EXPECT_EQ(fixture.l5v.HasCapabilityBit0(), row.l5vBit0) << row.l5v;
        EXPECT_EQ(fixture.l5v.HasGTrigger(), row.l5vTrigger) << row.l5v;
        EXPECT_EQ(fixture.l5v.IsSplitDisplayEnabled(), row.split) << row.version;
        EXPECT_EQ(fixture.bar->CheckDAzeRateAdjustReady(lacking), row.rateReady) << row.l1m;
        EXPECT_EQ(lacking.size(), row.withoutBit0) << row.l1m;
        if (row.withoutBit0 != 0)
            EXPECT_EQ(lacking.front(), &fixture.l5v);
    }
}

// A V3 camera whose frame-time mode (1086) is scripted.
class FrameTimeDoc : public ScriptedDoc {
public:
    using ScriptedDoc::ScriptedDoc;
    int16_t GetParamShort(int32_t id) const override { return id == 1086 ? current : 0; }
    int SetParamShort(int32_t id, int32_t value) override
    {
        writes.push_back(std::to_string(id) + "=" + std::to_string(value));
        return accepts ? 1 : 0;
    }
    // The hub gives the time: the camera needs the exposure time.
    std::string GetCamParam1043Text() override { return "10000"; }
    int16_t current = 0;
    bool accepts = true;
    std::vector<std::string> writes;
};

TEST_F(ConnectSetup, AV3CameraRefusingTheFrameTimeAsksAndNoDisconnects)
{
    struct Row {
        int answer;
        int connected;
    };
    for (const Row& row : {Row{ui::IDYES, 1}, Row{ui::IDNO, 0}}) {
        ConnectFixture fixture;
        fixture.boxes.Push(row.answer);
        auto taking = std::make_shared<FrameTimeDoc>(fixture.log, 18, "kt1");
        auto refusing = std::make_shared<FrameTimeDoc>(fixture.log, 18, "kt2");
        refusing->accepts = false;
        for (const auto& doc : {taking, refusing}) {
            doc->TableEntry().DevType = "ktu5";
            fixture.source->docs.push_back(doc);
        }
        fixture.bar->Connect(1);
        fixture.DeliverAll();
        // Both were asked; only the refusing one is named.
        EXPECT_EQ(taking->writes, (std::vector<std::string>{"1086=1"}));
        EXPECT_EQ(refusing->writes, (std::vector<std::string>{"1086=1"}));
        ASSERT_EQ(fixture.BoxTexts(), (std::vector<std::string>{"There is camera whose setting of \"Frame Time\" is "
                                                                "not Exposure.\n\tkt2\nAre you continue "
                                                                "controlling Camera(s)?"}));
        EXPECT_EQ(fixture.boxes.Asked()[0].type & ui::MB_TYPEMASK, ui::MB_YESNO);
        EXPECT_EQ(fixture.bar->IsConnected(), row.connected) << row.answer;
        EXPECT_EQ(fixture.bar->Connection().GetDisconnectCompletions(), 1 - row.connected) << row.answer;
    }
}

TEST_F(ConnectSetup, AnX9CameraWithoutItsControlEndsTheConnection)
{
    cameras->withoutControl = {kFamilyJCam};
    Camera(kFamilyJCam, "x9");
    Camera(kFamilyV5, "bz1");
    bar->Connect(1);
    DeliverAll();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Camera Connection Failed\n\nThe X9 cameras cannot connect: no "
                                                    "X9 camera control is installed."}));
    EXPECT_TRUE(Calls({"start"}).empty());
    EXPECT_FALSE(bar->Connection().IsRunning());
    EXPECT_EQ(bar->IsConnected(), 0);
    EXPECT_EQ(bar->Connection().GetDisconnectCompletions(), 1);
}

TEST_F(ConnectSetup, TheConnectionIsLoggedWithItsTickAndLocalTime)
{
    Camera(kFamilyV5, "bz1");
    clock = 4242;
    bar->Connect(1);
    ASSERT_EQ(host->appLog.size(), 1u);
    const std::string& line = host->appLog[0];
    EXPECT_EQ(line.substr(0, 15), "[        4242] ");
    EXPECT_EQ(line.substr(line.size() - 13), "    (Connect)");
    // A fixed time reads back as its local fields.
    std::tm fields{};
    fields.tm_year = 2026 - 1900;
    fields.tm_mon = 0;
    fields.tm_mday = 2;
    fields.tm_hour = 3;
    fields.tm_min = 4;
    fields.tm_sec = 5;
    fields.tm_isdst = -1;
    EXPECT_EQ(ConnectLogLine(7, std::mktime(&fields)), "[           7] 20260102 030405    (Connect)");
}

} // namespace
