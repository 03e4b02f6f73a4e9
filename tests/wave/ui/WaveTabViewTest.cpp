// The wave tab view on the offscreen platform: its panes, how they follow
// each other and the document, the list export, the comment, and the
// pictures the conversion draws from snapshots on another thread.

#include "wave/WaveSets.h"
#include "platform/app/MessageBoxAnswers.h"
#include "docview/DocTestKinds.h"
#include "wave/MWaveDoc.h"
#include "wave/WaveSetFactory.h"
#include "wave/WaveChartDrawer.h"
#include "wave/WaveGraphExport.h"
#include "wave/ui/MWaveTabView.h"
#include "wave/ui/WaveGraphPrint.h"
#include "wave/ui/WaveEditView.h"
#include "wave/ui/WaveListView.h"

#include "support/PrintDialogAnswer.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPrinter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <limits>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using wave::MWaveTabView;

class WaveTab : public ::testing::Test {
protected:
    std::shared_ptr<WaveDataSet> Set(uint32_t samples = 2000, uint32_t rate = 1000)
    {
        zwffix::Options options;
        options.channels = 2;
        options.samples = samples;
        options.rate = rate;
        auto set = sets_.Make("tab" + std::to_string(++made_) + ".zwf", options);
        if (set)
            set->SetComment("before", nullptr);
        return set;
    }

    WaveSets sets_;
    int made_ = 0;
};

TEST_F(WaveTab, ThreePanesThatFollowEachOther)
{
    auto set = Set();
    ASSERT_TRUE(set);
    MWaveTabView tab(nullptr, nullptr);
    tab.resize(800, 400);
    ASSERT_EQ(tab.count(), 3);
    EXPECT_EQ(tab.tabText(0), "Graph");
    EXPECT_EQ(tab.tabText(1), "List");
    EXPECT_EQ(tab.tabText(2), "Comment");
    tab.SetWaveData({set});
    ASSERT_EQ(tab.Graph()->ChartCount(), 1);
    EXPECT_EQ(tab.List()->Table().RowCount(), 2000u);
    EXPECT_EQ(tab.Comment()->toPlainText(), "before");
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));

    // Keys move the graph's cursor and the list follows.
    tab.Graph()->setFocus();
    QTest::keyClick(tab.Graph(), Qt::Key_End);
    double ms = 0;
    ASSERT_TRUE(tab.GetCursorTime(ms));
    EXPECT_DOUBLE_EQ(ms, 1999);
    EXPECT_EQ(tab.List()->currentIndex().row(), 1999);
    QTest::keyClick(tab.Graph(), Qt::Key_Left);
    EXPECT_EQ(tab.List()->currentIndex().row(), 1998);
    // Shift moves the cursor alone.
    QTest::keyClick(tab.Graph(), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(tab.List()->currentIndex().row(), 1998);

    // A row chosen in the list moves the graph.
    tab.List()->setCurrentIndex(tab.List()->model()->index(250, 0));
    ASSERT_TRUE(tab.GetCursorTime(ms));
    EXPECT_DOUBLE_EQ(ms, 250);

    // Asked moves are not reported back as user moves.
    tab.SetPositionRedraw({0, 0});
    EXPECT_EQ(tab.List()->currentIndex().row(), 250); // no document: nothing to follow

    // The graph tab chosen again gives the keys to its first chart.
    auto second = Set();
    ASSERT_TRUE(second);
    tab.SetWaveData({set, second});
    ASSERT_EQ(tab.Graph()->ChartCount(), 2);
    tab.Graph()->setFocus();
    QTest::keyClick(tab.Graph(), Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(tab.Graph(), Qt::Key_Tab); // the second chart's keys
    QTest::keyClick(tab.Graph(), Qt::Key_Home, Qt::ShiftModifier);
    tab.setCurrentIndex(1);
    tab.setCurrentIndex(0);
    QTest::keyClick(tab.Graph(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(tab.Graph()->Chart(0).View().cursorPoint, 1999) << "the first chart has the keys";
    EXPECT_EQ(tab.Graph()->Chart(1).View().cursorPoint, 0);
    tab.SetWaveData({set});

    // Rows outside the list select its nearest end.
    for (const auto& [row, shown] : {std::pair<int64_t, int>{-5, 0}, {5000, 1999}, {1999, 1999}, {0, 0}}) {
        tab.List()->SelectRow(row);
        EXPECT_EQ(tab.List()->currentIndex().row(), shown) << row;
    }
}

TEST_F(WaveTab, CommandsReachEveryChart)
{
    auto a = Set();
    auto b = Set(500, 250);
    ASSERT_TRUE(a && b);
    MWaveTabView tab(nullptr, nullptr);
    tab.SetWaveData({a, b});
    ASSERT_EQ(tab.Graph()->ChartCount(), 2);
    EXPECT_EQ(tab.List()->Table().Columns(), 4);
    tab.SetCursorStyle(1);
    tab.SetLegend(false);
    tab.SetDragMode(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(tab.Graph()->Chart(i).View().cursorStyle, 1);
        EXPECT_FALSE(tab.Graph()->Chart(i).IsLegendOn());
        EXPECT_EQ(tab.Graph()->Chart(i).ZoomTool(), 1);
    }
    EXPECT_FALSE(tab.Graph()->SetDragMode(7)); // refused everywhere: the tool stays
    EXPECT_EQ(tab.Graph()->Chart(0).ZoomTool(), 1);
    tab.ZoomToTimeRange(0.5, 1.0);
    EXPECT_TRUE(tab.Graph()->Chart(0).IsZoomed());
    tab.ResetZoom();
    EXPECT_FALSE(tab.Graph()->Chart(0).IsZoomed());
    tab.ClearViews();
    EXPECT_EQ(tab.Graph()->ChartCount(), 0);
    double ms;
    EXPECT_FALSE(tab.GetCursorTime(ms));
}

TEST_F(WaveTab, SavesTheListAndCommitsTheCommentOnFocusLoss)
{
    auto set = Set(100);
    ASSERT_TRUE(set);
    MWaveTabView tab(nullptr, nullptr);
    tab.SetWaveData({set});
    const std::string path = (sets_.Folder() / "list.csv").string();
    ASSERT_TRUE(tab.SaveList(path, ','));
    std::ifstream in(path, std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "Sample No,Time[sec],CH1 [V],CH2 [V]\r");
    ui::MessageBoxAnswers boxes;
    EXPECT_FALSE(tab.SaveListRange((sets_.Folder() / "none.csv").string(), ',', 5, 6));
    EXPECT_FALSE(std::filesystem::exists(sets_.Folder() / "none.csv"));
    // A list that could not be saved is reported.
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "The list cannot be saved into " + (sets_.Folder() / "none.csv").string() + ".");
    // No reader and writer add-in takes the file: the pane says that a
    // changed comment is not kept, and its edit still reaches the set.
    EXPECT_FALSE(set->CanWriteBack());
    EXPECT_EQ(tab.Comment()->toolTip().toStdString(), "No add-in can write this wave file: a changed comment is not kept in it.");

    const auto leave = [&] {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(tab.Comment(), &out);
    };
    const bool modifiedBefore = set->IsCommentModified();
    leave(); // unchanged: nothing new to write
    EXPECT_EQ(set->IsCommentModified(), modifiedBefore);
    EXPECT_EQ(set->GetComment(), "before");
    tab.Comment()->setPlainText("one\ntwo");
    leave();
    EXPECT_EQ(set->GetComment(), "one\r\ntwo");
    EXPECT_TRUE(set->IsCommentModified());
}

TEST_F(WaveTab, EmptyAndBrokenDataDrawNothingAndDoNotCrash)
{
    zwffix::Options options;
    options.channels = 1;
    options.samples = 64;
    options.value = [](uint32_t, uint32_t j) {
        return j % 2 ? std::numeric_limits<double>::quiet_NaN() : std::numeric_limits<double>::infinity();
    };
    auto broken = sets_.Make("broken.zwf", options);
    ASSERT_TRUE(broken);
    MWaveTabView tab(nullptr, nullptr);
    tab.resize(400, 300);
    tab.SetWaveData({broken});
    ASSERT_EQ(tab.Graph()->ChartCount(), 1);
    EXPECT_TRUE(tab.Graph()->Chart(0).IsEmpty());
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    tab.Graph()->repaint();
    tab.SetWaveData({}); // nothing: the panes stay
    EXPECT_EQ(tab.Graph()->ChartCount(), 1);
    const QImage empty = wave::RenderChart(wave::WaveChartModel().Snapshot(), 200, 100);
    EXPECT_EQ(empty.width(), 200);
}

TEST_F(WaveTab, ConversionPicturesComeFromSnapshotsOnAnyThread)
{
    auto set = Set(1000);
    ASSERT_TRUE(set);
    MWaveTabView tab(nullptr, nullptr);
    tab.resize(640, 300);
    tab.SetWaveData({set});
    conversion::GraphImageSource* source = tab.ImageSource();
    int32_t width = 0, height = 0;
    ASSERT_TRUE(source->GetGraphImageSize(width, height));
    EXPECT_GT(width, 50);
    // The view's later changes do not reach a picture being made.
    auto picture = std::async(std::launch::async, [source] { return source->RenderGraphImage(500); });
    tab.ClearViews();
    const std::shared_ptr<const Bitmap> bitmap = picture.get();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width(), width);
    EXPECT_EQ(bitmap->height(), height);
    EXPECT_EQ(bitmap->bitCount(), 24);
    // Asked of the tab view, the picture is of the charts it shows now.
    EXPECT_FALSE(tab.GetGraphBitmap(500)) << "no charts, no picture";
    tab.SetWaveData({set});
    const std::shared_ptr<const Bitmap> again = tab.GetGraphBitmap(500);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), width);
}

// A recording's document as the wave panes see it: frames 0 to 9 at 1000
// per second, time stamps on the even frames, and an offset for externally
// clocked data.
class RecordingDoc : public CMWaveDoc {
public:
    RecordingDoc(bool stamps, double waveOffset) : stamps_(stamps), waveOffset_(waveOffset)
    {
        SetRecordRate(1000);
        SetFirstFrame({0, 0});
        SetLastFrame({0, 9});
    }
    int GetDocType() const override { return kDocRecordedData; }
    bool HasFrameTimeStamps() override { return stamps_; }
    bool GetFrameTimeStamp(int32_t frame, int32_t rate, RelTime& time) override
    {
        if (frame % 2)
            return false;
        time = RelTime(rate, frame * 3, 2);
        return true;
    }
    double GetWaveTimeOffset(int32_t) override { return waveOffset_; }

private:
    bool stamps_;
    double waveOffset_;
};

TEST_F(WaveTab, CalculateTimeGivesFrameRowsTheRecordingsTimeStamps)
{
    const struct {
        const char* name;
        bool stamps;
        const char* frame5; // an odd frame has no stamp
    } cases[] = {
        {"stamped", true, "---"},
        {"noStamps", false, ""},
    };
    for (const auto& c : cases) {
        auto set = Set(20);
        ASSERT_TRUE(set) << c.name;
        // Sample numbers are frame numbers.
        set->GetChannelData(0)->Block()[wave::kHdrFlags] |= 1;
        RecordingDoc doc(c.stamps, 0);
        MWaveTabView tab(&doc, nullptr);
        tab.SetWaveData({set});
        const wave::WaveRowTable& rows = tab.List()->Table();
        ASSERT_EQ(rows.Kind(), 0) << c.name;
        EXPECT_EQ(rows.FormatTime(4, false), "") << c.name; // not computed yet
        tab.RecalcFrameTimes();
        const std::string expected4 = c.stamps ? RelTime(1000, 12, 2).FormatText(2) : std::string();
        EXPECT_EQ(rows.FormatTime(4, false), expected4) << c.name;
        EXPECT_EQ(rows.FormatTime(5, false), c.frame5) << c.name;
        EXPECT_EQ(rows.FormatTime(15, false), "") << c.name; // past the recording's frames
        // The model shows the new texts.
        EXPECT_EQ(tab.List()->model()->index(4, 1).data().toString().toStdString(), expected4) << c.name;
    }
}

// A T=0 change moves a set that several documents show: refreshing the
// views of one of them moves the views of every document of its set, each
// to its own document's position, and takes the list.
TEST_F(WaveTab, RefreshingOneDocumentsViewsMovesEveryViewOfItsSet)
{
    auto set = Set(20);
    ASSERT_TRUE(set);
    set->GetChannelData(0)->Block()[wave::kHdrFlags] |= 1;
    RecordingDoc first(false, 0), second(false, 0), other(false, 0);
    for (RecordingDoc* doc : {&first, &second, &other})
        doc->AllocWaveDataSets();
    first.SetCurWaveDataSet(set);
    second.SetCurWaveDataSet(set);
    MWaveTabView firstTab(&first, nullptr), secondTab(&second, nullptr), otherTab(&other, nullptr);
    for (MWaveTabView* tab : {&firstTab, &secondTab, &otherTab})
        tab->SetWaveData({set});
    first.SetCurFrame({0, 4});
    second.SetCurFrame({0, 7});
    other.SetCurFrame({0, 2});
    std::vector<CBNLightDoc*> docs{&first};
    RefreshWaveViewsOfDocs(docs);
    EXPECT_TRUE(docs.empty());
    EXPECT_EQ(firstTab.List()->currentIndex().row(), 4);
    EXPECT_EQ(secondTab.List()->currentIndex().row(), 7) << "the other document of the set";
    EXPECT_NE(otherTab.List()->currentIndex().row(), 2) << "a document that does not show the set";
    for (RecordingDoc* doc : {&first, &second, &other})
        doc->ReleaseAllWaveData();
}

TEST_F(WaveTab, ExternallyClockedDataSitsOnTheDocumentsTimeInBothPanes)
{
    auto set = Set(300);
    ASSERT_TRUE(set);
    wave::Put<uint16_t>(set->GetChannelData(0)->Block() + wave::kPrmExternalClock, 2);
    RecordingDoc doc(false, 0.05);
    MWaveTabView tab(&doc, nullptr);
    tab.SetWaveData({set});
    ASSERT_EQ(tab.Graph()->GetDisplayKind(), 3);
    EXPECT_EQ(tab.Graph()->Chart(0).FirstSample(), -50);
    EXPECT_DOUBLE_EQ(tab.List()->Table().GetRowTime(0), -50);
    // T=0 reset puts the data back; the next rebuild places it again.
    set->ResetOffset();
    EXPECT_EQ(set->GetChannelData(0)->HeldFirst(), 0);
    tab.RefreshParts(3);
    EXPECT_EQ(tab.Graph()->Chart(0).FirstSample(), -50);
    EXPECT_DOUBLE_EQ(tab.List()->Table().GetRowTime(0), -50);
}

TEST_F(WaveTab, PrintsTheChartIntoAPdfAndReportsAnUnwritableOne)
{
    auto set = Set(500);
    ASSERT_TRUE(set);
    MWaveTabView tab(nullptr, nullptr);
    tab.resize(640, 300);
    tab.SetWaveData({set});
    const wave::ChartSnapshot snapshot = tab.Graph()->Chart(0).Snapshot();
    const struct {
        const char* name;
        std::filesystem::path path;
        bool printed;
    } cases[] = {
        {"pdf", sets_.Folder() / "graph.pdf", true},
        {"missingFolder", sets_.Folder() / "no" / "graph.pdf", false},
    };
    for (const auto& c : cases) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(c.path.string()));
        EXPECT_EQ(wave::PrintChart(printer, snapshot), c.printed) << c.name;
        if (!c.printed) {
            EXPECT_FALSE(std::filesystem::exists(c.path)) << c.name;
            continue;
        }
        std::ifstream in(c.path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string pdf = bytes.str();
        EXPECT_EQ(pdf.rfind("%PDF", 0), 0u) << c.name;
        EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << c.name; // one page
        EXPECT_GT(pdf.size(), 2000u) << c.name;                        // something drawn on it
    }
    // The print command: the dialog's answer, then the page or the report
    // of one that could not be written.
    const struct {
        const char* name;
        std::filesystem::path pdf; // empty: the user cancels
        bool written;
        bool reported;
    } commands[] = {
        {"printed", sets_.Folder() / "printed.pdf", true, false},
        {"unwritable", sets_.Folder() / "no" / "printed.pdf", false, true},
        {"cancelled", {}, false, false},
    };
    for (const auto& c : commands) {
        ui::MessageBoxAnswers boxes;
        testing_support::AnsweringPrintDialog(c.pdf, [&] { tab.PrintGraph(); });
        EXPECT_EQ(!c.pdf.empty() && std::filesystem::exists(c.pdf), c.written) << c.name;
        ASSERT_EQ(boxes.Asked().size(), c.reported ? 1u : 0u) << c.name;
        if (c.reported) {
            EXPECT_EQ(boxes.Asked()[0].text, "The graph could not be printed.") << c.name;
        }
    }
}

// Pixels of a picture, row by row.
std::vector<uint8_t> PixelsOf(const Bitmap& bitmap)
{
    std::vector<uint8_t> pixels;
    for (int32_t y = 0; y < bitmap.height(); ++y)
        pixels.insert(pixels.end(), bitmap.row(y), bitmap.row(y) + 3 * static_cast<size_t>(bitmap.width()));
    return pixels;
}

TEST_F(WaveTab, CameraSynchronisedWavesKeepTheListsTimesInTheChartAndTheConvertedPicture)
{
    // 5 kHz samples beside a camera at 400 frames a second that pulses every
    // 10 samples: the list's times run 1.25 times the sampling rate's.
    zwffix::Options options;
    options.channels = 2;
    options.samples = 2000;
    options.rate = 5000;
    options.cameraRate = 400;
    options.value = [](uint32_t channel, uint32_t j) { return channel == 0 ? (j % 10 == 0 ? 5.0 : 0.0) : std::sin(0.01 * j); };
    auto set = sets_.Make("synced.zwf", options);
    ASSERT_TRUE(set);
    MWaveTabView tab(nullptr, nullptr);
    tab.resize(640, 300);
    tab.SetWaveData({set});
    ASSERT_EQ(tab.Graph()->GetDisplayKind(), 2);
    const wave::WaveRowTable& rows = tab.List()->Table();
    ASSERT_EQ(rows.RowCount(), 2000u);
    const wave::WaveChartModel& chart = tab.Graph()->Chart(0);
    conversion::GraphImageSource* source = tab.ImageSource();
    int32_t width = 0, height = 0;
    ASSERT_TRUE(source->GetGraphImageSize(width, height));
    const wave::WaveGraphExport sampleTimes({{chart.Snapshot(), 0}}, width, height, false);
    for (const size_t row : {100u, 1009u, 1900u}) {
        const double listMs = rows.GetRowTime(row);
        EXPECT_NEAR(listMs, (static_cast<double>(row) - 9) / 4, 1e-9) << row;
        // The chart's x is the list's time, not the sampling rate's.
        EXPECT_NEAR(chart.Data().PlainX(static_cast<int32_t>(row)) * 1000, listMs, 1e-9) << row;
        // The cursor goes to the list's nearest row, and reads its time.
        ASSERT_TRUE(tab.Graph()->MoveCursorToTime(listMs + 0.05, true));
        EXPECT_EQ(tab.Graph()->Chart(0).View().cursorPoint, static_cast<int32_t>(row)) << row;
        double cursorMs = 0;
        ASSERT_TRUE(tab.GetCursorTime(cursorMs));
        EXPECT_NEAR(cursorMs, listMs, 1e-6) << row;
        // The converted frame's graph at the list's time shows the cursor on
        // that row: as the picture of the row's own sample time would.
        const auto picture = source->RenderGraphImage(listMs);
        ASSERT_TRUE(picture);
        const auto expected = sampleTimes.RenderBitmap(static_cast<double>(row) / 5);
        EXPECT_EQ(PixelsOf(*picture), PixelsOf(*expected)) << row;
        EXPECT_NE(PixelsOf(*picture), PixelsOf(*sampleTimes.RenderBitmap(listMs))) << row;
    }
}

TEST_F(WaveTab, AChartAloneIsTheWholePictureAndSeveralAreFramedInTheirCells)
{
    auto set = Set(1000);
    ASSERT_TRUE(set);
    MWaveTabView tab(nullptr, nullptr);
    tab.resize(640, 300);
    tab.SetWaveData({set});
    ASSERT_EQ(tab.Graph()->ChartCount(), 1);
    const std::vector<wave::ChartSnapshot> shots = tab.Graph()->Snapshots();
    const wave::WaveGraphExport one({{shots[0], 0x0000FF}}, 320, 160, false);
    const auto alone = one.CaptureImageDib(0, 400);
    ASSERT_TRUE(alone);
    EXPECT_EQ(PixelsOf(*alone), PixelsOf(*one.RenderBitmap(400))) << "one chart is the picture";
    EXPECT_FALSE(one.CaptureImageDib(1, 400)) << "no second chart";
    // A chart whose cursor the screen keeps out of sight is captured with
    // its cursor at the time all the same.
    wave::ChartSnapshot unseen = shots[0];
    unseen.view.cursorShown = false;
    const wave::WaveGraphExport hidden({{unseen, 0x0000FF}}, 320, 160, false);
    const auto captured = hidden.CaptureImageDib(0, 400);
    ASSERT_TRUE(captured);
    EXPECT_EQ(PixelsOf(*captured), PixelsOf(*alone));
    // Two charts: each in its cell, framed in its entry's colour.
    const wave::WaveGraphExport two({{shots[0], 0x0000FF}, {shots[0], 0x00FF00}}, 320, 160, false);
    const auto both = two.RenderBitmap(400);
    ASSERT_TRUE(both);
    EXPECT_NE(PixelsOf(*both), PixelsOf(*two.CaptureImageDib(0, 400)));
    const uint8_t* corner = both->bits() + both->stride() + 3; // pixel (1, 1), blue green red
    EXPECT_EQ(corner[2], 255);
    EXPECT_EQ(corner[0], 0);
}

TEST(WaveGraphExportTimes, CursorPointsAtTimesAreClamped)
{
    wave::ChartData data;
    data.rate = 1000;
    data.first = -100;
    data.last = 899;
    const struct {
        double ms;
        int32_t point;
    } cases[] = {{-100, 0}, {-500, 0}, {0, 100}, {0.5, 101}, {1e9, 999}};
    for (const auto& c : cases)
        EXPECT_EQ(wave::PointAtTime(data, c.ms), c.point) << c.ms;
}

TEST_F(WaveTab, AWaveWindowShowsTheRateItPlaysAt)
{
    ASSERT_TRUE(Set(100));
    WaveSetFactory factory(sets_.Tables(), {}, {});
    CBNLightDoc::SetWaveDataFactory(&factory);
    CMWaveDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument((sets_.Folder() / "tab1.zwf").string()));
    EXPECT_EQ(doc.GetPlayRateLabel(), "15"); // the settings' rate, not the table's first entry
    doc.ReleaseAllWaveData();
    CBNLightDoc::SetWaveDataFactory(nullptr);
}

TEST_F(WaveTab, ReappliedSettingsRedrawTheChartsAndRemakeThemForAnotherCounterMode)
{
    auto set = Set();
    ASSERT_TRUE(set);
    CMWaveDoc doc;
    doc.SetFrameCounterMode(0); // frame numbers
    MWaveTabView tab(&doc, nullptr);
    tab.SetWaveData({set});
    ASSERT_EQ(tab.Graph()->ChartCount(), 1);
    EXPECT_FALSE(tab.Graph()->GetTimeAxisFlag()); // the x axis counts samples
    tab.Graph()->SetPosition(700);
    const int32_t point = tab.Graph()->Chart(0).View().cursorPoint;

    // Each step re-applies the settings with a counter mode; `remade` says
    // whether the charts were made again (a new x axis).
    const struct {
        int counterMode;
        int cursorStyle;
        bool legend;
        bool remade;
        bool timeAxis;
    } steps[] = {
        {0, 2, false, false, false}, // same mode: style and legend only
        {1, 1, true, true, true},    // times now
        {1, 3, false, false, true},
        {0, 1, true, true, false},   // back to frame numbers
    };
    for (const auto& s : steps) {
        const wave::WaveChartModel* before = &tab.Graph()->Chart(0);
        doc.SetFrameCounterMode(s.counterMode);
        tab.UpdateEnableGraph(s.counterMode, s.cursorStyle, s.legend);
        ASSERT_EQ(tab.Graph()->ChartCount(), 1);
        const wave::WaveChartModel& chart = tab.Graph()->Chart(0);
        // A chart made again may take the freed one's address, so only a
        // kept chart is told by its address; a remade one by its new axis.
        if (!s.remade) {
            EXPECT_EQ(&chart, before) << s.counterMode << s.cursorStyle;
        }
        EXPECT_EQ(chart.IsTimeAxis(), s.timeAxis) << s.counterMode << s.cursorStyle;
        EXPECT_EQ(chart.View().cursorStyle, s.cursorStyle);
        EXPECT_EQ(chart.IsLegendOn(), s.legend);
        EXPECT_EQ(chart.View().cursorPoint, point); // the cursor stays on its sample
    }
    tab.RefreshParts(1); // new data drawn: the cursor stays too
    EXPECT_EQ(tab.Graph()->Chart(0).View().cursorPoint, point);
    // Frame-numbered data never takes a time axis, so it is not remade.
    MWaveTabView frames(&doc, nullptr);
    frames.SetWaveEntries({{set, 0, 0}});
    const wave::WaveChartModel* made = &frames.Graph()->Chart(0);
    frames.UpdateEnableGraph(1, 2, true);
    EXPECT_EQ(&frames.Graph()->Chart(0), made);
    EXPECT_FALSE(made->IsTimeAxis());
}

// A wave document that keeps the positions it is asked to show.
class SeekingWaveDoc : public CMWaveDoc {
public:
    void Seek(std::shared_ptr<SeekRequest> request) override { seeks.push_back(request->position); }
    std::vector<BlockFrame> seeks;
};

// The layout bar's play mode decides whether the user's cursor in the graph
// moves the document: in synchronised play (0) it does, in independent play
// (1) only the list follows and the picture stays on its own frame.
TEST_F(WaveTab, AGraphCursorMovesTheDocumentOnlyOutsideIndependentPlay)
{
    auto set = Set();
    ASSERT_TRUE(set);
    for (const auto& c : {std::pair{0, true}, std::pair{1, false}}) {
        const auto [mode, moves] = c;
        SCOPED_TRACE(mode);
        SeekingWaveDoc doc;
        doc.SetFrameCounterMode(0);
        MWaveTabView tab(&doc, nullptr);
        tab.SetPlayModeQuery([mode = mode] { return mode; });
        tab.resize(800, 400);
        tab.SetWaveData({set});
        tab.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
        tab.Graph()->setFocus();
        QTest::keyClick(tab.Graph(), Qt::Key_End);
        EXPECT_EQ(tab.List()->currentIndex().row(), 1999) << "the list follows in every mode";
        if (moves) {
            ASSERT_EQ(doc.seeks.size(), 1u);
            EXPECT_EQ(doc.seeks.back(), BlockFrame(0, 1999));
        } else {
            EXPECT_TRUE(doc.seeks.empty());
        }
        doc.ReleaseAllWaveData();
    }
}

// A document of a kind that sends a position back at once while a pane
// moves it, as a camera document does.
class EchoingDoc : public CMWaveDoc {
public:
    explicit EchoingDoc(int kind) : kind_(kind) {}
    int GetDocType() const override { return kind_; }
    void Seek(std::shared_ptr<SeekRequest>) override
    {
        if (tab)
            tab->SetPositionUnlessLocked({0, 100});
    }
    MWaveTabView* tab = nullptr;

private:
    int kind_;
};

TEST_F(WaveTab, PositionsReachBothPanesUnlessTheyEchoAPanesMoveOfACamera)
{
    auto set = Set();
    ASSERT_TRUE(set);
    // Sample numbers are frame numbers.
    set->GetChannelData(0)->Block()[wave::kHdrFlags] |= 1;
    const struct {
        const char* name;
        int kind;
        bool tickMaster;
        int rowAfterEcho;
    } cases[] = {
        {"camera", 9, false, 1999}, // the echo is dropped: the user's row stays
        {"wave", kDocWave, false, 100},
        {"camera of another kind", kDocCameraFirst + 10, false, 100}, // only the one kind echoes
        // At the play's end the panes go to where this camera stopped.
        {"camera clocking its playback", kDocCameraFirst + 10, true, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EchoingDoc doc(c.kind);
        doc.SetTickMaster(c.tickMaster ? 1 : 0);
        MWaveTabView tab(&doc, nullptr);
        doc.tab = &tab;
        tab.resize(800, 400);
        tab.SetWaveData({set});
        ASSERT_EQ(tab.Graph()->GetDisplayKind(), 0);
        tab.SetPositionUnlessLocked({0, 40});
        EXPECT_EQ(tab.List()->currentIndex().row(), 40);
        EXPECT_EQ(tab.Graph()->Chart(0).View().cursorPoint, 40);
        tab.SetPositionQuiet({0, 60});
        EXPECT_EQ(tab.List()->currentIndex().row(), 60);
        EXPECT_EQ(tab.Graph()->Chart(0).View().cursorPoint, 60);
        tab.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
        tab.Graph()->setFocus();
        QTest::keyClick(tab.Graph(), Qt::Key_End);
        EXPECT_EQ(tab.List()->currentIndex().row(), c.rowAfterEcho);
        EXPECT_EQ(tab.Graph()->Chart(0).View().cursorPoint, c.rowAfterEcho);

        // A play moves the cursor without its legend, until it stops; the
        // camera stops where the cursor already is.
        tab.PlayStarted();
        const int32_t legendBefore = tab.Graph()->Chart(0).View().legendPoint;
        const int32_t played = c.tickMaster ? 700 : 1500;
        tab.SetPositionQuiet({0, played});
        ASSERT_EQ(tab.Graph()->Chart(0).View().cursorPoint, played);
        ASSERT_EQ(tab.Graph()->Chart(0).View().legendPoint, legendBefore);
        doc.SetCurFrame({0, 700});
        tab.PlayEnded();
        const wave::ChartView& view = tab.Graph()->Chart(0).View();
        if (c.tickMaster) {
            EXPECT_EQ(view.cursorPoint, 700);
            EXPECT_EQ(view.legendPoint, 700) << "the legend shows the cursor's values again";
            EXPECT_EQ(tab.List()->currentIndex().row(), 700);
        } else {
            EXPECT_EQ(view.cursorPoint, 1500);
            EXPECT_EQ(view.legendPoint, 1500) << "the legend shows the cursor's values again";
        }
        EXPECT_TRUE(tab.Graph()->Chart(0).IsZoomEnabled());
        doc.ReleaseAllWaveData();
    }
}

TEST(WaveDocument, AnswersAsADocumentWithoutImages)
{
    CMWaveDoc doc;
    EXPECT_EQ(doc.GetDocType(), 7);
    EXPECT_EQ(doc.GetBitmap(), nullptr);
    int32_t w = 1, h = 1;
    EXPECT_TRUE(doc.GetImageSize(w, h));
    EXPECT_EQ(w, 0);
    // A stored file without frames and without a device, of kind 1 alone.
    EXPECT_EQ(doc.GetStateText(), "");
    EXPECT_EQ(doc.GetDeviceText(), "");
    EXPECT_EQ(doc.GetStateCode(), 4);
    EXPECT_TRUE(doc.HasNoFrames());
    EXPECT_TRUE(doc.IsStoredFile());
    std::vector<int> kinds{5, 6};
    doc.GetKindList(kinds);
    EXPECT_EQ(kinds, std::vector<int>{1}) << "the list is emptied first";
    // A document with frames answers otherwise and leaves the list alone.
    TestDoc recording(kDocAvi);
    EXPECT_FALSE(recording.HasNoFrames());
    EXPECT_FALSE(recording.IsStoredFile());
    recording.GetKindList(kinds);
    EXPECT_EQ(kinds, std::vector<int>{1});
}

// The last owner of a document may be a worker (a player's or a pane's
// pin): the destruction there touches nothing that the user interface's
// wave views share, while the user interface opens and closes views of
// another document.
TEST(WaveDocument, ItsLastOwnerDroppedOnAWorkerWhileViewsOpenAndClose)
{
    constexpr int kDocs = 64;
    std::vector<std::shared_ptr<CMWaveDoc>> docs;
    for (int i = 0; i < kDocs; ++i) {
        docs.push_back(std::make_shared<CMWaveDoc>());
        MWaveTabView once(docs.back().get(), nullptr); // opened and closed here, as in the program
        EXPECT_EQ(docs.back()->GetWaveTabView(), &once);
    }
    CMWaveDoc shown;
    // Relaxed on purpose: the count orders nothing, so each drop stays
    // concurrent with the views made meanwhile.
    std::atomic<int> dropped{0};
    std::thread worker([&] {
        for (std::shared_ptr<CMWaveDoc>& doc : docs) {
            doc.reset();
            dropped.fetch_add(1, std::memory_order_relaxed);
            std::this_thread::yield();
        }
    });
    int opened = 0;
    while (dropped.load(std::memory_order_relaxed) < kDocs || opened < 8) {
        MWaveTabView tab(&shown, nullptr);
        EXPECT_EQ(shown.GetWaveTabView(), &tab);
        ++opened;
    }
    worker.join();
    EXPECT_EQ(shown.GetWaveTabView(), nullptr);
}

} // namespace
