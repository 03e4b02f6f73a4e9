// A camera's status change: the common status, the busy cursor, the add-ins
// and the automatic sequence's step posted to the bar; the trigger-mode
// check of one-shot control.

#include "AllCamerasFixture.h"
#include "camera/bar/SarnBarTables.h"

#include <gtest/gtest.h>

using namespace camerabar;

namespace {

class StatusChange : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    StatusChange()
    {
        host->settings.sarn.autoSeq = 1; // one-shot control
        bar = std::make_unique<CSarnBar>(host, Context());
        bar->CreateBarWindow(window);
        bar->SetCommandTargets(std::make_unique<bartest::RecordingTargets>(log, familyResults));
        bar->SetConnected(true);
    }
    // The sequence steps and 0x8010 posts the change left, taken from the
    // queue: the steps themselves are not run here.
    std::vector<uintptr_t> Steps(uint32_t message = kMsgSequenceStep)
    {
        std::vector<uintptr_t> steps;
        for (const ui::MessageQueue::Message& posted : window->Take()) {
            if (posted.msg == message)
                steps.push_back(posted.wParam);
        }
        return steps;
    }
};

struct StatusCase {
    const char* name;
    std::vector<const char*> statuses; // of the cameras; the first changed
    bool viewFirst;
    std::vector<uintptr_t> steps;
    int busyAfter; // starting from one level
};

TEST_F(StatusChange, TheSharedStatusDecidesTheStepPosted)
{
    const StatusCase cases[] = {
        {"all READY", {"READY", "READY"}, false, {}, 1},
        {"all VIEW", {"VIEW", "VIEW"}, false, {2}, 1},
        {"all ARM", {"ARM", "ARM"}, false, {3}, 1},
        {"VIEW and READY", {"VIEW", "READY"}, false, {}, 2},
        {"the changed camera records", {"REC", "ARM"}, false, {4}, 2},
        {"V3 cameras sent to VIEW first", {"VIEW", "READY"}, true, {2}, 1},
    };
    // Two V3 cameras and one SDK-v5 camera that stays in its own state.
    auto first = Add(kFamilyV3, 1, "first");
    auto second = Add(kFamilyV3, 2, "second");
    auto other = Add(kFamilyV5, 1, "other");
    for (const StatusCase& c : cases) {
        first->SetStatus(c.statuses[0]);
        second->SetStatus(c.statuses[1]);
        other->SetStatus(c.viewFirst ? "READY" : c.statuses[1]);
        if (c.viewFirst) {
            second->SetStatus("VIEW");
            // The REC request that found READY V3 cameras sets the flag.
            first->SetStatus("READY");
            bar->RunV3Command2();
            first->SetStatus("VIEW");
        }
        while (host->MainFrame()->BusyCount() > 0)
            host->MainFrame()->EndBusyCursor();
        host->MainFrame()->BeginBusyCursor();
        bar->OnCameraStatusChanged(*first);
        EXPECT_EQ(Steps(), c.steps) << c.name;
        EXPECT_EQ(host->MainFrame()->BusyCount(), c.busyAfter)
            << c.name << ": ended on a shared status, then begun again while the watch waits";
        bar->ClearV3ViewFirst();
    }
}

TEST_F(StatusChange, WhileNotConnectedOnlyTheCommonStatusChanges)
{
    bar->SetConnected(false);
    auto a = Add(kFamilyV5, 1, "a");
    a->SetStatus("VIEW");
    host->MainFrame()->BeginBusyCursor();
    bar->OnCameraStatusChanged(*a);
    EXPECT_EQ(bar->GetCommonStatus(), "VIEW");
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(host->MainFrame()->BusyCount(), 1);

    auto b = Add(kFamilyV5, 2, "b");
    b->SetStatus("READY");
    bar->OnCameraStatusChanged(*b);
    EXPECT_EQ(bar->GetCommonStatus(), "VIEW") << "not shared: the common status stays";
}

TEST_F(StatusChange, AnUnsuitableTriggerModeIsShownOnceAndStopsTheSequence)
{
    auto cam = Add(kFamilyV5, 1, "bz-one");
    cam->mode = "EVENT(A)";
    cam->SetStatus("VIEW");
    bar->OnCameraStatusChanged(*cam);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].type & ui::MB_ICONMASK, ui::MB_ICONERROR);
    EXPECT_NE(boxes.Asked()[0].text.find("\tbz-one              \tEVENT(A)            \n"), std::string::npos);
    const auto posted = Posted();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), std::make_pair(uint32_t{kMsgNoOp8010}, uintptr_t{0})), 1);
    EXPECT_EQ(std::count_if(posted.begin(), posted.end(), [](auto p) { return p.first == kMsgSequenceStep; }), 0);

    bar->OnCameraStatusChanged(*cam);
    EXPECT_EQ(boxes.Asked().size(), 1u) << "shown once";
    EXPECT_TRUE(Posted().empty()) << "and nothing posted the second time";
}

TEST_F(StatusChange, StopOnReadyEndsTheSequence)
{
    auto cam = Add(kFamilyV5, 1, "a");
    host->SetStopOnReadyRequest(true);
    bar->OnCameraStatusChanged(*cam);
    EXPECT_TRUE(Steps().empty()) << "the sequence is not at its first step";
    EXPECT_TRUE(host->IsStopOnReadyRequested());
}

TEST_F(StatusChange, TriggerModeTexts)
{
    struct Case {
        const char* mode;
        bool suitable;
        const char* normalized;
    };
    const Case cases[] = {{"NORMAL(A)", false, "NORMAL"},  {"NORMAL(L)", false, "NORMAL"}, {"EVENT(L)", false, "EVENT"},
                          {"BURST(A)", false, "BURST"},    {"MULTIS(L)", false, "MULTI(A)"}, {"NORMAL", true, ""},
                          {"MULTI(A)", true, ""},          {"multis(a)", true, ""}};
    auto cam = Add(kFamilyV5, 1, "cam");
    Add(kFamilyV6, 1, "pz")->mode = "EVENT(A)"; // only the SDK-v5 family is looked at
    for (const Case& c : cases) {
        cam->mode = c.mode;
        std::string text;
        EXPECT_EQ(bar->CheckTriggerModes(text, 0), c.suitable) << c.mode;
        EXPECT_EQ(CSarnBar::NormalizeRecModeText(c.mode), c.normalized) << c.mode;
        if (!c.suitable) {
            EXPECT_NE(text.find(std::string("\t") + c.mode), std::string::npos) << c.mode;
            EXPECT_NE(text.find(std::string("\t-> ") + c.normalized + "\n"), std::string::npos) << c.mode;
        }
    }
    host->settings.sarn.autoSeq = 0;
    CSarnBar plain(host, Context());
    std::string text;
    EXPECT_TRUE(plain.CheckTriggerModes(text, 1)) << "without one-shot control nothing is checked";
}

TEST_F(StatusChange, ConversionJobsAfterASequenceRun)
{
    Add(kFamilyV5, 1, "cam");
    EXPECT_EQ(bar->CollectConversionJobs(), 0) << "no sequence run";
    EXPECT_TRUE(Steps().empty());

    struct Running : bartest::RecordingHost {
        struct Frame : CameraMainFramePort {
            bool IsSequenceRunning() const override { return true; }
        } frame;
        CameraMainFramePort* MainFrame() override { return &frame; }
    };
    host = std::make_shared<Running>();
    bar = std::make_unique<CSarnBar>(host, Context());
    bar->CreateBarWindow(window);
    EXPECT_EQ(bar->CollectConversionJobs(), 1);
    EXPECT_TRUE(bar->Sequence().ConversionJobs().empty()) << "no camera names a conversion";
    EXPECT_EQ(Steps(), (std::vector<uintptr_t>{7})) << "the conversion step is posted all the same";
}

TEST_F(StatusChange, TheCommandEndWatchIsDoneWhenEveryWatchedCameraEnded)
{
    auto a = Add(kFamilyV5, 1, "a");
    auto b = Add(kFamilyV5, 2, "b");
    auto off = Add(kFamilyV5, 3, "off");
    off->connected = false;
    EXPECT_EQ(bar->IsCommandEndWatchDone(), 0) << "nothing watched";
    EXPECT_EQ(bar->StartCommandEndWatch(1), 1);
    EXPECT_EQ(off->GetCommandEndWatch().active, 0);
    a->NoteCommandEnd(0);
    a->NoteCommandEnd(1);
    b->NoteCommandEnd(0);
    EXPECT_EQ(bar->IsCommandEndWatchDone(), 0) << "b has only its first mark";
    EXPECT_EQ(b->GetCommandEndWatch().active, 1) << "and stays watched";
    b->NoteCommandEnd(1);
    EXPECT_EQ(bar->IsCommandEndWatchDone(), 1);
    EXPECT_EQ(a->GetCommandEndWatch().active, 0) << "done disarms every camera";
}

} // namespace
