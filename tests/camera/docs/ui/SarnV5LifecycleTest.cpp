// The fifth-generation frame's camera set-up, its reset when the camera is
// detached, the bars while it is active and the "PC is locked" notice.

#include "CameraFrameFixture.h"

#include "camera/docs/ui/CSarnV5ChildFrame.h"
#include "platform/app/MessageBoxAnswers.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace {

using namespace camframetest;

class LiveHost : public CameraDocHost {
public:
    bool LiveEnabled() const override { return live; }
    bool live = true;
    // The five status values the application keeps per status text.
    std::optional<std::array<int32_t, 5>> FindWindowPlacement(const std::string& status) const override
    {
        const auto it = placements.find(status);
        return it == placements.end() ? std::nullopt : std::optional(it->second);
    }
    std::map<std::string, std::array<int32_t, 5>> placements;
};

// A camera that logs the set-up steps it is asked for.
class SetUpDoc : public ScriptedCameraDoc {
public:
    explicit SetUpDoc(Log& log) : ScriptedCameraDoc(log), log_(log) {}
    int RefreshShutterInfo() override { return Note("shutter"); }
    int ApplyRecordModeText() override { return Note("record mode"); }
    int ApplyImageOrientation() override { return Note("orientation"); }
    int ApplyLivePollingRate() override { return Note("polling rate"); }
    int SetDisplayProperty(const std::string& text) override { return Note("display property " + text); }
    void ApplyFullResSetting() override { Note("full resolution"); }
    int GetSegmentCount() const override { return 4; }
    int32_t GetCurrentSegment() override { return 2; }
    bool GetBlockPlayRange(BlockFrame&, BlockFrame&) override { return Note("play range") != 0; }

private:
    int Note(const std::string& entry)
    {
        log_.push_back(entry);
        return 1;
    }
    Log& log_;
};

class MessageMainFrame : public WatchedMainFrame {
public:
    explicit MessageMainFrame(Log& log) : log_(log) {}
    void ShowMessage(const std::string& text) override { log_.push_back("message " + text); }
    void CloseMessage() override { log_.push_back("message closed"); }
    bool TakePcLockedFlag() override { return std::exchange(pcLocked, false); }
    bool pcLocked = false;

private:
    Log& log_;
};

class SarnV5Lifecycle : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        services.mainFrame = messages;
        makeDocument = [this] {
            auto made = std::make_unique<SetUpDoc>(log);
            made->SetHost(host);
            return made;
        };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new CSarnV5ChildFrame(d, t, services, {.convertType = "BMP"});
        };
    }
    CSarnV5ChildFrame* V5() const { return static_cast<CSarnV5ChildFrame*>(cameraFrame); }
    bool Has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    size_t IndexOf(const std::string& entry) const
    {
        return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
    }

    std::shared_ptr<MessageMainFrame> messages = std::make_shared<MessageMainFrame>(log);
    std::shared_ptr<LiveHost> host = std::make_shared<LiveHost>();
};

TEST_F(SarnV5Lifecycle, SetUpReadsTheCameraInOrderAndMarksTheDocumentReady)
{
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "live images" : "no live images");
        host->live = live;
        Open("READY");
        doc->SetInitialized(false);
        doc->noPlayData = false;
        V5()->QueueCameraError(1, 5, 7, "E1");
        log.clear();
        V5()->InitCameraSettings();
        QCoreApplication::processEvents();

        const Log order{"message Setting parameters to '' ...", "shutter", "record mode", "orientation",
                        "polling rate", "display property BMP", "full resolution", "message closed"};
        Log steps;
        std::copy_if(log.begin(), log.end(), std::back_inserter(steps),
                     [&](const std::string& e) { return std::find(order.begin(), order.end(), e) != order.end(); });
        EXPECT_EQ(steps, order);
        EXPECT_TRUE(doc->IsInitialized());
        EXPECT_EQ(V5()->SegmentCount(), 4u);
        EXPECT_EQ(V5()->NoPlayDataFlag(), 0) << "the camera holds play data";
        EXPECT_EQ(doc->GetSavedSegment(), 2);
        EXPECT_TRUE(V5()->Download().QueuedErrors().empty());
        // Without live images the frame asks for the camera's still picture.
        EXPECT_EQ(Has("timer 114"), !live);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(SarnV5Lifecycle, DetachResetsTheFrameAndClosesTheSetUpsBusyLevel)
{
    Open("READY");
    doc->SetFrameConnected(true);
    V5()->SetNoPlayDataFlag(0);
    mainFrame->BeginBusyCursor();
    messages->BeginBusyCursor();
    log.clear();
    V5()->ResetOnDetach();
    EXPECT_EQ(V5()->NoPlayDataFlag(), 1);
    EXPECT_TRUE(doc->HasStatusText("Detached"));
    EXPECT_EQ(messages->BusyCount(), 0);
    EXPECT_TRUE(Has("message closed"));
    V5()->ResetOnDetach();
    EXPECT_EQ(messages->BusyCount(), 0) << "a second reset closes no level it does not own";
}

// The application's values for "Detached", or the document's defaults
// where it keeps none, when the camera goes.
TEST_F(SarnV5Lifecycle, StatusValuesFollowTheStatusText)
{
    using Values = CDevCtlDoc::WindowPlacement;
    const Values defaults{1, 2, 3, 4, 5};
    host->placements = {{"READY", {10, 11, 12, 13, 14}}, {"Detached", {20, 21, 22, 23, 24}}};
    struct Case {
        const char* name;
        std::function<void(CSarnV5ChildFrame&, CDevCtlDoc&)> step;
        Values expected;
    };
    const Case cases[] = {
        {"disconnection", [](CSarnV5ChildFrame& f, CDevCtlDoc&) { f.OnDisconnected(); }, {20, 21, 22, 23, 24}},
        {"detach", [](CSarnV5ChildFrame& f, CDevCtlDoc&) { f.ResetOnDetach(); }, {20, 21, 22, 23, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("READY");
        doc->Placements().defaults = defaults;
        doc->Placements().current = {};
        c.step(*V5(), *doc);
        EXPECT_EQ(doc->Placements().current, c.expected);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    host->placements.clear();
    Open("READY");
    doc->Placements().defaults = defaults;
    V5()->OnDisconnected();
    EXPECT_EQ(doc->Placements().current, defaults) << "no \"Detached\" values kept: the document's own";
}

TEST_F(SarnV5Lifecycle, BarsShowThePlayRangeOnlyWhileTheCameraIsConnected)
{
    for (const bool connected : {true, false}) {
        Open("READY");
        doc->connected = connected;
        log.clear();
        V5()->UpdateMainFrameBars(true);
        EXPECT_EQ(Has("play range"), connected);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

TEST_F(SarnV5Lifecycle, PcLockedNoticeShowsOnceAndClosesOneBusyLevel)
{
    Open("READY");
    ui::MessageBoxAnswers boxes;
    messages->BeginBusyCursor();
    messages->pcLocked = true;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(cameraFrame->FrameTarget()->PostMessage(ui::WM_APP + 15, 1, 0));
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked().front().text, "PC is locked. ");
    EXPECT_EQ(messages->BusyCount(), 0);
}

} // namespace
