// The whole program from the user's side: the application started against
// a program folder of the test's with the document layer, recordings of the
// sample writer opened through it, shown in a child frame, stepped and
// played through the commands of the main window's route, and closed; a
// damaged or unknown file gives the open failure message and nothing else.
// With VARIR_SCREENSHOT_DIR set, the main window is saved there as PNGs.

#include "RunningProgram.h"

#include "app/Menu120CommandIds.h"
#include "app/ui/DocChildFrame.h"
#include "app/ui/DocumentLayer.h"
#include "app/ui/MainFrame.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/BNLightView.h"
#include "docview/BNLightDoc.h"
#include "options/AppSettingsStore.h"
#include "outside/OutsideClasses.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/CommandRouter.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include "SampleRecordings.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

using program_test::OpenThroughOpenOther;
using program_test::RunningProgram;
using testing_support::TempDir;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kFrames = 60;


// What the view has on screen, painted now.
QImage Painted(CBNLightView& view)
{
    return view.grab().toImage();
}

// The picture the view holds, kept after the view lets go of it, in the
// views' format: the first one shown may still be in the frame's own.
QImage Picture(const CBNLightView& view)
{
    return view.Frame().image.convertToFormat(QImage::Format_RGB32);
}

struct RecordingCase {
    const char* name;
    // Writes the recording into the folder and returns the path to open.
    std::function<std::string(const RunningProgram&)> write;
    int kind;
};

class OpenRecordingTest : public testing::TestWithParam<RecordingCase> {};

TEST_P(OpenRecordingTest, ShowsStepsAndPlaysTheRecording)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string path = GetParam().write(program);
    ASSERT_FALSE(path.empty());

    ASSERT_TRUE(program.Documents().OpenDocumentFile(path)) << (boxes.Asked().empty() ? "" : boxes.Asked().front().text);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    DocChildFrame* frame = program.ActiveFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(program.Documents().DocumentKind(frame->Doc()), GetParam().kind);
    CBNLightView* view = program.ActiveView();
    ASSERT_NE(view, nullptr);
    CBNLightDoc& doc = frame->Doc();
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(0, 0));
    EXPECT_EQ(doc.GetLastFrame(), BlockFrame(0, kFrames - 1));
    ASSERT_FALSE(view->Frame().image.isNull());
    EXPECT_EQ(view->Frame().image.size(), QSize(kWidth, kHeight));
    // Opening the same path again brings no second window.
    ASSERT_TRUE(program.Documents().OpenDocumentFile(path));
    EXPECT_EQ(program.MainFrame().MdiArea()->subWindowList().size(), 1);
    program.Screenshot(std::string(GetParam().name) + "_opened");
    QCoreApplication::processEvents();
    const QImage first = Painted(*view);
    const QImage firstPicture = Picture(*view);

    // The document window's menu is shown while it is active.
    QStringList titles;
    for (const QMenu* menu : program.MainFrame().ShownMenus())
        titles << menu->title();
    EXPECT_EQ(titles, (QStringList{"&File", "&View", "&Control", "&Help"}));

    // A step through the main window's route: frame 1, another picture.
    EXPECT_TRUE(program.Command(kCmdStepForward));
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(0, 1));
    const QImage second = Painted(*view);
    EXPECT_NE(first, second);
    program.Screenshot(std::string(GetParam().name) + "_stepped");
    EXPECT_TRUE(program.Command(kCmdStepBackward));
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(0, 0));
    EXPECT_EQ(Picture(*view), firstPicture);
    // No step before the first frame.
    EXPECT_TRUE(program.Command(kCmdStepBackward));
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(0, 0));
    // The keys of the accelerator table: Ctrl+Right steps, Ctrl+Home goes back.
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(0, 1));
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetCurFrame(), BlockFrame(0, 0));

    // The real player steps and the view reports each picture presented.
    const uint64_t presentedBefore = view->FrameChanged()->Presented();
    EXPECT_TRUE(program.Command(kCmdPlay));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return doc.GetCurFrame().frame >= 3 && view->FrameChanged()->Presented() >= presentedBefore + 3; },
        testing_support::kNoDeadline));
    EXPECT_TRUE(program.Command(kCmdStopPlaying));
    EXPECT_FALSE(doc.IsPlaying());
    const BlockFrame stoppedAt = doc.GetCurFrame();
    EXPECT_GT(stoppedAt.frame, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetCurFrame(), stoppedAt);
    EXPECT_NE(Picture(*view), firstPicture);
    program.Screenshot(std::string(GetParam().name) + "_played");

    // Jumps travel through the playback bar, which moves the document.
    EXPECT_TRUE(program.Command(kCmdJumpToEnd));
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetCurFrame(), doc.GetEndFrame());
    EXPECT_TRUE(program.Command(kCmdJumpToStart));
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetCurFrame(), doc.GetStartFrame());
    EXPECT_EQ(Picture(*view), firstPicture);

    program.Documents().CloseAll();
    QCoreApplication::processEvents();
    EXPECT_TRUE(program.MainFrame().MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(program.Documents().OpenDocuments().empty());
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

INSTANTIATE_TEST_SUITE_P(
    Samples, OpenRecordingTest,
    testing::Values(RecordingCase{"motion jpeg avi",
                                  [](const RunningProgram& p) {
                                      sample::AviOptions options;
                                      options.width = kWidth;
                                      options.height = kHeight;
                                      options.frames = kFrames;
                                      options.motionJpeg = true;
                                      // The extension's case does not matter.
                                      const std::string path = p.Path("Sample.AVI");
                                      return sample::WriteAvi(path, options) ? path : std::string();
                                  },
                                  kDocAvi},
                    RecordingCase{"tiff sequence",
                                  [](const RunningProgram& p) {
                                      const std::string folder = p.Path("tiffs");
                                      std::filesystem::create_directories(folder);
                                      return sample::WriteSequence(folder, "shot", "tif", kWidth, kHeight, 0, kFrames)
                                                 ? folder + "/shot000000.tif"
                                                 : std::string();
                                  },
                                  kDocTiff}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(OpenRecording, OpenFileLeavesTheFileMenuForGoodAndADocumentErrorIsShownToTheUser)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    // Files open by being dropped on the main window: the File menu loses
    // its Open File item the first time it opens, and it does not come back.
    QMenu* file = program.MainFrame().ShownMenus()[0];
    for (int opened = 1; opened <= 2; ++opened) {
        program.MainFrame().Router().UpdateMenu(file);
        int shown = 0;
        for (QAction* action : file->actions())
            if (ui::CommandRouter::CommandId(action) == kCmdFileOpen && action->isVisible())
                ++shown;
        EXPECT_EQ(shown, 0) << "File menu opened " << opened << " times";
    }
    EXPECT_FALSE(program.Command(kCmdFileOpen)) << "nor does its key open anything";

    const std::string path = (program.Folder() / "errors").string() + "/bitmap_000000.bmp";
    std::filesystem::create_directories(program.Folder() / "errors");
    ASSERT_TRUE(sample::WriteSequence((program.Folder() / "errors").string(), "bitmap_", "bmp", 64, 48, 0, 3));
    ASSERT_TRUE(program.Documents().OpenDocumentFile(path));
    ASSERT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    // A document's error, told from any thread, reaches the user as a box.
    constexpr uint32_t kStrCannotOpen = 113;
    EXPECT_TRUE(program.ActiveFrame()->Doc().PostError(kStrCannotOpen));
    EXPECT_TRUE(boxes.Asked().empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked().front().text, "Failed to file open.\nPlease check the file.");
    // One about another file (its wave file) names that file.
    EXPECT_TRUE(program.ActiveFrame()->Doc().PostError(kStrCannotOpen, "/data/run.zwf"));
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked().back().text, "/data/run.zwf\nFailed to file open.\nPlease check the file.");
    program.Documents().CloseAll();
}

// The test folder chooser of the layout commands starts in the
// application's image folder, so a user never meets "The setup folder does
// not exist." on a normal start and sees the tests it holds.
TEST(OpenRecording, TheTestFolderChooserStartsOnTheImageFolder)
{
    ui::MessageBoxAnswers boxes{ui::IDCANCEL};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string imageFolder = program.Folder().path().string();
    program.App().OptionStore().Options.Common.DefaultImageFolder = imageFolder;

    QString shownFolder;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        shownFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    poll.start();
    EXPECT_TRUE(program.Command(kCmdOpenLayout1));
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    EXPECT_EQ(shownFolder.toStdString(), std::filesystem::canonical(imageFolder).string());
    EXPECT_EQ(program.Tests().PaneCount(), 0) << "a cancelled chooser opens nothing";
}

struct RefusedCase {
    const char* name;
    std::function<std::string(const RunningProgram&)> write;
    // The kind's own message, the only one: its start (empty: any text);
    // null when the kind tells nothing of its own.
    const char* kindMessage;
};

class RefusedFileTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFileTest, GivesTheOpenFailureMessageAndNoWindow)
{
    for (const bool fromTheMenu : {false, true}) {
        SCOPED_TRACE(fromTheMenu ? "Open Other" : "the open itself");
        ui::MessageBoxAnswers boxes{ui::IDOK};
        RunningProgram program;
        ASSERT_TRUE(program.Started());
        const std::string path = GetParam().write(program);
        if (fromTheMenu && !std::filesystem::exists(path))
            continue; // the chooser picks only files that are there

        if (fromTheMenu)
            OpenThroughOpenOther(program, path);
        else
            EXPECT_FALSE(program.Documents().OpenDocumentFile(path));
        QCoreApplication::processEvents();
        // One box: what failed with the file's name, or the open's failure when
        // the kind tells nothing of its own.
        ASSERT_EQ(boxes.Asked().size(), 1u);
        const std::string& told = boxes.Asked().front().text;
        if (GetParam().kindMessage) {
            const std::string kindMessage = GetParam().kindMessage;
            EXPECT_EQ(told.substr(0, kindMessage.size()), kindMessage) << told;
            EXPECT_NE(told.find(path), std::string::npos) << told;
            EXPECT_EQ(told.find("%s"), std::string::npos) << told;
        } else {
            EXPECT_EQ(told, "Failed in the file opening. \n" + path);
        }
        EXPECT_TRUE(program.MainFrame().MdiArea()->subWindowList().isEmpty());
        EXPECT_TRUE(program.Documents().OpenDocuments().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    testing::Values(RefusedCase{"damaged avi",
                                [](const RunningProgram& p) {
                                    return p.Folder().write("broken.avi", "RIFF....AVI LIST broken").string();
                                },
                                ""},
                    RefusedCase{"truncated avi header",
                                [](const RunningProgram& p) {
                                    sample::AviOptions options;
                                    options.motionJpeg = true;
                                    const std::string whole = p.Path("whole.avi");
                                    EXPECT_TRUE(sample::WriteAvi(whole, options));
                                    return p.Folder()
                                        .write("cut.avi", TempDir::read(whole).substr(0, 100))
                                        .string();
                                },
                                ""},
                    // The recording's own reason (here: no converter server in
                    // the test's program folder).
                    RefusedCase{"recorded data file",
                                [](const RunningProgram& p) {
                                    return p.Folder().write("rec.tvr", std::string(512, '\0')).string();
                                },
                                "Could not open file.\n"},
                    RefusedCase{"unknown extension",
                                [](const RunningProgram& p) { return p.Folder().write("notes.txt", "x").string(); },
                                nullptr},
                    RefusedCase{"missing avi", [](const RunningProgram& p) { return p.Path("gone.avi"); },
                                "The specified file does not exist.\n/"}),
    [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace
