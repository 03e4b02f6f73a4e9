// Full-resolution frames and moves to recorded positions of the SDK-v5
// document on the simulated camera; live images the camera posts from its
// own thread through the node's live buffer.

#include "SimulatedV5Camera.h"
#include "formats/Bitmap.h"
#include "formats/Dib.h"
#include "outside/camsim/SimImages.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recfile/SbiList.h"
#include "support/NullWaveData.h"
#include "support/NullWaveTab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

using camdoctest::SimulatedV5Camera;

struct Bar : CameraDocHost {
    bool FullResolutionLiveWanted() const override { return wanted; }
    bool FullResolutionLiveOnConnect() const override { return onConnect; }
    uint32_t LiveOnDelayMs() const override { return 4000; }
    void EnablePlaybackButtons(bool enable) override { buttons.push_back(enable); }
    void RequestPositionAgain(CDevCtlDoc&, const BlockFrame& position) override { askedAgain.push_back(position); }
    void ShowLivePosition(CDevCtlDoc&, const BlockFrame& position) override { shown.push_back(position); }
    bool wanted = false;
    bool onConnect = false;
    std::vector<bool> buttons;
    std::vector<BlockFrame> askedAgain;
    std::vector<BlockFrame> shown;
};

// The live status record of an image at (block, frame): fields 1, 2, 13
// (status) and 14 (position valid).
std::string Record(int block, int frame, const char* status = "READY")
{
    return "0," + std::to_string(block) + "," + std::to_string(frame) + ",t,8,4,0,0,65536,65536,-1,-1,0," +
           status + ",1,";
}

struct FullRes : testing::Test {
    FullRes()
    {
        sim.doc.SetHost(bar);
        sim.doc.SetViewActive(true);
        sim.camera->SetFullResCapable(true, 8, 4);
        sim.camera->SetText(3001, "0,7,0");
        sim.doc.UpdateCameraStatus();
        // The bar's part: a new image goes to the document's intake.
        sim.control.SetImageNotice([this](int16_t node, bool fullRes) {
            if (fullRes) {
                if (std::unique_ptr<Bitmap> image = sim.doc.FetchFullResFrame()) {
                    fetched.push_back(*image);
                    sim.doc.SetLiveBitmap(*image);
                }
                return;
            }
            int32_t flag = 0;
            camsdk::CLiveData* live = sim.control.GetLiveData(node, &flag);
            if (live == nullptr)
                return;
            sim.doc.LiveInfo().SetInfoText(live->GetText());
            const Bitmap image = CreatePackedDibBitmap(live->GetImage(), sim.control.LiveImageCapacity());
            liveTaken.push_back({live->GetText(), image});
            sim.doc.SetLiveBitmap(image);
            const auto block = static_cast<int16_t>(std::atoi(live->GetField(1).c_str()));
            const int32_t frame = std::atoi(live->GetField(2).c_str());
            sim.control.ReleaseLiveData(node, live);
            // Every live image ends a live-frame wait, and the wait for its
            // position.
            sim.control.SignalEvent(node, 1900, 0);
            sim.control.SignalLiveRedraw(node, block, frame);
        });
        sim.camera->ClearLog();
    }
    ~FullRes() override { sim.control.SetImageNotice(nullptr); }

    // Lets the camera's thread post and the control take what it posted.
    void Pump()
    {
        sim.camera->Drain();
        sim.control.DeliverPosted();
    }
    std::vector<std::string> LogOf(const char* prefix) const
    {
        std::vector<std::string> lines;
        for (const std::string& line : sim.camera->Log()) {
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }
    // The camera's frame of the new position arrives once the camera took
    // the position (the first wait is the position write's).
    void FrameAfterTheCurrentFrameWrite()
    {
        sim.onPump = [this] {
            sim.onPump = [this] {
                sim.camera->QueueFullResFrame(camsim::MakePackedDib(8, 4, 24, 9));
                Pump();
            };
        };
    }
    // Connected in full-resolution mode, the transfer running.
    void StartFullRes()
    {
        sim.doc.SetupFullResOnConnect();
        sim.doc.SetFullResLive(true);
        sim.camera->ClearLog();
    }

    SimulatedV5Camera sim;
    std::shared_ptr<Bar> bar = std::make_shared<Bar>();
    std::vector<Bitmap> fetched;
    std::vector<std::pair<std::string, Bitmap>> liveTaken;
};

TEST_F(FullRes, ProbeAndSetUpOnConnect)
{
    struct Row {
        const char* name;
        bool capable;
        bool wanted;
        bool onConnect;
        int32_t capability;
        size_t buffer;
        bool running;
        int32_t request;
        std::vector<std::string> methods;
    };
    const Row rows[] = {
        {"no transfer", false, true, true, 0, 0, false, 0, {"method 87", "method 88"}},
        {"capable", true, false, true, 1, 8 * 4 * 9 + 120, false, 0, {"method 87", "method 83", "method 88"}},
        {"capable, wanted at once", true, true, true, 1, 408, true, 1,
         {"method 87", "method 83", "method 88", "method 87"}},
        {"wanted, not at once", true, true, false, 1, 408, false, 0, {"method 87", "method 83", "method 88"}},
    };
    for (const Row& row : rows) {
        SimulatedV5Camera camera;
        auto host = std::make_shared<Bar>();
        host->wanted = row.wanted;
        host->onConnect = row.onConnect;
        camera.doc.SetHost(host);
        camera.doc.SetViewActive(true);
        camera.camera->SetFullResCapable(row.capable, 8, 4);
        camera.doc.SetupFullResOnConnect();
        EXPECT_EQ(camera.doc.GetFullResCapability(), row.capability) << row.name;
        EXPECT_EQ(camera.doc.FullResBufferSize(), row.buffer) << row.name;
        EXPECT_EQ(camera.camera->FullResRunning(), row.running) << row.name;
        EXPECT_EQ(camera.doc.GetFullResRequest(), row.request) << row.name;
        std::vector<std::string> methods;
        for (const std::string& line : camera.camera->Log()) {
            if (line.rfind("method", 0) == 0)
                methods.push_back(line);
        }
        EXPECT_EQ(methods, row.methods) << row.name;
    }
}

TEST_F(FullRes, TheTransferStartedWithoutAViewRecordsNoRequest)
{
    sim.doc.SetupFullResOnConnect();
    sim.doc.SetViewActive(false);
    EXPECT_EQ(sim.doc.FullResLiveSwitch(true), 1);
    EXPECT_TRUE(sim.camera->FullResRunning());
    EXPECT_EQ(sim.doc.GetFullResRequest(), 0);
}

TEST_F(FullRes, AFetchSelectsTheSourceOnceAndDecodesTheFrameAfterItsHeader)
{
    StartFullRes();
    EXPECT_EQ(sim.doc.Positions().LastLive(), BlockFrame(0, 7)) << "the toggle starts from the current frame";
    sim.camera->QueueFullResFrame(camsim::MakePackedDib(8, 4, 24, 0x5a));
    Pump();
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0].width(), 8);
    EXPECT_EQ(fetched[0].height(), 4);
    EXPECT_EQ(fetched[0].row(3)[23], 0x5a);
    EXPECT_EQ(LogOf("method"), std::vector<std::string>{"method 86 2"}) << "READY: recorded images";
    EXPECT_EQ(LogOf("read frames"), std::vector<std::string>{"read frames 1 7 1"}) << "blocks counted from 1";
    ASSERT_TRUE(sim.doc.GetBitmap());
    EXPECT_EQ(sim.doc.GetBitmap()->width(), 8) << "the intake took it";

    sim.camera->QueueFullResFrame(camsim::MakePackedDib(8, 4, 24, 0x11));
    Pump();
    EXPECT_EQ(fetched.size(), 2u);
    EXPECT_EQ(LogOf("method").size(), 1u) << "the source stays selected";
}

TEST_F(FullRes, NothingReadyResendsTheSource)
{
    StartFullRes();
    EXPECT_EQ(sim.doc.FetchFullResFrame(), nullptr) << "-7: no frame";
    EXPECT_EQ(LogOf("method"), (std::vector<std::string>{"method 86 2", "method 86 2"}))
        << "selected before the read and again after its -7";
    sim.camera->ClearLog();
    sim.camera->QueueFullResFrame(camsim::MakePackedDib(8, 4, 24, 1));
    Pump();
    EXPECT_EQ(fetched.size(), 1u);
    EXPECT_TRUE(LogOf("method").empty()) << "the resent source was taken";
}

TEST_F(FullRes, ASourceTheCameraRefusesYieldsNoImageAndIsTriedNextTime)
{
    StartFullRes();
    sim.camera->SetText(1502, "REC");
    sim.doc.UpdateCameraStatus();
    sim.camera->QueueFullResFrame(camsim::MakePackedDib(8, 4, 24, 1));
    Pump();
    EXPECT_TRUE(fetched.empty());
    EXPECT_TRUE(LogOf("read frames").empty()) << "no source in REC";
    sim.camera->SetText(1502, "VIEW");
    sim.doc.UpdateCameraStatus();
    EXPECT_NE(sim.doc.FetchFullResFrame(), nullptr);
    EXPECT_EQ(LogOf("method"), std::vector<std::string>{"method 86 1"}) << "VIEW: live images";
    EXPECT_EQ(LogOf("read frames"), std::vector<std::string>{"read frames 0 1 1"});
    EXPECT_EQ(sim.doc.Positions().LastLive(), BlockFrame(0, 7)) << "live images move no position";
}

TEST_F(FullRes, RecordsThatDoNotReadAreRefused)
{
    StartFullRes();
    const std::vector<uint8_t> dib = camsim::MakePackedDib(8, 4, 24, 3);
    const auto record = [&](uint32_t length, const std::vector<uint8_t>& data) {
        std::vector<uint8_t> bytes(40, 0);
        std::memcpy(bytes.data() + 20, &length, 4);
        bytes.insert(bytes.end(), data.begin(), data.end());
        return bytes;
    };
    std::vector<uint8_t> badDepth = dib;
    badDepth[14] = 5;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } rows[] = {
        {"length past the buffer", record(0xFFFFFFFFu, dib)},
        {"length of the whole buffer", record(408, dib)},
        {"header cut short", std::vector<uint8_t>(30, 0)},
        {"an image that does not read", record(static_cast<uint32_t>(badDepth.size()), badDepth)},
    };
    for (const auto& row : rows) {
        sim.camera->QueueFullResRecord(row.bytes);
        Pump();
        EXPECT_TRUE(fetched.empty()) << row.name;
        EXPECT_FALSE(sim.doc.WaitOneLiveFrame(0)) << row.name << ": no wait released";
    }
    sim.camera->QueueFullResRecord(record(static_cast<uint32_t>(dib.size()), dib));
    Pump();
    EXPECT_EQ(fetched.size(), 1u) << "a sound record after them";
}

TEST_F(FullRes, APositionWaitsForItsFrameAndAKnownOneIsNotSentAgain)
{
    StartFullRes();
    const uint32_t before = sim.clock;
    FrameAfterTheCurrentFrameWrite();
    sim.doc.ShowFrameAt(BlockFrame(0, 42));
    EXPECT_EQ(sim.camera->Writes(), std::vector<std::string>{"3001=0 42"});
    EXPECT_EQ(LogOf("read frames"), std::vector<std::string>{"read frames 1 42 1"});
    EXPECT_LT(sim.clock - before, 4000u) << "released by the frame, not by the limit";
    EXPECT_EQ(bar->shown.back(), BlockFrame(0, 42)) << "the toolbar follows";

    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SendPositionFullRes(BlockFrame(0, 42)), 1);
    EXPECT_TRUE(sim.camera->Writes().empty()) << "the camera is there already";
}

TEST_F(FullRes, APositionWithoutItsFrameEndsAtTheLimit)
{
    StartFullRes();
    const uint32_t before = sim.clock;
    EXPECT_EQ(sim.doc.SendPositionFullRes(BlockFrame(0, 42)), 0);
    EXPECT_GE(sim.clock - before, 4000u);
}

TEST_F(FullRes, InBurstModeTheRunningIndexIsWaitedForAsBlockAndFrame)
{
    StartFullRes();
    SBILIST burst;
    burst.mode = 1;
    for (int16_t number : {int16_t(0), int16_t(1)}) {
        SbiBlock b;
        b.number = number;
        b.first = 0;
        b.last = 9;
        burst.blocks.push_back(b);
    }
    burst.count = 2;
    sim.doc.SetBlockList(burst);
    int16_t block = 0;
    int32_t frame = 0;
    ASSERT_TRUE(burst.IndexToBlockFrame(13, block, frame));
    ASSERT_EQ(BlockFrame(block, frame), BlockFrame(1, 3));
    FrameAfterTheCurrentFrameWrite();
    EXPECT_EQ(sim.doc.SendPositionFullRes(BlockFrame(0, 13)), 1);
    EXPECT_EQ(LogOf("read frames"),
              std::vector<std::string>{"read frames " + std::to_string(block + 1) + " " + std::to_string(frame) +
                                       " 1"});
}

TEST_F(FullRes, OrientationOfTheLiveImagePerMode)
{
    struct Row {
        uint16_t rotation;
        bool topBottom;
        bool leftRight;
        bool fullRes;
        const char* cameraRotation;
        int32_t wantRotation;
        bool wantTopBottom;
        bool wantLeftRight;
    };
    const Row rows[] = {
        {90, true, false, true, "0", -1, false, true},
        {270, false, true, true, "0", -1, true, false},
        {90, true, true, true, "0", -1, true, true},
        {180, true, false, true, "0", -1, true, false},
        {90, true, false, false, "0", 90, true, false},
        {0, false, false, false, "270", 90, false, false},
    };
    sim.doc.SetupFullResOnConnect();
    for (const Row& row : rows) {
        sim.doc.SetRotation(row.rotation);
        sim.doc.SetFlipTopBottom(row.topBottom);
        sim.doc.SetFlipLeftRight(row.leftRight);
        sim.camera->SetText(1107, row.cameraRotation);
        sim.doc.SelectLiveMode(row.fullRes);
        int32_t rotation = -1;
        bool topBottom = false;
        bool leftRight = false;
        sim.doc.GetModeOrientation(rotation, topBottom, leftRight);
        EXPECT_EQ(rotation, row.wantRotation) << row.rotation << " " << row.fullRes;
        EXPECT_EQ(topBottom, row.wantTopBottom) << row.rotation << " " << row.fullRes;
        EXPECT_EQ(leftRight, row.wantLeftRight) << row.rotation << " " << row.fullRes;
    }
}

TEST_F(FullRes, LeavingTheModeBringsTheStandardLiveBack)
{
    StartFullRes();
    EXPECT_FALSE(sim.camera->LiveOn());
    sim.doc.SetFullResLive(false);
    EXPECT_FALSE(sim.camera->FullResRunning());
    EXPECT_TRUE(sim.camera->LiveOn()) << "live was off when the mode began";
}

TEST_F(FullRes, TheOneShotCommandEndsTheTransferBeforeItIsSent)
{
    StartFullRes();
    ASSERT_TRUE(sim.camera->FullResRunning());
    EXPECT_EQ(sim.doc.ExecuteParam1537(), 1);
    EXPECT_FALSE(sim.camera->FullResRunning());
    const std::vector<std::string>& log = sim.camera->Log();
    const auto sent = std::find(log.begin(), log.end(), "write 1537=");
    ASSERT_NE(sent, log.end());
    EXPECT_NE(std::find(log.begin(), sent, "method 88"), sent) << "the transfer stopped first";
}

// ---- moves to a recorded position over the standard live images ----

struct Moves : FullRes {
    Moves()
    {
        sim.doc.SetupFullResOnConnect();
        sim.camera->ClearLog();
    }
    // The camera's live image of a position, taken while a wait runs.
    void LiveImageAt(const BlockFrame& position)
    {
        sim.camera->RaiseLiveFrame(Record(position.block, position.frame), camsim::MakePackedDib(8, 4, 8, 1));
        Pump();
    }
};

TEST_F(Moves, AMoveWaitsForThePositionsImageAndShowsIt)
{
    sim.onPump = [this] { LiveImageAt(BlockFrame(0, 10)); };
    EXPECT_EQ(sim.doc.SetCurFrame(BlockFrame(0, 10)), win::TRUE);
    EXPECT_EQ(bar->buttons, (std::vector<bool>{false, true}));
    EXPECT_TRUE(bar->askedAgain.empty());
    ASSERT_FALSE(bar->shown.empty());
    EXPECT_EQ(bar->shown.back(), BlockFrame(0, 10));
    EXPECT_TRUE(sim.camera->LiveOn()) << "an active view keeps live on";
}

TEST_F(Moves, ASecondMoveDuringTheFirstsWaitIsAskedForAgain)
{
    win::BOOL second = win::TRUE;
    sim.onPump = [&] {
        second = sim.doc.SetCurFrame(BlockFrame(0, 20));
        LiveImageAt(BlockFrame(0, 10));
    };
    EXPECT_EQ(sim.doc.SetCurFrame(BlockFrame(0, 10)), win::TRUE);
    EXPECT_EQ(second, win::FALSE) << "refused while the first waits";
    EXPECT_EQ(bar->askedAgain, std::vector<BlockFrame>{BlockFrame(0, 20)});
    EXPECT_EQ(bar->buttons, (std::vector<bool>{false, true})) << "only the first touches the buttons";
    EXPECT_TRUE(bar->shown.empty()) << "the first does not show its own position over the newer one";
}

TEST_F(Moves, NoMoveWithoutAPlayableRecording)
{
    const struct {
        const char* status;
        const char* playData;
    } rows[] = {{"VIEW", "0"}, {"PLAY", "0"}, {"READY", "1"}};
    for (const auto& row : rows) {
        sim.camera->SetText(1502, row.status);
        sim.camera->SetText(3501, row.playData);
        sim.doc.UpdateCameraStatus();
        sim.camera->ClearLog();
        EXPECT_EQ(sim.doc.MoveToPosition(BlockFrame(0, 10), true), 0) << row.status << " " << row.playData;
        EXPECT_TRUE(LogOf("command").empty()) << row.status;
    }
}

TEST_F(Moves, WithoutAnActiveViewLiveIsSwitchedOffAfterTheMove)
{
    sim.onPump = [this] { LiveImageAt(BlockFrame(0, 10)); };
    EXPECT_EQ(sim.doc.MoveToPosition(BlockFrame(0, 10), false), 1);
    EXPECT_EQ(LogOf("command"), (std::vector<std::string>{"command 9", "command 10"}));
    EXPECT_FALSE(sim.camera->LiveOn());
}

TEST_F(Moves, AFrameWaitEndsAtItsLimit)
{
    const uint32_t before = sim.clock;
    EXPECT_FALSE(sim.doc.WaitOneLiveFrame(300));
    EXPECT_GE(sim.clock - before, 300u);
    EXPECT_LT(sim.clock - before, 400u);
}

TEST_F(Moves, ACountedWaitNeedsEveryFrame)
{
    sim.onPump = [this] { LiveImageAt(BlockFrame(0, 1)); };
    EXPECT_FALSE(sim.doc.WaitLiveFramesCounted(300, 2)) << "one image of two";
    EXPECT_TRUE(sim.doc.IsWaitDone());

    // An image on every pass of the waits.
    std::function<void()> always = [&] {
        LiveImageAt(BlockFrame(0, 2));
        sim.onPump = always;
    };
    sim.onPump = always;
    EXPECT_TRUE(sim.doc.WaitLiveFramesCounted(300, 2));
    EXPECT_TRUE(sim.doc.IsWaitDone());
    sim.onPump = nullptr;
}

TEST_F(Moves, LiveFramesThatNeverComeEndTheWaitAfterItsTime)
{
    const uint32_t before = sim.clock;
    EXPECT_FALSE(sim.doc.WaitLiveFrames(2500));
    EXPECT_GE(sim.clock - before, 2500u);
}

// ---- live images from the camera's thread ----

TEST_F(FullRes, LiveImagesFromTheCamerasThreadKeepTheirRecords)
{
    sim.doc.SetupFullResOnConnect();
    constexpr int kFrames = 300;
    std::thread camera([this] {
        for (int i = 1; i <= kFrames; ++i)
            sim.camera->RaiseLiveFrame(Record(0, i), camsim::MakePackedDib(8, 4, 8, static_cast<uint8_t>(i)));
    });
    // The document side takes images while the camera raises them (a
    // bound against a hang, not a time limit).
    bool last = false;
    for (long rounds = 0; rounds < 100000000L && !last; ++rounds) {
        sim.control.DeliverPosted();
        last = !liveTaken.empty() && liveTaken.back().first == Record(0, kFrames);
        std::this_thread::yield();
    }
    camera.join();
    ASSERT_TRUE(last) << "the last image never came";
    Pump();
    ASSERT_FALSE(liveTaken.empty());
    int previous = 0;
    for (const auto& [text, image] : liveTaken) {
        camsdk::CLiveData record;
        record.SetText(text);
        const int frame = std::atoi(record.GetField(2).c_str());
        EXPECT_GT(frame, previous) << "never an older image after a newer one";
        previous = frame;
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.row(0)[0], static_cast<uint8_t>(frame)) << "the image of frame " << frame;
    }
    EXPECT_EQ(sim.doc.GetLiveInfoText(), Record(0, kFrames));
}

} // namespace

namespace {

// ---- the camera's live position and a move with the wave graph ----

TEST_F(FullRes, FullResolutionViewsShowTheCamerasNewestLivePosition)
{
    StartFullRes();
    sim.doc.SetCameraLivePos(BlockFrame(2, 33));
    EXPECT_EQ(sim.doc.GetDisplayFrame(), BlockFrame(2, 33));
    sim.doc.SetFullResLive(false);
    EXPECT_EQ(sim.doc.GetDisplayFrame(), sim.doc.GetCurFrame()) << "standard live: the current frame";
}

class CursorTab : public testing_support::NullWaveTab {
public:
    // Without EST sync a camera's position reaches the graph this way.
    void SetPositionUnlessLocked(const BlockFrame& position) override { cursor.push_back(position); }
    std::vector<BlockFrame> cursor;
};

// The wave graph follows the position when the document holds wave data,
// and the document moves there as any move does.
TEST_F(Moves, APositionMoveTakesTheWaveGraphAlong)
{
    CursorTab tab;
    sim.doc.SetWaveTabView(&tab);
    sim.onPump = [this] { LiveImageAt(BlockFrame(0, 10)); };
    sim.doc.SetPositionAndCurFrame(BlockFrame(0, 10), 1);
    EXPECT_TRUE(tab.cursor.empty()) << "no wave data";
    ASSERT_FALSE(bar->shown.empty());
    EXPECT_EQ(bar->shown.back(), BlockFrame(0, 10));

    std::vector<WaveDataPtr> sets{std::make_shared<testing_support::NullWaveData>()};
    sim.doc.AdoptWaveDataSets(sets);
    sim.onPump = [this] { LiveImageAt(BlockFrame(0, 20)); };
    sim.doc.SetPositionAndCurFrame(BlockFrame(0, 20), 1);
    ASSERT_FALSE(tab.cursor.empty());
    EXPECT_EQ(tab.cursor.front(), BlockFrame(0, 20)) << "before the document moves";
    EXPECT_EQ(bar->shown.back(), BlockFrame(0, 20));
    sim.doc.SetWaveTabView(nullptr);
}

} // namespace
