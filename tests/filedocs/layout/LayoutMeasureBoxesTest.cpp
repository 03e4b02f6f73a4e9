// A measurement over a layout pane: its annotation boxes where the layout
// draws them, each beside its point (never piled at the pane's corner),
// large enough for its text, on the side of the cell with room, a tracked
// point's box with the point where the shown frame puts it; the unit a
// new measurement starts in; and the marks of a closed document, which no
// document made at its address shows.

#include "LayoutFixtures.h"

#include "filedocs/LayoutMeasurement.h"
#include "overlay/MeasurementOptions.h"
#include "overlay/MeasurementOverlays.h"
#include "overlay/OverlayDrawing.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <cstdlib>
#include <string>
#include <QImage>

namespace {

using layout_test::Layout;
using layout_test::PaneDoc;

constexpr win::COLORREF kWhite = 0xFFFFFF;

// The pixels a paint changed against one without the boxes, as a set of
// rectangles found around given view points.
class Picture {
public:
    explicit Picture(const Bitmap& image) : image_(image) {}
    void Save(const char* path) const
    {
        QImage(image_.bits(), image_.width(), image_.height(), image_.stride(), QImage::Format_BGR888).save(path);
    }
    bool Differs(const Picture& other, int x, int y) const
    {
        return std::memcmp(image_.row(y) + 3 * x, other.image_.row(y) + 3 * x, 3) != 0;
    }
    // The bounding rectangle of the pixels that differ inside the area.
    GdiRect Changed(const Picture& other, const GdiRect& area) const
    {
        GdiRect found{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int y = std::max(area.top, 0); y < std::min(area.bottom, image_.height()); ++y)
            for (int x = std::max(area.left, 0); x < std::min(area.right, image_.width()); ++x)
                if (Differs(other, x, y)) {
                    found.left = std::min(found.left, x);
                    found.top = std::min(found.top, y);
                    found.right = std::max(found.right, x + 1);
                    found.bottom = std::max(found.bottom, y + 1);
                }
        return found;
    }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

private:
    Bitmap image_;
};

struct Painted {
    Picture withBoxes;
    Picture without;
    win::POINT first; // the view points of the two points
    win::POINT second;
};

// A one-pane layout whose document has two points (a tracked one first,
// found at `trackAt` in frame 7 and `trackLater` in frame 8) with their
// boxes, painted at `frame` with the boxes shown and hidden.
Painted Paint(int32_t frame, PaneMapping::ImagePosition trackAt, PaneMapping::ImagePosition trackLater,
              PaneMapping::ImagePosition fixedAt)
{
    auto doc = std::make_shared<PaneDoc>(1000, 0, 99, 320, 240);
    Layout layout({}, 1, {0, 0, 400, 300});
    layout.doc.Panes()->SetPaneDoc(0, doc.get());
    layout.doc.UpdateLayoutBar();
    DocMeasurement* measurement = MeasurementOf(doc.get(), true);
    IMTrackData* track = measurement->points.AddTrack("0", trackAt.x, trackAt.y, kWhite, {11, 11}, {22, 22}, 0.8,
                                                     QImage());
    track->ResetFrames(100);
    track->SetFrameResult(7, "0.007", IMTrackFound, trackAt.x, trackAt.y, 1);
    track->SetFrameResult(8, "0.008", IMTrackFound, trackLater.x, trackLater.y, 1);
    track->tracked = 1;
    const IMPointData* fixed = measurement->points.AddPoint("0", fixedAt.x, fixedAt.y, kWhite);
    {
        const OverlayListEdit overlays = layout.doc.EditPaneOverlayList(0);
        overlays->Add(MakePointOverlay(track->id, kWhite, true));
        overlays->Add(MakePointOverlay(fixed->id, kWhite, true));
    }
    PublishMarks(doc.get(), CopyMarks(measurement->points, measurement->analyses));
    layout.doc.SetCurFrame(BlockFrame(0, frame));
    const auto picture = [&layout] {
        const ShownPicturePtr shown = layout.doc.GetShownPicture();
        return Picture(*shown->image);
    };
    Picture withBoxes = picture();
    // Where the pane shows image positions, once it shows the image.
    const LiveBackParam geometry = layout.doc.GetImageLayout();
    const win::RECT cell = geometry.GetCellRect(0);
    const CellScale scale = geometry.ImageToCellScale(0);
    const auto view = [&](PaneMapping::ImagePosition p) {
        const ImagePointF inCell = scale(p.x, p.y);
        return win::POINT{cell.left + static_cast<int32_t>(inCell.x), cell.top + static_cast<int32_t>(inCell.y)};
    };
    {
        const OverlayListEdit overlays = layout.doc.EditPaneOverlayList(0);
        EXPECT_TRUE(overlays);
        if (overlays) {
            SetOverlayVisible(*overlays, PointOverlayName(track->id), false);
            SetOverlayVisible(*overlays, PointOverlayName(fixed->id), false);
        }
    }
    layout.doc.SetCurFrame(BlockFrame(0, frame == 7 ? 8 : 7));
    layout.doc.SetCurFrame(BlockFrame(0, frame));
    Picture without = picture();
    PublishMarks(doc.get(), nullptr);
    return {withBoxes, without, view(frame == 8 ? trackLater : trackAt), view(fixedAt)};
}

// The box's text at its widest: "Track1:", "X 123.00 mm" and the like.
int WidestLine()
{
    return MeasureText({0, 0}, "Angle 000.00 deg", 18).Width();
}

TEST(LayoutMeasureBoxes, EachBoxStandsBesideItsPointOnTheSideWithRoom)
{
    // The tracked point near the top-left, the fixed one near the bottom-right.
    const Painted p = Paint(7, {40, 30}, {60, 40}, {300, 225});
    if (const char* folder = std::getenv("VARIR_SCREENSHOT_DIR"))
        p.withBoxes.Save((std::string(folder) + "/measure-boxes.png").c_str());
    const GdiRect everywhere{0, 0, p.withBoxes.Width(), p.withBoxes.Height()};
    ASSERT_LT(p.withBoxes.Changed(p.without, everywhere).left, INT32_MAX) << "the boxes were drawn";

    // Right of and below the first point, beginning clear of its cross.
    const GdiRect first = p.withBoxes.Changed(p.without, {p.first.x + 8, p.first.y + 8, p.first.x + 200,
                                                          p.first.y + 120});
    ASSERT_LT(first.left, INT32_MAX);
    EXPECT_LE(first.left, p.first.x + 16);
    EXPECT_LE(first.top, p.first.y + 16);
    // As wide and as high as its four lines of text need.
    EXPECT_GE(first.Width(), WidestLine());
    EXPECT_GE(first.Height(), MeasureTextBlock("Track1:\r\nX\r\nY\r\nAngle", 18).cy);

    // The second point lies near the cell's bottom-right corner: its box is
    // left of and above it, and nothing of it right of or below the point.
    const GdiRect second = p.withBoxes.Changed(p.without, {p.second.x - 200, p.second.y - 120, p.second.x - 8,
                                                           p.second.y - 8});
    ASSERT_LT(second.left, INT32_MAX);
    EXPECT_GE(second.right, p.second.x - 16);
    EXPECT_GE(second.bottom, p.second.y - 16);
    EXPECT_EQ(p.withBoxes.Changed(p.without, {p.second.x + 8, p.second.y + 8, p.withBoxes.Width(),
                                              p.withBoxes.Height()})
                  .left,
              INT32_MAX);
    // The two boxes are apart: no pile at the pane's corner.
    EXPECT_TRUE(first.right <= second.left || first.bottom <= second.top);
}

TEST(LayoutMeasureBoxes, ATrackedPointsBoxGoesWhereTheShownFrameHasThePoint)
{
    const Painted at7 = Paint(7, {20, 50}, {130, 60}, {300, 225});
    const Painted at8 = Paint(8, {20, 50}, {130, 60}, {300, 225});
    const auto boxRightBelow = [](const Painted& p) {
        return p.withBoxes.Changed(p.without, {p.first.x + 8, p.first.y + 8, p.first.x + 180, p.first.y + 90});
    };
    const GdiRect box7 = boxRightBelow(at7);
    const GdiRect box8 = boxRightBelow(at8);
    ASSERT_LT(box7.left, INT32_MAX);
    ASSERT_LT(box8.left, INT32_MAX);
    EXPECT_GT(at8.first.x - at7.first.x, 100);
    EXPECT_EQ(box8.left - box7.left, at8.first.x - at7.first.x);
    // Frame 8 leaves nothing where frame 7 had the box.
    const GdiRect left7 = at8.withBoxes.Changed(at8.without, {box7.left, box7.top, box7.left + 60, box7.bottom});
    EXPECT_EQ(left7.left, INT32_MAX);
}

} // namespace

namespace {

// The options as the settings file keeps them, for one test.
class KeptOptions : public MeasurementSettingsPort {
public:
    KeptOptions() { SetMeasurementSettings(this); }
    ~KeptOptions() override { SetMeasurementSettings(nullptr); }
    MeasurementOptions Load() const override { return options; }
    void Store(const MeasurementOptions& o) override { options = o; }
    MeasurementOptions options;
};

// A document measured for the first time counts in the unit last chosen.
TEST(LayoutMeasurement, ANewMeasurementStartsInTheKeptUnit)
{
    KeptOptions kept;
    kept.options.unit = "cm";
    auto doc = std::make_shared<PaneDoc>(1000, 0, 9, 320, 240);
    DocMeasurement* measurement = MeasurementOf(doc.get(), true);
    ASSERT_NE(measurement, nullptr);
    EXPECT_EQ(measurement->points.GetUnit(), "cm");
}

// The marks are found by the document's address, which a document made
// after a closed one may take: the closed one's marks (its axis cross over
// the new one's first column) must not show on it.
TEST(LayoutMeasurement, AClosedDocumentsMarksAreNotFoundAtItsAddress)
{
    auto doc = std::make_shared<PaneDoc>(1000, 0, 9, 320, 240);
    const CBNLightDoc* address = doc.get();
    DocMeasurement* measurement = MeasurementOf(doc.get(), true);
    ASSERT_NE(measurement, nullptr);
    PublishMarks(address, CopyMarks(measurement->points, measurement->analyses));
    ASSERT_NE(PublishedMarks(address), nullptr);
    doc.reset();
    // Only the address is looked up: nothing of the closed document is read.
    EXPECT_EQ(PublishedMarks(address), nullptr);
}

} // namespace
