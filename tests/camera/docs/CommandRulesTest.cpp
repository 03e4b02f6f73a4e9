#include "camera/docs/CameraCommandRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The document states the tables start from.
CameraCommandState NoDoc()
{
    return {};
}

CameraCommandState ReadyWithData()
{
    CameraCommandState s;
    s.hasDoc = s.connected = s.initialized = true;
    s.ready = s.readyIdle = true;
    s.noPlayData = false;
    s.allReady = s.anyConnected = true;
    s.allListReadyIdle = true;
    return s;
}

CameraCommandState Playing()
{
    CameraCommandState s = ReadyWithData();
    s.ready = s.readyIdle = s.allReady = false;
    s.play = s.playRunning = true;
    return s;
}

CameraCommandState Disconnected()
{
    CameraCommandState s = ReadyWithData();
    s.connected = false;
    return s;
}

CameraCommandState InStatus(const std::string& status)
{
    CameraCommandState s = ReadyWithData();
    s.ready = s.readyIdle = s.allReady = false;
    s.view = status == "VIEW";
    s.arm = status == "ARM";
    s.rec = status == "REC";
    s.wait = status == "WAIT";
    s.loop = s.loopRunning = status == "LOOP";
    s.allView = s.view;
    s.allArm = s.arm;
    return s;
}

struct RuleCase {
    const char* name;
    uint32_t id;
    std::function<CameraCommandState()> state;
    std::optional<bool> enabled;
    std::optional<int> check = std::nullopt;
};

void Check(const std::vector<RuleCase>& cases)
{
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui::CommandUpdate cmd(c.id);
        ASSERT_TRUE(UpdateCameraCommand(c.state(), cmd));
        EXPECT_EQ(cmd.Enabled(), c.enabled);
        if (c.check) {
            EXPECT_EQ(cmd.Check(), c.check);
        }
    }
}

template <typename F>
std::function<CameraCommandState()> With(std::function<CameraCommandState()> base, F change)
{
    return [base, change] {
        CameraCommandState s = base();
        change(s);
        return s;
    };
}

} // namespace

TEST(CameraCommandRules, PlaybackGroup)
{
    Check({
        {"playback from READY with play data", 32981, ReadyWithData, true},
        {"playback without play data", 32981, With(ReadyWithData, [](auto& s) { s.noPlayData = true; }), false},
        {"playback of a disconnected camera", 32981, Disconnected, false},
        {"playback while playing", 32981, Playing, false},
        {"play button while playing", 1037, Playing, true},
        {"play button during loop play", 1037, With(Playing, [](auto& s) { s.loopPlayFlag = true; }), false},
        {"play button in VIEW", 1037, [] { return InStatus("VIEW"); }, false},
        {"loop playback while playing needs no connection", 32982,
         With(Playing, [](auto& s) { s.connected = false; }), true},
        {"loop playback in VIEW", 32982, [] { return InStatus("VIEW"); }, false},
        {"stop without a document", 1036, NoDoc, true},
        {"stop of a disconnected camera", 1036, Disconnected, false},
        {"step forward in LOOP", 1038, [] { return InStatus("LOOP"); }, true},
        {"step backward in VIEW", 1035, [] { return InStatus("VIEW"); }, false},
        {"jump to start while playing", 1033, Playing, false},
        {"jump to end from READY", 1039, ReadyWithData, true},
        {"set start frame while the host plays", 1111, With(ReadyWithData, [](auto& s) { s.localPlaying = true; }),
         false},
        {"set end frame from READY", 1113, ReadyWithData, true},
        {"fast wind press while playing", 1393, Playing, false},
        {"fast wind press from READY", 1394, ReadyWithData, true},
        {"fast wind release in WAIT", 1395, [] { return InStatus("WAIT"); }, true},
        {"fast wind release in ARM", 1396, [] { return InStatus("ARM"); }, false},
    });
}

TEST(CameraCommandRules, AcceleratorsFollowTheShortcutSetting)
{
    const auto keysOff = [](auto& s) { s.shortcutKeys = false; };
    Check({
        {"Ctrl+Space while playing", 1965, Playing, true},
        {"Ctrl+Space with the keys off", 1965, With(Playing, keysOff), false},
        {"Ctrl+Right from READY", 1966, ReadyWithData, true},
        {"Ctrl+Left with the keys off", 1967, With(ReadyWithData, keysOff), false},
        {"Ctrl+Home with the keys off", 1969, With(ReadyWithData, keysOff), false},
        {"Ctrl+End while playing", 1970, Playing, false},
        {"Ctrl+T all READY", 1968, ReadyWithData, true},
        {"Ctrl+T with the keys off", 1968, With(ReadyWithData, keysOff), false},
        {"view key all READY", 33186, ReadyWithData, true},
        {"view key in VIEW", 33186, [] { return InStatus("VIEW"); }, false},
        {"arm key all VIEW", 1971, [] { return InStatus("VIEW"); }, true},
        {"arm key without main window", 1971,
         With([] { return InStatus("VIEW"); }, [](auto& s) { s.hasMainFrame = false; }), false},
        {"Ctrl+Shift+Space in LOOP", 33178, [] { return InStatus("LOOP"); }, true},
        {"Ctrl+Shift+Space in VIEW", 33178, [] { return InStatus("VIEW"); }, false},
        {"Ctrl+Shift+Space disconnected", 33178, Disconnected, false},
    });
}

TEST(CameraCommandRules, LoopKeyWithoutPlayDataSaysNothing)
{
    CameraCommandState s = ReadyWithData();
    s.noPlayData = true;
    ui::CommandUpdate cmd(33178);
    ASSERT_TRUE(UpdateCameraCommand(s, cmd));
    EXPECT_FALSE(cmd.Enabled().has_value());
}

TEST(CameraCommandRules, ViewArmAndTrigger)
{
    const auto arm = [] { return InStatus("ARM"); };
    Check({
        {"view/arm all READY", 1042, ReadyWithData, true},
        {"view/arm all ERROR", 1042,
         With([] { return InStatus("ERROR"); }, [](auto& s) { s.allError = true; }), true},
        {"view/arm one camera PAUSE", 1042, With([] { return InStatus("REC"); }, [](auto& s) { s.anyPause = true; }),
         true},
        {"view/arm cameras in mixed states", 1042, [] { return InStatus("REC"); }, false},
        {"view/arm while the host plays", 1042, With(ReadyWithData, [](auto& s) { s.localPlaying = true; }), false},
        {"view/arm without a document", 1042, NoDoc, false},
        {"trigger all READY", 1044, ReadyWithData, true},
        {"trigger all ARM", 1044, arm, true},
        {"trigger all ARM, burst recording", 1044, With(arm, [](auto& s) { s.burstRecording = true; }), false},
        {"trigger all ARM, a LINEAR camera", 1044, With(arm, [](auto& s) { s.anyLinear = true; }), false},
        {"trigger in REC, LINEAR", 1044, With([] { return InStatus("REC"); }, [](auto& s) { s.anyRecLinear = true; }),
         true},
        {"trigger in REC, not LINEAR", 1044, [] { return InStatus("REC"); }, false},
        {"detail settings", 1090, ReadyWithData, true},
        {"detail settings, bar locked", 1090, With(ReadyWithData, [](auto& s) { s.barLocked = true; }), false},
        {"detail settings, frame locked", 1090, With(ReadyWithData, [](auto& s) { s.detailLock = true; }), false},
    });
}

TEST(CameraCommandRules, ViewGroup)
{
    const auto turned = [](int32_t angle) {
        return With(ReadyWithData, [angle](auto& s) { s.rotation = angle; });
    };
    Check({
        {"rotate 90 shown checked", 32964, turned(90), true, 1},
        {"rotate 0 while turned 90", 32963, turned(90), true, 0},
        {"rotate in VIEW", 32966, [] { return InStatus("VIEW"); }, true, 0},
        {"rotate while playing", 32965, Playing, false, 0},
        {"rotate without a document", 32963, NoDoc, false, 0},
        {"rotate of a disconnected camera", 32963, Disconnected, false, 0},
        {"reverse top-bottom", 32974, With(ReadyWithData, [](auto& s) { s.reverseTopBottom = true; }), true, 1},
        {"reverse left-right in ARM", 32975, [] { return InStatus("ARM"); }, false, 0},
        {"warning comment editing", 33144, With(NoDoc, [](auto& s) { s.warnCommentEdit = true; }), std::nullopt, 1},
    });
}

TEST(CameraCommandRules, ZoomRulesCheckTheCameraThenRouteOn)
{
    struct Case {
        const char* name;
        CameraCommandState state;
        bool routesOn;
    };
    CameraCommandState notSetUp = ReadyWithData();
    notSetUp.initialized = false;
    for (const Case& c : {Case{"no document", NoDoc(), true}, Case{"ready camera", ReadyWithData(), true},
                          Case{"playing camera", Playing(), false}, Case{"not set up", notSetUp, false}}) {
        SCOPED_TRACE(c.name);
        for (uint32_t id : {1125u, 1127u, 32872u}) {
            ui::CommandUpdate cmd(id);
            ASSERT_TRUE(UpdateCameraCommand(c.state, cmd));
            EXPECT_EQ(cmd.ContinuesRouting(), c.routesOn);
            EXPECT_EQ(cmd.Enabled(), c.routesOn ? std::nullopt : std::optional<bool>(false));
        }
    }
}

TEST(CameraCommandRules, FileGroup)
{
    const auto bz5Split = [](auto& s) {
        s.bz5Model = true;
        s.splitDisplay = true;
    };
    Check({
        {"snapshot from READY", 33008, ReadyWithData, true},
        {"snapshot in REC", 33008, [] { return InStatus("REC"); }, false},
        {"snapshot in ARM", 33008, [] { return InStatus("ARM"); }, true},
        {"snapshot of a split BZ5 display", 33008, With(ReadyWithData, bz5Split), false},
        {"snapshot without a document", 33008, NoDoc, false},
        {"load parameter file disconnected", 32882, Disconnected, true},
        {"save parameter file in VIEW", 32883, [] { return InStatus("VIEW"); }, true},
        {"save parameter file while playing", 32883, Playing, false},
        {"download, bar locked", 32957, With(ReadyWithData, [](auto& s) { s.barLocked = true; }), false},
        {"camera USB save of a PZ camera", 33053, With(ReadyWithData, [](auto& s) { s.pzSeries = true; }), true},
        {"camera USB save of a PZ camera, bar locked", 33053,
         With(ReadyWithData, [](auto& s) { s.pzSeries = s.barLocked = true; }), false},
        {"USB save of a BZ camera a document refuses", 33052,
         With(ReadyWithData, [](auto& s) { s.bzSeries = s.anyDocRejects64 = true; }), true},
        {"USB save, second list busy", 33052,
         With(ReadyWithData,
              [](auto& s) {
                  s.bzSeries = s.anyDocRejects64 = true;
                  s.allSecondListReadyIdle = false;
              }),
         false},
        {"one-shot start all READY", 33071, With(ReadyWithData, [](auto& s) { s.oneShotEnabled = true; }), true},
        {"one-shot start while a sequence runs", 33071,
         With(ReadyWithData, [](auto& s) { s.oneShotEnabled = s.sequenceRunning = true; }), false},
        {"one-shot start switched off", 33071, ReadyWithData, false},
    });
}

TEST(CameraCommandRules, RecordingAndSynchronisationGroup)
{
    const auto cameras = [](std::vector<CameraCommandState::BarCamera> list) {
        return With(ReadyWithData, [list](auto& s) { s.barCameras = list; });
    };
    const CameraCommandState::BarCamera kt{false, false, true, false};
    const CameraCommandState::BarCamera pz{false, true, false, false};
    Check({
        {"default setting from READY", 33145, ReadyWithData, true},
        {"custom setting while playing", 33176, Playing, false},
        {"resetting without a document", 33230, NoDoc, false},
        {"EST sync without family cameras", 33117, cameras({{}}), false},
        {"EST sync with a kt camera", 33117, cameras({{}, kt}), true},
        {"BZ-HUB sync with a kt camera only", 33119, cameras({kt}), false},
        {"BZ-HUB sync with a PZ camera", 33119, cameras({kt, pz}), true},
        {"IRIG sync while playing", 33118, With(Playing, [pz](auto& s) { s.barCameras = {pz}; }), false},
    });
}

TEST(CameraCommandRules, SegmentGroup)
{
    const auto segments = [](auto& s) {
        s.segmentCount = 4;
        s.anyMultiSegment = true;
    };
    Check({
        {"segment display with four segments", 32947, With(ReadyWithData, segments), true},
        {"segment display with one segment", 32947, ReadyWithData, false},
        {"segment display in display mode 1", 32947,
         With(With(ReadyWithData, segments), [](auto& s) { s.segmentDisplayMode = 1; }), false},
        {"all cameras' segments, all idle", 32955, With(ReadyWithData, segments), true, 0},
        {"all cameras' segments, one camera busy", 32955,
         With(With(ReadyWithData, segments), [](auto& s) { s.allListReadyIdle = false; }), false, 0},
        {"all cameras' segments shown, locked", 32955,
         With(With(ReadyWithData, segments),
              [](auto& s) {
                  s.allSegmentDisplay = true;
                  s.segmentDisplayLock2 = true;
              }),
         false, 1},
        {"all cameras' segments of a disconnected camera keep the mark", 32955,
         With(Disconnected, [](auto& s) { s.allSegmentDisplay = true; }), false, 1},
    });
}

TEST(CameraCommandRules, GraphAndAviSettings)
{
    const auto superimpose = [](auto& s) {
        s.superimposeReady = s.superimposeOn = true;
        s.superimposeSize = 2;
        s.superimposePosition = 3;
        s.fontSize = 3;
    };
    const auto ready = With(ReadyWithData, superimpose);
    Check({
        {"zoom on playback range", 33016, ReadyWithData, true},
        {"reset zoom while busy", 33017, With(ReadyWithData, [](auto& s) { s.playbackBusy = true; }), false},
        {"superimpose image", 33037, ready, true, 1},
        {"superimpose image while playing", 33037, With(Playing, superimpose), false, 1},
        {"superimpose file without image", 33038, ReadyWithData, true},
        {"size Large stored", 33041, ready, true, 1},
        {"size Small not stored", 33039, ready, true, 0},
        {"position Upper Right stored (value 3)", 33045, ready, true, 1},
        {"position Lower Left", 33044, ready, true, 0},
        {"font Extra Large", 33224, ready, true, 1},
        {"font Large", 32970, ready, true, 0},
        {"font without a document", 32968, NoDoc, false, 1},
    });
}

TEST(CameraCommandRules, IdsWithoutRuleAreLeftAlone)
{
    for (uint32_t id : {32983u, 32994u, 40086u, 33198u, 1u}) {
        ui::CommandUpdate cmd(id);
        EXPECT_FALSE(UpdateCameraCommand(ReadyWithData(), cmd)) << id;
        EXPECT_FALSE(cmd.Enabled().has_value());
    }
}

TEST(CameraCommandRules, NeighbourCameraButtons)
{
    struct Case {
        const char* name;
        std::vector<CameraListEntry> list;
        bool freeSelection;
        bool previous, next;
    };
    const CameraListEntry active{true, false, false};
    const CameraListEntry other{};
    const CameraListEntry recording{false, true, false};
    const CameraListEntry pausedActive{true, false, true};
    const Case cases[] = {
        {"only camera", {active}, true, false, false},
        {"first of two", {active, other}, true, false, true},
        {"middle of three", {other, active, other}, true, true, true},
        {"last of two", {other, active}, true, true, false},
        {"not in the list", {other, other}, true, false, false},
        {"empty list", {}, true, false, false},
        {"a recording camera before it", {recording, active, other}, false, false, false},
        {"a recording camera before it, free selection", {recording, active, other}, true, true, true},
        {"a recording camera after it", {other, active, recording}, false, true, true},
        {"active camera paused", {other, pausedActive, other}, false, false, false},
        {"active camera paused, free selection", {other, pausedActive, other}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CanSelectNeighbourCamera(c.list, false, c.freeSelection), c.previous);
        EXPECT_EQ(CanSelectNeighbourCamera(c.list, true, c.freeSelection), c.next);
    }
}

TEST(CameraCommandDecisions, PlayCommand)
{
    EXPECT_EQ(PlayCommandFor(true, false, false), 4);
    EXPECT_EQ(PlayCommandFor(true, false, true), 5);
    EXPECT_EQ(PlayCommandFor(false, true, false), 5); // play while playing loops
    EXPECT_EQ(PlayCommandFor(false, false, true), 5);
    EXPECT_EQ(PlayCommandFor(false, false, false), std::nullopt);
}

TEST(CameraCommandDecisions, Trigger)
{
    EXPECT_EQ(TriggerActionFor(true, false, true, false), TriggerAction::JumpToTrigger);
    EXPECT_EQ(TriggerActionFor(false, true, false, false), TriggerAction::TriggerOut);
    EXPECT_EQ(TriggerActionFor(false, true, true, false), TriggerAction::NoTrigger);
    EXPECT_EQ(TriggerActionFor(false, false, true, true), TriggerAction::EndLinearRecording);
    EXPECT_EQ(TriggerActionFor(false, false, false, false), TriggerAction::None);
}

TEST(CameraCommandDecisions, PlayRateSteps)
{
    const std::vector<std::string> rates{"1/4", "1/2", "1/1", "2/1"};
    struct Case {
        const char* current;
        bool down;
        std::optional<size_t> next;
    };
    for (const Case& c : {Case{"1/4", true, std::nullopt}, Case{"1/4", false, 1}, Case{"1/1", true, 1},
                          Case{"2/1", false, std::nullopt}, Case{"2/1", true, 2}, Case{"3/1", false, std::nullopt},
                          Case{"3/1", true, 2}}) {
        SCOPED_TRACE(std::string(c.current) + (c.down ? " down" : " up"));
        EXPECT_EQ(StepPlayRateIndex(rates, c.current, c.down), c.next);
    }
    EXPECT_EQ(StepPlayRateIndex({}, "1/1", true), std::nullopt);
    EXPECT_EQ(StepPlayRateIndex({}, "1/1", false), std::nullopt);
}

TEST(CameraCommandDecisions, Rotation)
{
    EXPECT_EQ(RotationOfCommand(32963), 0);
    EXPECT_EQ(RotationOfCommand(32965), 180);
    EXPECT_EQ(RotationOfCommand(32966), 270);
    struct Case {
        int32_t angle;
        bool tb, lr;
        int32_t shown;
    };
    for (const Case& c : {Case{90, true, false, 270}, Case{270, false, true, 90}, Case{90, true, true, 90},
                          Case{270, false, false, 270}, Case{180, true, false, 180}, Case{0, false, true, 0}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(DisplayRotation(c.angle, c.tb, c.lr), c.shown);
    }
    EXPECT_EQ(AeRefreshParamId(18), 2063);
    EXPECT_EQ(AeRefreshParamId(0), 2052);
    EXPECT_EQ(AeRefreshParamId(9), 2052);
}
