// The camera frame's camera-menu commands over a scripted camera and bar:
// USB Save and Download hand the camera to the main frame's commands, the
// segment commands lock, unlock and erase the camera's segments, and the
// steps and jumps of a READY camera make their position current through
// the frame's pending position.

#include "CameraFrameFixture.h"

#include "docview/FrameCommandIds.h"
#include "docview/FrameNavigation.h"
#include "platform/app/CommandUpdate.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QDialog>

namespace {

using namespace camframetest;

// A camera with memory segments: the segment writes it is asked for are
// logged, and one segment can refuse its erase.
class SegmentCameraDoc : public ScriptedCameraDoc {
public:
    explicit SegmentCameraDoc(Log& log) : ScriptedCameraDoc(log), log_(log) {}
    int GetSegmentCount() const override { return segments; }
    bool IsAnySegmentProtected() override { return protectedSegment; }
    int SetCamParam1663(const std::string& text) override
    {
        log_.push_back("erase " + text);
        return text == "CURRENT " + std::to_string(refusing) ? 0 : 1;
    }
    int LockAllSegments() override
    {
        log_.push_back("lock all");
        return 1;
    }
    int UnlockAllSegments() override
    {
        log_.push_back("unlock all");
        return 1;
    }
    int ResetRecParams() override
    {
        log_.push_back("reset recording parameters");
        return 1;
    }

    int segments = 3;
    bool protectedSegment = false;
    int refusing = 0;

private:
    Log& log_;
};

class MenuBar : public RecordingBar {
public:
    explicit MenuBar(Log& log) : RecordingBar(log), log_(log) {}
    void SetSingleDownloadDoc(CDevCtlDoc* doc) override { singleDoc = doc; }
    void HideDocSegments(CDevCtlDoc&) override { log_.push_back("hide segments"); }
    void UpdateDocStateIcons() override { log_.push_back("state icons"); }
    std::vector<CDevCtlDoc*> GetAllCameraDocs() const override { return cameras; }
    CDevCtlDoc* singleDoc = nullptr;
    std::vector<CDevCtlDoc*> cameras;

private:
    Log& log_;
};

// The frame, noting the positions made current.
class PositionFrame : public TestFrame {
public:
    PositionFrame(ui::Document& d, ui::DocTemplate& t, CameraFrameServices s, Log& log)
        : TestFrame(d, t, std::move(s), log), log_(log)
    {
    }
    void SetPendingPosition(const BlockFrame& position, CDevCtlDoc& doc) override
    {
        log_.push_back("pending " + std::to_string(position.block) + ":" + std::to_string(position.frame));
        TestFrame::SetPendingPosition(position, doc);
    }
    void ShowCameraDetailDialog() override { log_.push_back("detail dialog"); }

private:
    Log& log_;
};

class CameraMenuCommands : public CameraFrame {
protected:
    void SetUp() override
    {
        CameraFrame::SetUp();
        services.bar = menuBar;
        makeDocument = [this] { return std::make_unique<SegmentCameraDoc>(log); };
        makeFrame = [this](ui::Document& d, ui::DocTemplate& t) -> CDevCtrlChildFrame* {
            return new PositionFrame(d, t, services, log);
        };
    }
    SegmentCameraDoc* Camera() const { return static_cast<SegmentCameraDoc*>(doc); }
    bool Has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    size_t IndexOf(const std::string& entry) const
    {
        return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
    }

    std::shared_ptr<MenuBar> menuBar = std::make_shared<MenuBar>(log);
};

TEST_F(CameraMenuCommands, UsbSaveAndDownloadNameTheCameraToTheBarThenRunTheMainFramesCommand)
{
    Open();
    for (const auto& [command, posted] : {std::pair{33053u, 33052u}, {32957u, 32824u}}) {
        SCOPED_TRACE(command);
        menuBar->singleDoc = nullptr;
        mainFrame->postedCommands.clear();
        EXPECT_TRUE(cameraFrame->OnCommand(command));
        EXPECT_EQ(menuBar->singleDoc, doc);
        EXPECT_EQ(mainFrame->postedCommands, std::vector<uint32_t>{posted});
    }
}

TEST_F(CameraMenuCommands, LockAndUnlockGoToEverySegmentOfTheCamera)
{
    Open();
    cameraFrame->OnCommand(40084);
    cameraFrame->OnCommand(40085);
    EXPECT_EQ(log, (Log{"lock all", "unlock all"}));
}

TEST_F(CameraMenuCommands, EraseOfAllSegments)
{
    struct Case {
        const char* name;
        bool protectedSegment;
        int answer;
        int refusing;
        uint32_t question;
        bool erased;
        bool failureShown;
    };
    const Case cases[] = {
        {"declined", false, ui::IDNO, 0, camera::IDS_ERASE_SEGMENTS, false, false},
        {"a protected segment, agreed", true, ui::IDYES, 0, camera::IDS_ERASE_SEGMENTS_PROTECTED, true, false},
        {"the second segment refuses", false, ui::IDYES, 2, camera::IDS_ERASE_SEGMENTS, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Camera()->protectedSegment = c.protectedSegment;
        Camera()->refusing = c.refusing;
        mainFrame->shown.clear();
        ui::MessageBoxAnswers boxes{c.answer};
        cameraFrame->OnCommand(40086);
        // Only a complete erase lets the documents of the camera start their
        // segment records afresh.
        EXPECT_EQ(doc->SegInfoCache().size(), c.erased && !c.failureShown ? 3u : 0u);

        ASSERT_GE(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(c.question));
        EXPECT_EQ(boxes.Asked()[0].type, ui::MB_YESNO | ui::MB_ICONWARNING);
        if (!c.erased) {
            EXPECT_TRUE(log.empty()) << Join(log);
            EXPECT_TRUE(mainFrame->shown.empty());
            continue;
        }
        // Hidden first, then every segment tried in order (a refusal stops
        // none), and the icons last.
        EXPECT_LT(IndexOf("hide segments"), IndexOf("erase CURRENT 1"));
        EXPECT_LT(IndexOf("erase CURRENT 1"), IndexOf("erase CURRENT 2"));
        EXPECT_LT(IndexOf("erase CURRENT 2"), IndexOf("erase CURRENT 3"));
        EXPECT_EQ(log.back(), "state icons");
        ASSERT_EQ(mainFrame->shown.size(), 2u);
        EXPECT_NE(mainFrame->shown[0].find("The segments is erased"), std::string::npos);
        EXPECT_EQ(mainFrame->shown[1], "close");
        EXPECT_EQ(mainFrame->BusyCount(), 0);
        EXPECT_EQ(boxes.Asked().size(), c.failureShown ? 2u : 1u);
        if (c.failureShown) {
            EXPECT_EQ(boxes.Asked()[1].text, win::LoadStringText(camera::IDS_ERASE_SEGMENTS_FAILED));
        }
    }
}

TEST_F(CameraMenuCommands, StepsAndTriggerJumpOfAReadyCameraMakeTheirPositionCurrent)
{
    Open("READY");
    cameraFrame->SetNoPlayDataFlag(0);
    // The camera plays its own recording.
    doc->SetTickMaster(1);
    const TimedPosition forward = GetStepForwardTarget(*doc);
    cameraFrame->OnCommand(kCmdStepForward);
    EXPECT_EQ(log, (Log{"pending " + std::to_string(forward.position.block) + ":" +
                        std::to_string(forward.position.frame)}));
    log.clear();
    cameraFrame->OnCommand(kKeyJumpToMark);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("pending ", 0), 0u) << log[0];
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(CameraMenuCommands, ResetOfTheRecordingParametersAsksFirst)
{
    Open();
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        log.clear();
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no question asked";
            accept ? dialog->accept() : dialog->reject();
        });
        ASSERT_TRUE(cameraFrame->OnCommand(33230));
        EXPECT_EQ(Has("reset recording parameters"), accept) << Join(log);
    }
}

TEST_F(CameraMenuCommands, CommentEditWarningSwitchesForEveryFrame)
{
    Open();
    const auto checked = [this] {
        ui::CommandUpdate cmd(33144);
        EXPECT_TRUE(cameraFrame->OnUpdate(cmd));
        return cmd.Check();
    };
    EXPECT_EQ(checked(), std::optional<int>(0));
    ASSERT_TRUE(cameraFrame->OnCommand(33144));
    EXPECT_EQ(checked(), std::optional<int>(1));
    EXPECT_TRUE(*services.warnCommentEdit);
    ASSERT_TRUE(cameraFrame->OnCommand(33144));
    EXPECT_EQ(checked(), std::optional<int>(0));
}

TEST_F(CameraMenuCommands, DetailSettingsAreTheCamerasOwnOnlyForOneCamera)
{
    struct Case {
        const char* name;
        const char* form;
        size_t cameras;
        bool shown;
    };
    for (const Case& c : {Case{"one camera", "SINGLE", 1, true}, Case{"no camera in the bar", "SINGLE", 0, true},
                          Case{"two cameras", "SINGLE", 2, false}, Case{"tabs", "TAB", 1, false}}) {
        SCOPED_TRACE(c.name);
        services.oneConnectSettingDlg = c.form;
        Open();
        menuBar->cameras.assign(c.cameras, doc);
        ASSERT_TRUE(cameraFrame->OnCommand(1090));
        EXPECT_EQ(Has("detail dialog"), c.shown);
    }
}

} // namespace

