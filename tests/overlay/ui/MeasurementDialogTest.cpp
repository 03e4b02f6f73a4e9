#include "overlay/ui/ImageMeasurementDlg.h"

#include "controls/ui/ColorBtn.h"
#include "controls/ui/ListCtrlEx.h"
#include "overlay/FakeMeasureDocument.h"
#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasurementHost.h"
#include "overlay/MeasurementOptions.h"
#include "overlay/OverlayList.h"
#include "overlay/SyntheticRecording.h"
#include "overlay/ui/ImageMeasurementActualConvDlg.h"
#include "overlay/ui/ImageMeasurementAnalysisDlg.h"
#include "overlay/ui/ImageMeasurementTrackParamDlg.h"
#include "overlay/ui/ImageProcessProgressDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/UpDownArrows.h"
#include "platform/win/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The layout as the dialog sees it: a 160 x 120 document of 100 frames made
// by the synthetic recording, its lists, and a view at 1:1.
class FakeHost : public MeasurementHost {
public:
    FakeHost()
    {
        document.imageSize = {160, 120};
        document.frameCount = 100;
        document.currentFrame = 50;
        InitTrackListForImage(points, 120, "mm");
    }
    IMTrackList* GetTrackList() override { return &points; }
    IMAnalysisList* GetAnalysisList() override { return &analyses; }
    OverlayListEdit EditOverlayList() override { return OverlayListEdit(&overlays, overlayLock); }
    const MeasureDocument* GetMeasureDocument() override { return &document; }
    QImage GetCurrentImage() override { return recording->ReadFrame(document.currentFrame); }
    double ViewDistance(double x1, double y1, double x2, double y2) override { return std::hypot(x2 - x1, y2 - y1); }
    bool ViewToImage(int vx, int vy, double& x, double& y) override
    {
        x = vx;
        y = vy;
        return true;
    }
    bool IsDragging() override { return false; }
    void Redraw() override { ++redraws; }
    void SeekToTime(double ms) override { seekedTo = ms; }
    void StopPlayback() override {}
    std::optional<TrackRange> GetTrackRange() override { return TrackRange{0, 99, document.currentFrame}; }
    std::shared_ptr<TrackFrameSource> OpenTrackFrames() override { return recording; }
    void SetViewUpdates(bool on) override { viewUpdates = on; }
    void ShowFrame(int32_t index) override
    {
        document.currentFrame = index;
        ++framesShown;
        if (onShow)
            onShow();
    }

    FakeMeasureDocument document;
    IMTrackList points;
    IMAnalysisList analyses;
    OverlayList overlays;
    // What the layout's picture lock is to its pane lists.
    win::WaitBarringMutex overlayLock;
    std::shared_ptr<SyntheticRecording> recording = std::make_shared<SyntheticRecording>(100);
    int redraws = 0;
    int framesShown = 0;
    double seekedTo = -1;
    bool viewUpdates = true;
    std::function<void()> onShow;
};

template <class T>
T* Find(QWidget* parent, int id)
{
    T* w = parent->findChild<T*>(QString::number(id));
    EXPECT_NE(w, nullptr) << "control " << id;
    return w;
}

struct Fixture : testing::Test {
    Fixture()
    {
        MeasurementSettings().Store(MeasurementOptions{});
        dialog.SetDocument(&host);
        dialog.show();
    }
    CImageMeasurementActualConvDlg& points() { return *dialog.PointPage(); }
    void AddPointsMode(bool fixed)
    {
        if (points().GetMode() != CImageMeasurementActualConvDlg::kModeAddPoints)
            Find<QPushButton>(&points(), 2676)->click();
        Find<QRadioButton>(&points(), fixed ? 2686 : 2687)->setChecked(true);
    }

    FakeHost host;
    CImageMeasurementDlg dialog;
};

using MeasurementDialog = Fixture;

TEST_F(MeasurementDialog, FirstFixedPointIsPoint1WithItsOverlayAndRow)
{
    AddPointsMode(true);
    ASSERT_TRUE(dialog.AddPointAt("0.5", 40, 20));
    ASSERT_EQ(host.points.GetCount(), 1);
    const IMPointData* p = host.points.GetAt(0);
    EXPECT_EQ(p->id, 1);
    EXPECT_EQ(p->name, "Point1");
    EXPECT_NE(host.overlays.Find("ImagePointOverlay1"), nullptr);
    CListCtrlEx* list = points().PointList();
    ASSERT_EQ(list->GetItemCount(), 1);
    // The layout starts with one pixel one unit: X 40, Y counted up from (0, 0).
    EXPECT_EQ(list->GetCellText(0, 4), QStringLiteral("40.00"));
    EXPECT_EQ(list->GetCellText(0, 8), QStringLiteral("Fixed"));
    EXPECT_EQ(list->GetCellText(0, 9), QStringLiteral("-"));
    EXPECT_EQ(host.points.selectedId, 1);
}

TEST_F(MeasurementDialog, PressingTheActiveModeButtonLeavesNoModeAndClicksDoNothing)
{
    ASSERT_EQ(points().GetMode(), CImageMeasurementActualConvDlg::kModeAxis);
    Find<QPushButton>(&points(), 2674)->click();
    EXPECT_EQ(points().GetMode(), CImageMeasurementActualConvDlg::kModeNone);
    double ox = -1, oy = -1, angle = -1;
    host.points.GetOrigin(ox, oy, angle);
    EXPECT_FALSE(dialog.AddPointAt("0", 30, 30));
    double nx = 0, ny = 0, na = 0;
    host.points.GetOrigin(nx, ny, na);
    EXPECT_EQ(nx, ox);
    EXPECT_EQ(ny, oy);
    EXPECT_EQ(host.points.GetCount(), 0);
}

TEST_F(MeasurementDialog, DragsMoveTheOriginAndTurnTheAxisOnlyWhenLong)
{
    // 40 view pixels: origin only; 60: the axis follows the drag.
    ASSERT_TRUE(dialog.ForwardDrag(10, 10, 50, 10 + 0.0));
    double x = 0, y = 0, angle = 0;
    host.points.GetOrigin(x, y, angle);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(angle, 0);
    ASSERT_TRUE(dialog.ForwardDrag(10, 70, 10, 10));
    host.points.GetOrigin(x, y, angle);
    EXPECT_EQ(y, 70);
    EXPECT_NEAR(std::fabs(angle), 90.0, 1e-9);
}

TEST_F(MeasurementDialog, AnalysisTabTakesNoClicks)
{
    AddPointsMode(true);
    dialog.Tabs()->setCurrentWidget(dialog.AnalysisPage());
    EXPECT_FALSE(dialog.AddPointAt("0", 40, 20));
    EXPECT_FALSE(dialog.ForwardDrag(0, 0, 80, 0));
    EXPECT_EQ(host.points.GetCount(), 0);
}

// Asks the dialog for a sixth track point again while the limit message of
// the previous one is on screen.
class ReentrantBoxes : public ui::MessageBoxPresenter {
public:
    ReentrantBoxes() : previous_(ui::SetMessageBoxPresenter(this)) {}
    ~ReentrantBoxes() override { ui::SetMessageBoxPresenter(previous_); }
    int Show(const ui::MessageBoxRequest& request) override
    {
        texts.push_back(request.text);
        if (again)
            std::exchange(again, nullptr)();
        return ui::IDOK;
    }
    std::vector<std::string> texts;
    std::function<void()> again;

private:
    ui::MessageBoxPresenter* previous_;
};

TEST_F(MeasurementDialog, SixthTrackPointIsRefusedWithOneMessage)
{
    AddPointsMode(false);
    for (int k = 0; k < 5; ++k)
        ASSERT_TRUE(dialog.AddPointAt("0", 20 + 20 * k, 40)) << k;
    ReentrantBoxes boxes;
    bool second = true;
    boxes.again = [&] { second = dialog.AddPointAt("0", 130, 80); };
    EXPECT_FALSE(dialog.AddPointAt("0", 130, 60));
    EXPECT_FALSE(second);
    ASSERT_EQ(boxes.texts.size(), 1u) << "no second message while the first is open";
    EXPECT_EQ(boxes.texts[0],
              "Cannot add track point because you can add track points less than or equal to 5 points.");
    EXPECT_EQ(host.points.CountTracks(), 5);
    // Fixed points have no limit.
    AddPointsMode(true);
    EXPECT_TRUE(dialog.AddPointAt("0", 130, 60));
}

TEST_F(MeasurementDialog, EnterInAPageEditKeepsTheDialogOpen)
{
    QLineEdit* edit = Find<QLineEdit>(&points(), 1772);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(Find<QLineEdit>(dialog.TrackParamPage(), 1765), Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(MeasurementDialog, CloseHidesAndKeepsThePoints)
{
    AddPointsMode(true);
    ASSERT_TRUE(dialog.AddPointAt("0", 40, 20));
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    dialog.show();
    EXPECT_EQ(points().PointList()->GetItemCount(), 1);
    EXPECT_EQ(host.points.selectedId, 1);
}

struct OriginEditCase {
    const char* name;
    QString text; // typed into the Y edit of the origin
    double y;     // origin y in image pixels afterwards (image height 120)
};

class OriginEdits : public Fixture, public testing::WithParamInterface<OriginEditCase> {};

TEST_P(OriginEdits, NumbersMoveTheOriginOtherTextKeepsIt)
{
    host.points.SetOrigin(10, 100, 0);
    Find<QLineEdit>(&points(), 1769)->setText(GetParam().text);
    double x = 0, y = 0, angle = 0;
    host.points.GetOrigin(x, y, angle);
    EXPECT_EQ(y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Measurement, OriginEdits,
                         testing::Values(OriginEditCase{"NotANumber", QStringLiteral("abc"), 100},
                                         OriginEditCase{"EmptyIsTheBottomEdge", QString(), 120},
                                         OriginEditCase{"CountsUpFromTheBottom", QStringLiteral("30"), 90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasurementDialog, ColourTypedIntoTheListIsTheNextPointsColour)
{
    AddPointsMode(true);
    ASSERT_TRUE(dialog.AddPointAt("0", 40, 20));
    CListCtrlEx* list = points().PointList();
    list->SetCellText(0, 1, QStringLiteral("255"));
    list->NotifyCellChanged(0, 1);
    EXPECT_EQ(host.points.GetAt(0)->color, 255u);
    // Out of the colour range: refused, the colour stays.
    list->SetCellText(0, 1, QStringLiteral("-7"));
    list->NotifyCellChanged(0, 1);
    EXPECT_EQ(host.points.GetAt(0)->color, 255u);
    EXPECT_EQ(list->GetCellText(0, 1), QStringLiteral("255"));
    ASSERT_TRUE(dialog.AddPointAt("0", 50, 20));
    EXPECT_EQ(host.points.GetAt(1)->color, 255u);
}

// The point list's own controls, as the user works them: the visible box of
// the point's row and the palette of its colour button.
TEST_F(MeasurementDialog, PointRowControlsChangeThePoint)
{
    AddPointsMode(true);
    ASSERT_TRUE(dialog.AddPointAt("0", 40, 20));
    CListCtrlEx* list = points().PointList();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    list->viewport()->repaint();
    QAbstractButton* visible = list->FindCellCtrl(20000);
    ASSERT_NE(visible, nullptr);
    ASSERT_EQ(host.points.GetAt(0)->visible, 1);
    QTest::mouseClick(visible, Qt::LeftButton, {}, visible->rect().center());
    EXPECT_EQ(host.points.GetAt(0)->visible, 0);
    QAbstractButton* colour = list->FindCellCtrl(20001);
    ASSERT_NE(colour, nullptr);
    QTimer::singleShot(0, [] {
        auto* popup = qobject_cast<CColorBtnDlg*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        QTest::mouseClick(popup->PaletteButton(13), Qt::LeftButton); // RGB(255, 0, 0)
    });
    QTest::mouseClick(colour, Qt::LeftButton, {}, colour->rect().center());
    EXPECT_EQ(host.points.GetAt(0)->color, 255u);
    EXPECT_EQ(list->GetCellText(0, 1), QStringLiteral("255"));
}

// Track parameter edits: (field, typed text) -> the text the field shows
// afterwards and the selected point's template and search sizes.
struct ParamCase {
    const char* name;
    int field;
    QString typed;
    QString shown;
    int templateWidth;
    int templateHeight;
    int searchWidth;
};

class TrackParams : public Fixture, public testing::WithParamInterface<ParamCase> {};

TEST_P(TrackParams, AcceptedEditsApplyRefusedOnesComeBack)
{
    const ParamCase& c = GetParam();
    AddPointsMode(false);
    ASSERT_TRUE(dialog.AddPointAt("0", 60, 50));
    CImageMeasurementTrackParamDlg* page = dialog.TrackParamPage();
    dialog.Tabs()->setCurrentWidget(page);
    ASSERT_EQ(page->GetSelectedTrackPointId(), 1);
    QLineEdit* edit = Find<QLineEdit>(page, c.field);
    edit->setText(c.typed);
    EXPECT_EQ(edit->text(), c.shown);
    const auto* track = static_cast<const IMTrackData*>(host.points.GetAt(0));
    EXPECT_EQ(track->templateRect.right - track->templateRect.left + 1, c.templateWidth);
    EXPECT_EQ(track->templateRect.bottom - track->templateRect.top + 1, c.templateHeight);
    EXPECT_EQ(track->searchRect.right - track->searchRect.left + 1, c.searchWidth);
    EXPECT_EQ(track->templateBitmap.width(), c.templateWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Measurement, TrackParams,
    testing::Values(ParamCase{"SquareWidthSetsHeight", 1765, QStringLiteral("21"), QStringLiteral("21"), 21, 21, 42},
                    ParamCase{"WidthAboveRangeRefused", 1765, QStringLiteral("129"), QStringLiteral("11"), 11, 11, 22},
                    ParamCase{"WidthZeroRefused", 1765, QStringLiteral("0"), QStringLiteral("11"), 11, 11, 22},
                    ParamCase{"NotANumberRefused", 1766, QStringLiteral("1x"), QStringLiteral("11"), 11, 11, 22},
                    // 150 % of 11 is 16 (truncated); same rate moves the height's too.
                    ParamCase{"SearchPercent", 1769, QStringLiteral("150"), QStringLiteral("150"), 11, 11, 16},
                    ParamCase{"SearchAboveRangeRefused", 1769, QStringLiteral("1001"), QStringLiteral("200"), 11, 11,
                              22}),
    [](const auto& info) { return std::string(info.param.name); });

// The arrows beside the parameter edits: (arrows, edit, text before, steps)
// -> the text shown and the point's template width.
struct ArrowCase {
    const char* name;
    int arrows;
    int field;
    QString before;
    int steps; // up when positive; each a click, or the Up or Down key in the edit
    bool keys;
    QString shown;
    int templateWidth;
};

class TrackParamArrows : public Fixture, public testing::WithParamInterface<ArrowCase> {};

TEST_P(TrackParamArrows, StepWithinTheRangeAndApplyAsTypedText)
{
    const ArrowCase& c = GetParam();
    AddPointsMode(false);
    ASSERT_TRUE(dialog.AddPointAt("0", 60, 50));
    CImageMeasurementTrackParamDlg* page = dialog.TrackParamPage();
    dialog.Tabs()->setCurrentWidget(page);
    QLineEdit* edit = Find<QLineEdit>(page, c.field);
    edit->setText(c.before);
    auto* arrows = Find<ui::UpDownArrows>(page, c.arrows);
    ASSERT_EQ(arrows->BuddyEdit(), edit);
    for (int k = 0; k < std::abs(c.steps); ++k) {
        if (c.keys)
            QTest::keyClick(edit, c.steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        else
            QTest::mouseClick(c.steps > 0 ? arrows->UpButton() : arrows->DownButton(), Qt::LeftButton);
    }
    EXPECT_EQ(edit->text(), c.shown);
    const auto* track = static_cast<const IMTrackData*>(host.points.GetAt(0));
    EXPECT_EQ(track->templateRect.right - track->templateRect.left + 1, c.templateWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Measurement, TrackParamArrows,
    testing::Values(
        ArrowCase{"WidthUpTwice", 2649, 1765, QStringLiteral("11"), 2, false, QStringLiteral("13"), 13},
        ArrowCase{"WidthStopsAtTheTop", 2649, 1765, QStringLiteral("127"), 3, false, QStringLiteral("128"), 128},
        ArrowCase{"HeightStopsAtOne", 1131, 1766, QStringLiteral("2"), -4, false, QStringLiteral("1"), 1},
        ArrowCase{"ThresholdDownToZero", 1132, 1767, QStringLiteral("1"), -2, false, QStringLiteral("0"), 11},
        ArrowCase{"IntervalByKeys", 1133, 1768, QStringLiteral("5"), 3, true, QStringLiteral("8"), 11},
        ArrowCase{"SearchWidthTop", 1134, 1769, QStringLiteral("999"), 2, false, QStringLiteral("1000"), 11},
        ArrowCase{"SearchHeightTop", 1135, 1770, QStringLiteral("1000"), 1, true, QStringLiteral("1000"), 11}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeasurementDialog, DefaultThresholdGoesToTheOptionsNotThePoints)
{
    AddPointsMode(false);
    ASSERT_TRUE(dialog.AddPointAt("0", 60, 50));
    CImageMeasurementTrackParamDlg* page = dialog.TrackParamPage();
    auto* combo = Find<QComboBox>(page, 2646);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(host.points.selectedId, -1);
    Find<QLineEdit>(page, 1767)->setText(QStringLiteral("90"));
    EXPECT_EQ(MeasurementSettings().Load().thresholdPercent, 90);
    EXPECT_DOUBLE_EQ(static_cast<const IMTrackData*>(host.points.GetAt(0))->threshold, 0.8);
    // An empty threshold is 0, inside its range.
    Find<QLineEdit>(page, 1767)->setText(QString());
    EXPECT_EQ(MeasurementSettings().Load().thresholdPercent, 0);
}

TEST_F(MeasurementDialog, AnalysesNumberFromOneAgainAfterDeleteAll)
{
    AddPointsMode(true);
    ASSERT_TRUE(dialog.AddPointAt("0", 10, 10));
    ASSERT_TRUE(dialog.AddPointAt("0", 40, 50));
    CImageMeasurementAnalysisDlg* page = dialog.AnalysisPage();
    dialog.Tabs()->setCurrentWidget(page);
    page->SelectType(0);
    page->ChoosePoint(0, 0);
    page->ChoosePoint(1, 1);
    page->OnAdd();
    page->OnAdd();
    ASSERT_EQ(page->AnalysisList()->GetItemCount(), 2);
    EXPECT_EQ(page->AnalysisList()->GetCellText(0, 4), QStringLiteral("50.00"));
    EXPECT_NE(host.overlays.Find("ImageAnalysisOverlay2"), nullptr);
    ui::MessageBoxAnswers yes({ui::IDYES});
    Find<QPushButton>(page, 2485)->click();
    EXPECT_EQ(page->AnalysisList()->GetItemCount(), 0);
    EXPECT_EQ(host.overlays.Find("ImageAnalysisOverlay1"), nullptr);
    page->OnAdd();
    EXPECT_EQ(host.analyses.GetAt(0)->id, 1u);
}

TEST_F(MeasurementDialog, AnalysisWithoutItsPointsIsRefused)
{
    CImageMeasurementAnalysisDlg* page = dialog.AnalysisPage();
    dialog.Tabs()->setCurrentWidget(page);
    ui::MessageBoxAnswers boxes;
    page->OnAdd();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Failed to add analysis setting.");
    EXPECT_EQ(host.analyses.GetCount(), 0);
    EXPECT_EQ(host.overlays.GetCount(), 0);
}

TEST_F(MeasurementDialog, TrackAllFollowsTheBlobThroughTheRecording)
{
    AddPointsMode(false);
    const QPoint blob = SyntheticRecording::BlobAt(50);
    ASSERT_TRUE(dialog.AddPointAt("0.5", blob.x(), blob.y()));
    Find<QPushButton>(&points(), 2650)->click(); // returns when the run has ended
    EXPECT_TRUE(host.viewUpdates);
    EXPECT_EQ(host.document.currentFrame, 50) << "the start frame is shown again";
    EXPECT_GT(host.framesShown, 90);
    const auto* track = static_cast<const IMTrackData*>(host.points.GetAt(0));
    ASSERT_TRUE(track->tracked);
    for (int i = 0; i < 100; ++i) {
        const auto& slot = track->frames[static_cast<size_t>(i)];
        ASSERT_TRUE(slot && slot->status == IMTrackFound) << "frame " << i;
        EXPECT_LE(std::fabs(slot->x - SyntheticRecording::BlobAt(i).x()), 1.0) << "frame " << i;
    }
    EXPECT_EQ(points().PointList()->GetCellText(0, 9), QStringLiteral("Done"));
}

TEST_F(MeasurementDialog, InterruptionEndsTheRunOnTheLastTrackedFrame)
{
    AddPointsMode(false);
    const QPoint blob = SyntheticRecording::BlobAt(50);
    ASSERT_TRUE(dialog.AddPointAt("0", blob.x(), blob.y()));
    QString progressText;
    host.onShow = [&] {
        CImageProcessProgressDlg* progress = points().ProgressDialog();
        if (host.framesShown == 3 && progress) {
            progressText = progress->StaticText();
            Find<QPushButton>(progress, 2)->click();
        }
    };
    Find<QPushButton>(&points(), 2650)->click();
    EXPECT_EQ(progressText, QStringLiteral("Now tracking. Please wait for a while. ( Frame: 3 / 100 )"));
    EXPECT_FALSE(points().IsTrackingRunning());
    const auto* track = static_cast<const IMTrackData*>(host.points.GetAt(0));
    EXPECT_TRUE(track->tracked);
    EXPECT_EQ(host.document.currentFrame, 52) << "the last tracked frame stays shown";
    EXPECT_FALSE(track->frames[60]);
    // A second run asks to retry; No starts nothing.
    ui::MessageBoxAnswers no({ui::IDNO});
    Find<QPushButton>(&points(), 2650)->click();
    ASSERT_EQ(no.Asked().size(), 1u);
    EXPECT_NE(no.Asked()[0].text.find("retry tracking"), std::string::npos);
    EXPECT_FALSE(track->frames[60]);
}

} // namespace

namespace {

// The pages take their texts from the string table of the language in use
// when they are made: (language) -> tab captions and a few controls.
struct LanguageCase {
    const char* name;
    win::WORD language;
    QStringList tabs;
    QString trackAll;    // button 2650 of the point page
    QString keepsSquare; // check box 2652 of the parameter page
};

class PageLanguage : public testing::TestWithParam<LanguageCase> {
protected:
    void TearDown() override { win::SetStringLanguage(win::LANG_ENGLISH_US); }
};

TEST_P(PageLanguage, PagesShowTheTextsOfTheLanguage)
{
    const LanguageCase& c = GetParam();
    win::SetStringLanguage(c.language);
    FakeHost host;
    CImageMeasurementDlg dialog;
    dialog.SetDocument(&host);
    QStringList tabs;
    for (int i = 0; i < dialog.Tabs()->count(); ++i)
        tabs << dialog.Tabs()->tabText(i);
    EXPECT_EQ(tabs, c.tabs);
    EXPECT_EQ(Find<QPushButton>(dialog.PointPage(), 2650)->text(), c.trackAll);
    EXPECT_EQ(Find<QCheckBox>(dialog.TrackParamPage(), 2652)->text(), c.keepsSquare);
}

INSTANTIATE_TEST_SUITE_P(
    Measurement, PageLanguage,
    testing::Values(LanguageCase{"English",
                                 win::LANG_ENGLISH_US,
                                 {QStringLiteral("Actual size conversion"), QStringLiteral("Analysis"),
                                  QStringLiteral("Tracking params")},
                                 QStringLiteral("Track all"),
                                 QStringLiteral("Keeps square")},
                    LanguageCase{"Japanese",
                                 win::LANG_JAPANESE,
                                 {QStringLiteral("実寸変換"), QStringLiteral("解析"), QStringLiteral("追尾パラメータ")},
                                 QStringLiteral("すべて追尾"),
                                 QStringLiteral("正方形を保つ")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
