// What a user does first with the program, as cases of one table: an
// action on the running program (a choice in the playback bar, a command,
// a key with a bar control focused, the pointer over the picture) and the
// state or message it must leave. Every case starts with a recording open.

#include "RunningProgram.h"
#include "docview/FrameCommandIds.h"

#include "SampleRecordings.h"
#include "app/Menu120CommandIds.h"
#include "docview/BNLightDoc.h"
#include "docview/PlaybarIds.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PosInView.h"
#include "docview/ui/ToolBarkt.h"
#include "options/AppSettingsStore.h"
#include "controls/ui/FrameNoEdit.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/StatusPanes.h"
#include "support/CaseName.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include <filesystem>
#include <functional>

namespace {

using program_test::RunningProgram;

// The program with one recording open and the main window active.
struct Session {
    ui::MessageBoxAnswers boxes{ui::IDOK, ui::IDOK, ui::IDOK};
    RunningProgram program;
    std::string path;

    Session()
    {
        EXPECT_TRUE(program.Started());
        // The session reads frame numbers (a start shows times).
        CBNLightDoc::AppSettings().SetFrameCounterSetting(0);
        path = Write("Sample.avi");
        EXPECT_TRUE(program.Documents().OpenDocumentFile(path));
        program.MainFrame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&program.MainFrame()));
        QCoreApplication::processEvents();
    }

    std::string Write(const std::string& name) const
    {
        sample::AviOptions options;
        options.width = 160;
        options.height = 120;
        options.frames = 40;
        options.motionJpeg = true;
        const std::string at = program.Path(name);
        EXPECT_TRUE(sample::WriteAvi(at, options));
        return at;
    }
    CBNLightDoc& Doc() const { return program.ActiveFrame()->Doc(); }
    CToolBarkt& Bar() const { return *MainFramePlaybars::Of(&program.MainFrame())->MainBar(); }
    QComboBox& RateBox() const { return *Bar().Half().RateCombo(); }
    // The user picks the entry with the label in the rate box.
    void ChooseRate(const QString& label)
    {
        const int index = RateBox().findText(label);
        ASSERT_GE(index, 0) << label.toStdString();
        RateBox().setCurrentIndex(index);
        emit RateBox().activated(index);
    }
    // A label of the rate box other than the one in use.
    QString OtherRate() const
    {
        const int other = (RateBox().currentIndex() + 3) % RateBox().count();
        return RateBox().itemText(other);
    }
    QString PaneText(uint32_t id) { return program.MainFrame().Status().Pane(id)->text(); }
    int WindowCount() const { return static_cast<int>(program.MainFrame().MdiArea()->subWindowList().size()); }
    void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        target->setFocus();
        QTest::keyClick(target, key, modifiers);
        QCoreApplication::processEvents();
    }
};

struct UseCase {
    const char* name;
    std::function<void(Session&)> actAndCheck;
};

class ProgramUseTest : public testing::TestWithParam<UseCase> {};

TEST_P(ProgramUseTest, LeavesTheExpectedState)
{
    Session session;
    ASSERT_NE(session.program.ActiveFrame(), nullptr);
    GetParam().actAndCheck(session);
    session.program.Documents().CloseAll();
    QCoreApplication::processEvents();
}

const UseCase kCases[] = {
    {"a rate chosen in the box is the document's at once and the next document's",
     [](Session& s) {
         const QString rate = s.OtherRate();
         s.ChooseRate(rate);
         EXPECT_EQ(s.Doc().GetPlayRateLabel(), rate.toStdString());
         EXPECT_EQ(s.RateBox().currentText(), rate);
         EXPECT_EQ(s.program.Settings().program.playRate, rate.toStdString());
         ASSERT_TRUE(s.program.Documents().OpenDocumentFile(s.Write("Second.avi")));
         EXPECT_NE(&s.Doc(), nullptr);
         EXPECT_EQ(s.Doc().GetPlayRateLabel(), rate.toStdString());
         EXPECT_EQ(s.RateBox().currentText(), rate);
     }},
    {"the keys go to the document just opened",
     [](Session& s) {
         s.Bar().Half().Edit(0)->setFocus();
         ASSERT_TRUE(s.program.Documents().OpenDocumentFile(s.Write("Second.avi")));
         QWidget* focus = QApplication::focusWidget();
         ASSERT_NE(focus, nullptr);
         EXPECT_TRUE(s.program.ActiveFrame()->isAncestorOf(focus)) << focus->metaObject()->className();
     }},
    {"the close command closes the document and its window",
     [](Session& s) {
         EXPECT_TRUE(s.program.Command(kCmdFileClose));
         EXPECT_TRUE(QTest::qWaitFor([&] { return s.program.Documents().OpenDocuments().empty(); },
             testing_support::kNoDeadline));
         EXPECT_EQ(s.WindowCount(), 0);
         EXPECT_TRUE(s.boxes.Asked().empty());
     }},
    {"ctrl f4 stops a playing document and closes its window",
     [](Session& s) {
         CBNLightDoc& doc = s.Doc();
         EXPECT_TRUE(s.program.Command(kCmdPlay));
         EXPECT_TRUE(QTest::qWaitFor([&] { return doc.GetCurFrame().frame >= 2; }, testing_support::kNoDeadline));
         s.Key(&s.program.MainFrame(), Qt::Key_F4);
         EXPECT_TRUE(QTest::qWaitFor([&] { return s.program.Documents().OpenDocuments().empty(); },
             testing_support::kNoDeadline));
         EXPECT_EQ(s.WindowCount(), 0);
     }},
    {"ctrl w closes every document",
     [](Session& s) {
         ASSERT_TRUE(s.program.Documents().OpenDocumentFile(s.Write("Second.avi")));
         EXPECT_EQ(s.WindowCount(), 2);
         s.Key(&s.program.MainFrame(), Qt::Key_W);
         EXPECT_TRUE(QTest::qWaitFor([&] { return s.WindowCount() == 0; }, testing_support::kNoDeadline));
     }},
    {"ctrl right with the current frame edit focused steps the document",
     [](Session& s) {
         CFrameNoEdit* edit = s.Bar().Half().Edit(0);
         ASSERT_TRUE(edit->isEnabled());
         s.Key(edit, Qt::Key_Right);
         EXPECT_EQ(s.Doc().GetCurFrame(), BlockFrame(0, 1));
         s.Key(edit, Qt::Key_End);
         EXPECT_EQ(s.Doc().GetCurFrame(), s.Doc().GetEndFrame());
     }},
    {"ctrl home with the rate box focused jumps to the start and keeps the rate",
     [](Session& s) {
         const QString rate = s.OtherRate();
         s.ChooseRate(rate);
         s.Doc().SetCurFrame(BlockFrame(0, 7));
         s.Key(&s.RateBox(), Qt::Key_Home);
         EXPECT_EQ(s.Doc().GetCurFrame(), s.Doc().GetStartFrame());
         EXPECT_EQ(s.RateBox().currentText(), rate);
         EXPECT_EQ(s.Doc().GetPlayRateLabel(), rate.toStdString());
     }},
    {"the pointer over the picture shows its place and colour",
     [](Session& s) {
         EXPECT_EQ(s.PaneText(144).toStdString(), "  X : ---  Y : ---  ");
         auto* view = dynamic_cast<CPosInView*>(s.program.ActiveFrame()->ActiveView());
         ASSERT_NE(view, nullptr);
         win::RECT image{};
         win::RECT client{};
         view->Control().GetDisplayRects(image, client);
         const QPoint inside((client.left + client.right) / 2, (client.top + client.bottom) / 2);
         QTest::mouseMove(view->viewport(), inside);
         QCoreApplication::processEvents();
         const std::string place = s.PaneText(144).toStdString();
         EXPECT_EQ(place.rfind("  X : ", 0), 0u) << place;
         EXPECT_EQ(place.find("---"), std::string::npos) << place;
         const std::string colour = s.PaneText(142).toStdString();
         EXPECT_EQ(colour.rfind("  R : ", 0), 0u) << colour;
         EXPECT_EQ(colour.find("---"), std::string::npos) << colour;
     }},
    {"the title names the active document",
     [](Session& s) {
         EXPECT_EQ(s.program.MainFrame().windowTitle().toStdString(), "VARIR - [Sample.avi]");
         s.program.Documents().CloseAll();
         EXPECT_TRUE(QTest::qWaitFor(
             [&] { return s.WindowCount() == 0 && s.program.MainFrame().windowTitle() == "VARIR"; },
                 testing_support::kNoDeadline))
             << s.program.MainFrame().windowTitle().toStdString();
     }},
    {"the bar enables the buttons the frame answers and names frame numbers f",
     [](Session& s) {
         s.program.MainFrame().Router().UpdateIdle();
         for (int id : {1111, 1113, 1044})
             EXPECT_TRUE(BarControl(&s.Bar(), id)->isEnabled()) << id;
         EXPECT_TRUE(BarControl(&s.Bar(), kCmdPlay)->isEnabled());
         for (int id : kMainBarIds.unitLabels)
             EXPECT_EQ(BarControlAs<QLabel>(&s.Bar(), id)->text().toStdString(), "[F]");
         EXPECT_EQ(s.Bar().Half().Edit(0)->text().toStdString(), "+00000000");
     }},
    {"view camera info bar toggles the bar and its check follows",
     [](Session& s) {
         QWidget* bar = s.program.MainFrame().Bar(CMainFrame::kCameraInfoBar);
         QAction* item = s.program.MainFrame().Router().Action(kCmdCameraInfoBar);
         bar->hide();
         s.program.MainFrame().Router().UpdateIdle();
         s.program.MainFrame().Router().UpdateAction(kCmdCameraInfoBar);
         EXPECT_FALSE(item->isChecked());
         EXPECT_TRUE(s.program.Command(kCmdCameraInfoBar));
         EXPECT_TRUE(bar->isVisible());
         s.program.MainFrame().Router().UpdateAction(kCmdCameraInfoBar);
         EXPECT_TRUE(item->isChecked());
     }},
    {"reloading the bars applies the basic mode to the playback bar",
     [](Session& s) {
         s.program.Settings().option.basicMode = 1;
         s.program.MainFrame().ReloadBarState(true);
         EXPECT_TRUE(BarControl(&s.Bar(), 1233)->isHidden());
         s.program.Settings().option.basicMode = 0;
         s.program.MainFrame().ReloadBarState(true);
         EXPECT_FALSE(BarControl(&s.Bar(), 1233)->isHidden());
     }},
    {"on a first run the exposure bars lead the bottom row",
     [](Session& s) {
         CMainFrame& main = s.program.MainFrame();
         const std::vector<int> order = {CMainFrame::kOverExposureBar, CMainFrame::kExposureColorBar,
                                         CMainFrame::kCameraControlBar};
         for (int id : order)
             main.Bar(id)->show();
         QCoreApplication::processEvents();
         int left = -1;
         for (int id : order) {
             QWidget* bar = main.Bar(id);
             EXPECT_EQ(main.dockWidgetArea(qobject_cast<QDockWidget*>(bar)), Qt::BottomDockWidgetArea) << id;
             EXPECT_GT(bar->x(), left) << id;
             left = bar->x();
         }
     }},
    {"the full screen display is kept for the next document",
     [](Session& s) {
         EXPECT_TRUE(s.program.Command(kCmdFullScreen));
         ASSERT_TRUE(s.program.Documents().OpenDocumentFile(s.Write("Second.avi")));
         auto* view = dynamic_cast<CPosInView*>(s.program.ActiveFrame()->ActiveView());
         ASSERT_NE(view, nullptr);
         EXPECT_EQ(view->fitMode, CPosInView::FitToWindowMode);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProgramUseTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

// The file dialogs start in the program's image folder: it is there after
// the first start, so no "folder does not exist" box meets the user.
TEST(ProgramStart, MakesTheImageFolderTheFileDialogsStartIn)
{
    testing_support::TempDir home;
    const char* before = std::getenv("HOME");
    const std::string saved = before ? before : "";
    setenv("HOME", home.path().c_str(), 1);
    {
        ui::MessageBoxAnswers boxes;
        RunningProgram program;
        ASSERT_TRUE(program.Started());
        EXPECT_EQ(program.App().OptionStore().DefaultImageInputFolder(), (home.path() / "ImageData").string());
        EXPECT_TRUE(std::filesystem::is_directory(home.path() / "ImageData"));
    }
    if (before)
        setenv("HOME", saved.c_str(), 1);
    else
        unsetenv("HOME");
}

} // namespace

namespace {

// Where a label's text lies within the label, by its alignment.
QRect TextArea(const QLabel& label)
{
    const int width = label.fontMetrics().horizontalAdvance(label.text());
    QRect area = label.geometry();
    if (label.alignment() & Qt::AlignRight)
        area.setLeft(area.right() - width + 1);
    else
        area.setWidth(width);
    return area;
}

struct LanguageCase {
    const char* name;
    const char* ini;
};

class PlaybarReadingTest : public testing::TestWithParam<LanguageCase> {};

// Every label of the playback bar shows its whole text, none runs into
// another, and a position shows with its sign in the frame edits.
TEST_P(PlaybarReadingTest, LabelsAndPositionsShowWhole)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program(GetParam().ini);
    ASSERT_TRUE(program.Started());
    sample::AviOptions options;
    options.frames = 10;
    options.motionJpeg = true;
    ASSERT_TRUE(sample::WriteAvi(program.Path("s.avi"), options));
    // Frame numbers here; the times' widths below.
    CBNLightDoc::AppSettings().SetFrameCounterSetting(0);
    ASSERT_TRUE(program.Documents().OpenDocumentFile(program.Path("s.avi")));
    QCoreApplication::processEvents();
    CToolBarkt& bar = *MainFramePlaybars::Of(&program.MainFrame())->MainBar();
    program.Screenshot(std::string("playbar_") + GetParam().name);

    std::vector<const QLabel*> labels;
    for (const QLabel* label : bar.findChildren<QLabel*>())
        if (label->isVisibleTo(&bar) && !label->text().isEmpty())
            labels.push_back(label);
    ASSERT_GE(labels.size(), 7u);
    for (const QLabel* label : labels) {
        const std::string text = label->text().toStdString();
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << text;
        EXPECT_LE(label->fontMetrics().height(), label->height()) << text;
        for (const QLabel* other : labels) {
            if (other != label) {
                EXPECT_FALSE(TextArea(*label).intersects(TextArea(*other)))
                    << text << " runs into " << other->text().toStdString();
            }
        }
    }
    for (int which = 0; which < 3; ++which) {
        const QLineEdit* edit = bar.Half().Edit(which);
        EXPECT_EQ(edit->text().toStdString(), which == 2 ? "+00000009" : "+00000000");
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        const int room = edit->width() - 2 * frame - 4; // the edit's own margins
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), room) << which;
    }
    program.Documents().CloseAll();

    // A recording opened in times: the longest time text fits each edit.
    CBNLightDoc::AppSettings().SetFrameCounterSetting(1);
    ASSERT_TRUE(program.Documents().OpenDocumentFile(program.Path("s.avi")));
    QCoreApplication::processEvents();
    program.Screenshot(std::string("playbar_times_") + GetParam().name);
    for (int which = 0; which < 3; ++which) {
        const QLineEdit* edit = bar.Half().Edit(which);
        EXPECT_EQ(edit->text().toStdString().rfind("+0000.", 0), 0u) << edit->text().toStdString();
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        const int room = edit->width() - 2 * frame - 4;
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(QStringLiteral("+0000.000000")), room) << which;
    }
    program.Documents().CloseAll();
}

INSTANTIATE_TEST_SUITE_P(Languages, PlaybarReadingTest,
                         testing::Values(LanguageCase{"english", ""},
                                         LanguageCase{"japanese", "[PROGRAM]\nLocalizationUS=2\n"}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

} // namespace
