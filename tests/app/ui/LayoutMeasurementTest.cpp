// Tools > Measurement in the running program's layout, as a user works it:
// the command and the camera control bar's button only while one pane is
// shown, a track point placed by a click on the pane's image, "Track all"
// through the recording, and a layout that closes while a run goes on.

#include "RunningProgram.h"

#include "app/ui/CamCtrlBar.h"
#include "docview/BNLightDoc.h"
#include "filedocs/LayoutMeasurement.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasurementOverlays.h"
#include "overlay/OverlayList.h"
#include "overlay/ui/ImageMeasurementActualConvDlg.h"
#include "overlay/ui/ImageMeasurementDlg.h"
#include "overlay/ui/ImageProcessProgressDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/CommandRouter.h"

#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>

namespace {

using program_test::RunningProgram;


// A test folder of `movies` movies of `frames` frames each.
std::string WriteTest(const RunningProgram& program, const std::string& name, int movies, int frames)
{
    const std::string folder = program.Path(name);
    std::filesystem::create_directories(folder);
    sample::AviOptions movie;
    movie.width = 96;
    movie.height = 72;
    movie.frames = frames;
    for (int k = 0; k < movies; ++k)
        EXPECT_TRUE(sample::WriteAvi(folder + "/m" + std::to_string(k) + ".avi", movie));
    return folder;
}

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(30);
    }
}

template <class T>
T* Find(QWidget* parent, int id)
{
    T* w = parent ? parent->findChild<T*>(QString::number(id)) : nullptr;
    EXPECT_NE(w, nullptr) << "control " << id;
    return w;
}

// The layout of a one-movie test with Tools > Measurement open on it, in
// the mode that adds track points.
struct MeasuredLayout {
    explicit MeasuredLayout(int frames)
    {
        if (!program.Started() || program.Tests().OpenTestFolder(1, WriteTest(program, "Test_M", 1, frames), -1) != 1)
            return;
        Settle();
        frame = program.Tests().LayoutFrame();
        if (!frame || !program.Command(kCmdLayoutMeasurement))
            return;
        dialog = frame->findChild<CImageMeasurementDlg*>();
        if (!dialog)
            return;
        points = dialog->PointPage();
        if (points->GetMode() != CImageMeasurementActualConvDlg::kModeAddPoints)
            Find<QPushButton>(points, 2676)->click();
        Find<QRadioButton>(points, 2687)->setChecked(true);
    }

    // A click on pane 0's image at the image position (ImageToViewPoint
    // gives the cell's pixel); the view's viewport takes the mouse, as for
    // any scroll area.
    void ClickImage(int x, int y)
    {
        const LiveBackParam geometry = frame->Layout().GetImageLayout();
        const win::POINT inCell = geometry.ImageToViewPoint(0, {x, y});
        const win::POINT cell = geometry.GetCellOffset(0);
        QTest::mouseClick(frame->LayoutView()->viewport(), Qt::LeftButton, {},
                          QPoint(inCell.x + cell.x, inCell.y + cell.y));
    }

    IMTrackList* Points() const
    {
        DocMeasurement* m = MeasurementOf(frame->Layout().GetLayoutPaneDoc(0), false);
        return m ? &m->points : nullptr;
    }

    RunningProgram program;
    CThumbnailChildFrame* frame = nullptr;
    CImageMeasurementDlg* dialog = nullptr;
    CImageMeasurementActualConvDlg* points = nullptr;
};

struct CountCase {
    const char* name;
    int movies;
    int panes;
    bool enabled; // the command runs and the bar's button shows
};

class MeasurementForDocuments : public testing::TestWithParam<CountCase> {};

TEST_P(MeasurementForDocuments, CommandAndBarButtonOnlyWhileOnePaneShows)
{
    const CountCase& c = GetParam();
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    QAbstractButton* button = program.Tests().CamCtrl()->Button(kCmdMeasurementButton);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isHidden()) << "no test yet";
    ASSERT_EQ(program.Tests().OpenTestFolder(c.panes, WriteTest(program, "Test_C", c.movies, 10), -1), 1);
    Settle();
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(!button->isHidden(), c.enabled);
    EXPECT_EQ(program.Command(kCmdLayoutMeasurement), c.enabled);
    EXPECT_EQ(frame->findChild<CImageMeasurementDlg*>() != nullptr, c.enabled);
    program.Tests().OnCloseAll();
    Settle();
    EXPECT_TRUE(button->isHidden()) << "the layout is gone";
}

INSTANTIATE_TEST_SUITE_P(Layout, MeasurementForDocuments,
                         testing::Values(CountCase{"OnePane", 1, 1, true}, CountCase{"OnePaneOfTwoMovies", 2, 1, true},
                                         CountCase{"TwoPanes", 2, 2, false}, CountCase{"OneMovieInTwoPanes", 1, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button follows the router's idle pass, and nothing else polls the
// rule: with the pass stopped, a pane maximised into pane 0 leaves the
// button as it was until the next pass.
TEST(LayoutMeasurement, BarButtonFollowsTheRoutersIdlePass)
{
    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    QAbstractButton* button = program.Tests().CamCtrl()->Button(kCmdMeasurementButton);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(program.Tests().OpenTestFolder(2, WriteTest(program, "Test_I", 2, 10), -1), 1);
    Settle();
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(button->isHidden());
    ui::CommandRouter& router = program.MainFrame().Router();
    router.StopIdleUpdates();
    const auto maximise = [&](int pane) {
        const PixelRect r = frame->Layout().GetImageLayout().GetImageRect(pane);
        frame->LayoutView()->RunPaneCommand(kCmdPaneMaximize,
                                            QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
        Settle();
        QTest::qWait(250);
    };
    maximise(1);
    ASSERT_EQ(frame->Layout().PanesPort().GetLayoutCount(), 1);
    EXPECT_TRUE(button->isHidden()) << "no pass yet";
    router.UpdateIdle();
    EXPECT_FALSE(button->isHidden());
    maximise(0); // back to both panes
    ASSERT_EQ(frame->Layout().PanesPort().GetLayoutCount(), 2);
    EXPECT_FALSE(button->isHidden()) << "no pass yet";
    router.UpdateIdle();
    EXPECT_TRUE(button->isHidden());
    router.StartIdleUpdates();
}

TEST(LayoutMeasurement, ClickPlacesATrackPointAndTrackAllFollowsItThroughTheTest)
{
    ui::MessageBoxAnswers boxes;
    MeasuredLayout layout(12);
    ASSERT_NE(layout.points, nullptr);
    layout.ClickImage(48, 36);
    IMTrackList* list = layout.Points();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 1);
    const auto* track = dynamic_cast<const IMTrackData*>(list->GetAt(0));
    ASSERT_NE(track, nullptr) << "the click made a track point";
    EXPECT_NEAR(track->x, 48, 1.0);
    EXPECT_NEAR(track->y, 36, 1.0);

    const int32_t start = layout.frame->Layout().GetLayoutPaneDoc(0)->GetCurFrame().frame;
    Find<QPushButton>(layout.points, 2650)->click(); // returns when the run has ended
    EXPECT_FALSE(layout.points->IsTrackingRunning());
    EXPECT_TRUE(track->tracked);
    ASSERT_EQ(track->frames.size(), 12u);
    for (size_t i = 0; i < track->frames.size(); ++i)
        EXPECT_TRUE(track->frames[i]) << "frame " << i << " has a result";
    EXPECT_EQ(layout.frame->Layout().GetLayoutPaneDoc(0)->GetCurFrame().frame, start)
        << "the start frame is shown again";
    EXPECT_TRUE(boxes.Asked().empty());
}

// The points' overlays in pane 0's list, read as the layout's workers read
// them: under the picture lock.
int PointOverlays(const CThumbnailDoc& layout, const IMTrackList& points)
{
    const auto lock = layout.LockPicture();
    const OverlayList* list = layout.GetPaneOverlayList(0);
    int found = 0;
    for (int i = 0; list && i < points.GetCount(); ++i)
        found += list->Find(PointOverlayName(points.IdAt(i))) != nullptr;
    return found;
}

// The dialog adds its points' overlays to pane 0's list and "Delete All"
// frees them while the layout plays, its workers drawing that list all the
// while: every change waits for the drawing, none frees what is drawn.
TEST(LayoutMeasurement, PointsAddedAndDeletedWhileTheLayoutPlays)
{
    ui::MessageBoxAnswers boxes;
    MeasuredLayout layout(60);
    ASSERT_NE(layout.points, nullptr);
    CThumbnailDoc& doc = layout.frame->Layout();
    doc.SetLoopPlay(1);
    doc.Play();
    Settle();
    ASSERT_TRUE(doc.IsPlaying());
    QPushButton* deleteAll = Find<QPushButton>(layout.points, 2485);
    ASSERT_NE(deleteAll, nullptr);
    for (int round = 0; round < 4; ++round) {
        for (int k = 0; k < 5; ++k) {
            layout.ClickImage(10 + 15 * k, 10 + 10 * k);
            QTest::qWait(2);
        }
        IMTrackList* points = layout.Points();
        ASSERT_NE(points, nullptr);
        ASSERT_EQ(points->GetCount(), 5) << "round " << round;
        EXPECT_EQ(PointOverlays(doc, *points), 5) << "each point has its overlay";
        boxes.Push(ui::IDYES);
        deleteAll->click();
        QTest::qWait(2);
        EXPECT_EQ(points->GetCount(), 0) << "round " << round;
        const auto lock = doc.LockPicture();
        const OverlayList* list = doc.GetPaneOverlayList(0);
        for (int i = 0; list && i < list->GetCount(); ++i)
            EXPECT_EQ(list->GetAt(i)->GetName().rfind("ImagePointOverlay", 0), std::string::npos) << list->GetAt(i)->GetName();
    }
    EXPECT_TRUE(doc.IsPlaying()) << "the layout played through";
    doc.Stop();
    Settle();
}

TEST(LayoutMeasurement, LayoutClosedDuringARunEndsTheRunAndLeavesTheProgramWorking)
{
    ui::MessageBoxAnswers boxes;
    MeasuredLayout layout(400);
    ASSERT_NE(layout.points, nullptr);
    layout.ClickImage(40, 30);
    ASSERT_NE(layout.Points(), nullptr);
    ASSERT_EQ(layout.Points()->GetCount(), 1);
    // Once the run shows its progress, the test is closed under it.
    bool closed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = qobject_cast<CImageProcessProgressDlg*>(QApplication::activeModalWidget());
        if (closed || !progress || !progress->isVisible())
            return;
        closed = true;
        layout.program.Tests().OnCloseAll();
    });
    poll.start();
    QPointer<QPushButton> trackAll = Find<QPushButton>(layout.points, 2650);
    trackAll->click();
    poll.stop();
    EXPECT_TRUE(closed);
    Settle();
    EXPECT_EQ(layout.program.Tests().LayoutFrame(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no progress dialog is left";
    // The program goes on: the same test opens and measures again.
    ASSERT_EQ(layout.program.Tests().OpenTestFolder(1, layout.program.Path("Test_M"), -1), 1);
    Settle();
    EXPECT_TRUE(layout.program.Command(kCmdLayoutMeasurement));
}

} // namespace
