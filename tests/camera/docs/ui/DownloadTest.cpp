// A camera frame's side of a download, scripted as the multi-camera bar
// drives it: the start, progress texts relayed back, Cancel pressed (and
// pressed again), a full disk and the end; the reports the bar receives and
// the busy cursor's count after each sequence.

#include "CameraFrameFixture.h"

#include "camera/download/ui/CTvrsDloadDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/CaseName.h"

#include <QLabel>

namespace {

using namespace camframe;
using camframetest::CameraFrame;
using camframetest::Log;

class Download : public CameraFrame {
protected:
    // What the bar does with a progress text: the frame reports kind 1, the
    // bar sends it back as WM_APP+9, the frame reports kind 2, which comes
    // back as WM_APP+16.
    void Progress(const std::string& text)
    {
        frame->SaveProgress(1, text);
        Post(kMsgSaveProgress, 1, 0);
        Post(kMsgDownloadMonitor, 1, 0);
    }
};

TEST_F(Download, ScriptedDownloadWithCancelTwiceAndAFullDisk)
{
    Open("READY");
    frame->SaveStart(1, "4096");
    EXPECT_TRUE(log.empty()) << "the dialog opens once the start has returned";
    QCoreApplication::processEvents();
    EXPECT_EQ(log, Log{"dialog recording /out/run"});

    log.clear();
    Progress("1024");
    EXPECT_EQ(log, (Log{"post 1 (1,0)", "progress 1024", "second ", "post 2 (1,0)"}));

    dialogs->current->cancel = true;
    log.clear();
    Progress("2048");
    Progress("3072");
    EXPECT_EQ(log, (Log{"post 1 (1,0)", "progress 2048", "second ", "post 2 (1,0)", "command 7", "post 1 (1,0)",
                        "progress 3072", "second ", "post 2 (1,0)"}))
        << "a second Cancel is not passed on";
    EXPECT_EQ(mainFrame->BusyCount(), 1);

    mainFrame->diskFull = true;
    log.clear();
    Progress("3500");
    Progress("3600");
    EXPECT_EQ(log, (Log{"post 1 (1,0)", "progress 3500", "second ",
                        "note /out/run/cam_1.tvr\n\tCause : Disk Full. 4348", "command 6", "post 2 (1,0)",
                        "post 1 (1,0)", "progress 3600", "second ", "post 2 (1,0)"}))
        << "the camera stops once";

    log.clear();
    frame->SaveEnd(1);
    Post(kMsgSaveEnd, reinterpret_cast<uintptr_t>(doc), 0);
    EXPECT_EQ(log, (Log{"post 3 (1,0)", "clear check", "all end"}));
    EXPECT_EQ(mainFrame->BusyCount(), 0);

    // The next download closes the old dialog first and may be cancelled
    // and stopped again.
    mainFrame->diskFull = false;
    log.clear();
    frame->SaveStart(1, "4096");
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (Log{"dialog closed", "dialog recording /out/run"}));
    dialogs->current->cancel = true;
    log.clear();
    Post(kMsgDownloadMonitor, 1, 0);
    EXPECT_EQ(log, Log{"command 7"});
    frame->SaveEnd(1);
    Post(kMsgSaveEnd, reinterpret_cast<uintptr_t>(doc), 0);
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

struct CancelCase {
    const char* name;
    bool oneShot;
    bool single;
    bool saving;
    int32_t savingIndex;
    bool cancel;
    bool allCancel;
    int command7Result;
    Log log;
    int busyDuring; // the busy cursor's count while the download runs
};

class Cancels : public Download, public testing::WithParamInterface<CancelCase> {};

TEST_P(Cancels, PassOnOneRequestPerDownload)
{
    const CancelCase& c = GetParam();
    Open("READY");
    bar->oneShot = c.oneShot;
    bar->single = c.single;
    bar->saving = c.saving;
    bar->savingIndex = c.savingIndex;
    doc->command7Result = c.command7Result;
    frame->SaveStart(1, "4096");
    QCoreApplication::processEvents();
    dialogs->current->cancel = c.cancel;
    dialogs->current->allCancel = c.allCancel;
    log.clear();
    Post(kMsgDownloadMonitor, 1, 0);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(mainFrame->BusyCount(), c.busyDuring);
    frame->SaveEnd(1);
    Post(kMsgSaveEnd, reinterpret_cast<uintptr_t>(doc), 0);
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Cancels,
    testing::Values(
        CancelCase{"single scene", false, true, true, 0, true, false, 1, {"command 7"}, 1},
        CancelCase{"single scene whose abort fails", false, true, true, 0, true, false, 0, {"command 7"}, 0},
        CancelCase{"single scene while the bar is not saving", false, true, false, 0, true, false, 1, {}, 0},
        CancelCase{"several scenes wait for a request the dialogs never make", false, false, true, 0, true, true, 1,
                   {}, 0},
        CancelCase{"one-shot All Cancel", true, true, true, 0, false, true, 1, {"cancel"}, 1},
        CancelCase{"one-shot Cancel", true, true, true, 0, true, false, 1, {"cancel", "command 7"}, 1},
        CancelCase{"one-shot Cancel whose abort fails", true, true, true, 0, true, false, 0, {"cancel", "command 7"},
                   0},
        CancelCase{"one-shot Cancel of a camera not saving", true, true, true, -1, true, false, 1, {}, 0}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST_F(Download, SizeLimitStopsTheCameraWithTheFileSystemCause)
{
    Open("READY");
    mainFrame->sizeFits = false;
    frame->SaveStart(1, "4096");
    QCoreApplication::processEvents();
    log.clear();
    Progress("1000");
    EXPECT_EQ(mainFrame->checkedBytes, 1000 + 100 * 1048576LL);
    EXPECT_EQ(log, (Log{"post 1 (1,0)", "progress 1000", "second ",
                        "note /out/run/cam_1.tvr Cause : Limitation of size of file of filesystem. 4348",
                        "command 6", "post 2 (1,0)"}));
}

TEST_F(Download, ConversionDownloadSplitsItsProgressText)
{
    Open("READY");
    bar->scene->conversionType = 1;
    frame->FcSaveStart(1, "300");
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->Download().SizeText(), "300");
    log.clear();
    frame->FcSaveProgress(1, "12 4096");
    Post(kMsgSaveProgress, 1, 0);
    EXPECT_EQ(log, (Log{"post 1 (1,0)", "progress 12", "second 4096", "post 2 (1,0)"}));
    EXPECT_EQ(mainFrame->checkedBytes, 4096 + 100 * 1048576LL) << "an AVI's size is the second word";
    frame->FcSaveProgress(1, "13");
    EXPECT_EQ(frame->Download().StatusText1(), "13");
    EXPECT_EQ(frame->Download().StatusText2(), "");
}

TEST_F(Download, HalfChipRaw2ConversionIsRefusedBeforeAnyDialog)
{
    ui::MessageBoxAnswers answers;
    Open("READY");
    doc->chipText = "HALF";
    doc->familyText = "RAW2";
    frame->FcSaveStart(1, "300");
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(frame->Download().Dialog(), nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text.rfind(
                  "It isn't possible to convert an 640x416 image recorded by j-Cam to the TIFF (RAW) form.\n\t", 0),
              0u);
}

TEST_F(Download, NoSceneOpensNoDialogAndProgressStillReports)
{
    Open("READY");
    bar->scene.reset();
    frame->SaveStart(1, "4096");
    QCoreApplication::processEvents();
    Progress("10");
    EXPECT_EQ(log, (Log{"post 1 (1,0)", "post 2 (1,0)"}));
    EXPECT_EQ(mainFrame->BusyCount(), 0);
}

TEST_F(Download, CameraErrorsQueueAndShowOnce)
{
    ui::MessageBoxAnswers answers;
    Open("READY");
    frame->QueueCameraError(1, 5, 7, "Error 406");
    frame->QueueCameraError(1, 2, 0, "Error 12");
    EXPECT_EQ(log, (Log{"post 4 (1,458757)", "post 4 (1,2)"}));
    frame->ShowQueuedErrors("Camera errors\n");
    frame->ShowQueuedErrors("Camera errors\n");
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].text, "Camera errors\nError 406\nError 12\n");
    EXPECT_EQ(answers.Asked()[1].text, "Camera errors\n") << "the queue was emptied";
    EXPECT_EQ(answers.Asked()[0].type & ui::MB_ICONMASK, ui::MB_ICONERROR);
}

TEST_F(Download, NextDownloadStepByGroupAndAll)
{
    struct StepBar : camframetest::RecordingBar {
        using RecordingBar::RecordingBar;
        bool IsGroupDloadEnd(CDevCtlDoc&) const override { return group; }
        bool IsAllDloadEnd(CDevCtlDoc&) const override { return all; }
        void ClearSceneCheck(CDevCtlDoc&) override { stepLog->push_back("uncheck"); }
        void UnDloadGroupStart() override { stepLog->push_back("group start"); }
        void AllDloadEnd(CDevCtlDoc&) override { stepLog->push_back("all end"); }
        bool group = false;
        bool all = false;
        Log* stepLog = nullptr;
    };
    struct Case {
        bool group;
        bool all;
        Log expected;
    };
    for (const Case& c : {Case{true, false, {"uncheck", "group start", "post 0 (0,0)"}},
                          Case{true, true, {"uncheck", "all end"}}, Case{false, false, {"uncheck", "post 0 (0,0)"}},
                          Case{false, true, {"uncheck", "all end"}}}) {
        Log stepLog;
        StepBar stepBar(stepLog);
        stepBar.stepLog = &stepLog;
        stepBar.group = c.group;
        stepBar.all = c.all;
        camframetest::ScriptedCameraDoc camera(stepLog);
        CameraMainFramePort mainPort;
        CameraDownloadDialogs noDialogs;
        CameraDownloadSequence sequence(stepBar, mainPort, noDialogs);
        sequence.DloadEnd_Next(camera);
        EXPECT_EQ(stepLog, c.expected) << c.group << c.all;
    }
}

} // namespace

namespace {

// The bar's save end of a camera (0x800A with the frame's document) runs
// the frame's next-download step; a notice naming another document does
// nothing.
struct SaveEndCase {
    const char* name;
    bool ownDocument;
    bool groupEnded;
    bool allEnded;
    Log log;
};

class SaveEnds : public Download, public testing::WithParamInterface<SaveEndCase> {};

TEST_P(SaveEnds, GoOnWithTheNextDownload)
{
    const SaveEndCase& c = GetParam();
    Open("READY");
    bar->groupEnded = c.groupEnded;
    bar->allEnded = c.allEnded;
    log.clear();
    Post(kMsgSaveEnd, c.ownDocument ? reinterpret_cast<uintptr_t>(doc) : 1, 0);
    EXPECT_EQ(log, c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveEnds,
    testing::Values(SaveEndCase{"last camera ends the save", true, true, true, {"clear check", "all end"}},
                    SaveEndCase{"group done starts the next group", true, true, false,
                                {"clear check", "group start", "post 0 (0,0)"}},
                    SaveEndCase{"group running asks for the camera's next scene", true, false, false,
                                {"clear check", "post 0 (0,0)"}},
                    SaveEndCase{"another document's notice", false, true, true, {}}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace

namespace {

// Without dialogs of its own caller, the frame opens the "Saving..." dialog
// for its camera's save: the announced total shown, and Cancel posting the
// cancel step for the camera once.
TEST_F(Download, TheFramesOwnDialogShowsTheTotalAndPostsOneCancel)
{
    services.dialogs = nullptr;
    Open("READY");
    doc->SetNodeNumber(1);
    frame->SaveStart(1, "104857600");
    QCoreApplication::processEvents();
    auto* dialog = cameraFrame->findChild<CTvrsDloadDlg*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ControlAs<QLabel>(CTvrsDloadDlg::kIdTotal)->text(), "100.0 MB");

    log.clear();
    dialog->reject();
    dialog->reject();
    EXPECT_EQ(log, Log{"post 1 (1,0)"}) << "Cancel reaches the bar once";
    EXPECT_TRUE(frame->Download().Dialog()->IsCancelPressed());
    EXPECT_TRUE(dialog->isVisible()) << "Cancel does not close it";
}

// The frame's dialog shows "Overwrite save" for a scene that overwrites an
// earlier save, and only for one.
TEST_F(Download, TheDialogShowsAnOverwriteSaveAsSuch)
{
    services.dialogs = nullptr;
    for (const bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite ? "overwrite" : "new file");
        bar->scene->overwrite = overwrite;
        Open("READY");
        doc->SetNodeNumber(1);
        frame->SaveStart(1, "1000");
        QCoreApplication::processEvents();
        auto* dialog = cameraFrame->findChild<CTvrsDloadDlg*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Control(CTvrsDloadDlg::kIdOverwrite)->isVisible(), overwrite);
        main->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

} // namespace
