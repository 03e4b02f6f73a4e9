// X9 documents on simulated cameras, driven through the bar: connection,
// commands and their completions, the live switch and its wait, seeks, the
// live picture, and disconnection.

#include "BarFixture.h"
#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraDocHost.h"
#include "camera/docs/X9SettingTexts.h"
#include "camparam/VeltranoKttblParam.h"
#include "formats/Bitmap.h"
#include "outside/camsim/SimulatedJCam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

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

    // ---- mode changes and the live output ----
    std::map<std::string, CDevCtlDoc::WindowPlacement> placements;
    std::vector<std::pair<int, int>> icons; // (button, icon)
    int frameRefreshes = 0;
    std::vector<int32_t> statusSent;
    int busyEnds = 0;
    std::optional<std::array<int32_t, 5>> FindWindowPlacement(const std::string& status) const override
    {
        const auto it = placements.find(status);
        return it == placements.end() ? std::nullopt : std::optional(it->second);
    }
    void SetPlaybarButtonIcon(int button, int icon) override { icons.emplace_back(button, icon); }
    void RefreshDocFrame(CDevCtlDoc&) override { ++frameRefreshes; }
    void SendStatusChanged(CDevCtlDoc&, int32_t camera) override { statusSent.push_back(camera); }
    void EndBusyCursor() override { ++busyEnds; }
};

// Keeps the previous status the camera's event sink hands the document.
struct X9DocSeenBySink : CX9Doc {
    std::string prevStatus;
    void SetPrevStatusText(const std::string& text) override
    {
        CX9Doc::SetPrevStatusText(text);
        prevStatus = text;
    }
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
    X9DocSeenBySink first;
    X9DocSeenBySink second;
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

    EXPECT_EQ(first.GetRecordRateFwd(), first.GetRecordRate()) << "connected: the camera's rate";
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

// A camera's connection reaches the frame of its node with the camera's
// number and value; a node without a frame window hears nothing.
TEST_F(X9Doc, TheFrameHearsOfItsCameraConnected)
{
    struct ConnectionEvents : ui::MessageQueue, X9FrameEvents {
        void OnSaveStarted(intptr_t) override {}
        void OnSaving(uintptr_t, intptr_t) override {}
        void OnSaveEnd() override {}
        void OnRecordEnded() override {}
        void OnCameraConnected(int16_t camera, int32_t value) override { connected.emplace_back(camera, value); }
        void OnCameraDisconnected(int16_t, int32_t) override {}
        void PostLiveUpdate() override {}
        std::vector<std::pair<int16_t, int32_t>> connected;
    };
    const auto frame = std::make_shared<ConnectionEvents>();
    ConnectionEvents unframed;
    first.SetFrameEvents(frame.get());
    second.SetFrameEvents(&unframed);
    bar->SetNodeEntry(kFamilyJCam, 1, &first, frame.get());
    window->PostMessage(kMsgJCamConnectionState, uintptr_t{1} << 16, 5);
    window->PostMessage(kMsgJCamConnectionState, uintptr_t{2} << 16, 6);
    Settle();
    EXPECT_EQ(frame->connected, (std::vector<std::pair<int16_t, int32_t>>{{1, 5}}));
    EXPECT_TRUE(unframed.connected.empty());
    first.SetFrameEvents(nullptr);
    second.SetFrameEvents(nullptr);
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
    EXPECT_EQ(host1->reposted.back(), 9) << "the newest request is the one asked again";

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
    first.LiveRecord().Take(std::as_bytes(std::span(record)));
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

// The camera's play range as the document reads it and mirrors it without
// writing it back; the live picture is remade only in ARM and REC.
TEST_F(X9Doc, ThePlayRangeIsTheCamerasAndTheLivePictureFollowsArmAndRec)
{
    Camera(1).SetParam(3501, "0");
    Camera(1).SetParam(3012, "0 15 40");
    BlockFrame start;
    BlockFrame end;
    EXPECT_TRUE(first.GetPlayRange(start, end));
    EXPECT_EQ(std::pair(start.frame, end.frame), std::pair(15, 40));
    first.RebuildBlockListFromRange();
    EXPECT_EQ(first.CBNLightDoc::GetStartFrame().frame, 15);
    EXPECT_EQ(first.CBNLightDoc::GetEndFrame().frame, 40);
    EXPECT_EQ(Camera(1).Param(3012), "0 15 40");
    Camera(1).SetParam(3501, "1");
    EXPECT_TRUE(first.GetPlayRange(start, end));
    EXPECT_EQ(std::pair(start.frame, end.frame), std::pair(0, 0)) << "no recording to play";

    const std::vector<uint8_t> record = SimulatedJCam::MakeLiveRecord(2, 1, 0);
    first.LiveRecord().Take(std::as_bytes(std::span(record)));
    for (const auto& [status, refreshed] : {std::pair{"READY", 0}, std::pair{"VIEW", 0}, std::pair{"ARM", 1},
                                            std::pair{"REC", 1}}) {
        first.SetStatusText(status);
        EXPECT_EQ(first.RefreshLiveImage(), refreshed) << status;
    }
    EXPECT_NE(first.GetBitmap(), nullptr);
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
    // Answers that need no camera: the number text, no completion to wait
    // for, no rate factor, the table's name and the document's position.
    EXPECT_EQ(doc.GetNumberText451(), "1");
    CDevCtlDoc& base = doc;
    EXPECT_EQ(base.WaitParamCompletion(1021, 100), 0);
    EXPECT_DOUBLE_EQ(base.GetFrameRateFactor(), 1.0);
    EXPECT_EQ(base.GetFrameRateDivisor(), 3) << "the bar's X9 family type";
    doc.TableEntry().Nickname = "X9-A";
    EXPECT_EQ(doc.GetCameraTableName(), "X9-A");
    EXPECT_EQ(doc.GetCurFramePos(), doc.GetCurFrame());
    EXPECT_EQ(doc.GetRecordRateFwd(), doc.GetRecordRate());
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
        {1066, "TTL RISE X", [&] { return first.GetTrigIFTextDefault(); }, "TTL"},
        {1066, "", [&] { return first.GetTrigIFTextDefault(); }, "---"},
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
        {"save range start", [&] { return first.SetSaveRangeStart({0, 5}); }, 3047, "0 10 20", "0 5 20", 1},
        {"save range end", [&] { return first.SetSaveRangeEnd({0, 30}); }, 3047, "0 10 20", "0 10 30", 1},
        // A play rate chosen by its label plays at its speed: "10" is the
        // sixth of the eight, speed 7 - 5.
        {"play rate text",
         [&] {
             first.SetPlayRateText("10");
             return 1;
         },
         1025, "7", "2", 1},
        {"play rate, the fastest", [&] { return first.SetPlayRateFromText("30"); }, 1025, "2", "0", 1},
        {"play rate, the slowest", [&] { return first.SetPlayRateFromText("3.8"); }, 1025, "0", "7", 1},
        {"play rate already the camera's", [&] { return first.SetPlayRateFromText("15"); }, 1025, "1", "1", 1},
        {"play rate not in the list", [&] { return first.SetPlayRateFromText("12"); }, 1025, "4", "4", 0},
        {"play rate while playing",
         [&] {
             first.SetPlaying(1);
             const int result = first.SetPlayRateFromText("10");
             first.SetPlaying(0);
             return result;
         },
         1025, "7", "7", 1},
        {"play rate without the ticks",
         [&] {
             first.SetTickMaster(0);
             const int result = first.SetPlayRateFromText("10");
             first.SetTickMaster(1);
             return result;
         },
         1025, "7", "7", 1},
    };
    Camera(1).SetParam(3501, "0");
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
    EXPECT_EQ(first.prevStatus, "REC");
    EXPECT_EQ(second.GetStatusText(), secondBefore);
    EXPECT_EQ(CountDelivered(kJCamModeChanged, uintptr_t{1} << 16), 3u);
}

TEST_F(X9Doc, AModeChangeTakesTheStatusPlacementAndTheViewButtonsIcon)
{
    const CDevCtlDoc::WindowPlacement view{1, 2, 3, 4, 5};
    const CDevCtlDoc::WindowPlacement defaults{9, 9, 9, 9, 9};
    host1->placements["VIEW"] = view;
    first.Placements().defaults = defaults;
    struct Case {
        const char* mode;
        CDevCtlDoc::WindowPlacement placement;
        std::vector<std::pair<int, int>> icons;
        int barBusyEnds; // the main frame's: only ARM ends the command's busy level
    };
    const std::vector<Case> cases = {
        {"VIEW", view, {{1042, 217}}, 0},
        {"READY", defaults, {{1042, 206}}, 0},
        {"ARM", defaults, {}, 1},
    };
    for (const Case& c : cases) {
        host1->icons.clear();
        const int refreshes = host1->frameRefreshes;
        const int docBusyEnds = host1->busyEnds;
        host->MainFrame()->BeginBusyCursor();
        const int busyBefore = host->MainFrame()->BusyCount();
        Camera(1).Raise(3, {com::Variant(c.mode)});
        Settle();
        EXPECT_EQ(first.Placements().current, c.placement) << c.mode;
        EXPECT_EQ(host1->icons, c.icons) << c.mode;
        EXPECT_EQ(host1->frameRefreshes, refreshes + 1) << c.mode;
        EXPECT_EQ(host1->busyEnds, docBusyEnds + 1) << c.mode;
        EXPECT_EQ(busyBefore - host->MainFrame()->BusyCount(), c.barBusyEnds) << c.mode;
        while (host->MainFrame()->BusyCount() > 0)
            host->MainFrame()->EndBusyCursor();
    }
    EXPECT_EQ(second.Placements().current, CDevCtlDoc::WindowPlacement{}) << "the other camera is not touched";
}

// Whatever command ended, and whatever it answered, its busy level ends.
TEST_F(X9Doc, EveryCommandEndEndsOneBusyLevel)
{
    for (const int32_t id : {1005, 12}) {
        const int before = host1->busyEnds;
        Camera(1).Raise(12, {com::Variant(id), com::Variant(int32_t{3}), com::Variant(int32_t{0})});
        Settle();
        EXPECT_EQ(host1->busyEnds, before + 1) << id;
    }
}

TEST_F(X9Doc, ActivatingTheLiveOutputShowsThisCamerasLiveView)
{
    NewMethods(1);
    first.ActivateLiveOutput();
    EXPECT_EQ(host1->statusSent, std::vector<int32_t>{1});
    EXPECT_EQ(host1->icons, (std::vector<std::pair<int, int>>{{1037, 1106}, {1112, 1108}}));
    const std::vector<com::DISPID> methods = NewMethods(1);
    EXPECT_NE(std::find(methods.begin(), methods.end(), 11), methods.end()) << "live switched on";
    EXPECT_TRUE(host2->statusSent.empty());
}

TEST_F(X9Doc, SettingsReadAndWriteTheirOwnParameterAndAnswerTheCamerasResult)
{
    struct Case {
        const char* name;
        int16_t id;
        std::function<std::string()> get;
        std::function<int(const std::string&)> set; // none: read only
        std::string sent = "x";                     // what a set of "x" writes
    };
    const std::vector<Case> cases = {
        {"ID", 1016, [&] { return first.GetRecIdText(); }, [&](auto& t) { return first.SetRecIdText(t); }},
        {"scene", 2004, [&] { return first.GetRecScene(); }, [&](auto& t) { return first.SetRecScene(t); }},
        {"rec gain", 2020, [&] { return first.GetRecGain(); }, [&](auto& t) { return first.SetRecGain(t); }},
        {"rec white balance", 2021, [&] { return first.GetRecWhiteBalance(); },
         [&](auto& t) { return first.SetRecWhiteBalance(t); }},
        {"rec enhance", 2022, [&] { return first.GetRecEnhance(); }, [&](auto& t) { return first.SetRecEnhance(t); }},
        {"rec knee", 2025, [&] { return first.GetRecKnee(); }, nullptr},
        {"rec comment", 2014, [&] { return first.GetRecComment(); }, [&](auto& t) { return first.SetRecComment(t); }},
        {"play gain", 3020, [&] { return first.GetPlayGain(); }, [&](auto& t) { return first.SetGain(t); }},
        {"play white balance", 3021, [&] { return first.GetPlayWhiteBalance(); }, nullptr},
        {"play enhance", 3022, [&] { return first.GetPlayEnhance(); }, [&](auto& t) { return first.SetEnhance(t); }},
        {"play gamma", 3023, [&] { return first.GetPlayGamma(); }, [&](auto& t) { return first.SetGamma(t); }, "ON"},
        {"play comment", 3014, [&] { return first.GetPlayComment(); }, [&](auto& t) { return first.SetComment(t); }},
        {"play rate", 3502, [&] { return first.GetPlayFrameRateStr(); }, nullptr},
        {"play size", 3503, [&] { return first.GetPlayFrameSizeStr(); }, nullptr},
        {"1553", 1553, [&] { return first.GetCamParam1553Default(); },
         [&](auto& t) { return first.SetCamParam1553Text(t); }},
        {"device type", 1017, [&] { return first.GetDevType(); }, nullptr},
        {"1058", 1058, [&] { return first.GetCamParam1058Default(); }, nullptr},
        {"1090", 1090, [&] { return first.GetCamParam1090Default(); }, nullptr},
        {"1032", 1032, [&] { return first.GetCamParam1032Default(); }, nullptr},
        {"2057", 2057, [&] { return first.GetRecParam2057Default(); }, nullptr},
        {"3004", 3004, [&] { return first.GetPlayParam3004Default(); }, nullptr},
        {"3057", 3057, [&] { return first.GetPlayParam3057Default(); }, nullptr},
        {"low light", 1097, [&] { return first.GetLowLightText(); }, [&](auto& t) { return first.SetLowLight(t); }, "ON"},
        {"any id", 4321, [&] { return first.GetParamText(4321); }, [&](auto& t) { return first.SetParamText(4321, t); }},
    };
    for (const Case& c : cases) {
        Camera(1).SetParam(c.id, std::string("value of ") + c.name);
        EXPECT_EQ(c.get(), std::string("value of ") + c.name) << c.name;
        if (!c.set)
            continue;
        EXPECT_EQ(c.set("x"), 1) << c.name;
        EXPECT_EQ(Camera(1).Param(c.id), c.sent) << c.name;
        camsim::JCamSimFaults faults;
        faults.refusedParams = {c.id};
        Camera(1).SetFaults(faults);
        EXPECT_EQ(c.set("y"), 0) << c.name << ": a refused write is not reported as done";
        Camera(1).SetFaults({});
    }
    EXPECT_EQ(first.SetGamma("OFF"), 1);
    EXPECT_EQ(Camera(1).Param(3023), "OFF");

    Camera(1).SetParam(3026, "CUSTOM");
    Camera(1).SetParam(3033, "1 1000 0");
    EXPECT_EQ(first.GetPlayShutterSpeed(), "CUSTOM") << "the shutter record is not loaded yet";
    Camera(1).SetParam(3026, "1/500");
    EXPECT_EQ(first.GetPlayShutterSpeed(), "1/500");
    EXPECT_EQ(first.GetPlayChroma(), "100%");
    EXPECT_EQ(first.GetMemorySizeText(), "25MB");

    // A camera not connected answers as the base does and sends nothing.
    CX9Doc unbound;
    unbound.TableEntry().DevType = "x9a";
    EXPECT_EQ(unbound.GetDevType(), "x9a");
    EXPECT_EQ(unbound.GetPlayFrameRateStr(), "---");
    EXPECT_EQ(unbound.GetMemorySizeText(), "---");
    EXPECT_EQ(unbound.GetVideoSystem(), "---") << "1058 offline";
    EXPECT_EQ(unbound.GetBusyText(), "---") << "1090 offline";
    EXPECT_EQ(unbound.GetParamText(2020), "");
    EXPECT_EQ(unbound.SetRecGain("x"), 0);
    EXPECT_EQ(unbound.SetParamText(2020, "x"), 0);
    EXPECT_EQ(unbound.GetSegmentCount(), 0);
}

} // namespace

namespace {

TEST_F(X9Doc, FurtherParametersTheSecondGainAndWritesById)
{
    struct Read {
        const char* name;
        int16_t id;
        std::function<std::string()> get;
    };
    for (const Read& c : std::vector<Read>{
             {"1064", 1064, [&] { return first.GetParam1064Text(); }},
             {"6202", 6202, [&] { return first.GetX9Param6202Text(); }},
         }) {
        Camera(1).SetParam(c.id, std::string("value of ") + c.name);
        EXPECT_EQ(c.get(), std::string("value of ") + c.name) << c.name;
    }
    Camera(1).SetParam(2034, "12");
    Camera(1).SetParam(2508, "345");
    Camera(1).SetParam(3508, "6x");
    EXPECT_EQ(first.GetParam2034Value(), 12);
    EXPECT_EQ(first.GetRecParam2508Value(), 345);
    EXPECT_EQ(first.GetPlayParam3508Value(), 6);
    EXPECT_EQ(first.GetRecModeText(), "NORMAL");
    EXPECT_EQ(first.GetRecModeValueText(), "1");
    EXPECT_EQ(first.GetTriggerLabelText(), "Trigger");

    struct Write {
        const char* name;
        int16_t id;
        std::function<int()> set;
        const char* before;
        const char* sent;
    };
    const std::vector<Write> writes = {
        {"6202", 6202, [&] { return first.SetX9Param6202Text("A"); }, "", "A"},
        {"2006", 2006, [&] { return first.SetRecParam2006(-7); }, "", "-7"},
        {"2057", 2057, [&] { return first.SetCamParam2057On(); }, "OFF", "ON"},
        {"number", 4100, [&] { return first.SetParamNumber(4100, 25); }, "", "25"},
        {"pair", 4101, [&] { return first.SetParamPair(4101, 3, 40); }, "", "0 3 40"},
        {"second gain", 6401, [&] { return first.SetSensorGain2Text("12db"); }, "0", "2"},
    };
    for (const Write& c : writes) {
        Camera(1).SetParam(c.id, c.before);
        EXPECT_EQ(c.set(), 1) << c.name;
        EXPECT_EQ(Camera(1).Param(c.id), c.sent) << c.name;
        Camera(1).SetParam(c.id, c.before);
        camsim::JCamSimFaults faults;
        faults.refusedParams = {c.id};
        Camera(1).SetFaults(faults);
        EXPECT_EQ(c.set(), 0) << c.name << ": a refused write is not reported as done";
        Camera(1).SetFaults({});
    }
    // The second gain is written only when it differs; an unknown text not
    // at all.
    Camera(1).SetParam(6401, "1");
    EXPECT_EQ(first.GetSensorGain2Text(), "6db");
    camsim::JCamSimFaults faults;
    faults.refusedParams = {6401};
    Camera(1).SetFaults(faults);
    EXPECT_EQ(first.SetSensorGain2Text("6db"), 1) << "already set: nothing sent";
    Camera(1).SetFaults({});
    EXPECT_EQ(first.SetSensorGain2Text("3db"), 0);
    EXPECT_EQ(Camera(1).Param(6401), "1");

    // Offline: neutral answers, nothing sent.
    CX9Doc unbound;
    EXPECT_EQ(unbound.GetRecModeText(), "---");
    EXPECT_EQ(unbound.GetTriggerLabelText(), "---");
    EXPECT_EQ(unbound.GetParam1064Text(), "");
    EXPECT_EQ(unbound.GetParam2034Value(), 0);
    EXPECT_EQ(unbound.GetRecParam2508Value(), 0);
    EXPECT_EQ(unbound.GetSensorGain2(), "----");
    EXPECT_EQ(unbound.SetSensorGain2("1"), 0);
    EXPECT_EQ(unbound.SetParamNumber(4100, 1), 0);
    EXPECT_EQ(unbound.SetParamPair(4101, 1, 2), 0);
    EXPECT_EQ(unbound.SetCamParam2057On(), 0);
    EXPECT_EQ(unbound.SetRecParam2006(1), 0);
    EXPECT_EQ(unbound.GetRecModeValueText(), "1");
}

} // namespace

namespace {

// The document takes its camera-table entry: the name as its title, the
// model's name of the type, the entry's line and state icon 7.
TEST(X9TableEntry, TheDocumentTakesItsTitleModelLineAndIcon)
{
    CVeltranoKtTblCmpst entry;
    entry.Nickname = "X9-A";
    entry.DevType = "x9a";
    entry.Cid = "0042";
    CX9Doc doc;
    doc.SetCameraTableEntry(entry);
    EXPECT_EQ(doc.TableEntry().Cid, "0042");
    EXPECT_EQ(doc.GetTitle(), "X9-A");
    EXPECT_EQ(doc.GetModelName(), DeviceTypeToModelName("x9a"));
    EXPECT_EQ(doc.GetEntryTextLine(), entry.GetText());
    EXPECT_EQ(doc.GetStateImage(), 7);
}

// Fixed answers of the recorded images and of a save to a path, and the
// rate an item of the playback bar's rate list selects.
TEST_F(X9Doc, RecordedMethodMarksSaveToPathAndTheRateOfAListItem)
{
    NewMethods(1);
    EXPECT_EQ(first.GetPlayParam3038Default(), "NORMAL");
    EXPECT_EQ(first.GetPlayRecMethod(), "NORMAL");
    EXPECT_EQ(first.GetPlayParam3032Text(), "");
    EXPECT_EQ(first.GetMarkListText(), "");
    EXPECT_EQ(first.StartSaveToPath(1, 0, "/tmp/x.tvr"), 1);
    EXPECT_EQ(first.SendTextCommand(1, 0, "/tmp/x.tvr"), 1) << "the save start's call";
    EXPECT_TRUE(NewMethods(1).empty()) << "nothing is sent";
    EXPECT_EQ(first.GetCamParam1061TextFwd(), first.GetMacAddressText(false));
    CX9Doc unbound;
    EXPECT_EQ(unbound.GetPlayParam3038Default(), "---");

    struct RateHost : X9Host {
        std::map<int32_t, std::string> items;
        std::string PlayRateListItemText(int32_t item) const override
        {
            const auto it = items.find(item);
            return it == items.end() ? std::string() : it->second;
        }
    };
    auto host = std::make_shared<RateHost>();
    first.SetHost(host);
    std::vector<std::string> labels;
    CPlayRate table;
    table.GetRates(labels, 5);
    ASSERT_GE(labels.size(), 2u);
    const std::string before = first.GetCameraPlayRateLabel();
    const std::string other = labels.front() != before ? labels.front() : labels.back();
    host->items = {{3, other}};
    first.SelectPlayRateItem(2);
    EXPECT_EQ(first.GetCameraPlayRateLabel(), before) << "an empty item selects nothing";
    first.SelectPlayRateItem(3);
    EXPECT_EQ(first.GetCameraPlayRateLabel(), other);
    EXPECT_EQ(first.GetPlayRateLabel(), other);
    first.SetHost(host1);
}

} // namespace
