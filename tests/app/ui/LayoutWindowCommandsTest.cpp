// The layout window's commands in the running program, over a two- and a
// four-pane test of movies: T=0 over the panes and per half, the trimming
// commands, Full screen and Actual size over every pane, the zoom tool on the
// left and right buttons, the tone dialog of the selected pane, the pointer's
// read-outs on the status bar and the snapshot into the options' folder.

#include "RunningProgram.h"

#include "app/ui/MainFrame.h"
#include "conversion/ui/CodecChooserDlg.h"
#include "docview/BNLightDoc.h"
#include "docview/ChildFrameRules.h"
#include "docview/FrameCommandIds.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PlaybarHalf.h"
#include "docview/ui/ToolBarSubkt.h"
#include "filedocs/FileCtrlDoc.h"
#include "formats/AviTypes.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ThumbnailRender.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "filedocs/ui/ToneDialogVisibility.h"
#include "options/AppSettingsStore.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/StatusPanes.h"
#include "strings/StringIds.h"

#include "SampleRecordings.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using program_test::RunningProgram;

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// A test of `count` movies of 30 frames at 30 Hz, 96 x 72.
std::string WriteTest(const RunningProgram& program, int count)
{
    const std::string folder = program.Path("Test_L" + std::to_string(count));
    std::filesystem::create_directories(folder);
    sample::AviOptions movie;
    movie.width = 96;
    movie.height = 72;
    movie.frames = 30;
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(sample::WriteAvi(folder + "/m" + std::to_string(i) + ".avi", movie));
    return folder;
}

struct OpenLayout {
    explicit OpenLayout(int count)
    {
        if (!program.Started())
            return;
        if (program.Tests().OpenTestFolder(count, WriteTest(program, count), -1) != 1)
            return;
        Settle();
        frame = program.Tests().LayoutFrame();
        if (frame)
            frame->LayoutView()->resize(640, 480);
        Settle();
    }
    CThumbnailDoc& Layout() const { return frame->Layout(); }
    CThumbnailView& View() const { return *frame->LayoutView(); }
    CFileCtrlDoc* Pane(int pane) const { return dynamic_cast<CFileCtrlDoc*>(Layout().GetLayoutPaneDoc(pane)); }
    bool Enabled(uint32_t id) const { return program.MainFrame().Router().Query(id).Enabled().value_or(false); }
    int Check(uint32_t id) const { return program.MainFrame().Router().Query(id).Check().value_or(0); }
    QPoint ImageCentre(int pane) const
    {
        const PixelRect r = Layout().GetImageLayout().GetImageRect(pane);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QWidget* port = View().viewport();
        QMouseEvent event(type, at, port->mapToGlobal(at), button, held, keys);
        QApplication::sendEvent(port, &event);
    }
    QString Status(uint32_t pane)
    {
        program.MainFrame().Status().Update();
        const QLabel* label = program.MainFrame().Status().Pane(pane);
        return label ? label->text() : QString();
    }

    RunningProgram program;
    CThumbnailChildFrame* frame = nullptr;
};

struct T0Case {
    const char* name;
    int panes;
    int playMode; // 1: independent play (two panes)
    uint32_t command;
    // Each pane's first frame afterwards, with the layout at frame 10 before.
    std::vector<int32_t> firstFrames;
};

class LayoutT0Test : public ::testing::TestWithParam<T0Case> {};

TEST_P(LayoutT0Test, EachPaneCountsFromItsPositionAndTheLayoutGoesToT0)
{
    const T0Case& c = GetParam();
    OpenLayout open(c.panes);
    ASSERT_NE(open.frame, nullptr);
    if (c.playMode == 1)
        open.program.Tests().OnPlayModeChosen(1);
    // Played on their own, the panes are where their halves show them.
    CToolBarSubkt* halves = MainFramePlaybars::Of(&open.program.MainFrame())->SubBar();
    for (int pane = 0; pane < c.panes; ++pane) {
        if (c.playMode == 1)
            halves->Half(pane).ShowPosition(BlockFrame(0, 10));
        else
            open.Pane(pane)->SetCurFrame(BlockFrame(0, 10));
    }
    Settle();
    BlockFrame at(0, 10);
    open.Layout().SetCurFrame(at);
    Settle();
    ASSERT_TRUE(open.Enabled(c.command));
    ASSERT_TRUE(open.program.Command(c.command));
    Settle();
    for (int pane = 0; pane < c.panes; ++pane)
        EXPECT_EQ(open.Pane(pane)->GetFirstFrame().frame, c.firstFrames[static_cast<size_t>(pane)]) << pane;
    if (c.playMode == 0) {
        EXPECT_EQ(open.Layout().GetCurFrame().frame, 0);
    }
    // Reset puts the numbers back.
    if (c.command != kCmdLayoutT0Reset) {
        ASSERT_TRUE(open.program.Command(kCmdLayoutT0Reset));
        Settle();
        for (int pane = 0; pane < c.panes; ++pane)
            EXPECT_EQ(open.Pane(pane)->GetFirstFrame().frame, 0) << pane;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LayoutT0Test,
    ::testing::Values(T0Case{"MenuTwoPanes", 2, 0, kCmdLayoutT0Setting, {-10, -10}},
                      T0Case{"PlaybarFourPanes", 4, 0, kCmdPlaybarSetT0, {-10, -10, -10, -10}},
                      T0Case{"ResetAloneChangesNothing", 4, 0, kCmdLayoutT0Reset, {0, 0, 0, 0}},
                      T0Case{"FirstHalfIndependent", 2, 1, 2660, {-10, 0}},
                      T0Case{"SecondHalfIndependent", 2, 1, 2661, {0, -10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutWindowCommandsTest, T0IsGreyedWhileThePanesPlayAndTheSecondHalfWhileBothShowOneDocument)
{
    OpenLayout open(2);
    ASSERT_NE(open.frame, nullptr);
    EXPECT_TRUE(open.Enabled(kCmdLayoutT0Setting));
    EXPECT_TRUE(open.Enabled(kCmdLayoutT0Reset));
    ASSERT_TRUE(open.program.Command(kCmdPlay));
    // Started by the layout's player thread, however long that takes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return open.Layout().IsAnyPlaying(); }, testing_support::kNoDeadline));
    Settle();
    EXPECT_FALSE(open.Enabled(kCmdLayoutT0Setting));
    EXPECT_FALSE(open.Enabled(kCmdPlaybarSetT0));
    open.Layout().StopLinkedPlayback();
    Settle();
    EXPECT_TRUE(open.Enabled(kCmdLayoutT0Setting));
    open.program.Tests().List().SetPaneDoc(1, open.Layout().GetLayoutPaneDoc(0));
    EXPECT_TRUE(open.Enabled(2660));
    EXPECT_FALSE(open.Enabled(2661));
}

TEST(LayoutWindowCommandsTest, EditTrimmingAreaStartsForAllPanesThenEndsForAll)
{
    OpenLayout open(4);
    ASSERT_NE(open.frame, nullptr);
    EXPECT_TRUE(open.Enabled(kCmdEditTrimming));
    open.Pane(1)->SetTrimEditing(true);
    open.Pane(2)->SetTrimEnabled(true);
    ASSERT_TRUE(open.program.Command(kCmdEditTrimming));
    for (int pane = 0; pane < 4; ++pane) {
        EXPECT_TRUE(open.Pane(pane)->IsTrimEditing()) << pane;
        EXPECT_FALSE(open.Pane(pane)->IsTrimEnabled()) << pane;
        const win::RECT whole{0, 0, 96, 72};
        EXPECT_EQ(open.Pane(pane)->GetTrimRect(), whole) << pane;
    }
    ASSERT_TRUE(open.program.Command(kCmdEditTrimming));
    for (int pane = 0; pane < 4; ++pane)
        EXPECT_FALSE(open.Pane(pane)->IsTrimEditing()) << pane;
    ASSERT_TRUE(open.program.Command(kCmdEnableTrimming));
    for (int pane = 0; pane < 4; ++pane)
        EXPECT_TRUE(open.Pane(pane)->IsTrimEnabled()) << pane;
}

TEST(LayoutWindowCommandsTest, CloseThisFileGivesTheEmptyPaneTheEntryThatTookItsPlace)
{
    OpenLayout open(4);
    ASSERT_NE(open.frame, nullptr);
    TestList& list = open.program.Tests().List();
    ASSERT_EQ(list.GetTestCount(), 4);
    const std::string third = list.GetPath(2);
    open.program.Tests().ClosePaneFile(1);
    Settle();
    ASSERT_EQ(list.GetTestCount(), 3);
    // Entry 1 is the former entry 2, which pane 2 shows as well.
    EXPECT_EQ(list.GetPath(1), third);
    EXPECT_EQ(list.GetPaneDoc(1), list.GetDoc(1));
    EXPECT_EQ(list.GetPaneDoc(2), list.GetDoc(1));
    for (int pane = 0; pane < 4; ++pane)
        EXPECT_NE(list.GetPaneDoc(pane), nullptr) << pane;
}

TEST(LayoutWindowCommandsTest, CloseThisFileOnTheLastRecordingClosesEverything)
{
    OpenLayout open(1);
    ASSERT_NE(open.frame, nullptr);
    open.program.Tests().ClosePaneFile(0);
    Settle();
    EXPECT_EQ(open.program.Tests().List().GetTestCount(), 0);
    EXPECT_EQ(open.program.Tests().LayoutFrame(), nullptr);
}

TEST(LayoutWindowCommandsTest, TheRefreshAfterAnActivationStopsWithTheActivation)
{
    OpenLayout open(2);
    ASSERT_NE(open.frame, nullptr);
    open.frame->UpdateMainFrameBars(true);
    EXPECT_TRUE(open.frame->StopRefreshTimer()) << "an activation waits for its refresh";
    EXPECT_FALSE(open.frame->StopRefreshTimer());
    open.frame->UpdateMainFrameBars(true);
    open.frame->UpdateMainFrameBars(false);
    EXPECT_FALSE(open.frame->StopRefreshTimer()) << "a deactivation leaves none waiting";
}

TEST(LayoutWindowCommandsTest, ActualSizeAndFullScreenActOnEveryPane)
{
    OpenLayout open(4);
    ASSERT_NE(open.frame, nullptr);
    EXPECT_EQ(open.Check(kCmdFullScreen), 1);
    ASSERT_TRUE(open.program.Command(kCmdActualSize));
    for (int pane = 0; pane < 4; ++pane)
        EXPECT_EQ(open.Layout().GetImageLayout().panes[static_cast<size_t>(pane)].mode, LiveDrawCamParam::Actual);
    EXPECT_EQ(open.Check(kCmdFullScreen), 0);
    ASSERT_TRUE(open.program.Command(kCmdFullScreen));
    for (int pane = 0; pane < 4; ++pane)
        EXPECT_EQ(open.Layout().GetImageLayout().panes[static_cast<size_t>(pane)].mode, LiveDrawCamParam::Fit);
    EXPECT_EQ(open.Check(kCmdFullScreen), 1);
}

TEST(LayoutWindowCommandsTest, TheZoomToolZoomsThePaneUnderTheLeftButton)
{
    OpenLayout open(2);
    ASSERT_NE(open.frame, nullptr);
    ASSERT_TRUE(open.program.Command(kCmdZoomTool));
    EXPECT_EQ(open.Check(kCmdZoomTool), 1);
    const QPoint at = open.ImageCentre(1);
    const double fitted = open.Layout().GetImageLayout().panes[1].GetDisplayRatio();
    for (int click = 0; click < 2; ++click) {
        open.Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
        open.Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }
    const LiveBackParam zoomed = open.Layout().GetImageLayout();
    EXPECT_EQ(zoomed.panes[1].mode, LiveDrawCamParam::Zoomed);
    EXPECT_NE(zoomed.panes[1].GetDisplayRatio(), fitted);
    EXPECT_EQ(zoomed.panes[0].mode, LiveDrawCamParam::Fit);
    // The right button shows no popup.
    open.Mouse(QEvent::MouseButtonPress, at, Qt::RightButton);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(LayoutWindowCommandsTest, ThePointerShowsTheImagePointFromTheBottomAndThePixel)
{
    OpenLayout open(2);
    ASSERT_NE(open.frame, nullptr);
    const LiveBackParam geometry = open.Layout().GetImageLayout();
    const QPoint at = open.ImageCentre(0);
    open.Mouse(QEvent::MouseMove, at, Qt::NoButton);
    const ImagePointF p = geometry.ViewToImagePoint(0, {at.x(), at.y()});
    const QString point = open.Status(IDS_PANE_POINTER);
    EXPECT_TRUE(point.contains(QString::asprintf("X : %.2f", p.x))) << point.toStdString();
    EXPECT_TRUE(point.contains(QString::asprintf("Y : %.2f", 72 - p.y))) << point.toStdString();
    const QImage picture = PixelsOf(*open.Pane(0)->GetBitmap());
    const QRgb pixel = picture.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_EQ(open.Status(IDS_PANE_COLOR).toStdString(),
              QString::asprintf("  R : %03d  G : %03d  B : %03d  ", qRed(pixel), qGreen(pixel), qBlue(pixel))
                  .toStdString());
    // Outside every cell nothing is shown.
    open.Mouse(QEvent::MouseMove, QPoint(-20, -20), Qt::NoButton);
    EXPECT_TRUE(open.Status(IDS_PANE_POINTER).contains("---"));
    EXPECT_TRUE(open.Status(IDS_PANE_COLOR).contains("---"));
}

TEST(LayoutWindowCommandsTest, ImageQualityOpensTheSelectedPanesToneDialogOnce)
{
    OpenLayout open(2);
    ASSERT_NE(open.frame, nullptr);
    EXPECT_TRUE(open.Enabled(kCmdImageQuality));
    EXPECT_TRUE(open.Enabled(2483));
    open.Layout().SetSelectedPane(1);
    ASSERT_TRUE(open.program.Command(kCmdImageQuality));
    Settle();
    EXPECT_TRUE(open.Pane(1)->HasToneDialog());
    EXPECT_FALSE(open.Pane(0)->HasToneDialog());
    EXPECT_TRUE(open.Layout().IsPaneSelection());
    EXPECT_FALSE(open.Enabled(kCmdImageQuality));
    // Cancel closes it and ends the selection.
    open.Pane(1)->HideToneDialog();
    open.frame->FrameTarget()->PostMessage(kMsgToneCancel, 0, 0);
    Settle();
    EXPECT_FALSE(open.Pane(1)->HasToneDialog());
    EXPECT_FALSE(open.Layout().IsPaneSelection());
    EXPECT_TRUE(open.Enabled(kCmdImageQuality));
}

// A change of the pane count puts away every tool dialog of the layout
// window: measurement, report, image overlay, video export and tone.
TEST(LayoutWindowCommandsTest, ALayoutChangeHidesTheToolDialogs)
{
    OpenLayout open(1);
    ASSERT_NE(open.frame, nullptr);
    ui::MessageBoxAnswers boxes;
    for (uint32_t id : {kCmdLayoutMeasurement, kCmdCreateReport, kCmdImageOverlay, kCmdExportVideo})
        EXPECT_TRUE(open.program.Command(id)) << id;
    open.Layout().SetSelectedPane(0);
    ASSERT_TRUE(open.program.Command(kCmdImageQuality));
    Settle();
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const QWidget* dialog : open.frame->findChildren<QDialog*>())
            if (dialog->isVisible())
                names.push_back(dialog->metaObject()->className());
        return names;
    };
    ASSERT_GE(shown().size(), 4u) << "measurement, report, image overlay and video export open";
    ASSERT_TRUE(IsToneDialogVisible(*open.Pane(0)));
    open.program.Tests().OnLayout(2);
    Settle();
    EXPECT_EQ(shown(), std::vector<std::string>{});
    EXPECT_FALSE(IsToneDialogVisible(*open.Pane(0)));
}

TEST(LayoutWindowCommandsTest, SnapshotSavesIntoTheOptionsFolderOrSaysTheFolderIsMissing)
{
    OpenLayout open(2);
    ASSERT_NE(open.frame, nullptr);
    _OPTION_SNAPSHOT_SETTINGS& page = open.program.App().OptionStore().Options.Snapshot;
    page.DefaultSaveFolder = open.program.Path("missing");
    page.SaveFormat = 3;
    page.OpenOutputFolderAfterExported = 0;
    {
        ui::MessageBoxAnswers boxes;
        ASSERT_TRUE(open.program.Command(kCmdLayoutSnapshot));
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].text,
                  "Selected snapshot distination folder is not found.\n" + page.DefaultSaveFolder);
    }
    const std::string folder = open.program.Path("shots");
    std::filesystem::create_directories(folder);
    page.DefaultSaveFolder = folder;
    for (const int format : {3, 1}) {
        page.SaveFormat = format;
        ui::MessageBoxAnswers boxes;
        ASSERT_TRUE(open.program.Command(kCmdLayoutSnapshot));
        EXPECT_TRUE(boxes.Asked().empty());
        // The status bar names the file it saved.
        const std::string said = open.program.MainFrame().statusBar()->currentMessage().toStdString();
        EXPECT_EQ(said.rfind("Snapshot: " + folder + "/", 0), 0u) << said;
        EXPECT_EQ(said.substr(said.size() - 4), format == 3 ? ".png" : ".jpg") << said;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().extension().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".jpg", ".png"}));
    QImage saved;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".png")
            saved.load(QString::fromStdString(entry.path().string()));
    const std::shared_ptr<const Bitmap> picture = open.Layout().GetBitmap();
    ASSERT_TRUE(picture);
    EXPECT_EQ(saved.width(), picture->width());
    EXPECT_EQ(saved.height(), picture->height());
}

// The main menu's mnemonics reach the menu bar whatever of the layout
// window has the focus: the graph bar's buttons take no Alt key of their own.
TEST(LayoutWindowCommandsTest, AltAndAMenusLetterOpensThatMainMenuWhileALayoutIsOpen)
{
    OpenLayout layout(2);
    ASSERT_NE(layout.frame, nullptr);
    CMainFrame& main = layout.program.MainFrame();
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main, testing_support::kNoDeadline));
    QToolButton* graphTool = nullptr;
    for (QToolButton* button : layout.frame->findChildren<QToolButton*>())
        if (button->text() == "Tool")
            graphTool = button;
    ASSERT_NE(graphTool, nullptr);
    const struct {
        const char* focus;
        QWidget* widget;
    } focuses[] = {{"layout view", &layout.View()}, {"graph bar's Tool", graphTool}};
    const struct {
        Qt::Key key;
        const char* title;
    } menus[] = {{Qt::Key_T, "&Tools"}, {Qt::Key_F, "&File"}, {Qt::Key_S, "&Settings"}};
    for (const auto& focus : focuses) {
        for (const auto& menu : menus) {
            focus.widget->setFocus();
            QCoreApplication::processEvents();
            QTest::keyClick(QApplication::focusWidget(), menu.key, Qt::AltModifier);
            QCoreApplication::processEvents();
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(shown, nullptr) << focus.focus << " " << menu.title;
            EXPECT_EQ(shown->title().toStdString(), menu.title) << focus.focus;
            shown->close();
            QCoreApplication::processEvents();
        }
    }
}

// The video export's "Settings" opens the choice of the program's
// compressors; the one chosen there is what the export dialog shows, and
// Cancel there keeps the former choice.
TEST(LayoutWindowCommandsTest, TheVideoExportSettingsButtonOpensTheCompressorChoice)
{
    OpenLayout open(1);
    ASSERT_NE(open.frame, nullptr);
    ui::MessageBoxAnswers boxes;
    ASSERT_TRUE(open.program.Command(kCmdExportVideo));
    Settle();
    VideoWriterDialog* dialog = open.frame->ExportDialog();
    ASSERT_NE(dialog, nullptr);
    QPushButton* settings = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == "Settings")
            settings = button;
    ASSERT_NE(settings, nullptr);
    QLineEdit* program = nullptr;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        if (edit->isReadOnly() && edit->text() == "(Uncompressed)")
            program = edit;
    ASSERT_NE(program, nullptr) << "the stored choice is uncompressed";
    for (const bool accept : {false, true}) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* chooser = qobject_cast<conversion::CodecChooserDlg*>(widget); chooser && chooser->isVisible()) {
                    shown = true;
                    const QList<QListWidgetItem*> mjpeg = chooser->List()->findItems("MJPG", Qt::MatchContains);
                    if (!mjpeg.isEmpty())
                        chooser->List()->setCurrentItem(mjpeg.front());
                    chooser->QualityBox()->setValue(80);
                    accept ? chooser->accept() : chooser->reject();
                }
        });
        settings->click();
        Settle();
        EXPECT_TRUE(shown) << "accept " << accept;
        if (accept) {
            EXPECT_NE(program->text(), "(Uncompressed)");
            EXPECT_EQ(dialog->Record().compressor.fccHandler, MakeFourCC("MJPG"));
            EXPECT_EQ(dialog->Record().compressor.lQ, 8000);
        } else {
            EXPECT_EQ(program->text(), "(Uncompressed)");
        }
    }
    dialog->reject();
}

} // namespace

// Motion JPEG chosen in the video export's compressor choice, its quality
// left as the choice starts it: the quality a conversion starts at, and the
// export dialog shows it.
TEST(LayoutWindowCommandsTest, TheVideoExportsMotionJpegStartsAtTheConversionsQuality)
{
    OpenLayout open(1);
    ASSERT_NE(open.frame, nullptr);
    ui::MessageBoxAnswers boxes;
    ASSERT_TRUE(open.program.Command(kCmdExportVideo));
    Settle();
    VideoWriterDialog* dialog = open.frame->ExportDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_LT(dialog->Record().compressor.lQ, 0) << "the stored choice keeps the default quality";
    QPushButton* settings = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == "Settings")
            settings = button;
    ASSERT_NE(settings, nullptr);
    int started = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* chooser = qobject_cast<conversion::CodecChooserDlg*>(widget); chooser && chooser->isVisible()) {
                const QList<QListWidgetItem*> mjpeg = chooser->List()->findItems("[MJPG]", Qt::MatchContains);
                if (!mjpeg.isEmpty())
                    chooser->List()->setCurrentItem(mjpeg.front());
                started = chooser->QualityBox()->value();
                program_test::RunningProgram::Screenshot(*chooser, "export-codec-chooser");
                chooser->accept();
            }
    });
    settings->click();
    Settle();
    EXPECT_EQ(started, 75);
    EXPECT_EQ(dialog->Record().compressor.fccHandler, MakeFourCC("MJPG"));
    EXPECT_EQ(dialog->Record().compressor.lQ, 7500);
    bool shown = false;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        shown = shown || (edit->isReadOnly() && edit->text() == "75");
    EXPECT_TRUE(shown) << "Compression quality 75";
    program_test::RunningProgram::Screenshot(*dialog, "export-dialog-mjpeg");
    dialog->reject();
}
