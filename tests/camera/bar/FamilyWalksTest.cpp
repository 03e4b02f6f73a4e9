// Settings the bar walks over one camera family: the PZ cameras' time unit,
// trigger edge and fan pause time as the camera receives them, the trigger
// input and polarity of the PZ7 cameras, the first camera with a variable
// rate mode, the SDK v5 controls' attention limits, the add-in devices
// closed at a disconnect, and the stop command with its report flag.

#include "AllCamerasFixture.h"
#include "camera/docs/SimulatedPzCamera.h"
#include "camparam/IoParam.h"
#include "foundation/PathHelpers.h"
#include "support/TempDir.h"
#include "wave/AddinWrappers.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace camerabar;

namespace {

using Lines = std::vector<std::string>;

// The bar's window, keeping the camera texts the controls send while the
// send runs.
struct TextWindow : ui::MessageTarget {
    std::vector<std::pair<uintptr_t, std::string>> v6Texts;
    bool PostMessage(uint32_t, uintptr_t, intptr_t) override { return true; }
    bool PostMessage(uint32_t, uintptr_t, intptr_t, std::unique_ptr<ui::MessagePayload>) override { return true; }
    bool SendMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override
    {
        if (msg == 0x8019)
            v6Texts.emplace_back(wParam, *reinterpret_cast<const std::string*>(lParam));
        return true;
    }
    bool IsAlive() const override { return true; }
};

class FamilyWalks : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    // The simulated PZ camera as the bar's SDK v6 camera of node 1.
    void FilePz(camdoctest::SimulatedPzOf<>& pz)
    {
        source->docs.push_back(std::shared_ptr<CDevCtlDoc>(std::shared_ptr<void>(), &pz.doc));
        bar->SetNodeEntry(kFamilyV6, 1, &pz.doc, nullptr);
        bar->Family(kFamilyV6).Nodes += 1;
    }
    // A fresh bar on the window, with the simulated PZ camera filed.
    void FreshBarWithPz(camdoctest::SimulatedPzOf<>& pz,
                        std::shared_ptr<TextWindow> window = std::make_shared<TextWindow>())
    {
        source->docs.clear();
        bar = std::make_unique<CSarnBar>(host, Context());
        bar->CreateBarWindow(window);
        FilePz(pz);
    }
};

TEST_F(FamilyWalks, WhatThePzCameraReceives)
{
    struct Case {
        const char* name;
        std::function<void(camdoctest::SimulatedPzOf<>&, bartest::RecordingHost&)> arrange;
        std::function<void(CSarnBar&)> walk;
        Lines written;
        size_t messages;
    };
    const auto disp100ns = [](CSarnBar& bar) { EXPECT_EQ(bar.ReportDisp100nsFailures(), 1); };
    const auto on100ns = [](camdoctest::SimulatedPzOf<>&, bartest::RecordingHost& h) {
        h.settings.option.dispTime100nsec = 1;
    };
    const std::vector<Case> cases{
        {"AlreadyAt100ns", on100ns, disp100ns, {}, 0},
        {"To100ns",
         [](camdoctest::SimulatedPzOf<>& pz, bartest::RecordingHost& h) {
             h.settings.option.dispTime100nsec = 1;
             pz.camera->SetText(1124, "6");
         },
         disp100ns,
         {"1124=7"},
         0},
        {"BackToNanoseconds", {}, disp100ns, {"1124=6"}, 0},
        {"RefusedIsTold",
         [](camdoctest::SimulatedPzOf<>& pz, bartest::RecordingHost&) { pz.camera->Refuse(1124, 105); },
         disp100ns,
         {"1124=6"},
         1},
        {"OfflineIsLeftAlone",
         [](camdoctest::SimulatedPzOf<>& pz, bartest::RecordingHost&) { pz.camera->SetConnected(false); }, disp100ns,
         {}, 0},
        {"LevelLabel", {}, [](CSarnBar& bar) { bar.ApplyTextToV6Docs("OFF(level)"); }, {"2114=LEVEL"}, 0},
        {"EdgeLabelAlreadySet", {}, [](CSarnBar& bar) { bar.ApplyTextToV6Docs("ON(edge)"); }, {}, 0},
        {"FanPause",
         [](camdoctest::SimulatedPzOf<>&, bartest::RecordingHost& h) { h.settings.program.fanPauseTime = 45; },
         [](CSarnBar& bar) { EXPECT_NE(bar.SetFanPauseTimeOnPzDocs(), 0); },
         {"1655=45"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texts = std::make_shared<TextWindow>();
        host->settings = AppSettings();
        camdoctest::SimulatedPzOf<> pz;
        FreshBarWithPz(pz, texts);
        if (c.arrange)
            c.arrange(pz, *host);
        pz.camera->ClearLog();
        c.walk(*bar);
        EXPECT_EQ(pz.camera->Writes(), c.written);
        ASSERT_EQ(texts->v6Texts.size(), c.messages);
        if (c.messages != 0) {
            EXPECT_EQ(texts->v6Texts[0].first, 1u) << "the camera's node";
            EXPECT_EQ(texts->v6Texts[0].second, "Failed to set Disp 100 nsec.");
        }
    }
}

// What the bar's questions and refreshes over the SDK-v6 family answer
// with the PZ camera filed, connected or gone.
TEST_F(FamilyWalks, WhatTheWalksAnswerOverThePzCamera)
{
    using Pz = camdoctest::SimulatedPzOf<>;
    struct Case {
        const char* name;
        std::function<void(Pz&)> arrange;
        std::function<std::string(CSarnBar&, Pz&)> answer;
        std::string expected;
    };
    const auto offline = [](Pz& pz) { pz.camera->SetConnected(false); };
    const auto copyFrames = [](const char* text) { return [text](Pz& pz) { pz.camera->SetText(1657, text); }; };
    const auto anyCopyFrames = [](CSarnBar& bar, Pz&) { return std::to_string(bar.AnyPzCopyFrameSet()); };
    const auto cached1088 = [](void (CSarnBar::*refresh)()) {
        return [refresh](CSarnBar& bar, Pz& pz) {
            (bar.*refresh)();
            return pz.doc.GetCachedParam1088Text();
        };
    };
    const auto kinds = [](CSarnBar& bar, Pz&) {
        return std::to_string(bar.HasCamerasKind18()) + std::to_string(bar.HasCamerasKind9()) +
               std::to_string(bar.HasCamerasKind13()) + std::to_string(bar.HasCamerasKind15to17());
    };
    const auto storageText = [](CSarnBar& bar, Pz& pz) {
        std::string text;
        const uint16_t code = bar.FormatStorageErrorText(pz.doc, text);
        const bool namesTheNode = text.find("CID:\t\t\t\t\t1\nSegment:") != std::string::npos;
        return std::to_string(code) + (namesTheNode ? " node 1" : " " + text);
    };
    const auto pzFlag = [](CSarnBar& bar, Pz& pz) {
        EXPECT_EQ(bar.RefreshPzParam1673Flags(), 1);
        return std::to_string(pz.doc.IsParam1673Present());
    };
    const std::vector<Case> cases{
        {"The1088TextIsCached", [](Pz& pz) { pz.camera->SetText(1088, "ABC"); },
         cached1088(&CSarnBar::RefreshV6Param1088Texts), "ABC"},
        {"AGoneCameraKeepsItsCopy", offline, cached1088(&CSarnBar::RefreshV6Param1088Texts), ""},
        {"TheV5RefreshLeavesTheV6Map", {}, cached1088(&CSarnBar::RefreshV5Param1088Texts), ""},
        {"FramesToCopy", copyFrames("1 2 3"), anyCopyFrames, "1"},
        {"NoFramesToCopy", copyFrames("1 2 0"), anyCopyFrames, "0"},
        {"NoCopyRecordWhileGone", offline, anyCopyFrames, "0"},
        {"OnlyTheSdkV6FamilyHasCameras", {}, kinds, "0010"},
        {"StorageShortOfCapacity", {}, storageText, "116 node 1"},
        {"The1673FlagWithAText", [](Pz& pz) { pz.camera->SetText(1673, "P0 x"); }, pzFlag, "1"},
        {"The1673FlagWithoutText", [](Pz& pz) { pz.camera->SetText(1673, ""); }, pzFlag, "0"},
        {"The1673FlagWhileGone", offline, pzFlag, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pz pz;
        FreshBarWithPz(pz);
        if (c.arrange)
            c.arrange(pz);
        EXPECT_EQ(c.answer(*bar, pz), c.expected);
    }
}

// PASS on a PZ camera after the SDK-v6 family's set-up: to 1673 in VIEW or
// 1674 otherwise only while the camera had a 1673 text when it connected,
// else to 1090 as on the BZ cameras.
TEST_F(FamilyWalks, PassFollowsWhatTheSdkV6ConnectionFoundOf1673)
{
    struct Case {
        const char* name;
        const char* text1673;
        const char* status;
        Lines written;
    };
    const Case cases[] = {
        {"NoTextGoesTo1090", "", "VIEW", {"1090="}},
        {"TextInViewGoesTo1673", "P0 x", "VIEW", {"1673=PASS"}},
        {"TextInReadyGoesTo1674", "P0 x", "READY", {"1674=PASS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camdoctest::SimulatedPzOf<> pz;
        FreshBarWithPz(pz);
        pz.camera->SetText(1673, c.text1673);
        bar->OnV6Connected(1);
        pz.doc.SetStatusText(c.status);
        pz.camera->ClearLog();
        EXPECT_EQ(pz.doc.TriggerCamParam1090(), 1);
        EXPECT_EQ(pz.camera->Writes(), c.written);
    }
}

// A camera as the bar's trigger settings reach it: a PZ camera (kind 13)
// unless told.
class TriggerPairDoc : public bartest::ScriptedDoc {
public:
    TriggerPairDoc(bartest::CallLog& log, bool pz7, int kind = 13) : ScriptedDoc(log, kind, "pz"), pz7_(pz7) {}
    int SetTrig1Polarity(const std::string& text) override
    {
        calls.push_back("polarity " + text);
        return 1;
    }
    int SetX9Param6202Text(const std::string& text) override
    {
        calls.push_back("6202 " + text);
        return 1;
    }
    int32_t GetCachedPz7Value() override { return pz7_ ? 1 : 0; }
    int SetTrigInputAndPolarity(const std::string& input, const std::string& polarity) override
    {
        calls.push_back("both " + input + " " + polarity);
        return 1;
    }
    int SetTrigInputPart(const std::string& input) override
    {
        calls.push_back("input " + input);
        return 1;
    }
    int SetTrigPolarityPart(const std::string& polarity) override
    {
        calls.push_back("polarity " + polarity);
        return 1;
    }
    Lines calls;

private:
    bool pz7_;
};

TEST_F(FamilyWalks, TriggerInputAndPolarityReachThePz7CamerasAsFarAsTheyAreSet)
{
    struct Case {
        int32_t trigSel;
        int32_t epo;
        Lines calls;
    };
    const Case cases[] = {
        {1, 2, {"both TRIG1 Posi"}},
        {4, 0, {"input BOTH"}},
        {-1, 1, {"polarity Nega"}}, // "---": the cameras differ, nothing to write
        {0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.trigSel << "/" << c.epo);
        source->docs.clear();
        auto pz7 = std::make_shared<TriggerPairDoc>(log, true);
        auto older = std::make_shared<TriggerPairDoc>(log, false);
        source->docs = {pz7, older};
        CIoParamVer3 set;
        set.TrigSel = c.trigSel;
        set.Epo = c.epo;
        bar->ApplyIoParamToPzDocs(set);
        EXPECT_EQ(pz7->calls, c.calls);
        EXPECT_TRUE(older->calls.empty()) << "not a PZ7 camera";
    }
}

TEST_F(FamilyWalks, TheTwoTriggerTextsReachTheV3CamerasBothAlways)
{
    struct Case {
        CSarnBar::TextPair texts;
        int32_t both;
        Lines calls;
    };
    const Case cases[] = {
        {{"Posi", "ON"}, 1, {"polarity Posi", "6202 ON"}},
        {{"", "ON"}, 0, {"polarity ", "6202 ON"}},
        {{"Nega", ""}, 0, {"polarity Nega", "6202 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.First + "/" + c.texts.Second);
        auto v3 = std::make_shared<TriggerPairDoc>(log, false, 18);
        auto other = std::make_shared<TriggerPairDoc>(log, false);
        source->docs = {v3, other};
        bar->ApplyTrigTextsToGroup1(c.texts);
        EXPECT_EQ(v3->calls, c.calls);
        EXPECT_TRUE(other->calls.empty()) << "not a V3 camera";
        EXPECT_EQ(CSarnBar::HasBothTexts(c.texts), c.both);
    }
}

class VarRateDoc : public bartest::ScriptedDoc {
public:
    VarRateDoc(bartest::CallLog& log, std::string n, bool onOff) : ScriptedDoc(log, 9, std::move(n)), onOff_(onOff) {}
    bool IsParam2079OnOff() override { return onOff_; }

private:
    bool onOff_;
};

TEST_F(FamilyWalks, TheFirstCameraWithAVariableRateModeOrTheLast)
{
    VarRateDoc a(log, "a", false);
    VarRateDoc b(log, "b", true);
    VarRateDoc c(log, "c", true);
    EXPECT_EQ(CSarnBar::FindFirstDocWithParam2079({}), nullptr);
    EXPECT_EQ(CSarnBar::FindFirstDocWithParam2079({&a, &b, &c}), &b);
    EXPECT_EQ(CSarnBar::FindFirstDocWithParam2079({&a, &a}), &a);
    VarRateDoc last(log, "last", false);
    EXPECT_EQ(CSarnBar::FindFirstDocWithParam2079({&a, &last}), &last);
}

TEST_F(FamilyWalks, TheSdkV5ControlsTakeTheAttentionLimits)
{
    host->settings.attention.updtDrvTimeOut = 61000;
    host->settings.attention.syncModeTimeOut = 41000;
    host->settings.attention.lowlightTimeOut = 21000;
    host->settings.attention.defaultTimeOut = 16000;
    host->settings.attention.rangeTimeOut = 22000;
    host->settings.option.sbkorExeTimeout = 17000;
    camdoctest::SimulatedV5Camera v5;
    camdoctest::SimulatedPzOf<> pz;
    pz.control.Limits() = camsdk::AttentionLimits();
    bartest::ScriptedDoc other(log, 18, "v3");
    bar->ApplyAttentionTimeouts({&other, &v5.doc, &pz.doc});
    for (camsdk::CStoreCamCtl* control : {static_cast<camsdk::CStoreCamCtl*>(&v5.control),
                                          static_cast<camsdk::CStoreCamCtl*>(&pz.control)}) {
        const camsdk::AttentionLimits& limits = control->Limits();
        EXPECT_EQ(limits.updateDriver, 61000u);
        EXPECT_EQ(limits.syncMode, 41000u);
        EXPECT_EQ(limits.lowLight, 21000u);
        EXPECT_EQ(limits.standard, 16000u);
        EXPECT_EQ(limits.range, 22000u);
        EXPECT_EQ(limits.execution, 17000u);
        EXPECT_EQ(limits.eventId18, 60000u) << "fixed";
    }
}

std::vector<std::pair<uint64_t, uint64_t>> g_closed;
int32_t CloseDevice(uint64_t handle, uint64_t again)
{
    g_closed.emplace_back(handle, again);
    return 1;
}

// An add-in whose close call is noted in g_closed.
struct ClosingAddin {
    ClosingAddin()
    {
        g_closed.clear();
        table[0] = 31;
        table[10] = reinterpret_cast<AIWord>(&CloseDevice);
        acq->SetTable(table);
    }
    AIWord table[32] = {};
    std::shared_ptr<addin::AIWAcq> acq = std::make_shared<addin::AIWAcq>();
};

TEST_F(FamilyWalks, ADisconnectClosesEveryOpenAddinDevice)
{
    ClosingAddin device;
    const std::shared_ptr<addin::AIWAcq>& acq = device.acq;
    bar->GetCameraAddins().push_back(acq);
    bar->GetAddinCallbacks().push_back({acq, 1, 7, "AD1"});
    bar->GetAddinCallbacks().push_back({acq, 0, 0, "never opened"});
    bar->GetAddinCallbacks().push_back({acq, 1, 9, "AD2"});
    bar->ReleaseAddinCallbacks();
    EXPECT_EQ(g_closed, (std::vector<std::pair<uint64_t, uint64_t>>{{7, 7}, {9, 9}}));
    EXPECT_TRUE(bar->GetAddinCallbacks().empty());
    bar->ReleaseAddinCallbacks();
    EXPECT_EQ(g_closed.size(), 2u) << "closed once";
    bar->GetCameraAddins().clear();
}

TEST_F(FamilyWalks, TheBarGoingClosesEveryOpenAddinDevice)
{
    ClosingAddin device;
    bar->GetAddinCallbacks().push_back({device.acq, 1, 7, "AD1"});
    bar.reset();
    EXPECT_EQ(g_closed, (std::vector<std::pair<uint64_t, uint64_t>>{{7, 7}}));
}

TEST_F(FamilyWalks, TheStopCommandIsReportedAfterItRan)
{
    Add(kFamilyV5, 1, "a");
    EXPECT_EQ(bar->RunCommand6AndReport(), 1);
    EXPECT_EQ(bar->Sequence().GetReportFlags(), 0x10);
    EXPECT_NE(std::find(log.begin(), log.end(), "V5 stop 0"), log.end());
}

TEST_F(FamilyWalks, TheSequencesFilesAreDeleted)
{
    testing_support::TempDir dir;
    const std::string a = CombinePath(dir.path().string(), "a.tvr");
    const std::string b = CombinePath(dir.path().string(), "b.tvr");
    std::ofstream(a) << "a";
    std::ofstream(b) << "b";
    bar->Sequence().AddSequenceFile(a);
    bar->Sequence().AddSequenceFile("");
    bar->Sequence().AddSequenceFile(b);
    bar->DeleteSequenceFiles();
    EXPECT_FALSE(IsExistingFile(a));
    EXPECT_FALSE(IsExistingFile(b));
}

} // namespace
