// Files dropped on the main window as a user drops them one after the
// other: every recording joins the open test (the first opens it), and
// Ctrl+Tab walks every window the drops opened.

#include "RunningProgram.h"

#include "SampleTest.h"
#include "app/ui/DocChildFrame.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/com/HResult.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QTest>

#include <filesystem>

namespace {

using program_test::DropOnTheMainWindow;
using program_test::RunningProgram;

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

class DroppedFiles : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

// Each recording dropped after the first joins the test the first opened,
// whether it falls on a pane (it shows there) or beside the panes; no
// recording window of its own opens, and the layout stays the window the
// menus belong to.
TEST_F(DroppedFiles, EachRecordingDroppedJoinsTheOpenTest)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = program.Path("VARIR-Sample");
    ASSERT_EQ(sample::WriteSampleTest(folder, 60, 64, 64), std::vector<std::string>{});
    program.MainFrame().resize(1200, 800);
    program.MainFrame().show();
    Settle();
    const QPoint onThePane = program.MainFrame().mapFromGlobal(
        program.MainFrame().MdiArea()->mapToGlobal(program.MainFrame().MdiArea()->rect().center()));
    const struct {
        std::string file;
        QPoint at;
        int count;       // recordings of the test afterwards
        int shownIndex;  // the entry pane 0 shows
    } drops[] = {{"Sample_1000fps.tvr", onThePane, 1, 0},
                 {"Sample_2000fps.tvr", onThePane, 2, 1},
                 {"Sample_Raw.avi", QPoint(5, 5), 3, 1}};
    TestList& list = program.Tests().List();
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.file);
        ASSERT_TRUE(DropOnTheMainWindow(program, {folder + "/" + drop.file}, drop.at));
        Settle();
        EXPECT_EQ(list.GetTestCount(), drop.count);
        EXPECT_EQ(list.GetPath(drop.count - 1), folder + "/" + drop.file);
        EXPECT_EQ(list.GetPaneDoc(0), list.GetDoc(drop.shownIndex));
        QMdiArea* area = program.MainFrame().MdiArea();
        ASSERT_NE(program.Tests().LayoutFrame(), nullptr);
        EXPECT_EQ(area->activeSubWindow(), program.Tests().LayoutFrame());
        for (QMdiSubWindow* window : area->subWindowList())
            EXPECT_TRUE(window == program.Tests().LayoutFrame() || window->isHidden()) << "a window of its own";
        for (QAction* menu : program.MainFrame().menuBar()->actions())
            EXPECT_NE(menu->text(), QStringLiteral("&ImageQuality"));
    }
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    program.Screenshot("third-drop");
}

} // namespace
