// Whether a report cuts its pane images out of the layout's composed
// picture, and what such a cut-out holds: the pane as the layout shows it,
// with whatever is drawn over it.

#include "BuiltPagesmith.h"
#include "filedocs/layout/LayoutFixtures.h"

#include "docview/PlaceholderImage.h"
#include "filedocs/ImageOverlayAreas.h"
#include "formats/Bitmap.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayObject.h"
#include "options/ReportExportRun.h"
#include "options/ThumbnailReportSource.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using layout_test::Docs;
using layout_test::Layout;

struct ComposedCase {
    std::string what;
    int panes;
    std::function<void(CThumbnailDoc&)> set;
    bool composed;
};

void PrintTo(const ComposedCase& c, std::ostream* os) { *os << c.what; }

void ShowOverlay(CThumbnailDoc& layout, std::array<int32_t, 4> sources, std::array<int32_t, 4> destinations)
{
    layout.ImageOverlay().sourcePane = sources;
    layout.ImageOverlay().destinationPane = destinations;
}

void AddObject(CThumbnailDoc& layout, int pane, bool visible)
{
    auto object = std::make_unique<COverlayObject>("note");
    object->visible = visible;
    layout.EditPaneOverlayList(pane)->Add(std::move(object));
}

class ComposedImage : public testing::TestWithParam<ComposedCase> {};

TEST_P(ComposedImage, FollowsWhatIsDrawnOverThePanes)
{
    const ComposedCase& c = GetParam();
    Layout layout(c.panes == 2 ? Docs({{100, 0, 9}, {100, 0, 9}})
                               : Docs({{100, 0, 9}, {100, 0, 9}, {100, 0, 9}, {100, 0, 9}}));
    if (c.set)
        c.set(layout.doc);
    EXPECT_EQ(NeedsComposedImage(&layout.doc), c.composed);
}

INSTANTIATE_TEST_SUITE_P(
    Report, ComposedImage,
    testing::Values(
        ComposedCase{"nothing over the panes", 2, nullptr, false},
        ComposedCase{"the measurement dialog made",
                     2, [](CThumbnailDoc& l) { l.SetHasMeasurementDlg(true); }, true},
        ComposedCase{"overlay of pane 0 on pane 1",
                     2, [](CThumbnailDoc& l) { ShowOverlay(l, {1, 0, 0, 0}, {0, 1, 0, 0}); }, true},
        ComposedCase{"overlay of a pane on itself",
                     2, [](CThumbnailDoc& l) { ShowOverlay(l, {0, 1, 0, 0}, {0, 1, 0, 0}); }, true},
        ComposedCase{"overlay switched off",
                     2,
                     [](CThumbnailDoc& l) {
                         ShowOverlay(l, {1, 0, 0, 0}, {0, 1, 0, 0});
                         l.ImageOverlay().overlayEnabled = 0;
                     },
                     false},
        ComposedCase{"overlay with a source and no destination", 2,
                     [](CThumbnailDoc& l) { ShowOverlay(l, {1, 1, 0, 0}, {0, 0, 0, 0}); }, false},
        ComposedCase{"overlay with a destination and no source", 4,
                     [](CThumbnailDoc& l) { ShowOverlay(l, {0, 0, 0, 0}, {1, 1, 1, 1}); }, false},
        ComposedCase{"overlay onto a pane a two pane layout hides",
                     2, [](CThumbnailDoc& l) { ShowOverlay(l, {1, 0, 0, 0}, {0, 0, 0, 1}); }, false},
        ComposedCase{"overlay onto the fourth pane of four",
                     4, [](CThumbnailDoc& l) { ShowOverlay(l, {1, 0, 0, 0}, {0, 0, 0, 1}); }, true},
        ComposedCase{"a visible object in a pane's list",
                     2, [](CThumbnailDoc& l) { AddObject(l, 1, true); }, true},
        ComposedCase{"a hidden object in a pane's list",
                     2, [](CThumbnailDoc& l) { AddObject(l, 1, false); }, false},
        ComposedCase{"a visible object in the list of a pane not shown",
                     2, [](CThumbnailDoc& l) { AddObject(l, 2, true); }, false}),
    [](const testing::TestParamInfo<ComposedCase>& info) { return testing_support::CaseName(info.param.what); });

TEST(ComposedImage, NoLayoutNeedsNone) { EXPECT_FALSE(NeedsComposedImage(nullptr)); }

// The images a run hands to the report library, cell by cell.
std::vector<std::pair<int32_t, Bitmap>>& Written()
{
    static std::vector<std::pair<int32_t, Bitmap>> images;
    return images;
}

std::vector<std::pair<int32_t, Bitmap>> RunOneFrame(CThumbnailDoc& layout, const testing_support::TempDir& dir)
{
    Written().clear();
    PagesmithApi api = BuiltPagesmith();
    api.LayoutWriteSharedImage = [](PGS_HANDLE page, int32_t cell, const std::shared_ptr<const Bitmap>* image) {
        Written().emplace_back(cell, **image);
        return BuiltPagesmith().LayoutWriteSharedImage(page, cell, image);
    };
    ReportRunInput input;
    input.exportSettings.ExportFormat = 0;
    input.entries = {{0, 3}};
    input.outputPath = dir.path().string();
    ThumbnailReportSource source(layout);
    EXPECT_EQ(ReportExportRun(api, source, input).Run().outcome, ReportRunResult::Outcome::Written);
    return Written();
}

// Pane colours carry the document's mark in green: 0x40 for pane 0, 0x70
// for pane 1.
bool HasBlendedGreen(const Bitmap& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const uint8_t green = image.row(y)[3 * x + 1]; green > 0x48 && green < 0x68)
                return true;
    return false;
}

TEST(ComposedImage, ThePaneUnderTheImageOverlayIsCutFromTheLayoutsPicture)
{
    Layout layout(Docs({{100, 0, 9}, {100, 0, 9}}), 2, {0, 0, 400, 200});
    layout.doc.SetCurFrame(BlockFrame(0, 1));
    testing_support::TempDir plainDir;
    const auto plain = RunOneFrame(layout.doc, plainDir);
    ASSERT_EQ(plain.size(), 2u);
    // Without an overlay: the document's own picture of frame 3.
    const Bitmap& own = plain[1].second;
    ASSERT_EQ(own.width(), 64);
    ASSERT_EQ(own.height(), 48);
    EXPECT_EQ(own.row(0)[0], layout_test::PaneDoc::FrameBlue(3));
    EXPECT_EQ(own.row(47)[3 * 63 + 1], layout.panes[1]->mark);

    SetSourceAreasToWholeImages(layout.doc);
    SetRenderAreasToWholeImages(layout.doc);
    ShowOverlay(layout.doc, {1, 0, 0, 0}, {0, 1, 0, 0});
    ApplySettingsToAreas(layout.doc);
    testing_support::TempDir composedDir;
    const auto composed = RunOneFrame(layout.doc, composedDir);
    ASSERT_EQ(composed.size(), 2u);
    EXPECT_EQ(composed[1].first, 1);
    const Bitmap& cut = composed[1].second;
    EXPECT_TRUE(HasBlendedGreen(cut)) << "pane 0's image laid over pane 1's";
    EXPECT_FALSE(HasBlendedGreen(*layout.panes[1]->GetBitmap()));
    // The run has moved the layout back to frame 1; frame 3 again, and the
    // cut-out is the layout's picture in pane 1's cell, pixel for pixel.
    ASSERT_TRUE(layout.doc.SyncPanesToTime(BlockFrame(0, 3), 0.03));
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    const win::RECT cell = layout.doc.GetImageLayout().GetCellRect(1);
    ASSERT_EQ(cut.width(), cell.right - cell.left);
    ASSERT_EQ(cut.height(), cell.bottom - cell.top);
    for (int y = 0; y < cut.height(); ++y)
        ASSERT_EQ(0, std::memcmp(cut.row(y), picture->row(cell.top + y) + 3 * cell.left, size_t(3 * cut.width())))
            << "row " << y;
}

// A run over a layout with nothing drawn over its panes: every page takes
// the pane documents' pictures of its own frame, the layout's picture is
// not drawn while the layout moves through the pages (the window keeps
// what it showed), and once the last page is handed over the layout is
// drawn again at the position it had.
TEST(ReportSource, ThePagesTakeThePanesOwnPicturesAndTheLayoutIsDrawnAgainAtTheEnd)
{
    Layout layout(Docs({{100, 0, 9}, {100, 0, 9}}), 2, {0, 0, 400, 200});
    layout.doc.SetCurFrame(BlockFrame(0, 1));
    const std::shared_ptr<const Bitmap> startPicture = layout.doc.GetBitmap();
    ASSERT_TRUE(startPicture);
    static CThumbnailDoc* watched = nullptr;
    static std::vector<std::shared_ptr<const Bitmap>> shownMeanwhile;
    static std::vector<std::pair<int32_t, Bitmap>> images;
    watched = &layout.doc;
    shownMeanwhile.clear();
    images.clear();
    PagesmithApi api = BuiltPagesmith();
    // One writer: the pages are filled in their order.
    api.LayoutWriteSharedImage = [](PGS_HANDLE page, int32_t cell, const std::shared_ptr<const Bitmap>* image) {
        images.emplace_back(cell, **image);
        shownMeanwhile.push_back(watched->GetBitmap());
        return BuiltPagesmith().LayoutWriteSharedImage(page, cell, image);
    };
    testing_support::TempDir dir;
    ReportRunInput input;
    input.exportSettings.ExportFormat = 0;
    input.entries = {{0, 3}, {0, 7}, {0, 5}};
    input.outputPath = dir.path().string();
    input.imageWriters = 1;
    {
        ThumbnailReportSource source(layout.doc);
        EXPECT_EQ(ReportExportRun(api, source, input).Run().outcome, ReportRunResult::Outcome::Written);
    }
    ASSERT_EQ(images.size(), 6u);
    const int32_t frames[] = {3, 7, 5};
    for (size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [cell, image] = images[i];
        EXPECT_EQ(cell, int32_t(i % 2));
        ASSERT_EQ(image.width(), 64);
        EXPECT_EQ(image.row(0)[0], layout_test::PaneDoc::FrameBlue(frames[i / 2]));
        EXPECT_EQ(image.row(0)[1], layout.panes[i % 2]->mark);
    }
    EXPECT_EQ(layout.doc.GetCurFrame(), BlockFrame(0, 1));
    EXPECT_EQ(layout.panes[1]->GetCurFrame().frame, 1);
    // Drawn again (the panes moved meanwhile) and showing frame 1.
    const std::shared_ptr<const Bitmap> endPicture = layout.doc.GetBitmap();
    EXPECT_NE(endPicture, startPicture);
    // The layout goes back once the last page is handed over, perhaps
    // before the pages still waiting are filled: the window shows where it
    // was or where it is back, never a page's position.
    for (const std::shared_ptr<const Bitmap>& shown : shownMeanwhile)
        EXPECT_TRUE(shown == startPicture || shown == endPicture) << "the layout's picture is drawn during the run";
    const PixelRect r = layout.doc.GetImageLayout().GetImageRect(1);
    EXPECT_EQ(endPicture->row((r.top + r.bottom) / 2)[3 * ((r.left + r.right) / 2)],
              layout_test::PaneDoc::FrameBlue(1));
}

// A page at a position one pane's recording does not cover yet: the layout
// shows the placeholder in that pane, and so does the page, not the frame
// the pane kept from the position before.
TEST(ReportSource, APaneOutsideItsRecordingShowsThePlaceholderAsTheLayoutDoes)
{
    Layout layout(Docs({{100, 0, 9}, {100, 5, 9}}), 2, {0, 0, 400, 200});
    layout.doc.SetCurFrame(BlockFrame(0, 6));
    ASSERT_FALSE(layout.doc.PaneShowsPlaceholder(1));
    ThumbnailReportSource source(layout.doc);
    ASSERT_TRUE(source.MoveTo(BlockFrame(0, 3), 0.03));
    ASSERT_TRUE(layout.doc.PaneShowsPlaceholder(1));
    const std::shared_ptr<const Bitmap> inside = source.PaneImage(0);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->row(0)[0], layout_test::PaneDoc::FrameBlue(3));
    const std::shared_ptr<const Bitmap> outside = source.PaneImage(1);
    ASSERT_TRUE(outside);
    ASSERT_EQ(outside->width(), 64);
    ASSERT_EQ(outside->height(), 48);
    const std::shared_ptr<Bitmap> placeholder = CreatePatternImageBitmap(std::make_shared<Bitmap>(64, 48, 24));
    for (int y = 0; y < 48; ++y)
        ASSERT_EQ(0, std::memcmp(outside->row(y), placeholder->row(y), 3 * 64)) << "row " << y;
    // Back inside its recording the pane shows its own frame again.
    ASSERT_TRUE(source.MoveTo(BlockFrame(0, 7), 0.07));
    ASSERT_TRUE(source.PaneImage(1));
    EXPECT_EQ(source.PaneImage(1)->row(0)[0], layout_test::PaneDoc::FrameBlue(7));
}

// A pane changed in the table after the run began: each page still
// synchronises and shows the panes the run took, and the layout is busy
// exactly while the run's source lives.
TEST(ReportSource, APaneChangedAfterTheStartLeavesEveryPageOnTheRunsPanes)
{
    layout_test::PaneDoc other(100, 0, 9);
    other.mark = 0xA0;
    Layout layout(Docs({{100, 0, 9}, {100, 0, 9}}), 2, {0, 0, 400, 200});
    layout.doc.SetCurFrame(BlockFrame(0, 1));
    EXPECT_FALSE(layout.doc.IsLayoutBusy());
    {
        ThumbnailReportSource source(layout.doc);
        EXPECT_TRUE(layout.doc.IsLayoutBusy());
        layout.doc.Panes()->SetPaneDoc(1, &other);
        for (const int32_t frame : {3, 7}) {
            SCOPED_TRACE(frame);
            ASSERT_TRUE(source.MoveTo(BlockFrame(0, frame), frame / 100.0));
            const std::shared_ptr<const Bitmap> picture = source.PaneImage(1);
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->row(0)[0], layout_test::PaneDoc::FrameBlue(frame));
            EXPECT_EQ(picture->row(0)[1], layout.panes[1]->mark);
            EXPECT_EQ(layout.panes[1]->GetCurFrame().frame, frame);
        }
        EXPECT_EQ(other.LoadCount(), 0) << "the run never reads the pane put in after its start";
    }
    EXPECT_FALSE(layout.doc.IsLayoutBusy());
}

} // namespace
