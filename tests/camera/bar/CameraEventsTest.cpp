// The camera events of every family as the bar answers them: each case is
// raised from a camera thread of its own (the SDK and X9 sinks' posts, the
// third-generation control through its real sink), delivered on the test's
// thread, and its effects on the node's frame, document and the bar's own
// messages are compared with the case's.

#include "IgnoringFrameEvents.h"
#include "AllCamerasFixture.h"
#include "camera/bar/ChoiceOrders.h"
#include "camera/bar/SdkCameraEvents.h"
#include "camera/bar/V3CameraEvents.h"
#include "camera/docs/CX9Doc.h"
#include "camera/docs/CameraFrameEvents.h"
#include "camera/docs/X9FrameEvents.h"
#include "camera/sdk/SarnEventInterfaces.h"
#include "outside/camsim/SimEventThread.h"
#include "outside/camsim/SimulatedV3Control.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace camerabar;

namespace {

using Lines = std::vector<std::string>;

// A camera frame: what it is posted and what the bar calls on it, in one
// log.
class FrameLog : public ui::MessageTarget, public bartest::IgnoringFrameEvents, public X9FrameEvents {
public:
    Lines log;
    bool PostMessage(uint32_t msg, uintptr_t w, intptr_t l) override
    {
        log.push_back(win::FormatString("post %04X %ld %ld", msg, static_cast<long>(static_cast<intptr_t>(w)),
                                        static_cast<long>(l)));
        return true;
    }
    bool PostMessage(uint32_t msg, uintptr_t w, intptr_t l, std::unique_ptr<ui::MessagePayload>) override
    {
        return PostMessage(msg, w, l);
    }
    bool SendMessage(uint32_t msg, uintptr_t w, intptr_t l) override { return PostMessage(msg, w, l); }
    bool IsAlive() const override { return true; }

    void SaveStart(int32_t node, const std::string& text) override { Log("SaveStart", node, text); }
    void SaveProgress(int32_t node, const std::string& text) override { Log("SaveProgress", node, text); }
    void SaveEnd(int32_t node) override { Log("SaveEnd", node, ""); }
    void ConvertStart(int32_t node, const std::string& text) override { Log("ConvertStart", node, text); }
    void ConvertProgress(int32_t node, const std::string& text) override { Log("ConvertProgress", node, text); }
    void QueueCameraError(int32_t node, int32_t type, int32_t number, const std::string& text) override
    {
        Log("Error", node, win::FormatString("%d %d [%s]", type, number, text.c_str()));
    }
    void QueueMessageText(int32_t node, int32_t value, const std::string& text) override
    {
        Log("Message", node, win::FormatString("%d %s", value, text.c_str()));
    }
    void UpdatePlayDataValid(int32_t node) override { Log("PlayDataValid", node, ""); }
    void TakePlayDataState() override { log.push_back("PlayDataState"); }
    void OnCameraDetached() override { log.push_back("Detached"); }
    void ShowLiveImage(int32_t node, std::span<const uint8_t>, int32_t) override { Log("LiveImage", node, ""); }
    // The X9 frame's own calls.
    void OnSaveStarted(intptr_t size) override { log.push_back("X9 SaveStarted " + std::to_string(size)); }
    void OnSaving(uintptr_t, intptr_t amount) override { log.push_back("X9 Saving " + std::to_string(amount)); }
    void OnSaveEnd() override { log.push_back("X9 SaveEnd"); }
    void OnRecordEnded() override { log.push_back("X9 RecordEnded"); }
    void OnCameraConnected(int16_t, int32_t) override {}
    void PostLiveUpdate() override { log.push_back("X9 LiveUpdate"); }
    void OnCameraDisconnected(int16_t, int32_t value) override
    {
        log.push_back("X9 Disconnected " + std::to_string(value));
    }
    void OpenDownloadDialog(int16_t camera, int64_t value) override
    {
        log.push_back(win::FormatString("X9 OpenDownload %d %lld", camera, static_cast<long long>(value)));
    }

private:
    void Log(const char* what, int32_t node, const std::string& text)
    {
        log.push_back(win::FormatString("%s %d", what, node) + (text.empty() ? "" : " " + text));
    }
};

// An SDK camera's document: what the events ask of it goes to the log.
class EventDoc : public bartest::ScriptedDoc {
public:
    using ScriptedDoc::ScriptedDoc;
    std::string GetLockStateText(int32_t) override { return lock; }
    int SwitchLive(int32_t on, int32_t wait, int32_t count) override
    {
        Note(win::FormatString("live %d %d %d", on, wait, count));
        return 1;
    }
    bool IsLiveSpreadBlocked() override { return busy; }
    void ResendPlayShutter() override { Note("resend shutter"); }
    int IsOpened() const override { return open ? 1 : 0; }
    void Note(const std::string& what) { notes.push_back(what); }
    std::string lock = "---";
    bool busy = false;
    bool open = false;
    Lines notes;
};

uint32_t MessageOf(CameraFamily family, int32_t index)
{
    const std::span<const EventRegistration> table =
        family == kFamilyV5 ? std::span<const EventRegistration>(kV5EventTable)
        : family == kFamilyV6 ? std::span<const EventRegistration>(kV6EventTable)
                              : std::span<const EventRegistration>(kV7EventTable);
    for (const EventRegistration& row : table) {
        if (row.index == index)
            return row.message;
    }
    return 0;
}

constexpr int16_t kNode = 7;

class CameraEvents : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    // A registered document and frame for the family's node 7.
    std::shared_ptr<EventDoc> Register(CameraFamily family, int32_t node = kNode)
    {
        auto doc = std::make_shared<EventDoc>(log, bartest::KindOf(family), "cam");
        source->docs.push_back(doc);
        bar->SetNodeEntry(family, node, doc.get(), &frame, &frame);
        return doc;
    }
    // Posts the message from a camera thread as the sinks do, then hands
    // everything queued to the bar; the bar's own messages it caused, as
    // "msg:wParam" in hex.
    Lines Raise(uint32_t msg, uintptr_t wParam, intptr_t lParam, std::unique_ptr<ui::MessagePayload> payload = {})
    {
        auto* held = payload.release();
        camera.Queue([this, msg, wParam, lParam, held] {
            std::unique_ptr<ui::MessagePayload> owned(held);
            if (owned)
                window->PostMessage(msg, wParam, lParam, std::move(owned));
            else
                window->PostMessage(msg, wParam, lParam);
        });
        camera.Drain();
        delivered.clear();
        while (Dispatch() != 0) {
        }
        Lines own;
        for (size_t i = 1; i < delivered.size(); ++i)
            own.push_back(win::FormatString("%04X:%lX", delivered[i].first, static_cast<unsigned long>(delivered[i].second)));
        return own;
    }
    // A text payload as the SDK sinks make it: lParam points at the text.
    Lines RaiseText(uint32_t msg, uintptr_t wParam, const std::string& text)
    {
        auto payload = std::make_unique<ui::PayloadOf<std::string>>(text);
        const auto lParam = reinterpret_cast<intptr_t>(&payload->value);
        return Raise(msg, wParam, lParam, std::move(payload));
    }

    FrameLog frame;
    camsim::SimEventThread camera;
};

uintptr_t Word(int16_t node, uint16_t low = 0)
{
    return (static_cast<uintptr_t>(static_cast<uint16_t>(node)) << 16) | low;
}

// ---- the SDK families ----

struct SdkCase {
    const char* name;
    std::vector<CameraFamily> families;
    int32_t index;
    uint16_t detail;
    intptr_t lParam;
    const char* text; // a text payload, or none
    Lines frame;      // what the frame saw
    Lines doc;        // what the document was asked
    bool barPost;     // the family's connection message (node 7, low word = detail of the case)
};

const std::vector<CameraFamily> kSdk{kFamilyV5, kFamilyV6, kFamilyV7};
const std::vector<CameraFamily> kOlder{kFamilyV5, kFamilyV6};

const std::vector<SdkCase>& SdkCases()
{
    static const std::vector<SdkCase> cases{
        {"Connected", kSdk, 0, 0, 5, nullptr, {}, {}, true},
        {"ParamCompletionOfAnExpectedKind", kSdk, 2, 1234, 3, nullptr, {}, {}, false},
        {"ParamCompletionReachesTheFrame", kSdk, 2, 1234, 5, nullptr, {"post 8004 7 1234"}, {}, false},
        {"StatusText", kSdk, 6, 0, 0, "READY", {"post 8005 7 0"}, {}, false},
        {"ParamChanged", kSdk, 7, 1234, 0, "ON", {"post 8004 7 1234"}, {}, false},
        {"SaveStarted", kSdk, 11, 0, 0, "1000", {"SaveStart 7 1000"}, {}, false},
        {"Saving", kSdk, 12, 0, 0, "500", {"SaveProgress 7 500"}, {}, false},
        {"SaveEnded", kSdk, 13, 0, 0, nullptr, {"SaveEnd 7"}, {}, false},
        {"NoHandlerForIndex14", kSdk, 14, 0, 0, nullptr, {}, {}, false},
        {"CameraError", kSdk, 15, 1, 5, nullptr, {"Error 7 1 5 [ErrorType:0x01 ErrorNo:5 ]"}, {}, false},
        {"MessageText", kSdk, 16, 0, 0, "hello", {"Message 7 0 hello"}, {}, false},
        {"AttentionEndFour", kSdk, 21, 0, 4, nullptr, {"post 8005 7 0"}, {}, false},
        {"AttentionEndFifteen", kSdk, 21, 0, 15, nullptr, {}, {"live 1 0 1"}, false},
        {"AttentionEndOther", kSdk, 21, 0, 19, nullptr, {}, {}, false},
        {"ConvertStarted", kSdk, 25, 0, 0, "300", {"ConvertStart 7 300"}, {}, false},
        {"ConvertProgress", kSdk, 26, 0, 0, "30", {"ConvertProgress 7 30"}, {}, false},
        {"ConvertEnded", kSdk, 27, 0, 0, nullptr, {"SaveEnd 7"}, {}, false},
        {"RecordingEndedTellsTheFrame", {kFamilyV6, kFamilyV7}, 4, 0, 0, nullptr, {"PlayDataValid 7"}, {}, false},
        {"StatusFlag16CallsTheModeHook", kOlder, 22, 0, 0, nullptr, {}, {"hook 0"}, false},
        {"StatusFlag16WithoutModeHook", {kFamilyV7}, 22, 0, 0, nullptr, {}, {}, false},
    };
    return cases;
}

TEST_F(CameraEvents, EachSdkEventReachesWhatItsFamilyGives)
{
    for (const SdkCase& c : SdkCases()) {
        for (CameraFamily family : c.families) {
            SCOPED_TRACE(std::string(c.name) + " family " + std::to_string(family));
            frame.log.clear();
            log.clear();
            source->docs.clear();
            std::shared_ptr<EventDoc> doc = Register(family);
            const uint32_t msg = MessageOf(family, c.index);
            ASSERT_NE(msg, 0u);
            const Lines own = c.text != nullptr ? RaiseText(msg, Word(kNode, c.detail), c.text)
                                                : Raise(msg, Word(kNode, c.detail), c.lParam);
            EXPECT_EQ(frame.log, c.frame);
            Lines asked = doc->notes;
            for (const std::string& line : log)
                asked.push_back(line.substr(4)); // "cam " dropped
            EXPECT_EQ(asked, c.doc);
            const uint32_t state = family == kFamilyV5 ? kMsgV5ConnectionState
                                   : family == kFamilyV6 ? kMsgV6ConnectionState
                                                         : kMsgV7ConnectionState;
            EXPECT_EQ(own, c.barPost ? Lines{win::FormatString("%04X:70000", state)} : Lines{});
            bar->RemoveNodeEntry(family, kNode);
        }
    }
}

TEST_F(CameraEvents, AnUnregisteredNodeStillSignalsAndPostsButTouchesNoFrame)
{
    Register(kFamilyV5, 3);
    // Every SDK event of node 7, whose node has no entry.
    for (CameraFamily family : kSdk) {
        for (const SdkCase& c : SdkCases()) {
            if (c.text != nullptr)
                RaiseText(MessageOf(family, c.index), Word(kNode, c.detail), c.text);
            else
                Raise(MessageOf(family, c.index), Word(kNode, c.detail), c.lParam);
        }
    }
    EXPECT_TRUE(frame.log.empty());
    // The disconnection is the bar's own message whether or not a document
    // stands for the node.
    EXPECT_EQ(Raise(0x8401, Word(kNode), 0), Lines{"8011:70001"});
    EXPECT_EQ(Raise(0x841C, Word(kNode), 0), Lines{"8015:70001"});
}

TEST_F(CameraEvents, ThePcLockNoticeGoesOutOnceUntilTheFrameShowsIt)
{
    std::shared_ptr<EventDoc> doc = Register(kFamilyV5);
    doc->lock = "BOTH";
    Raise(0x8402, Word(kNode, 1234), 5);
    Raise(0x8402, Word(kNode, 1234), 5);
    EXPECT_EQ(frame.log, Lines{"post 800F 0 0"});
    host->SetPcLockNoticeFlag(0); // shown
    doc->lock = "RUZA";
    Raise(0x8402, Word(kNode, 1234), 5);
    EXPECT_EQ(frame.log, (Lines{"post 800F 0 0", "post 8004 7 1234"}));
    // The seventh generation has no lock check.
    frame.log.clear();
    std::shared_ptr<EventDoc> daze = Register(kFamilyV7);
    daze->lock = "PC";
    Raise(0x8702, Word(kNode, 1234), 5);
    EXPECT_EQ(frame.log, Lines{"post 8004 7 1234"});
}

TEST_F(CameraEvents, RecordingEndStoresTheSegmentStateAndEndsTheWatchOnce)
{
    struct Case {
        CameraFamily family;
        bool noData;
        int32_t state;
    };
    for (const Case& c : {Case{kFamilyV5, true, 0}, Case{kFamilyV5, false, 1}, Case{kFamilyV6, true, 1},
                          Case{kFamilyV7, true, 1}}) {
        SCOPED_TRACE(c.family);
        source->docs.clear();
        frame.log.clear();
        std::shared_ptr<EventDoc> doc = Register(c.family);
        doc->SetNoPlayData(c.noData);
        // The camera's command ended in READY before; the recording end
        // completes the watch.
        doc->SetCommandEndWatch(CCommandEndStatus::Armed());
        doc->NoteCommandEnd(1);
        const Lines own = Raise(MessageOf(c.family, 4), Word(kNode), 0);
        EXPECT_EQ(doc->GetSegmentState(), c.state);
        // The fifth generation takes the state alone, without the frame's
        // status notice.
        EXPECT_EQ(frame.log, c.family == kFamilyV5 ? Lines{"PlayDataState"} : Lines{"PlayDataValid 7"});
        EXPECT_EQ(own, Lines{"800E:0"});
        // Nothing is watched any more: the next end posts nothing.
        EXPECT_EQ(Raise(MessageOf(c.family, 4), Word(kNode), 0), Lines{});
        bar->RemoveNodeEntry(c.family, kNode);
    }
}

TEST_F(CameraEvents, StatusFlag16ArmsTheWatchOfAnOpenDocument)
{
    for (CameraFamily family : kSdk) {
        bar->SdkEvents().ClearCommandEndPending();
        std::shared_ptr<EventDoc> doc = Register(family);
        Raise(MessageOf(family, 22), Word(kNode), 0);
        EXPECT_EQ(bar->SdkEvents().IsCommandEndPending(), 0) << family;
        doc->open = true;
        Raise(MessageOf(family, 22), Word(kNode), 0);
        EXPECT_EQ(bar->SdkEvents().IsCommandEndPending(), 1) << family;
        EXPECT_EQ(doc->GetCommandEndWatch().active, 1) << family;
    }
}

TEST_F(CameraEvents, LiveSwitchesOnlyWhereTheFamilyAllowsABusyCamera)
{
    // A busy camera: the fifth generation switches live off, the others
    // leave it.
    for (CameraFamily family : kSdk) {
        std::shared_ptr<EventDoc> doc = Register(family);
        doc->busy = true;
        Raise(MessageOf(family, 21), Word(kNode), 15);
        EXPECT_EQ(doc->notes, family == kFamilyV5 ? Lines{"live 0 0 1"} : Lines{}) << family;
    }
}

TEST_F(CameraEvents, ErrorQueuedDuringAMultiCameraSaveIsLoggedNotShown)
{
    std::shared_ptr<EventDoc> doc = Register(kFamilyV6);
    bar->Downloads().SaveList().SetSaving(1);
    Lines trace;
    win::InstallDebugSink([&](const std::string& text) { trace.push_back(text); });
    Raise(0x8429, Word(kNode, 1), 406);
    win::RemoveDebugSink();
    EXPECT_TRUE(frame.log.empty());
    EXPECT_TRUE(bar->Messages().CameraMessages().empty());
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_NE(trace[0].find("ErrorNo:406"), std::string::npos) << trace[0];
    // Outside a save it is an error like any other.
    bar->Downloads().SaveList().SetSaving(0);
    Raise(0x8429, Word(kNode, 1), 406);
    EXPECT_EQ(frame.log, Lines{"Error 7 1 406 [ErrorType:0x01 ErrorNo:406 ]"});
}

TEST_F(CameraEvents, TheSeventhGenerationsOwnEvents)
{
    std::shared_ptr<EventDoc> doc = Register(kFamilyV7);
    // Control taken: marked, reported as a disconnection, every time.
    EXPECT_EQ(Raise(0x871A, Word(kNode), 0), Lines{"8028:70001"});
    EXPECT_EQ(doc->BarMarks().takenOver, 1);
    EXPECT_EQ(Raise(0x871A, Word(kNode), 0), Lines{"8028:70001"});
    // The speed-adjust notice's record is freed on every path; index 24
    // kills its timer with no camera registered.
    auto record = std::make_unique<ui::PayloadOf<camsdk::Event23Record>>(camsdk::Event23Record{0, 0, 5, 1});
    const auto lParam = reinterpret_cast<intptr_t>(&record->value);
    EXPECT_EQ(Raise(0x8718, Word(kNode), lParam, std::move(record)), Lines{});
    bar->RemoveNodeEntry(kFamilyV7, kNode);
    host->timers.clear();
    Raise(0x8710, 0, 0);
    EXPECT_EQ(host->timers, (std::vector<std::pair<uint32_t, uint32_t>>{{115, 0}}));
}

// ---- the X9 cameras ----

struct JCamCase {
    const char* name;
    uint32_t msg;
    intptr_t lParam;
    Lines frame;
    Lines own;
};

TEST_F(CameraEvents, EachX9EventReachesWhatItGives)
{
    const std::vector<JCamCase> cases{
        {"Connected", 0x8600, 0, {}, {"860D:70000"}},
        {"Disconnected", 0x8601, 2, {"X9 Disconnected 2"}, {"860D:70001"}},
        {"ParameterChanged", 0x8609, 1200, {"post 8004 7 1200"}, {}},
        {"DrpError", 0x860A, (5 << 16) | 1, {"Error 7 1 5 [ErrorType:0x01 ErrorNo:5 ]"}, {}},
        {"CommandEndOf1005", 0x860B, 1005, {"post 8004 7 1005"}, {}},
        {"CommandEndOfOther", 0x860B, (3 << 16) | 12, {}, {}},
        {"SaveStarted", 0x8606, 4096, {"X9 SaveStarted 4096"}, {}},
        {"Saving", 0x8607, 512, {"X9 Saving 512"}, {}},
        {"SaveEnd", 0x8608, 0, {"X9 SaveEnd"}, {}},
        {"RecEnded", 0x8604, 0, {"X9 RecordEnded"}, {}},
    };
    CX9Doc x9;
    x9.SetFrameEvents(&frame);
    bar->SetNodeEntry(kFamilyJCam, kNode, &x9, &frame, &frame);
    for (const JCamCase& c : cases) {
        SCOPED_TRACE(c.name);
        frame.log.clear();
        EXPECT_EQ(Raise(c.msg, Word(kNode), c.lParam), c.own);
        EXPECT_EQ(frame.log, c.frame);
    }
    // The frame position reaches the toolbar with or without a document.
    Raise(0x860C, Word(9), 42);
    // The download notice carries its value with it.
    frame.log.clear();
    Raise(kJCamFrameNotice, Word(kNode), 0, ui::MakePayload(int64_t{99}));
    EXPECT_EQ(frame.log, Lines{"X9 OpenDownload 7 99"});
    // A live record redraws the frame through its own notice, not with live
    // images switched off.
    const auto record = std::make_shared<const std::vector<std::byte>>(64);
    for (const int enabled : {1, 0}) {
        host->settings.sarn.liveEnable = enabled;
        frame.log.clear();
        Raise(0x8603, Word(kNode), 0, ui::MakePayload(std::shared_ptr<const std::vector<std::byte>>(record)));
        EXPECT_EQ(frame.log, enabled != 0 ? Lines{"X9 LiveUpdate"} : Lines{}) << enabled;
    }
}

// ---- the third-generation control, through its sink ----

struct WithSimulatedV3 {
    camsim::SimulatedV3Installer installed{camsim::V3SimFaults{.refusedParams = {}, .silentCodes = {8000}}};
};

class V3Events : public WithSimulatedV3, public CameraEvents {
protected:
    V3Events()
    {
        sim = installed.Control();
        beforeDispatch = [this] { sim->Drain(); };
    }
    // The control raises the event on its own thread; its sink posts it.
    Lines Fire(com::DISPID dispid, std::vector<com::Variant> args)
    {
        sim->Raise(dispid, std::move(args));
        return Deliver();
    }
    // The live redraw, whose value the control passes by reference.
    Lines FireLive()
    {
        sim->RaiseWithRef(10, kNode, com::Variant(int32_t{0}));
        return Deliver();
    }
    Lines Deliver()
    {
        sim->Drain();
        delivered.clear();
        while (Dispatch() != 0) {
        }
        Lines own;
        for (size_t i = 1; i < delivered.size(); ++i)
            own.push_back(win::FormatString("%04X:%lX", delivered[i].first, static_cast<unsigned long>(delivered[i].second)));
        return own;
    }
    std::shared_ptr<camsim::SimulatedV3Control> sim;
};

struct V3Case {
    const char* name;
    com::DISPID dispid;
    std::vector<com::Variant> args;
    Lines frame;
    Lines own;
};

com::Variant N(int16_t v) { return com::Variant(v); }
com::Variant L(int32_t v) { return com::Variant(v); }
com::Variant S(const char* v) { return com::Variant(std::string(v)); }

TEST_F(V3Events, EachEventReachesWhatItsDispatchIdGives)
{
    const std::vector<V3Case> cases{
        {"Nothing1", 1, {N(kNode)}, {}, {}},
        {"CompletionForTheFrame", 2, {N(kNode), L(1234), L(5)}, {"post 8004 7 1234"}, {}},
        {"CompletionOfAnExpectedKind", 2, {N(kNode), L(1234), L(3)}, {}, {}},
        {"Connected", 3, {N(kNode), L(0)}, {}, {"800A:70000"}},
        {"TextIgnored", 4, {N(kNode), S("x")}, {}, {}},
        {"Disconnected", 5, {N(kNode), L(0)}, {}, {"800A:70001"}},
        {"ErrorFromTheTable", 7, {N(kNode), L(1), L(602), S("")},
         {"Error 7 1 602 [ErrorType:0x01 ErrorNo:602 The Camera connectable on a network was not found.\nConfirm IP "
          "Address, Type and CID of the camera in \"Camera Registration\" dialog.]"},
         {}},
        {"ErrorWithItsOwnText", 7, {N(kNode), L(3), L(9), S("own")}, {"Error 7 3 9 [ErrorType:0x03 ErrorNo:9 own]"}, {}},
        {"MessageText", 8, {N(kNode), L(2), S("msg")}, {"Message 7 2 msg"}, {}},
        {"Notice8003", 9, {N(kNode), L(4)}, {"post 8003 7 4"}, {}},
        {"LiveRedraw", 10, {}, {"LiveImage 7"}, {}},
        {"StatusSignExtended", 11, {N(kNode), N(-1)}, {"post 8005 7 -1"}, {}},
        {"ParamChanged", 12, {N(kNode), L(1005)}, {"post 8004 7 1005"}, {}},
        {"SaveEnded", 16, {N(kNode)}, {"SaveEnd 7"}, {}},
        // The bar's own handling of the command end follows it.
        {"CommandEndToTheBar", 18, {N(kNode), L(1)}, {}, {"800D:7", "800C:9"}},
        {"SaveStarted", 20, {N(kNode), S("100")}, {"SaveStart 7 100"}, {}},
        {"Saving", 21, {N(kNode), S("50")}, {"SaveProgress 7 50"}, {}},
        {"Notice800C", 22, {N(kNode), N(3), L(9)}, {"post 800C 458755 9"}, {}},
        {"ConvertStart", 24, {N(kNode), S("12")}, {"ConvertStart 7 12"}, {}},
        {"ConvertProgress", 25, {N(kNode), S("6")}, {"ConvertProgress 7 6"}, {}},
        {"SaveEndedSecondForm", 26, {N(kNode)}, {"SaveEnd 7"}, {}},
    };
    Register(kFamilyV3);
    for (V3Case c : cases) {
        SCOPED_TRACE(c.name);
        frame.log.clear();
        if (c.dispid == 10)
            EXPECT_EQ(FireLive(), c.own);
        else
            EXPECT_EQ(Fire(c.dispid, c.args), c.own);
        EXPECT_EQ(frame.log, c.frame);
    }
}

TEST_F(V3Events, EventsHeldByTheLongCommandArriveWhenItEnds)
{
    std::shared_ptr<EventDoc> doc = Register(kFamilyV3);
    doc->SetCommandEndWatch(CCommandEndStatus::Armed());
    doc->NoteCommandEnd(1);
    size_t heldDuringTheWait = 0;
    size_t seenDuringTheWait = 0;
    bool raised = false;
    beforeDispatch = [&] {
        if (!raised) {
            // While the command waits: a status notice, a parameter change
            // and the recording's end.
            sim->Raise(9, {N(kNode), L(4)});
            sim->Raise(12, {N(kNode), L(1005)});
            sim->Raise(14, {N(kNode)});
            raised = true;
        }
        sim->Drain();
        heldDuringTheWait = bar->V3Events().HeldCount();
        seenDuringTheWait = frame.log.size();
    };
    bar->RunV3Command166();
    EXPECT_EQ(heldDuringTheWait, 3u);
    EXPECT_EQ(seenDuringTheWait, 0u);
    EXPECT_EQ(bar->V3Events().HeldCount(), 0u);
    EXPECT_EQ(frame.log, (Lines{"post 8003 7 4", "post 8004 7 1005"}));
    EXPECT_EQ(doc->GetSegmentState(), 0) << "no play data";
    const auto posted = Posted();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), std::pair<uint32_t, uintptr_t>{kMsgRecordingEnded, 0}), 1);
}

TEST_F(V3Events, NoLiveSignalWhileADocumentSwitchesItsLiveView)
{
    Register(kFamilyV3);
    bar->SetLiveSwitching(true);
    FireLive();
    EXPECT_TRUE(frame.log.empty());
    bar->SetLiveSwitching(false);
    FireLive();
    EXPECT_EQ(frame.log, Lines{"LiveImage 7"});
}

// ---- every family at once, each camera on its own thread ----

TEST_F(V3Events, CamerasOfEveryFamilyFireAtOnce)
{
    constexpr int kRounds = 50;
    struct Camera {
        CameraFamily family;
        uint32_t msg; // the parameter-changed event
        FrameLog frame;
    };
    std::vector<std::unique_ptr<Camera>> cameras;
    for (CameraFamily family : {kFamilyV5, kFamilyV6, kFamilyV7, kFamilyJCam})
        cameras.push_back(std::make_unique<Camera>(Camera{family, family == kFamilyJCam ? 0x8609u : MessageOf(family, 7), {}}));
    CX9Doc x9;
    for (auto& c : cameras) {
        if (c->family == kFamilyJCam)
            bar->SetNodeEntry(c->family, kNode, &x9, &c->frame, &c->frame);
        else
            bar->SetNodeEntry(c->family, kNode, Register(c->family).get(), &c->frame, &c->frame);
    }
    Register(kFamilyV3); // the V3 camera's frame is the fixture's
    {
        std::vector<std::unique_ptr<camsim::SimEventThread>> threads;
        for (auto& c : cameras) {
            threads.push_back(std::make_unique<camsim::SimEventThread>());
            threads.back()->Queue([this, &c] {
                for (int i = 0; i < kRounds; ++i) {
                    auto text = std::make_unique<ui::PayloadOf<std::string>>("x");
                    const auto lParam = c->family == kFamilyJCam ? intptr_t{i} : reinterpret_cast<intptr_t>(&text->value);
                    window->PostMessage(c->msg, Word(kNode, static_cast<uint16_t>(i)), lParam, std::move(text));
                }
            });
        }
        for (int i = 0; i < kRounds; ++i)
            sim->Raise(12, {N(kNode), L(i)});
        for (auto& thread : threads)
            thread->Drain();
        sim->Drain();
    }
    while (Dispatch() != 0) {
    }
    // Each frame saw its own camera's events, in the order raised.
    for (auto& c : cameras) {
        ASSERT_EQ(c->frame.log.size(), static_cast<size_t>(kRounds)) << c->family;
        EXPECT_EQ(c->frame.log.back(), win::FormatString("post 8004 7 %d", kRounds - 1)) << c->family;
    }
    ASSERT_EQ(frame.log.size(), static_cast<size_t>(kRounds));
    EXPECT_EQ(frame.log.front(), "post 8004 7 0");
}

} // namespace
