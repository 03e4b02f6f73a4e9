// The layout's time as the user meets it in the sample test and in a test of
// two rates: each row of the report's list keeps the block of the position it
// was added at, and its page shows that block as the screen showed it; a pane
// slower than the layout shows, at a time, the frame nearest to it, and the
// placeholder past the start of its last frame.

#include "ReportRun.h"
#include "RunningProgram.h"
#include "SampleProgram.h"

#include "SampleRecordings.h"
#include "controls/ui/FrameNoEdit.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PropertyDlg.h"
#include "docview/ui/PlaybarHalf.h"
#include "docview/ui/ToolBarkt.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "options/AppSettingsStore.h"
#include "options/ui/ReportExportDlg.h"
#include "options/ui/ReportExportTargetFrameDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/NoDeadline.h"
#include "support/WrittenPackage.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using program_test::RunningProgram;
using program_test::Settle;

// The bar's block chosen (blocks count from 1) and the position typed as the
// edit shows positions (a frame, or its time in seconds), Enter.
void GoTo(RunningProgram& program, CThumbnailDoc& layout, int block, int frame)
{
    CToolBarkt* bar = MainFramePlaybars::Of(&program.MainFrame())->MainBar();
    ASSERT_NE(bar, nullptr);
    PlaybarHalf& half = bar->Half();
    program.MainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.MainFrame()));
    const int item = half.BlockCombo(0)->findText(QString::number(block));
    ASSERT_GE(item, 0) << "block " << block;
    half.BlockCombo(0)->setCurrentIndex(item);
    CFrameNoEdit* edit = half.Edit(0);
    edit->setFocus();
    Settle();
    const bool seconds = edit->text().contains('.');
    edit->selectAll();
    QTest::keyClicks(edit, seconds ? QString::number(double(frame) / layout.GetRecordRate(), 'f', 6)
                                   : QString::number(frame));
    QTest::keyClick(edit, Qt::Key_Return);
    const BlockFrame wanted(int16_t(block - 1), frame);
    QTest::qWaitFor([&] { return layout.GetCurFrame() == wanted && !layout.IsSynchronising(); });
    Settle();
    ASSERT_EQ(layout.GetCurFrame(), wanted) << edit->text().toStdString();
}

std::vector<QImage> PagePictures(const std::string& path, int pages)
{
    testing_support::WrittenPackage report(path);
    std::vector<QImage> pictures;
    for (int i = 1; i <= pages; ++i) {
        const std::string bytes = report.Parts().Bytes("word/media/page" + std::to_string(i) + ".png");
        QImage image;
        EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "PNG"))
            << "page " << i;
        pictures.push_back(image);
    }
    return pictures;
}

class SampleLayoutBlocks : public program_test::WithConverterServer<> {};

// "Add current frame" at frame 0 of each of the sample's four blocks: four
// rows, each in its block, and four pages as different as the screen is
// there (the recording of three blocks shows its placeholder in block 4).
// The same position added again gives the same page.
TEST_F(SampleLayoutBlocks, AReportListedOverFourBlocksShowsEachBlock)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    CThumbnailChildFrame* frame = program_test::OpenSampleTest(program, 120);
    ASSERT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    ASSERT_NE(frame, nullptr);
    CThumbnailDoc& layout = frame->Layout();
    frame->LayoutView()->resize(640, 480);
    Settle();
    const PixelRect pane = layout.GetImageLayout().GetImageRect(0);
    QTest::mouseClick(frame->LayoutView()->viewport(), Qt::LeftButton, {},
                      QPoint((pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2));
    program.App().OptionStore().Options.Report.OpenOutputFolderAfterExported = 0;
    ASSERT_TRUE(program.Command(kCmdCreateReport));
    auto* dialog = frame->findChild<CReportExportDlg*>();
    ASSERT_NE(dialog, nullptr);
    CReportExportTargetFrameDlg* page = dialog->FramePage();
    auto* add = page->findChild<QPushButton*>("addCurrent");
    ASSERT_NE(add, nullptr);

    // Which panes show their placeholder in each block, as the screen shows them.
    std::vector<std::vector<bool>> screen;
    for (int block : {1, 2, 3, 4, 1}) {
        GoTo(program, layout, block, 0);
        std::vector<bool> placeholders;
        for (int p = 0; p < layout.GetLayoutCount(); ++p)
            placeholders.push_back(layout.PaneShowsPlaceholder(p));
        screen.push_back(placeholders);
        program.Screenshot("report-block-" + std::to_string(screen.size()));
        add->click();
    }
    EXPECT_NE(screen[3], screen[0]) << "a recording without a fourth block is grey there";
    QTableWidget* list = page->FrameList();
    ASSERT_EQ(page->FrameCount(), 5);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(list->item(r, 0)->text(), "RelTime") << r;
        EXPECT_EQ(list->item(r, 1)->text(), "0") << r;
        EXPECT_EQ(list->item(r, 2)->text(), QString::number(r < 4 ? r + 1 : 1)) << "row " << r;
    }

    const std::string target = program.Path("blocks.docx");
    const ReportRunResult result = program_test::RunReport(*dialog, target);
    ASSERT_EQ(result.outcome, ReportRunResult::Outcome::Written) << result.message;
    const std::vector<QImage> pages = PagePictures(target, 5);
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            EXPECT_TRUE(pages[size_t(i)] != pages[size_t(j)]) << "pages " << i + 1 << " and " << j + 1;
    EXPECT_TRUE(pages[4] == pages[0]) << "block 1 again";
    testing_support::WrittenPackage report(target);
    EXPECT_NE(report.Parts().Bytes("word/document.xml").find("RelTime: 0.000000 [sec]  Block 4"), std::string::npos);
    // The run ends where the user was.
    EXPECT_EQ(layout.GetCurFrame(), BlockFrame(0, 0));
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    program.Screenshot("report-over-blocks");
}

// A layout of a 1000 and a 200 frames-per-second movie: at 0.258 s the slow
// pane shows its frame 52 (0.260 s, the nearest; frame 51 began at 0.255 s),
// at 0.498 s its placeholder (its last frame, 99, began at 0.495 s and the
// nearest, 100, is not recorded), and at 0.495 s that last frame.
TEST(LayoutPaneTime, ASlowerPaneShowsTheFrameNearestToTheLayoutsTime)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = program.Path("Test_R");
    std::filesystem::create_directories(folder);
    sample::AviOptions fast;
    fast.width = 32;
    fast.height = 24;
    fast.rate = 1000;
    fast.frames = 500;
    sample::AviOptions slow = fast;
    slow.rate = 200;
    slow.frames = 100;
    ASSERT_TRUE(sample::WriteAvi(folder + "/a_fast.avi", fast));
    ASSERT_TRUE(sample::WriteAvi(folder + "/b_slow.avi", slow));
    ASSERT_EQ(program.Tests().OpenTestFolder(2, folder, -1), 1);
    Settle();
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
    CThumbnailDoc& layout = frame->Layout();
    ASSERT_EQ(layout.GetRecordRate(), 1000);
    int slowPane = -1;
    for (int p = 0; p < 2; ++p)
        if (layout.GetLayoutPaneDoc(p) && layout.GetLayoutPaneDoc(p)->GetRecordRate() == 200)
            slowPane = p;
    ASSERT_GE(slowPane, 0);
    struct At {
        int layoutFrame;
        bool placeholder;
        int paneFrame;
    };
    for (const At at : {At{258, false, 52}, At{498, true, 0}, At{495, false, 99}, At{257, false, 51}}) {
        GoTo(program, layout, 1, at.layoutFrame);
        program.Screenshot("pane-time-" + std::to_string(at.layoutFrame));
        EXPECT_EQ(layout.PaneShowsPlaceholder(slowPane), at.placeholder) << at.layoutFrame << " ms";
        if (!at.placeholder)
            EXPECT_EQ(layout.GetLayoutPaneDoc(slowPane)->GetCurFrame().frame, at.paneFrame) << at.layoutFrame << " ms";
    }
    EXPECT_TRUE(boxes.Asked().empty());
}

} // namespace

namespace {

// The text of the Property window of the recording window that is active,
// and the size it opened at.
struct ShownProperty {
    QString text;
    QSize size;
    bool tableInSight = false;
};

ShownProperty OpenProperty(RunningProgram& program)
{
    ShownProperty shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CPropertyDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        QCoreApplication::processEvents();
        shown.text = dialog->Text();
        shown.size = dialog->size();
        auto* text = dialog->findChild<QPlainTextEdit*>();
        // Nothing to scroll sideways to.
        shown.tableInSight = text && text->horizontalScrollBar()->maximum() == 0;
        RunningProgram::Screenshot(*dialog, "property-window");
        dialog->accept();
    });
    program.Command(kCmdProperty);
    return shown;
}

// "hh:mm:ss.uuuuuu" times of a line, in order.
std::vector<std::string> TimesOf(const std::string& line)
{
    std::vector<std::string> times;
    const std::regex time(R"(\d\d:\d\d:\d\d\.\d{6})");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), time); it != std::sregex_iterator(); ++it)
        times.push_back(it->str());
    return times;
}

} // namespace

// The Property window of the sample's 2000 frames-per-second recording: the
// trigger of each block in its recording table is the one its trigger list
// gives, each bottom time is its frame's time, and the window opens large
// enough to show the table whole.
TEST_F(SampleLayoutBlocks, ThePropertyWindowsBlockTriggersAreItsTriggerList)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = program_test::WriteSample(program, 30);
    ASSERT_FALSE(folder.empty());
    program_test::OpenThroughOpenOther(program, folder + "/Sample_2000fps.tvr");
    Settle();
    ASSERT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    const ShownProperty shown = OpenProperty(program);
    ASSERT_FALSE(shown.text.isEmpty());
    std::vector<std::string> listed;
    std::vector<std::string> rows;
    for (const QString& line : shown.text.split('\n')) {
        const std::string text = line.toStdString();
        if (text.rfind("TriggerTimeList", 0) == 0) {
            // "4/0 261217120000 000 000/1 261217120001 000 250/...": each
            // block's trigger as the table writes times.
            const std::regex item(R"((\d\d)(\d\d)(\d\d) (\d{3}) (\d{3}))");
            for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
                listed.push_back((*it)[1].str() + ":" + (*it)[2].str() + ":" + (*it)[3].str() + "." + (*it)[4].str() +
                                 (*it)[5].str());
        }
        if (text.rfind("Block(", 0) == 0)
            rows.push_back(text);
    }
    ASSERT_EQ(listed.size(), 4u) << shown.text.toStdString();
    ASSERT_EQ(rows.size(), 4u) << shown.text.toStdString();
    // Frames per block 120, 80, 60 and 40 from their trigger's minus half.
    const char* bottoms[] = {"+59,+0000.029500", "+39,+0000.019500", "+29,+0000.014500", "+19,+0000.009500"};
    for (size_t b = 0; b < 4; ++b) {
        const std::vector<std::string> times = TimesOf(rows[b]);
        ASSERT_EQ(times.size(), 3u) << rows[b];
        for (const std::string& time : times)
            EXPECT_EQ(time, listed[b]) << rows[b];
        EXPECT_NE(rows[b].find(bottoms[b]), std::string::npos) << rows[b];
    }
    // The table whole, or as wide as the screen lets the window be.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_TRUE(shown.tableInSight || shown.size.width() >= screen.width() * 9 / 10 - 1)
        << "opened at " << shown.size.width() << " x " << shown.size.height() << " on " << screen.width();
    EXPECT_GT(shown.size.height(), screen.height() / 2);
}
