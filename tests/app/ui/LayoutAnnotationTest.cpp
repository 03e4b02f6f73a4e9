// Annotations in the running program as a user makes them: Tools >
// Annotation over an open test, its Insert list of the test's recordings and
// the chosen recording's picture in the box, a recording not open yet that
// the box's picture opens, a frame number that follows the layout as it
// steps and plays, and the annotation files of the options on every new
// layout.

#include "RunningProgram.h"

#include "app/TestFolders.h"
#include "controls/ui/ListDialog.h"
#include "docview/BNLightDoc.h"
#include "docview/FrameCommandIds.h"
#include "filedocs/LayoutAnnotations.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "options/AppSettingsStore.h"
#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"
#include "overlay/ui/AnnotationEditorDialog.h"
#include "platform/app/MessageBoxAnswers.h"

#include "SampleRecordings.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace {

using program_test::RunningProgram;

// A test folder of two movies of 40 frames and a TIFF sequence.
std::string WriteTest(const RunningProgram& program)
{
    const std::string folder = program.Path("Test_A");
    std::filesystem::create_directories(folder + "/cam1");
    sample::AviOptions movie;
    movie.width = 96;
    movie.height = 72;
    movie.frames = 40;
    EXPECT_TRUE(sample::WriteAvi(folder + "/a.avi", movie));
    movie.width = 80;
    movie.height = 60;
    EXPECT_TRUE(sample::WriteAvi(folder + "/b.avi", movie));
    EXPECT_TRUE(sample::WriteSequence(folder + "/cam1", "img", "tif", 64, 48, 0, 5, 4));
    return folder;
}

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// Runs the steps on the modal dialogs as they come up, each once, in order;
// a step returns false while its dialog is not there yet.
class ModalSteps {
public:
    explicit ModalSteps(std::vector<std::function<bool(QWidget*)>> steps) : steps_(std::move(steps))
    {
        poll_.setInterval(5);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (next_ < steps_.size() && modal && modal->isVisible() && steps_[next_](modal))
                ++next_;
        });
        poll_.start();
    }
    bool AllDone() const { return next_ == steps_.size(); }

private:
    std::vector<std::function<bool(QWidget*)>> steps_;
    size_t next_ = 0;
    QTimer poll_;
};

CAnnotationEditorDialog* Editor(QWidget* modal) { return qobject_cast<CAnnotationEditorDialog*>(modal); }

QPlainTextEdit* TextOf(CAnnotationEditorDialog& editor)
{
    return editor.ControlAs<QPlainTextEdit>(CAnnotationEditorDialog::kText);
}

// The annotation boxes of the layout's pane.
std::vector<COverlayRect*> PaneAnnotations(CThumbnailDoc& layout, int pane)
{
    std::vector<COverlayRect*> boxes;
    const OverlayListEdit list = layout.EditPaneOverlayList(pane);
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (list->GetAt(i)->GetName() == kManualAnnotationName)
            boxes.push_back(dynamic_cast<COverlayRect*>(list->GetAt(i)));
    return boxes;
}

// The pixels of the box as the layout's picture shows it.
std::vector<uint8_t> BoxPixels(CThumbnailDoc& layout, const COverlayRect& box)
{
    const win::RECT cell = layout.GetImageLayout().GetCellRect(0);
    win::RECT r{};
    {
        auto lock = layout.LockPicture();
        r = box.shape.GetBoundingRect().ToWin();
    }
    const std::shared_ptr<const Bitmap> picture = layout.GetShownPicture()->Image();
    const Bitmap& image = *picture;
    std::vector<uint8_t> pixels;
    for (int32_t y = std::max(0, cell.top + r.top); y < std::min(image.height(), cell.top + r.bottom); ++y) {
        const int32_t from = std::max(0, cell.left + r.left);
        const int32_t to = std::min(image.width(), cell.left + r.right);
        if (from < to)
            pixels.insert(pixels.end(), image.row(y) + 3 * from, image.row(y) + 3 * to);
    }
    return pixels;
}

TEST(LayoutAnnotationTest, InsertListsTheTestsRecordingsAndTheBoxShowsTheChosenOne)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = WriteTest(program);
    ASSERT_EQ(program.Tests().OpenTestFolder(1, folder, -1), 1);
    Settle();
    TestList& list = program.Tests().List();
    ASSERT_EQ(list.GetTestCount(), 3);

    std::vector<std::string> lines;
    QString inserted;
    ModalSteps steps({[](QWidget* modal) {
                          CAnnotationEditorDialog* editor = Editor(modal);
                          if (!editor)
                              return false;
                          editor->ControlAs<QComboBox>(CAnnotationEditorDialog::kMacro)
                              ->setEditText("IMAGE_TEST(index)");
                          TextOf(*editor)->clear();
                          // Insert opens the list in a loop of its own.
                          QTimer::singleShot(0, editor, [editor] { editor->OnInsert(); });
                          return true;
                      },
                      [&lines](QWidget* modal) {
                          auto* chooser = qobject_cast<CListDialog*>(modal);
                          if (!chooser)
                              return false;
                          for (int i = 0; i < chooser->List()->count(); ++i)
                              lines.push_back(chooser->List()->item(i)->text().toStdString());
                          chooser->List()->setCurrentRow(1);
                          chooser->accept();
                          return true;
                      },
                      [&inserted](QWidget* modal) {
                          CAnnotationEditorDialog* editor = Editor(modal);
                          if (!editor || TextOf(*editor)->toPlainText().isEmpty())
                              return false;
                          inserted = TextOf(*editor)->toPlainText();
                          editor->accept();
                          return true;
                      }});
    ASSERT_TRUE(program.Command(kCmdAnnotation));
    Settle();
    ASSERT_TRUE(steps.AllDone());
    const std::vector<std::string> expected{GetEntryTitle(list.GetPath(0)), GetEntryTitle(list.GetPath(1)),
                                            GetEntryTitle(list.GetPath(2))};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines[1], "b [Test_A]");
    EXPECT_EQ(inserted, "$IMAGE_TEST(1)$\n$SET_INITIAL_SIZE(80,60)$");
    ASSERT_NE(list.GetDoc(1), nullptr);

    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    CThumbnailDoc& layout = frame->Layout();
    const std::vector<COverlayRect*> notes = PaneAnnotations(layout, 0);
    ASSERT_EQ(notes.size(), 1u);
    COverlayRect& note = *notes[0];
    {
        auto lock = layout.LockPicture();
        EXPECT_EQ(note.showTestImage, 1);
        EXPECT_EQ(note.testDoc, list.GetDoc(1));
        EXPECT_EQ(note.shape.GetWidth(), 80);
    }
    const std::vector<uint8_t> withPicture = BoxPixels(layout, note);
    {
        auto lock = layout.LockPicture();
        note.text = "$IMAGE_TEST(9)$"; // past the list: no picture
    }
    frame->LayoutView()->RefreshPanes(true);
    {
        auto lock = layout.LockPicture();
        EXPECT_EQ(note.showTestImage, 0);
    }
    EXPECT_NE(BoxPixels(layout, note), withPicture);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

TEST(LayoutAnnotationTest, ATestPictureOfARecordingNotOpenYetOpensItAndShowsIt)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = WriteTest(program);
    ASSERT_EQ(program.Tests().OpenTestFolder(1, folder, -1), 1);
    Settle();
    sample::AviOptions movie;
    movie.width = 48;
    movie.height = 40;
    ASSERT_TRUE(sample::WriteAvi(folder + "/c.avi", movie));
    TestList& list = program.Tests().List();
    const int added = list.AddFile(folder + "/c.avi");
    ASSERT_GE(added, 0);
    ASSERT_EQ(list.GetDoc(added), nullptr);

    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    CThumbnailDoc& layout = frame->Layout();
    AnnotationItem item;
    item.Text = "$IMAGE_TEST(" + std::to_string(added) + ")$";
    ASSERT_TRUE(AddLayoutAnnotation(layout, item));
    frame->LayoutView()->RefreshPanes(true);
    // However long the paint after takes to come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.GetDoc(added) != nullptr; }, testing_support::kNoDeadline))
        << "opened for the paint after";
    Settle();
    const std::vector<COverlayRect*> notes = PaneAnnotations(layout, 0);
    ASSERT_EQ(notes.size(), 1u);
    auto lock = layout.LockPicture();
    EXPECT_EQ(notes[0]->showTestImage, 1);
    EXPECT_EQ(notes[0]->testDoc, list.GetDoc(added));
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

TEST(LayoutAnnotationTest, TheFrameNumberFollowsTheLayoutAsItStepsAndPlays)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    ASSERT_EQ(program.Tests().OpenTestFolder(1, WriteTest(program), -1), 1);
    Settle();
    ModalSteps steps({[](QWidget* modal) {
        CAnnotationEditorDialog* editor = Editor(modal);
        if (!editor)
            return false;
        TextOf(*editor)->setPlainText("$FILE_CURRENT_FRAME$");
        editor->accept();
        return true;
    }});
    ASSERT_TRUE(program.Command(kCmdAnnotation));
    Settle();
    ASSERT_TRUE(steps.AllDone());
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    CThumbnailDoc& layout = frame->Layout();
    const std::vector<COverlayRect*> notes = PaneAnnotations(layout, 0);
    ASSERT_EQ(notes.size(), 1u);
    COverlayRect& note = *notes[0];
    const CBNLightDoc* pane = program.Tests().List().GetPaneDoc(0);
    ASSERT_NE(pane, nullptr);

    // The box as drawn now, against the same box drawn with the pane's
    // frame number written out.
    const auto expectShowsThePanesFrame = [&](const char* when) {
        const std::vector<uint8_t> drawn = BoxPixels(layout, note);
        const int32_t shown = pane->GetCurFrame().frame;
        {
            auto lock = layout.LockPicture();
            note.text = std::to_string(shown);
        }
        frame->LayoutView()->RefreshPanes(true);
        const std::vector<uint8_t> literal = BoxPixels(layout, note);
        {
            auto lock = layout.LockPicture();
            note.text = "$FILE_CURRENT_FRAME$";
        }
        frame->LayoutView()->RefreshPanes(true);
        EXPECT_FALSE(drawn.empty());
        EXPECT_EQ(drawn, literal) << when << ", frame " << shown;
        return drawn;
    };
    const std::vector<uint8_t> first = expectShowsThePanesFrame("opened");
    // Each step waited for until the pane stands at its next frame: the
    // layout's player shows it, however long a loaded machine takes.
    for (int i = 0; i < 3; ++i) {
        const int32_t before = pane->GetCurFrame().frame;
        ASSERT_TRUE(program.Command(kCmdStepForward));
        ASSERT_TRUE(QTest::qWaitFor([&] { return pane->GetCurFrame().frame > before; }, testing_support::kNoDeadline))
            << "step " << i;
    }
    Settle();
    EXPECT_NE(expectShowsThePanesFrame("stepped"), first);

    ASSERT_TRUE(program.Command(kCmdPlay));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->GetCurFrame().frame >= 10; }, testing_support::kNoDeadline));
    ASSERT_TRUE(program.Command(kCmdStopPlaying));
    Settle();
    EXPECT_GE(pane->GetCurFrame().frame, 10) << "it played";
    expectShowsThePanesFrame("played");
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

TEST(LayoutAnnotationTest, ANewLayoutShowsTheAnnotationFilesOfTheOptions)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    AnnotationItem item;
    item.Text = "Default $FILE_NAME$";
    const std::string adf = program.Path("default.adf");
    ASSERT_TRUE(WriteAdfFile(adf, item));
    program.App().OptionStore().Options.Annotation.DefaultAnnotationFileList =
        "|" + program.Path("missing.adf") + "|" + adf;
    program.AnnotationOptions().Refresh();
    ASSERT_EQ(program.Tests().OpenTestFolder(4, WriteTest(program), -1), 1);
    Settle();
    CThumbnailDoc& layout = program.Tests().LayoutFrame()->Layout();
    for (int pane = 0; pane < 4; ++pane) {
        const std::vector<COverlayRect*> notes = PaneAnnotations(layout, pane);
        ASSERT_EQ(notes.size(), 1u) << pane;
        auto lock = layout.LockPicture();
        EXPECT_EQ(notes[0]->text, item.Text) << pane;
    }
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

} // namespace
