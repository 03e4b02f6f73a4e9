// What the camera frame does on activation with the main window's menu, and
// the question before a recording overwrites images not yet saved.

#include "CameraFrameFixture.h"

#include "docview/ui/ToolBarkt.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/CommandRouter.h"
#include "support/CaseName.h"

#include <QDialog>
#include <QMenu>

#include <set>
#include <tuple>

namespace {

using namespace camframetest;

std::set<uint32_t> CommandsOf(const QMenu* menu)
{
    std::set<uint32_t> ids;
    for (QAction* action : menu->actions()) {
        if (const QMenu* sub = action->menu())
            ids.merge(CommandsOf(sub));
        else if (const uint32_t id = ui::CommandRouter::CommandId(action))
            ids.insert(id);
    }
    return ids;
}

class Menus : public CameraFrame {
protected:
    std::set<uint32_t> Shown(int popup) const { return CommandsOf(main->ShownMenus().at(popup)); }
};

TEST_F(Menus, ActivationTakesOutWhatTheProgramDoesNotOffer)
{
    Open();
    ASSERT_EQ(main->ShownMenus().size(), 7);
    EXPECT_EQ(Shown(1), std::set<uint32_t>{kCmdZoomIn});
    EXPECT_EQ(Shown(2), std::set<uint32_t>{});
    EXPECT_EQ(Shown(6), std::set<uint32_t>{kCmdZoomIn});
    // A second camera window and a return to the first change nothing more.
    Open();
    main->MdiArea()->activatePreviousSubWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(1), std::set<uint32_t>{kCmdZoomIn});
    EXPECT_EQ(Shown(6), std::set<uint32_t>{kCmdZoomIn});
}

TEST_F(Menus, ItemsStayWhereTheProgramOffersThem)
{
    services.recordingStatus = true;
    services.pz1Functions = true;
    services.oneShotControl = true;
    Open();
    EXPECT_EQ(Shown(1), (std::set<uint32_t>{kCmdZoomIn, kCmdRecordingStatus}));
    EXPECT_EQ(Shown(2), std::set<uint32_t>{kCmdOneShotStart});
    EXPECT_EQ(Shown(6), (std::set<uint32_t>{kCmdZoomIn, kCmdPzEvaluation}));
}

TEST_F(Menus, ActivationLaysOutTheCameraPanelForTheBaseFrame)
{
    Open();
    EXPECT_FALSE(frame->GetCameraPanelControl(1579)->isHidden());
    EXPECT_FALSE(frame->GetCameraPanelControl(1580)->isHidden());
}

struct RecordStartCase {
    const char* name;
    bool blocked;
    bool imageProtected;
    bool autoDownload;
    bool noPlayData;
    int32_t segmentState;
    int answer;
    bool result;
    bool asked;
    Log log;
};

class RecordStart : public CameraFrame, public testing::WithParamInterface<RecordStartCase> {};

TEST_P(RecordStart, AsksOnlyWhenUnsavedImagesWouldBeLost)
{
    const RecordStartCase& c = GetParam();
    ui::MessageBoxAnswers answers{c.answer};
    Open("READY");
    bar->recordBlocked = c.blocked;
    mainFrame->imageProtected = c.imageProtected;
    mainFrame->autoDownload = c.autoDownload;
    doc->noPlayData = c.noPlayData;
    doc->SetSegmentState(c.segmentState);
    EXPECT_EQ(frame->ConfirmRecordStart(), c.result);
    ASSERT_EQ(answers.Asked().size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(answers.Asked()[0].text.rfind("The data of the memory disappears when recording begins.\n", 0), 0u);
        EXPECT_EQ(answers.Asked()[0].type & ui::MB_TYPEMASK, ui::MB_OKCANCEL);
    }
    EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordStart,
    testing::Values(
        RecordStartCase{"the bar forbids it", true, true, false, false, 1, ui::IDOK, false, false, {}},
        RecordStartCase{"images unprotected", false, false, false, false, 1, ui::IDOK, true, false, {}},
        RecordStartCase{"downloads itself", false, true, true, false, 1, ui::IDOK, true, false, {}},
        RecordStartCase{"nothing recorded", false, true, false, true, 1, ui::IDOK, true, false, {}},
        RecordStartCase{"segment saved", false, true, false, false, 0, ui::IDOK, true, false, {}},
        RecordStartCase{"unsaved, OK", false, true, false, false, 1, ui::IDOK, true, true, {}},
        RecordStartCase{"unsaved, Cancel stops every camera", false, true, false, false, 1, ui::IDCANCEL, false, true,
                        {"stop all cameras"}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(Menus, EveryActivationRefreshesTheReferenceLuminanceDialog)
{
    Open();
    EXPECT_EQ(mainFrame->refLumiUpdated, 1);
    Open();
    main->MdiArea()->activatePreviousSubWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(mainFrame->refLumiUpdated, 3) << "the second window's and the return to the first";
}

struct PlayIconCase {
    const char* name;
    bool cameraDoc;
    int type;
    int loopPlay;
    int playing;
    int icon; // 1037's afterwards; 200 is the picture it had
};

class PlayButtonIcon : public CameraFrame, public testing::WithParamInterface<PlayIconCase> {};

TEST_P(PlayButtonIcon, ThePlayButtonShowsTheDocumentsPlayback)
{
    const PlayIconCase& c = GetParam();
    cameraDocument = c.cameraDoc;
    Open();
    if (doc) {
        doc->SetLoopPlay(c.loopPlay);
        doc->SetPlaying(c.playing);
    }
    CToolBarkt* playBar = bars->MainBar();
    ASSERT_NE(playBar, nullptr);
    playBar->SetButtonIcon(200, kCmdPlay);
    cameraFrame->SetPlayButtonIcon(c.type);
    EXPECT_EQ(playBar->GetButtonIcon(kCmdPlay), c.icon);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayButtonIcon,
    testing::Values(PlayIconCase{"type 0 loop playing", true, 0, 1, 1, 1106},
                    PlayIconCase{"type 0 playing", true, 0, 0, 1, 215},
                    PlayIconCase{"type 0 idle", true, 0, 0, 0, 199},
                    PlayIconCase{"type 1", true, 1, 0, 0, 215},
                    PlayIconCase{"type 2", true, 2, 0, 0, 1349},
                    PlayIconCase{"type 3 changes nothing", true, 3, 0, 1, 200},
                    PlayIconCase{"no camera document", false, 1, 0, 0, 200}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(CameraFrame, ThePlayButtonOfAnInactiveDocumentStays)
{
    Open();
    ScriptedCameraDoc* first = doc;
    CDevCtrlChildFrame* firstFrame = cameraFrame;
    Open();
    ASSERT_FALSE(first->IsActive());
    bars->MainBar()->SetButtonIcon(200, kCmdPlay);
    firstFrame->SetPlayButtonIcon(1);
    EXPECT_EQ(bars->MainBar()->GetButtonIcon(kCmdPlay), 200);
    cameraFrame->SetPlayButtonIcon(1);
    EXPECT_EQ(bars->MainBar()->GetButtonIcon(kCmdPlay), 215);
}

TEST_F(CameraFrame, AWarningBroughtForwardSwitchesTheWarningDisplayOn)
{
    for (const bool timely : {false, true}) {
        SCOPED_TRACE(timely);
        services.warningTimelyDisp = timely;
        *services.warningDisplay = false;
        Open();
        auto* popup = new QDialog(main.get());
        popup->show();
        QApplication::setActiveWindow(main.get());
        cameraFrame->BringLastPopupToFront();
        EXPECT_EQ(*services.warningDisplay, timely);
        if (timely)
            EXPECT_TRUE(QTest::qWaitForWindowActive(popup));
        delete popup;
    }
}

TEST_F(CameraFrame, TheBaseFrameGivesItsDocumentTheFixedStateIcon)
{
    Open();
    doc->SetStateIconIndex(3);
    EXPECT_EQ(frame->SetDocumentStateIcon(), doc);
    EXPECT_EQ(doc->GetStateImage(), 8);
}

struct PlayRangeCase {
    const char* name;
    bool keepRange;
    bool connected;
    bool barHasScene;
    bool applied;
};

class PlayRangeFromBar : public CameraFrame, public testing::WithParamInterface<PlayRangeCase> {};

TEST_P(PlayRangeFromBar, TheKeptDownloadRangeBecomesThePlayRange)
{
    const PlayRangeCase& c = GetParam();
    services.tvrsDownloadRange = c.keepRange;
    Open("READY");
    doc->connected = c.connected;
    if (c.barHasScene)
        bar->downloadRange = std::pair{BlockFrame{1, 20}, BlockFrame{2, 90}};
    frame->ApplyPlayRangeFromMainFrame();
    const std::vector<BlockFrame> starts = c.applied ? std::vector<BlockFrame>{{1, 20}} : std::vector<BlockFrame>{};
    const std::vector<BlockFrame> ends = c.applied ? std::vector<BlockFrame>{{2, 90}} : std::vector<BlockFrame>{};
    EXPECT_EQ(doc->starts, starts);
    EXPECT_EQ(doc->ends, ends);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayRangeFromBar,
    testing::Values(PlayRangeCase{"kept, connected", true, true, true, true},
                    PlayRangeCase{"kept, not connected", true, false, true, true},
                    PlayRangeCase{"not kept, connected", false, true, true, false},
                    PlayRangeCase{"not kept, not connected", false, false, true, false},
                    PlayRangeCase{"kept, no scene in the bar", true, true, false, false}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

struct MoveCase {
    const char* name;
    BlockFrame asked;
    int32_t roundStep;
    BlockFrame moved;
};

class PlayPositionMove : public CameraFrame, public testing::WithParamInterface<MoveCase> {};

// Block 1 holds frames 10 to 50, block 2 frames 0 to 20.
TEST_P(PlayPositionMove, TheCameraDocumentGoesToTheKeptPosition)
{
    const MoveCase& c = GetParam();
    Open("READY");
    SBILIST list;
    list.mode = 2;
    for (const auto& [number, first, last] : {std::tuple<int16_t, int32_t, int32_t>{1, 10, 50}, {2, 0, 20}}) {
        SbiBlock block;
        block.number = number;
        block.first = first;
        block.last = last;
        list.blocks.push_back(block);
    }
    list.count = 2;
    doc->SetBlockList(list);
    doc->roundStep = c.roundStep;
    BlockFrame out{9, 9};
    EXPECT_EQ(cameraFrame->MovePlayPosition(out, c.asked, doc), c.moved);
    EXPECT_EQ(out, c.moved);
    EXPECT_EQ(doc->GetCurFrame(), c.moved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayPositionMove,
    testing::Values(MoveCase{"inside its block", {1, 30}, 0, {1, 30}},
                    MoveCase{"before the block's first frame", {1, 3}, 0, {1, 10}},
                    MoveCase{"after the block's last frame", {2, 40}, 0, {2, 20}},
                    MoveCase{"corrected by the document after the clamp", {1, 60}, 1, {1, 51}},
                    MoveCase{"a block the list does not hold", {5, 7}, 0, {5, 0}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(CameraFrame, AnotherDocumentOnlyGetsThePositionCopied)
{
    Open();
    BlockFrame out{9, 9};
    EXPECT_EQ(cameraFrame->MovePlayPosition(out, BlockFrame{1, 3}, nullptr), (BlockFrame{1, 3}));
    EXPECT_EQ(out, (BlockFrame{1, 3}));
}

} // namespace
