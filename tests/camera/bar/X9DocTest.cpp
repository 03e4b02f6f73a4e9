// X9 documents on simulated cameras, driven through the bar: connection,
// commands and their completions, the live switch and its wait, seeks, the
// live picture, and disconnection.

#include "BarFixture.h"
#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/X9SettingTexts.h"
#include "formats/Bitmap.h"
#include "outside/camsim/SimulatedJCam.h"

#include <gtest/gtest.h>

using namespace camerabar;
using camsim::SimulatedJCam;

namespace {

struct X9Host : CameraDocHost {
    bool liveEnabled = true;
    uint32_t liveOnDelay = 4000;
    std::vector<int32_t> shown;
    std::vector<int32_t> reposted;
    int switching = 0;
    bool LiveEnabled() const override { return liveEnabled; }
    uint32_t LiveOnDelayMs() const override { return liveOnDelay; }
    void SetLiveSwitching(bool on) override { switching += on ? 1 : 0; }
    void ShowPlayPosition(const BlockFrame& position) override { shown.push_back(position.frame); }
    void RequestPositionAgain(CDevCtlDoc&, const BlockFrame& position) override { reposted.push_back(position.frame); }
};

class X9Doc : public ::testing::Test, public bartest::BarFixture {
protected:
    X9Doc()
    {
        beforeDispatch = [this] {
            for (const auto& camera : installed.Cameras())
                camera->Drain();
        };
        manager = &bar->CreateJCamManager();
        std::vector<camsdk::JCamConnectParam> records;
        for (int16_t node : {1, 2}) {
            CX9Doc& doc = node == 1 ? first : second;
            doc.SetNodeNumber(node);
            doc.SetHost(host1);
            records.push_back({"10.0.0." + std::to_string(node), "", "setup", &doc, window});
        }
        second.SetHost(host2);
        manager->Connect(records);
        for (int16_t node : {1, 2}) {
            CX9Doc& doc = node == 1 ? first : second;
            bar->SetNodeEntry(kFamilyJCam, node, &doc, nullptr);
            doc.SetControl(manager);
        }
        Settle();
    }
    ~X9Doc() override
    {
        // The cameras go before the documents they name.
        manager->RemoveAll();
    }

    // Delivers everything the cameras have raised.
    void Settle()
    {
        for (int round = 0; round < 4; ++round) {
            beforeDispatch();
            Dispatch();
        }
    }
    SimulatedJCam& Camera(int node) { return *installed.Cameras().at(static_cast<size_t>(node - 1)); }
    std::vector<com::DISPID> NewMethods(int node)
    {
        std::vector<com::DISPID> ids = Camera(node).MethodIds();
        ids.erase(ids.begin(), ids.begin() + static_cast<long>(seen_[node]));
        seen_[node] += ids.size();
        return ids;
    }
    size_t CountDelivered(uint32_t msg, uintptr_t wParam) const
    {
        size_t n = 0;
        for (const auto& [m, w] : delivered)
            n += m == msg && w == wParam ? 1 : 0;
        return n;
    }

    camsim::SimulatedJCamInstaller installed;
    std::shared_ptr<X9Host> host1 = std::make_shared<X9Host>();
    std::shared_ptr<X9Host> host2 = std::make_shared<X9Host>();
    CX9Doc first;
    CX9Doc second;
    camsdk::CJCamifManage* manager = nullptr;

private:
    std::map<int, size_t> seen_;
};

TEST_F(X9Doc, TwoCamerasConnectGoLiveAndDisconnect)
{
    ASSERT_EQ(installed.Cameras().size(), 2u);
    EXPECT_TRUE(first.IsConnected());
    EXPECT_TRUE(second.IsConnected());
    EXPECT_EQ(CountDelivered(kMsgJCamConnectionState, uintptr_t{1} << 16), 1u);
    EXPECT_EQ(CountDelivered(kMsgJCamConnectionState, uintptr_t{2} << 16), 1u);

    EXPECT_EQ(first.CameraCommand1(), 1);
    EXPECT_EQ(NewMethods(1).back(), 3);
    EXPECT_EQ(first.SetLive(1, 1, 1), 1);
    EXPECT_EQ(NewMethods(1), std::vector<com::DISPID>{11});
    EXPECT_EQ(host1->switching, 1);
    ASSERT_NE(first.GetBitmap(), nullptr);
    EXPECT_EQ(first.GetBitmap()->width(), 4);
    EXPECT_EQ(first.GetBitmap()->height(), 2);
    EXPECT_EQ(second.GetBitmap(), nullptr) << "the other camera's document is not touched";
    EXPECT_EQ(second.SetLive(1, 1, 1), 1);
    ASSERT_NE(second.GetBitmap(), nullptr);

    manager->DisconnectAll();
    Settle();
    EXPECT_FALSE(first.IsConnected());
    EXPECT_EQ(CountDelivered(kMsgJCamConnectionState, (uintptr_t{1} << 16) + 1), 1u);
    EXPECT_EQ(CountDelivered(kMsgJCamConnectionState, (uintptr_t{2} << 16) + 1), 1u);
    EXPECT_EQ(first.CameraCommand1(), 0) << "refused without a connected camera";
}

TEST_F(X9Doc, CommandsAnswerWhatTheCameraAnswered)
{
    struct Case {
        const char* name;
        std::set<com::DISPID> refused;
        std::set<com::DISPID> silent;
        int result;
        bool timedOut;
    };
    const Case cases[] = {
        {"completed", {}, {}, 1, false},
        {"refused", {4}, {}, 0, false},
        {"never completed", {}, {4}, 0, true},
    };
    for (const Case& c : cases) {
        camsim::JCamSimFaults faults;
        faults.refusedMethods = c.refused;
        faults.silentMethods = c.silent;
        Camera(1).SetFaults(faults);
        window->Take();
        const uint32_t start = clock;
        EXPECT_EQ(first.CameraCommand2(), c.result) << c.name;
        EXPECT_EQ(clock - start >= 30000, c.timedOut) << c.name;
    }
    Camera(1).SetFaults({});
    // Commands 4 and 5 send the same camera command.
    NewMethods(1);
    first.CameraCommand4();
    first.CameraCommand5();
    EXPECT_EQ(NewMethods(1), (std::vector<com::DISPID>{6, 6}));
}

TEST_F(X9Doc, TheLiveWaitEndsAtItsLimitWithoutALiveImage)
{
    Camera(1).SetLiveFramesPerStart(0);
    host1->liveOnDelay = 4000;
    const uint32_t start = clock;
    EXPECT_EQ(first.SetLive(1, 1, 1), 0);
    EXPECT_GE(clock - start, 4000u);
    EXPECT_LT(clock - start, 30000u);

    host1->liveEnabled = false;
    NewMethods(1);
    EXPECT_EQ(first.SetLive(1, 1, 1), 0);
    EXPECT_TRUE(NewMethods(1).empty()) << "nothing is sent with live display off";
}

TEST_F(X9Doc, TheLastOfThreeQuickSeeksWins)
{
    Camera(1).SetParam(3998, "0 100");
    int nested = 0;
    beforeDispatch = [&] {
        // Two more requests arrive while the first one waits.
        if (nested++ == 0) {
            EXPECT_EQ(first.SetCurFrame({0, 7}), win::FALSE);
            EXPECT_EQ(first.SetCurFrame({0, 9}), win::FALSE);
        }
        for (const auto& camera : installed.Cameras())
            camera->Drain();
    };
    EXPECT_EQ(first.SetCurFrame({0, 5}), win::TRUE);
    EXPECT_EQ(Camera(1).Param(SimulatedJCam::kPlayPositionParam), "5");
    EXPECT_TRUE(host1->shown.empty());
    EXPECT_EQ(host1->reposted, std::vector<int32_t>{9});
    EXPECT_EQ(first.GetRequestedFrame(), 9);

    beforeDispatch = [this] { Camera(1).Drain(); };
    EXPECT_EQ(first.SetCurFrame({0, 101}), win::FALSE) << "past the last frame";
    EXPECT_EQ(first.SetCurFrame({0, 6}), win::TRUE);
    EXPECT_EQ(host1->shown, std::vector<int32_t>{6});
}

TEST_F(X9Doc, SeekingWaitsForTheLiveImageOfTheNewFrame)
{
    first.SetStatusText("READY");
    Camera(1).SetParam(SimulatedJCam::kPlayPositionParam, "5");
    NewMethods(1);
    EXPECT_EQ(first.SeekWithLive({0, 5}), 1);
    EXPECT_EQ(NewMethods(1), std::vector<com::DISPID>{11}) << "already there: only the live view starts";
    first.MoveToFrame({0, 8});
    EXPECT_EQ(NewMethods(1), (std::vector<com::DISPID>{10, 11}));
    EXPECT_EQ(Camera(1).Param(SimulatedJCam::kPlayPositionParam), "8");
    EXPECT_EQ(first.GetCurFrame().frame, 8);
}

TEST_F(X9Doc, TheLivePictureIsMirroredThenTurned)
{
    // Two pixels side by side: R,G,B (0,1,2) and (3,4,5).
    const std::vector<uint8_t> record = SimulatedJCam::MakeLiveRecord(2, 1, 0);
    first.TakeLiveRecord(std::as_bytes(std::span(record)));
    first.BuildLiveImage();
    ASSERT_NE(first.GetBitmap(), nullptr);
    const uint8_t* row = first.GetBitmap()->row(0);
    EXPECT_EQ(std::vector<uint8_t>(row, row + 6), (std::vector<uint8_t>{2, 1, 0, 5, 4, 3})) << "B,G,R";

    first.SetFlipLeftRight(1);
    first.SetFlipTopBottom(1);
    ASSERT_EQ(first.SetRotationAngle(90), 1);
    first.BuildLiveImage();
    const Bitmap& turned = *first.GetBitmap();
    ASSERT_EQ(turned.width(), 1);
    ASSERT_EQ(turned.height(), 2);
    EXPECT_EQ(std::vector<uint8_t>(turned.row(0), turned.row(0) + 3), (std::vector<uint8_t>{5, 4, 3}));
    EXPECT_EQ(std::vector<uint8_t>(turned.row(1), turned.row(1) + 3), (std::vector<uint8_t>{2, 1, 0}));
}

TEST(X9DocUnbound, WithoutAControlNothingIsSent)
{
    CX9Doc doc;
    EXPECT_FALSE(doc.IsConnected());
    EXPECT_EQ(doc.CameraCommand1(), 0);
    EXPECT_EQ(doc.CameraCommand6(), 0);
    EXPECT_EQ(doc.SetLive(1, 1, 1), 0);
    EXPECT_EQ(doc.SetCurFrame({0, 0}), win::FALSE);
    std::vector<int> items{9};
    doc.GetDisabledContextItems(items);
    EXPECT_EQ(items, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(doc.GetDocType(), 8);
}

// ---- settings and information texts ----

TEST_F(X9Doc, CameraTextsAreShownWithinTheirBounds)
{
    struct Case {
        int16_t id;
        const char* camera;
        std::function<std::string()> shown;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {1048, "FW 1.2.3.4/build7 x", [&] { return first.GetFirmwareVersionText(); }, "4.3.2.1"},
        {1048, "FW 1.2.3 x", [&] { return first.GetFirmwareVersionText(); }, "---"},
        {1048, "FW 1.2.3.4 x", [&] { return first.GetFirmwareVersionText(); }, "---"},
        {1048, "FW 1.2.3.4/", [&] { return first.GetFirmwareVersionText(); }, "FW 1.2.3.4/"},
        {1018, "0011223344556677", [&] { return first.GetMacAddressText(true); }, "001122334455"},
        {1018, "0011223344556677", [&] { return first.GetMacAddressText(); }, "00-11-22-33-44-55"},
        {1018, "00112233", [&] { return first.GetMacAddressText(); }, "00-00-00-00-00-00"},
        {1018, "00112233445", [&] { return first.GetMacAddressText(true); }, "000000000000"},
        {3046, "T 100314152233 z", [&] { return first.GetTimeText(); }, "10/03/14 15:22:33"},
        {3046, "T 1003141522 z", [&] { return first.GetTimeText(); }, "---"},
        {3046, "T 100314152233", [&] { return first.GetTimeText(); }, "T 100314152233"},
        {2033, "1234 1000000000 0", [&] { return first.GetRecShutterVal(); }, "1.2us"},
        {2033, "1 1000 0", [&] { return first.GetRecShutterVal(); }, "1000us"},
        {2033, "5 0 0", [&] { return first.GetRecShutterVal(); }, "---"},
        {2033, "", [&] { return first.GetRecShutterVal(); }, "---"},
        {1066, "TTL RISE X", [&] { return first.GetTrig1PolarityText(); }, "RISE"},
        {1066, "TTL", [&] { return first.GetTrig1PolarityText(); }, "---"},
        {6201, "2", [&] { return x9texts::SensorGainCodeToText(first.GetCamParam6201Text()); }, "12db"},
    };
    for (const Case& c : cases) {
        Camera(1).SetParam(c.id, c.camera);
        EXPECT_EQ(c.shown(), c.expected) << c.id << " '" << c.camera << "'";
    }
    // The custom shutter reads as its value.
    Camera(1).SetParam(2026, "CUSTOM");
    Camera(1).SetParam(2033, "1 1000 0");
    EXPECT_EQ(first.GetRecShutterSpeed(), "1000us");
    Camera(1).SetParam(2026, "1/500");
    EXPECT_EQ(first.GetRecShutterSpeed(), "1/500");
}

TEST_F(X9Doc, SettersSendWhatTheCameraTakesAndAnswerItsResult)
{
    struct Case {
        const char* name;
        std::function<int()> set;
        int16_t id;
        const char* before;
        const char* after; // the camera's text afterwards
        int result;
    };
    const std::vector<Case> cases = {
        {"gamma LOW", [&] { return first.SetRecGamma("LOW"); }, 2023, "OFF", "ON", 1},
        {"gamma OFF", [&] { return first.SetRecGamma("OFF"); }, 2023, "ON", "OFF", 1},
        {"shutter in us", [&] { return first.SetRecShutterSpeed("20us"); }, 2026, "1/500", "CUSTOM", 1},
        {"shutter choice", [&] { return first.SetRecShutterSpeed("1/1000"); }, 2026, "CUSTOM", "1/1000", 1},
        {"shutter value", [&] { return first.SetRecShutterVal("125us"); }, 2033, "", "125000", 1},
        {"shutter value no number", [&] { return first.SetRecShutterVal("us"); }, 2033, "7", "7", 0},
        {"gain text", [&] { return first.SetSensorGainText("6db"); }, 6201, "0", "1", 1},
        {"gain already", [&] { return first.SetSensorGainText("6db"); }, 6201, "1", "1", 1},
        {"gain unknown", [&] { return first.SetSensorGainText("9db"); }, 6201, "0", "0", 0},
        {"trigger differs", [&] { return first.SetRecTrigger("END"); }, 2005, "START", "END", 1},
        {"polarity", [&] { return first.SetTrig1Polarity("FALL"); }, 1066, "TTL RISE X", "TTL FALL X", 1},
        {"polarity short", [&] { return first.SetTrig1Polarity("FALL"); }, 1066, "TTL RISE", "TTL RISE", 0},
    };
    for (const Case& c : cases) {
        Camera(1).SetParam(c.id, c.before);
        EXPECT_EQ(c.set(), c.result) << c.name;
        EXPECT_EQ(Camera(1).Param(c.id), c.after) << c.name;
    }

    // A write the camera refuses is answered as refused.
    camsim::JCamSimFaults faults;
    faults.refusedParams = {2023, 6201};
    Camera(1).SetFaults(faults);
    Camera(1).SetParam(6201, "0");
    EXPECT_EQ(first.SetRecGamma("ON"), 0);
    EXPECT_EQ(first.SetSensorGain("2"), 0);
    Camera(1).SetFaults({});

    CX9Doc unbound;
    EXPECT_EQ(unbound.SetRecGamma("ON"), 0);
    EXPECT_EQ(unbound.SetRecShutterSpeed("20us"), 0);
    EXPECT_EQ(unbound.GetFirmwareVersionText(), "---");
}

TEST_F(X9Doc, AModeChangeFromTheCameraMovesTheStatusOnTheBarsThread)
{
    first.SetStatusText("READY");
    const std::string secondBefore = second.GetStatusText();
    for (const char* mode : {"VIEW", "REC", "READY"})
        Camera(1).Raise(3, {com::Variant(mode)});
    // The camera's thread raises them while this thread reads the status.
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(first.GetStatusText().empty());
    Settle();
    EXPECT_EQ(first.GetStatusText(), "READY");
    EXPECT_EQ(first.GetPrevStatusText(), "REC");
    EXPECT_EQ(second.GetStatusText(), secondBefore);
    EXPECT_EQ(CountDelivered(kJCamModeChanged, uintptr_t{1} << 16), 3u);
}

} // namespace
