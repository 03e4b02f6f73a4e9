// The third-generation document's positions and converted saves over the
// simulated control: what each call writes to the camera and answers, a
// recorded position shown through the live output, and a save to AVI of
// either family (display record first, then the transfer's start).

#include "SarnDocFixture.h"
#include "SimulatedV5Camera.h"

#include "camera/docs/SarnV3FcParams.h"
#include "camera/docs/SarnV3LiveOutput.h"
#include "camera/docs/SarnV3Positions.h"
#include "recfile/SbiList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using W = std::vector<std::pair<int32_t, std::string>>;

std::string Text(const BlockFrame& position)
{
    return std::to_string(position.block) + "," + std::to_string(position.frame);
}

struct CallCase {
    const char* name;
    std::map<int32_t, std::string> camera;
    int32_t recordingMode;
    std::function<std::string(CSarnDoc&)> call;
    W written;
    std::string answer;
    std::set<int32_t> refused = {};
};

class SarnDocCalls : public v3test::SarnDocTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(SarnDocCalls, WritesAndAnswers)
{
    const CallCase& c = GetParam();
    Camera(c.camera);
    control->SetFaults({c.refused, {}, 0});
    doc.GetBlockListPtr()->mode = c.recordingMode;
    NewWrites();
    EXPECT_EQ(c.call(doc), c.answer);
    EXPECT_EQ(NewWrites(), c.written);
    EXPECT_TRUE(readFailures.empty());
}

const std::map<int32_t, std::string> kAt2_9{{3044, "2"}, {3004, "9"}};

INSTANTIATE_TEST_SUITE_P(
    Table, SarnDocCalls,
    ::testing::Values(
        CallCase{"NegativeBlockReadsAsZero", {{3044, "-3"}, {3004, "17"}}, 2,
                 [](CSarnDoc& d) { return Text(d.GetCurFrame()); }, {}, "0,17"},
        CallCase{"BurstPositionHasBlockZero", {{3044, "5"}, {3004, "8"}}, 1,
                 [](CSarnDoc& d) { return Text(d.GetCurFrame()); }, {}, "0,8"},
        CallCase{"BurstEndsAreItsFirstAndLastFrames", {{3018, "4"}, {3019, "250"}}, 1,
                 [](CSarnDoc& d) { return Text(d.GetFirstFrame()) + " " + Text(d.GetLastFrame()); }, {}, "0,4 0,250"},
        CallCase{"NoBlockListHasNoEnds", {}, 2,
                 [](CSarnDoc& d) { return Text(d.GetFirstFrame()) + " " + Text(d.GetLastFrame()); }, {}, "0,0 0,0"},
        CallCase{"MoveWritesBlockThenFrame", {{3044, "1"}, {3004, "0"}}, 2,
                 [](CSarnDoc& d) { return std::to_string(d.MoveToPosition({2, 9})); }, {{3044, "2"}, {3004, "9"}},
                 "1"},
        CallCase{"MoveOfACopyWritesBlockThenFrame", {{3044, "1"}, {3004, "0"}}, 2,
                 [](CSarnDoc& d) { return std::to_string(d.MoveToPositionCopy({2, 9})); },
                 {{3044, "2"}, {3004, "9"}}, "1"},
        CallCase{"MoveToWhereTheCameraIsWritesNothing", kAt2_9, 2,
                 [](CSarnDoc& d) { return std::to_string(d.MoveToPosition({2, 9})); }, {}, "1"},
        CallCase{"BurstMoveWritesOnlyTheFrame", {{3044, "3"}, {3004, "0"}}, 1,
                 [](CSarnDoc& d) { return std::to_string(d.MoveToPosition({5, 7})); }, {{3004, "7"}}, "1"},
        CallCase{"RefusedBlockStopsTheMove", {{3044, "1"}, {3004, "0"}}, 2,
                 [](CSarnDoc& d) { return std::to_string(d.MoveToPosition({2, 9})); }, {{3044, "2"}}, "0", {3044}},
        CallCase{"PlayPositionWritesTheFrameEvenWhenHeld", kAt2_9, 2,
                 [](CSarnDoc& d) { return std::to_string(d.SetCurFramePosition({2, 9})); }, {{3004, "9"}}, "1"},
        CallCase{"SetCurFrameMovesAndTellsARepeat", {{3044, "0"}, {3004, "0"}}, 2,
                 [](CSarnDoc& d) {
                     d.SetCurFrame({0, 5});
                     const bool first = d.IsSamePositionAsked();
                     d.SetCurFrame({0, 5});
                     return std::to_string(first) + std::to_string(d.IsSamePositionAsked()) + " " +
                            Text(d.CBNLightDoc::GetCurFrame());
                 },
                 {{3004, "5"}}, "01 0,5"},
        CallCase{"FlipBothIsModeThree", {{5012, "0"}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.SendImageOrientation(90, true, true)); }, {{5012, "3"}},
                 "1"},
        CallCase{"FlipLeftRightIsModeTwo", {{5012, "0"}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.SendImageOrientation(0, false, true)); }, {{5012, "2"}},
                 "1"},
        CallCase{"IIStatusOfAProtectedIntensifier", {{2057, "1"}, {1084, "WARNING"}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.GetIIStatus()); }, {}, "2"},
        CallCase{"IIStatusWithoutProtectionIsOff", {{2057, "0"}, {1084, "PROTECTED"}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.GetIIStatus()); }, {}, "0"},
        CallCase{"IIResetWritesZero", {{2057, "1"}, {1083, "1"}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.ClearIIReset()); }, {{1083, "0"}}, "1"},
        CallCase{"IIResetWithoutProtectionWritesNothing", {{2057, "0"}, {1083, "1"}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.ClearIIReset()); }, {}, "0"},
        CallCase{"Flag1004PassesThrough", {{1004, "0"}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.GetCamFlag1004()); }, {}, "0"},
        CallCase{"LivePollingIsTheCamerasInterval", {{1069, "40"}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.GetCamLivePollingRate()); }, {}, "40"},
        CallCase{"FlipByNameWritesTheRotationAgain", {{1076, "90"}}, 0,
                 [](CSarnDoc& d) {
                     const int answer = d.SetFlipText("TopBottom");
                     return std::to_string(answer) + d.GetFlipText();
                 },
                 {{1076, "90"}}, "1TopBottom"},
        CallCase{"UnknownFlipWordKeepsTheFlags", {{1076, "180"}}, 0,
                 [](CSarnDoc& d) {
                     const int answer = d.SetFlipText("Sideways");
                     return std::to_string(answer) + d.GetFlipText();
                 },
                 {{1076, "180"}}, "1None"},
        CallCase{"LensTextGoesToTheCamera", {{1011, ""}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.SendCameraText1011("W")); }, {{1011, "W"}}, "1"},
        CallCase{"LensTextTheCameraRefusesAnswersZero", {{1011, ""}}, 0,
                 [](CSarnDoc& d) { return std::to_string(d.SendCameraText1011("W")); }, {{1011, "W"}}, "0", {1011}},
        CallCase{"CameraHeadIsTheCamerasOwnText", {{1013, "H07 "}}, 0,
                 [](CSarnDoc& d) { return d.GetCameraHead() + "|" + d.GetCameraText1013(); }, {}, "H07 |H07 "},
        CallCase{"SegmentRecordsTakeThePlayValue", {{3008, "4096"}}, 0,
                 [](CSarnDoc& d) {
                     CDevCtlDoc& base = d;
                     return std::to_string(d.GetPlayParam3008()) + " " + std::to_string(base.GetPlayFrameDataSize());
                 },
                 {}, "4096 4096"},
        CallCase{"ShownFrameTakesTheDisplayedImagesBlock", {{3045, "3"}, {3044, "1"}, {3004, "12"}}, 2,
                 [](CSarnDoc& d) { return Text(d.GetShownFrame()); }, {}, "3,12"},
        CallCase{"TriggerPositionPassesThrough", {{2006, "120"}}, 0,
                 [](CSarnDoc& d) {
                     const int32_t before = d.GetParam2006Value();
                     return std::to_string(before) + " " + std::to_string(d.SetRecParam2006(64));
                 },
                 {{2006, "64"}}, "120 1"}),
    [](const ::testing::TestParamInfo<CallCase>& info) { return std::string(info.param.name); });

class SarnDocLivePosition : public v3test::SarnDocTest {
protected:
    void SetUp() override
    {
        // READY with a recording, live on and its output off.
        Camera({{1021, "1"}, {1080, "0"}, {3021, "0"}, {1015, "ktb3"}, {3044, "0"}, {3004, "0"}});
        doc.SetCameraState(3);
        doc.GetBlockListPtr()->mode = 2;
        NewWrites();
    }
};

TEST_F(SarnDocLivePosition, ReadyJumpGoesThroughLiveOutputAndBack)
{
    EXPECT_EQ(doc.ShowFrameAt({1, 40}), 1);
    EXPECT_EQ(NewWrites(), (W{{1080, "1"}, {3044, "1"}, {3004, "40"}, {1080, "0"}}));
    EXPECT_EQ(Text(doc.CBNLightDoc::GetCurFrame()), "1,40") << "the shown position follows";

    // The position the live output last showed is not shown again.
    EXPECT_EQ(doc.SetLivePosition({1, 40}, 1), 1);
    EXPECT_TRUE(NewWrites().empty());
}

TEST_F(SarnDocLivePosition, OnlyInReadyWithARecording)
{
    doc.SetCameraState(5);
    EXPECT_EQ(doc.ShowFrameAt({1, 40}), 0) << "VIEW";
    doc.SetCameraState(3);
    Camera({{3021, "1"}});
    EXPECT_EQ(doc.ShowFrameAt({1, 40}), 0) << "no recording to show";
    EXPECT_TRUE(NewWrites().empty());
}

TEST_F(SarnDocLivePosition, LiveOffShowsNothing)
{
    Camera({{1021, "0"}});
    EXPECT_EQ(doc.SetLivePosition({1, 40}, 1), 0);
    EXPECT_TRUE(NewWrites().empty());
}

// The position rules on their own, over a port that keeps the camera's
// values and notes the traffic.
struct FakePositionPort : SarnV3PositionPort {
    bool IsConnected() const override { return connected; }
    const SBILIST& BlockList() const override { return list; }
    int32_t ReadLong(int32_t id) const override { return params.count(id) ? params.at(id) : 0; }
    int SetLong(int32_t id, int32_t value) override { return Note("set", id, value, setAnswer); }
    int WriteLong(int32_t id, int32_t value) override { return Note("write", id, value, 1); }
    int WriteDirect(int32_t id, int32_t value) override { return Note("direct", id, value, directAnswer); }
    void TakeShownPosition(const BlockFrame& position) override { log.push_back("shown " + Text(position)); }
    void RefreshPositionDisplay() override { log.push_back("refresh"); }
    int Note(const char* what, int32_t id, int32_t value, int answer)
    {
        log.push_back(std::string(what) + " " + std::to_string(id) + "=" + std::to_string(value));
        if (answer == 1)
            params[id] = value;
        return answer;
    }
    bool connected = true;
    SBILIST list;
    std::map<int32_t, int32_t> params{{3044, 0}, {3004, 0}};
    int setAnswer = 1;
    int directAnswer = 1;
    std::vector<std::string> log;
};

TEST(SarnV3Positions, ShownPositionOnlyAfterTheCameraTookTheFrame)
{
    FakePositionPort port;
    SarnV3Positions positions(port);
    EXPECT_EQ(positions.MoveTo({1, 30}), 1);
    EXPECT_EQ(port.log, (std::vector<std::string>{"set 3044=1", "direct 3004=30", "shown 1,30", "refresh"}));

    port.log.clear();
    port.directAnswer = 0;
    EXPECT_EQ(positions.MoveTo({1, 31}), 0);
    EXPECT_EQ(port.log, (std::vector<std::string>{"set 3044=1", "direct 3004=31", "refresh"}))
        << "a frame the control refused is not shown";

    port.log.clear();
    port.setAnswer = 0;
    EXPECT_EQ(positions.SetPlay({2, 5}), 0);
    EXPECT_EQ(port.log, (std::vector<std::string>{"set 3044=2"})) << "a refused block ends the move";

    port.log.clear();
    port.connected = false;
    EXPECT_EQ(positions.MoveTo({0, 1}), 0);
    EXPECT_EQ(positions.SetPlay({0, 1}), 0);
    EXPECT_TRUE(port.log.empty()) << "offline nothing goes to the camera";
}

TEST(SarnV3Positions, EndsOfTheBlockList)
{
    FakePositionPort port;
    SarnV3Positions positions(port);
    SbiBlock first;
    first.number = 2;
    first.first = -40;
    first.last = 10;
    SbiBlock last = first;
    last.number = 3;
    last.first = 0;
    last.last = 99;
    port.list.blocks = {first, last};
    port.list.count = 2;
    port.list.mode = 2;
    EXPECT_EQ(Text(positions.First()), "2,-40");
    EXPECT_EQ(Text(positions.Last()), "3,99");
}

// The live output's sequences on their own, over a port that notes the
// traffic and keeps the camera's live and output states.
struct FakeLivePort : SarnV3LivePort {
    bool IsConnected() const override { return connected; }
    bool LiveSwitchOn() const override { return liveSwitch; }
    bool SelectionHeld() const override { return false; }
    bool LiveOn() const override { return live; }
    bool OutputOn() const override { return output; }
    int SetLive(bool on) override
    {
        live = on;
        return 1;
    }
    int WriteOutput(bool on) override
    {
        log.push_back(std::string("output ") + (on ? "on" : "off"));
        if (on ? refuseOn : refuseOff)
            return 0;
        output = on;
        return 1;
    }
    void ResetLiveTime() override {}
    bool CanWait() const override { return true; }
    void ArmWait() override { log.push_back("arm"); }
    void RestartWait() override {}
    int WaitLiveImages(int32_t count) override
    {
        log.push_back("wait " + std::to_string(count));
        return 1;
    }
    void EndWait() override { log.push_back("end wait"); }
    bool IsPlaying() const override { return false; }
    bool ShowsRecording() const override { return ready; }
    int SetPlayPosition(const BlockFrame& position) override
    {
        log.push_back("position " + Text(position));
        return 1;
    }
    int32_t ImagesAfterMove() const override { return images; }
    void ReportLiveStopFailed() override { log.push_back("stop failed"); }
    void RefreshFrame() override { log.push_back("refresh"); }
    bool connected = true, liveSwitch = true, live = true, output = false, ready = true;
    bool refuseOn = false, refuseOff = false;
    int32_t images = 1;
    std::vector<std::string> log;
};

TEST(SarnV3LiveOutput, ShownFramesGoThroughTheOutputAndBack)
{
    using Log = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(FakeLivePort&)> setUp;
        int answer;
        Log log;
    };
    const Case cases[] = {
        {"output off first", [](FakeLivePort&) {}, 1,
         {"arm", "output on", "position 1,40", "wait 1", "output off", "refresh"}},
        {"output on is switched off before the move", [](FakeLivePort& p) { p.output = true; }, 1,
         {"output off", "arm", "output on", "position 1,40", "wait 1", "output off", "refresh"}},
        {"series-5 cameras wait for more images", [](FakeLivePort& p) { p.images = 2; }, 1,
         {"arm", "output on", "position 1,40", "wait 2", "output off", "refresh"}},
        {"an output that stays on is reported", [](FakeLivePort& p) { p.output = true, p.refuseOff = true; }, 0,
         {"output off", "stop failed", "refresh"}},
        {"a refused output ends the wait", [](FakeLivePort& p) { p.refuseOn = true; }, 0,
         {"arm", "output on", "end wait", "refresh"}},
        {"without the live switch only the position", [](FakeLivePort& p) { p.liveSwitch = false; }, 1,
         {"position 1,40", "refresh"}},
        {"nothing outside READY", [](FakeLivePort& p) { p.ready = false; }, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeLivePort port;
        c.setUp(port);
        SarnV3LiveOutput live(port);
        EXPECT_EQ(live.ShowFrame({1, 40}), c.answer);
        EXPECT_EQ(port.log, c.log);
    }
}

TEST(SarnDocSeries, TypesThatWaitForMoreLiveImages)
{
    for (const char* type : {"ktp5", "wkq5", "ktu5"})
        EXPECT_TRUE(IsSarnSeries5Type(type)) << type;
    for (const char* type : {"ktp4", "kta5", "kt5", ""})
        EXPECT_FALSE(IsSarnSeries5Type(type)) << type;
}

// ---- converted saves ----

class SarnDocAviSave : public v3test::SarnDocTest {
protected:
    // A download scene converted to AVI.
    struct AviHost : Host {
        std::optional<DownloadScene> FindDownloadScene(const CDevCtlDoc&, int32_t) const override
        {
            return DownloadScene{0, 1, "/out"};
        }
        bool RgbMatrixSetting() const override { return true; }
    };
};

TEST_F(SarnDocAviSave, PropertiesInOrderThenTheTransfer)
{
    auto avi = std::make_shared<AviHost>();
    doc.SetHost(avi);
    Camera({{3030, "320x240"}});
    doc.SetSaveFilePath("/out/A_scene.avi");
    const size_t before = control->Calls().size();
    EXPECT_EQ(doc.SaveStart(), 1) << "a download to AVI is started";

    std::vector<com::DISPID> puts;
    std::vector<com::DISPID> methods;
    const std::vector<camsim::V3SimCall> calls = control->Calls();
    for (size_t i = before; i < calls.size(); ++i) {
        if (calls[i].kind == camsdk::MemberKind::Put)
            puts.push_back(calls[i].dispid);
        else if (calls[i].kind == camsdk::MemberKind::Method && calls[i].dispid == 179)
            methods.push_back(static_cast<com::DISPID>(puts.size()));
    }
    std::vector<com::DISPID> expected{10};
    for (const SarnV3FcRow& row : SarnV3FcRows())
        expected.push_back(row.property);
    expected.push_back(227);
    EXPECT_EQ(puts, expected);
    ASSERT_EQ(methods.size(), 1u) << "one transfer";
    EXPECT_EQ(methods[0], static_cast<com::DISPID>(expected.size())) << "after every property";
}

TEST(SarnV3FcRows, StepsInTheControlsOrder)
{
    std::vector<int32_t> ids;
    for (const SarnV3FcRow& row : SarnV3FcRows())
        ids.push_back(row.property);
    std::vector<int32_t> expected{193, 194, 195, 196, 197, 183, 184, 185, 186, 187, 188, 189, 190, 191, 224,
                                  203, 221, 204, 205, 206, 222, 207, 208, 198, 199, 200, 201, 202};
    for (int32_t id = 209; id <= 220; ++id)
        expected.push_back(id);
    for (int32_t id : {223, 181, 182, 192, 180, 225, 226})
        expected.push_back(id);
    EXPECT_EQ(ids, expected);
}

TEST(SarnV5AviSave, DisplayRecordThenTheTransfer)
{
    struct Host : CameraDocHost {
        std::optional<DownloadScene> FindDownloadScene(const CDevCtlDoc&, int32_t) const override
        {
            return DownloadScene{0, 1, "/out"};
        }
    };
    camdoctest::SimulatedV5Camera sim;
    sim.doc.SetHost(std::make_shared<Host>());
    sim.doc.SetSaveFilePath("/out/A_scene.avi");
    sim.camera->ClearLog();
    EXPECT_EQ(sim.doc.SaveStart(), 1);
    std::vector<std::string> steps;
    for (const std::string& line : sim.camera->Log())
        if (line.rfind("display record", 0) == 0 || line.rfind("save ", 0) == 0)
            steps.push_back(line);
    EXPECT_EQ(steps, (std::vector<std::string>{"display record 640x480", "save /out/|A_scene.avi"}));
}

} // namespace
