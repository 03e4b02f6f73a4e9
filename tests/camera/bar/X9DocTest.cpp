// X9 documents on simulated cameras, driven through the bar: connection,
// commands and their completions, the live switch and its wait, seeks, the
// live picture, and disconnection.

#include "BarFixture.h"
#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraDocHost.h"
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
    Camera(1).SetParam(3998, "100");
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

} // namespace
