// The marks the layout draws over a pane: a track's path is mapped in one
// go per paint, single marks point by point; both must land alike.

#include "docview/LiveBackParam.h"
#include "filedocs/LayoutMeasurement.h"
#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"
#include "overlay/MeasureDocument.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr win::COLORREF kYellow = 0x00FFFF; // the reference line's colour

class StillDocument : public MeasureDocument {
public:
    win::SIZE GetImageSizePacked() const override { return {300, 300}; }
    bool IsTrimmingEnabled() const override { return false; }
    GdiRect GetTrimmingRect() const override { return {}; }
    int32_t GetFrameCount() const override { return 3; }
    // The last frame's result failed: no marker covers the path.
    int32_t GetCurrentFrameIndex() const override { return 2; }
    double GetFrameTimeMs(int32_t index) const override { return index; }
};

QImage Blank(const LiveBackParam& layout)
{
    const win::RECT cell = layout.GetCellRect(0);
    QImage image(cell.right - cell.left, cell.bottom - cell.top, QImage::Format_BGR888);
    image.fill(Qt::white);
    return image;
}

QImage Draw(const LiveBackParam& layout, const MeasureMarks& marks)
{
    QImage image = Blank(layout);
    QPainter painter(&image);
    DrawMeasureMarks(painter, layout, 0, marks, StillDocument());
    return image;
}

TEST(LayoutMeasureMarks, TrackPathLiesOnTheReferenceLineBetweenTheSamePoints)
{
    // A 300-pixel image fitted into a smaller cell: a scale that rounds.
    LiveBackParam layout;
    layout.showTitles = 0;
    layout.clientRect = {0, 0, 211, 208};
    layout.Layout(1, {win::SIZE{300, 300}, {}, {}, {}}, 0, 0);
    struct Ends {
        double x1, y1, x2, y2;
    };
    for (const Ends& e : {Ends{30.7, 40.2, 250.3, 180.9}, Ends{290.9, 10.5, 12.1, 299.4}, Ends{5, 150.6, 299.9, 151}}) {
        SCOPED_TRACE(e.x1);
        auto path = std::make_shared<IMTrackList>();
        IMTrackData* track = path->AddTrack("0", 0, 0, kYellow, {11, 11}, {22, 22}, 0.8, QImage());
        track->ResetFrames(3);
        track->SetFrameResult(0, "0", IMTrackFound, e.x1, e.y1, 1);
        track->SetFrameResult(1, "0", IMTrackFound, e.x2, e.y2, 1);
        track->SetFrameResult(2, "0", IMTrackFailed, 0, 0, 0);
        track->tracked = 1;
        MeasureMarks pathOnly;
        pathOnly.points = path;
        pathOnly.axisVisible = false;
        pathOnly.referenceVisible = false;

        auto line = std::make_shared<IMTrackList>();
        line->SetReferenceLine(e.x1, e.y1, e.x2, e.y2);
        MeasureMarks lineOnly;
        lineOnly.points = line;
        lineOnly.axisVisible = false;
        lineOnly.pointsVisible = false;

        const QImage drawnPath = Draw(layout, pathOnly);
        const QImage drawnLine = Draw(layout, lineOnly);
        EXPECT_NE(drawnLine, Blank(layout));
        EXPECT_EQ(drawnPath, drawnLine);
    }
}

// Many results mapped in one go (pairs at a time where the machine allows)
// land where each alone lands: a path of odd length through fractional and
// edge positions on a scale that rounds, against its segments drawn one by
// one as reference lines.
TEST(LayoutMeasureMarks, ALongPathLandsWhereEachOfItsPointsDoes)
{
    LiveBackParam layout;
    layout.showTitles = 0;
    layout.clientRect = {0, 0, 211, 208};
    layout.Layout(1, {win::SIZE{300, 300}, {}, {}, {}}, 0, 0);
    const std::vector<std::pair<double, double>> at = {{0.0, 0.0},     {0.9, 299.9}, {150.5, 150.49}, {299.99, 0.01},
                                                      {77.7, 33.3},   {12.5, 250.5}, {299.0, 299.0},  {1.49, 140.51},
                                                      {200.25, 99.75}};
    auto path = std::make_shared<IMTrackList>();
    IMTrackData* track = path->AddTrack("0", 0, 0, kYellow, {11, 11}, {22, 22}, 0.8, QImage());
    track->ResetFrames(at.size() + 1);
    for (size_t i = 0; i < at.size(); ++i)
        track->SetFrameResult(static_cast<int>(i), "0", IMTrackFound, at[i].first, at[i].second, 1);
    track->SetFrameResult(static_cast<int>(at.size()), "0", IMTrackFailed, 0, 0, 0);
    track->tracked = 1;
    MeasureMarks pathOnly;
    pathOnly.points = path;
    pathOnly.axisVisible = false;
    pathOnly.referenceVisible = false;

    QImage lines = Blank(layout);
    for (size_t i = 1; i < at.size(); ++i) {
        auto line = std::make_shared<IMTrackList>();
        line->SetReferenceLine(at[i - 1].first, at[i - 1].second, at[i].first, at[i].second);
        MeasureMarks lineOnly;
        lineOnly.points = line;
        lineOnly.axisVisible = false;
        lineOnly.pointsVisible = false;
        QPainter painter(&lines);
        DrawMeasureMarks(painter, layout, 0, lineOnly, StillDocument());
    }
    // The shown frame is the lost last one: no marker covers the path.
    class LastFrameShown : public StillDocument {
    public:
        explicit LastFrameShown(int32_t last) : last_(last) {}
        int32_t GetCurrentFrameIndex() const override { return last_; }

    private:
        int32_t last_;
    };
    QImage drawn = Blank(layout);
    QPainter painter(&drawn);
    DrawMeasureMarks(painter, layout, 0, pathOnly, LastFrameShown(static_cast<int32_t>(at.size())));
    painter.end();
    EXPECT_NE(drawn, Blank(layout));
    EXPECT_EQ(drawn, lines);
}

// With the panes' titles shown the cell starts below them: a mark lands
// where the user clicked to place it, not a title's height above.
TEST(LayoutMeasureMarks, AMarkIsDrawnWhereAClickOnItsImagePositionLands)
{
    LiveBackParam layout;
    layout.showTitles = 1;
    layout.clientRect = {0, 0, 400, 360};
    layout.Layout(1, {win::SIZE{300, 300}, {}, {}, {}}, 0, 0);
    auto line = std::make_shared<IMTrackList>();
    line->SetReferenceLine(40, 120, 260, 120);
    MeasureMarks lineOnly;
    lineOnly.points = line;
    lineOnly.axisVisible = false;
    lineOnly.pointsVisible = false;
    const QImage drawn = Draw(layout, lineOnly);

    const ImagePointF inCell = layout.ImageToCell(0, 150, 120);
    const QPoint at(static_cast<int>(inCell.x), static_cast<int>(inCell.y));
    EXPECT_EQ(drawn.pixelColor(at), QColor(Qt::yellow)) << at.x() << "," << at.y();
    // The view point of that pixel is the image position a click there gives.
    const win::POINT offset = layout.GetCellOffset(0);
    const ImagePointF clicked = layout.ViewToImagePoint(0, {at.x() + offset.x, at.y() + offset.y});
    EXPECT_NEAR(clicked.y, 120, 1.0);
    EXPECT_NEAR(clicked.x, 150, 1.0);
}

class FrameDocument : public MeasureDocument {
public:
    win::SIZE GetImageSizePacked() const override { return {300, 300}; }
    bool IsTrimmingEnabled() const override { return false; }
    GdiRect GetTrimmingRect() const override { return {}; }
    int32_t GetFrameCount() const override { return 3; }
    int32_t GetCurrentFrameIndex() const override { return shown; }
    double GetFrameTimeMs(int32_t index) const override { return index; }
    int32_t shown = 0;
};

// The painter draws from published copies of the lists: a copy stays as it
// was published while the dialog changes the lists, and a tracked point is
// drawn where the frame the document shows puts it, also when the copy was
// taken at another frame.
TEST(LayoutMeasureMarks, MarksFollowTheShownFrameAndWhatWasPublished)
{
    LiveBackParam layout;
    layout.showTitles = 0;
    layout.clientRect = {0, 0, 302, 302};
    layout.Layout(1, {win::SIZE{300, 300}, {}, {}, {}}, 0, 0);
    const auto crossAt = [&](const QImage& image, int x, int y) {
        const ImagePointF p = layout.ImageToCell(0, x, y);
        return image.pixelColor(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    IMTrackList points;
    IMAnalysisList analyses;
    IMPointData* fixed = points.AddPoint("0", 200, 200, 0x00FF00);
    IMTrackData* track = points.AddTrack("0", 50, 50, 0x0000FF, {11, 11}, {22, 22}, 0.8, QImage());
    track->ResetFrames(3);
    track->SetFrameResult(0, "0", IMTrackFound, 50, 50, 1);
    track->SetFrameResult(1, "0", IMTrackFound, 100, 150, 1);
    track->SetFrameResult(2, "0", IMTrackFailed, 0, 0, 0);
    track->tracked = 1;
    FrameDocument doc;
    points.SelectFrameAll(&doc);
    auto published = CopyMarks(points, analyses);
    published->axisVisible = false;
    published->drawTracks = false;
    const auto draw = [&](const MeasureMarks& marks) {
        QImage image = Blank(layout);
        QPainter painter(&image);
        DrawMeasureMarks(painter, layout, 0, marks, doc);
        return image;
    };

    const QImage atFirst = draw(*published);
    EXPECT_EQ(crossAt(atFirst, 50, 50), QColor(Qt::red));
    // The published paths draw what the records draw.
    MeasureMarks withoutPaths = *published;
    withoutPaths.paths.clear();
    withoutPaths.drawTracks = published->drawTracks = true;
    EXPECT_EQ(draw(*published), draw(withoutPaths));
    EXPECT_NE(draw(*published), atFirst);
    published->drawTracks = false;
    EXPECT_EQ(crossAt(atFirst, 200, 200), QColor(Qt::green));
    doc.shown = 1;
    const QImage atSecond = draw(*published);
    EXPECT_EQ(crossAt(atSecond, 100, 150), QColor(Qt::red));
    EXPECT_EQ(crossAt(atSecond, 50, 50), QColor(Qt::white));
    doc.shown = 2; // a failed result: no cross
    const QImage atFailed = draw(*published);
    bool red = false;
    for (int y = 0; y < atFailed.height(); ++y)
        for (int x = 0; x < atFailed.width(); ++x)
            red = red || atFailed.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_FALSE(red);
    const auto* copied = static_cast<const IMTrackData*>(published->points->GetAt(1));
    EXPECT_EQ(copied->x, 50);

    // The dialog moves the fixed point and deletes the track.
    doc.shown = 1;
    fixed->x = 250;
    points.RemoveAt(1);
    EXPECT_EQ(draw(*published), atSecond);
    auto republished = CopyMarks(points, analyses);
    republished->axisVisible = false;
    const QImage changed = draw(*republished);
    EXPECT_EQ(crossAt(changed, 250, 200), QColor(Qt::green));
    EXPECT_EQ(crossAt(changed, 200, 200), QColor(Qt::white));
    EXPECT_EQ(crossAt(changed, 100, 150), QColor(Qt::white));
}

// The layer draws the published analyses' lines over the image, also with
// the points' marks hidden, and a hidden analysis not at all.
TEST(LayoutMeasureMarks, AnalysisLinesAreDrawnInTheirColour)
{
    LiveBackParam layout;
    layout.showTitles = 1;
    layout.clientRect = {0, 0, 400, 360};
    layout.Layout(1, {win::SIZE{300, 300}, {}, {}, {}}, 0, 0);
    IMTrackList points;
    points.AddPoint("0", 40, 100, 0x00FF00);
    points.AddPoint("0", 260, 100, 0x00FF00);
    IMAnalysisList analyses;
    IMAnalysisData* distance = analyses.Add(IMAnalysisDistance, 0xFF0000);
    distance->pointIds = {1, 2};
    auto marks = CopyMarks(points, analyses);
    marks->axisVisible = false;
    marks->pointsVisible = false;
    const ImagePointF middle = layout.ImageToCell(0, 150, 100);
    const QPoint at(static_cast<int>(middle.x), static_cast<int>(middle.y));
    EXPECT_EQ(Draw(layout, *marks).pixelColor(at), QColor(Qt::blue));

    distance->visible = 0;
    EXPECT_EQ(Draw(layout, *CopyMarks(points, analyses)).pixelColor(at), QColor(Qt::white));
}

} // namespace
