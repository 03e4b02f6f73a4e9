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
#include "controls/ui/ListCtrlEx.h"
#include "docview/FrameCommandIds.h"
#include "overlay/ui/ImageMeasurementAnalysisDlg.h"
#include "overlay/MeasurementOverlays.h"
#include "overlay/OverlayList.h"
#include "overlay/ui/ImageMeasurementActualConvDlg.h"
#include "overlay/ui/ImageMeasurementDlg.h"
#include "overlay/ui/ImageProcessProgressDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/CommandRouter.h"

#include "SampleRecordings.h"
#include "support/NoDeadline.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>

namespace {

using program_test::RunningProgram;


// A test folder of `movies` movies of `frames` frames each.
std::string WriteTest(const RunningProgram& program, const std::string& name, int movies, int frames, int width = 96,
                      int height = 72)
{
    const std::string folder = program.Path(name);
    std::filesystem::create_directories(folder);
    sample::AviOptions movie;
    movie.width = width;
    movie.height = height;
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
    explicit MeasuredLayout(int frames, int movies = 1, int width = 96, int height = 72)
    {
        if (!program.Started() ||
            program.Tests().OpenTestFolder(1, WriteTest(program, "Test_M", movies, frames, width, height), -1) != 1)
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

    // The recording picked in the bar's list of pane 0, as the user picks it.
    void PickRecording(int item)
    {
        QComboBox* selector = program.Tests().CamCtrl()->GetPaneSelector(0);
        ASSERT_NE(selector, nullptr);
        selector->setCurrentIndex(item);
        emit selector->activated(item);
        Settle();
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
        // The maximise is done by now; this is the while in which anything
        // else that polled the rule would change the button.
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

// Clicks at the corners of the image as it is drawn (found by its pixels in
// a grab of the view, the window shrunk first: the picture once drawn
// smaller than the view was centred in it) place the points on the image's
// first and last pixel.
TEST(LayoutMeasurement, ClicksAtTheDrawnImagesCornersPlacePointsOnItsCornerPixels)
{
    ui::MessageBoxAnswers boxes;
    MeasuredLayout layout(12);
    ASSERT_NE(layout.points, nullptr);
    layout.frame->showNormal();
    layout.frame->resize(700, 560);
    Settle();
    layout.frame->resize(603, 471);
    // A frame whose bar and number stand inside: the edges are the
    // gradient's (green 32, blue from 64), found nowhere else in the view.
    layout.frame->Layout().SetCurFrame(BlockFrame(0, 6));
    Settle();
    QWidget* port = layout.frame->LayoutView()->viewport();
    const QImage grab = port->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect drawn;
    for (int y = 0; y < grab.height(); ++y)
        for (int x = 0; x < grab.width(); ++x)
            if (const QRgb c = grab.pixel(x, y); qGreen(c) == 32 && qBlue(c) >= 64 && qRed(c) < 128)
                drawn |= QRect(x, y, 1, 1);
    ASSERT_FALSE(drawn.isEmpty());
    QTest::mouseClick(port, Qt::LeftButton, {}, drawn.topLeft());
    QTest::mouseClick(port, Qt::LeftButton, {}, drawn.bottomRight());
    IMTrackList* list = layout.Points();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 2);
    const auto* first = dynamic_cast<const IMTrackData*>(list->GetAt(0));
    const auto* last = dynamic_cast<const IMTrackData*>(list->GetAt(1));
    ASSERT_TRUE(first && last);
    EXPECT_GE(first->x, 0);
    EXPECT_LT(first->x, 1);
    EXPECT_GE(first->y, 0);
    EXPECT_LT(first->y, 1);
    EXPECT_GE(last->x, 95);
    EXPECT_LT(last->x, 96);
    EXPECT_GE(last->y, 71);
    EXPECT_LT(last->y, 72);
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
    // Started by the layout's player thread, however long that takes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc.IsPlaying(); }, testing_support::kNoDeadline));
    Settle();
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

// The measurement boxes in pane 0's list, by name.
int MeasurementBoxes(const CThumbnailDoc& layout)
{
    const auto lock = layout.LockPicture();
    const OverlayList* list = layout.GetPaneOverlayList(0);
    int found = 0;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        const std::string name = list->GetAt(i)->GetName();
        found += PointIdOfOverlay(name) || AnalysisIdOfOverlay(name);
    }
    return found;
}

// Another recording picked in the pane's list closes the dialog, and the
// boxes of the measured recording go with it: the new one shows none of
// them (their macros would name points it does not have), and they come
// back with their recording.
TEST(LayoutMeasurement, BoxesGoWithTheirRecordingWhenThePaneShowsAnother)
{
    ui::MessageBoxAnswers boxes;
    MeasuredLayout layout(12, 2);
    ASSERT_NE(layout.points, nullptr);
    CThumbnailDoc& doc = layout.frame->Layout();
    CBNLightDoc* first = doc.GetLayoutPaneDoc(0);
    layout.ClickImage(48, 36);
    Find<QPushButton>(layout.points, 2650)->click(); // Track all
    ASSERT_NE(layout.Points(), nullptr);
    ASSERT_EQ(layout.Points()->GetCount(), 1);
    ASSERT_EQ(MeasurementBoxes(doc), 1);

    layout.PickRecording(1);
    CBNLightDoc* second = doc.GetLayoutPaneDoc(0);
    ASSERT_NE(second, first);
    EXPECT_FALSE(layout.dialog->isVisible()) << "a pane's new recording hides the dialog";
    EXPECT_EQ(MeasurementBoxes(doc), 0) << "no box of the first recording over the second";

    // Measured on its own, the second recording gets its own box only.
    ASSERT_TRUE(layout.program.Command(kCmdLayoutMeasurement));
    Settle();
    EXPECT_TRUE(layout.dialog->isVisible());
    ASSERT_NE(layout.Points(), nullptr);
    EXPECT_EQ(layout.Points()->GetCount(), 0);
    layout.ClickImage(20, 20);
    layout.ClickImage(60, 50);
    ASSERT_EQ(layout.Points()->GetCount(), 2);
    EXPECT_EQ(MeasurementBoxes(doc), 2);

    layout.PickRecording(0);
    ASSERT_EQ(doc.GetLayoutPaneDoc(0), first);
    EXPECT_EQ(MeasurementBoxes(doc), 1) << "the first recording's box is back, the second's went";
    layout.PickRecording(1);
    EXPECT_EQ(MeasurementBoxes(doc), 2);
    EXPECT_TRUE(boxes.Asked().empty());
}

// "Set ref length" takes two clicks as well as a drag: the first collapses
// the line onto its point, the second gives it its end.
TEST(LayoutMeasurement, TwoClicksSetTheReferenceLine)
{
    ui::MessageBoxAnswers boxes;
    MeasuredLayout layout(12);
    ASSERT_NE(layout.points, nullptr);
    Find<QPushButton>(layout.points, 2675)->click();
    ASSERT_EQ(layout.points->GetMode(), CImageMeasurementActualConvDlg::kModeReference);
    IMTrackList* list = layout.Points();
    ASSERT_NE(list, nullptr);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, length = 0;
    layout.ClickImage(10, 20);
    list->GetReference(x1, y1, x2, y2, length);
    EXPECT_NEAR(x1, 10, 1.0);
    EXPECT_NEAR(y1, 20, 1.0);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(y1, y2);
    layout.ClickImage(70, 50);
    list->GetReference(x1, y1, x2, y2, length);
    EXPECT_NEAR(x1, 10, 1.0);
    EXPECT_NEAR(y1, 20, 1.0);
    EXPECT_NEAR(x2, 70, 1.0);
    EXPECT_NEAR(y2, 50, 1.0);
    EXPECT_EQ(list->GetCount(), 0) << "no point was added";
    // A third click starts the line again, as a click does.
    layout.ClickImage(30, 30);
    list->GetReference(x1, y1, x2, y2, length);
    EXPECT_NEAR(x1, 30, 1.0);
    EXPECT_EQ(x1, x2);
    EXPECT_TRUE(boxes.Asked().empty());
}

// A measured recording closed from its pane takes its boxes with it.
TEST(LayoutMeasurement, ClosingTheMeasuredRecordingLeavesNoBoxes)
{
    ui::MessageBoxAnswers boxes;
    MeasuredLayout layout(12, 2);
    ASSERT_NE(layout.points, nullptr);
    CThumbnailDoc& doc = layout.frame->Layout();
    layout.ClickImage(48, 36);
    ASSERT_EQ(MeasurementBoxes(doc), 1);
    const PixelRect r = doc.GetImageLayout().GetImageRect(0);
    layout.frame->LayoutView()->RunPaneCommand(kCmdPaneCloseFile,
                                               QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    Settle();
    ASSERT_NE(doc.GetLayoutPaneDoc(0), nullptr) << "the other recording takes the pane";
    EXPECT_EQ(MeasurementBoxes(doc), 0);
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

// Three track points, the middle one placed on the flat middle of the
// movie's moving bar, and the angle they make: placing that point says it
// cannot be followed, the run names it as not found, and the angle shows no
// value in a frame where it was not found; a retry started in such a frame
// gives it no position it never had, so the angle still shows none.
TEST(LayoutMeasurement, AnAngleOverAPointThatWasNotFoundShowsNoValueThere)
{
    ui::MessageBoxAnswers boxes;
    // Frames of 320 x 240: the bar is 20 pixels wide, wider than the template.
    MeasuredLayout layout(12, 1, 320, 240);
    ASSERT_NE(layout.points, nullptr);
    CBNLightDoc* movie = layout.frame->Layout().GetLayoutPaneDoc(0);
    ASSERT_NE(movie, nullptr);
    ASSERT_EQ(movie->GetCurFrame().frame, 0);
    layout.ClickImage(250, 100);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    layout.ClickImage(10, 150); // the middle of the bar in frame 0
    ASSERT_EQ(boxes.Asked().size(), 1u) << "placing a point with nothing to follow says so";
    EXPECT_NE(boxes.Asked()[0].text.find("flat"), std::string::npos) << boxes.Asked()[0].text;
    layout.ClickImage(250, 200);
    IMTrackList* list = layout.Points();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 3);
    const auto* failing = dynamic_cast<const IMTrackData*>(list->GetAt(1));
    ASSERT_NE(failing, nullptr);

    Find<QPushButton>(layout.points, 2650)->click(); // Track all
    ASSERT_EQ(boxes.Asked().size(), 2u) << "the run's end names the point not found";
    const std::string told = boxes.Asked()[1].text;
    EXPECT_NE(told.find(failing->name + ": 11 of 12 frames"), std::string::npos) << told;
    EXPECT_EQ(told.find(list->GetAt(0)->name + ":"), std::string::npos) << told;

    CImageMeasurementAnalysisDlg* analyses = layout.dialog->AnalysisPage();
    layout.dialog->Tabs()->setCurrentWidget(analyses);
    analyses->SelectType(1); // 3Points Angle
    for (int slot = 0; slot < 3; ++slot)
        analyses->ChoosePoint(slot, slot);
    analyses->OnAdd();
    ASSERT_EQ(analyses->AnalysisList()->GetItemCount(), 1);
    const auto valueAt = [&](int frame) {
        while (movie->GetCurFrame().frame < frame && layout.program.Command(kCmdStepForward))
            Settle();
        EXPECT_EQ(movie->GetCurFrame().frame, frame);
        return analyses->AnalysisList()->GetCellText(0, 4).toStdString();
    };
    EXPECT_NE(analyses->AnalysisList()->GetCellText(0, 4).toStdString(), "-") << "found where it was placed";
    EXPECT_EQ(valueAt(5), "-");

    // Track all again in frame 5, each point's retry answered yes.
    layout.dialog->Tabs()->setCurrentWidget(layout.points);
    for (int i = 0; i < 3; ++i)
        boxes.Push(ui::IDYES);
    Find<QPushButton>(layout.points, 2650)->click();
    Settle();
    layout.dialog->Tabs()->setCurrentWidget(analyses);
    EXPECT_EQ(valueAt(5), "-");
    EXPECT_EQ(valueAt(8), "-");
    layout.program.Screenshot("measurement-frame-8");
    RunningProgram::Screenshot(*layout.dialog, "measurement-analysis-frame-8");
    ASSERT_EQ(failing->frames.size(), 12u);
    for (size_t i = 1; i < failing->frames.size(); ++i)
        EXPECT_TRUE(failing->frames[i] && failing->frames[i]->status != IMTrackFound) << "frame " << i;
}

} // namespace
