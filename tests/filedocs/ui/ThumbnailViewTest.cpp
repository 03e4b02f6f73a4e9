#include "filedocs/layout/LayoutFixtures.h"

#include "filedocs/ui/ThumbnailView.h"
#include "overlay/OverlayList.h"

#include <QMenu>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using layout_test::Layout;

// Panes whose pictures are larger than their cells, so a pane can zoom both ways.
std::vector<std::unique_ptr<layout_test::PaneDoc>> LargePanes()
{
    std::vector<std::unique_ptr<layout_test::PaneDoc>> docs;
    for (const int32_t rate : {1000, 500, 250, 1000})
        docs.push_back(std::make_unique<layout_test::PaneDoc>(rate, 0, rate / 10 - 1, 640, 480));
    return docs;
}

struct ShownLayout {
    explicit ShownLayout(int count)
        : layout(LargePanes(), count, {0, 0, 640, 480}),
          view(&layout.doc, nullptr)
    {
        view.resize(640, 480);
        view.show();
        QTest::qWait(10);
        layout.doc.SetCurFrame(BlockFrame(0, 10));
    }
    LiveBackParam Geometry() const { return layout.doc.GetImageLayout(); }
    QPoint ImageCentre(int pane) const
    {
        const PixelRect r = Geometry().GetImageRect(pane);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    void Wheel(QPoint at, int delta)
    {
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
    }

    Layout layout;
    CThumbnailView view;
};

TEST(ThumbnailViewTest, ThePictureIsMadeAtTheViewsSize)
{
    ShownLayout shown(4);
    const QSize client = shown.view.ClientSize();
    const std::shared_ptr<const Bitmap> picture = shown.layout.doc.GetBitmap();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), client.width());
    EXPECT_EQ(picture->height(), client.height());
}

TEST(ThumbnailViewTest, TheWheelZoomsThePaneUnderThePointerByWholeSteps)
{
    ShownLayout shown(4);
    const QPoint at = shown.ImageCentre(1);
    const LiveDrawCamParam before = shown.Geometry().panes[1];
    shown.Wheel(at, 119);
    EXPECT_EQ(shown.Geometry().panes[1].mode, LiveDrawCamParam::Fit);
    EXPECT_EQ(shown.Geometry().panes[1].destRect, before.destRect);
    shown.Wheel(at, 240);
    const LiveBackParam after = shown.Geometry();
    EXPECT_EQ(after.panes[1].mode, LiveDrawCamParam::Zoomed);
    EXPECT_NE(after.panes[1].GetDisplayRatio(), before.GetDisplayRatio());
    EXPECT_EQ(after.panes[0].mode, LiveDrawCamParam::Fit);
}

TEST(ThumbnailViewTest, APopupOnlyOverAPanesImageButAClickInItsCellSelectsIt)
{
    ShownLayout shown(4);
    QMenu overTitle;
    const win::RECT cell = shown.Geometry().GetCellRect(3);
    shown.view.BuildPaneMenu(overTitle, QPoint(cell.left + 2, cell.top + 1));
    EXPECT_TRUE(overTitle.isEmpty());
    EXPECT_EQ(shown.layout.doc.GetSelectedPane(), 3);
    QMenu overImage;
    shown.view.BuildPaneMenu(overImage, shown.ImageCentre(2));
    EXPECT_FALSE(overImage.isEmpty());
    EXPECT_EQ(shown.layout.doc.GetSelectedPane(), 2);
    QMenu outside;
    shown.view.BuildPaneMenu(outside, QPoint(-5, -5));
    EXPECT_TRUE(outside.isEmpty());
}

TEST(ThumbnailViewTest, MaximizeWindowSwapsThePaneIntoPaneZeroAndBack)
{
    ShownLayout shown(4);
    CBNLightDoc* third = shown.layout.panes[2].get();
    CBNLightDoc* first = shown.layout.panes[0].get();
    OverlayList* thirdList = shown.layout.doc.GetPaneOverlayList(2);
    shown.view.RunPaneCommand(CThumbnailView::kMaximize, shown.ImageCentre(2));
    EXPECT_EQ(shown.layout.doc.GetLayoutCount(), 1);
    EXPECT_EQ(shown.layout.doc.GetLayoutPaneDoc(0), third);
    EXPECT_EQ(shown.layout.doc.GetPaneOverlayList(0), thirdList);
    // Chosen again anywhere: back to four panes as they were.
    shown.view.RunPaneCommand(CThumbnailView::kMaximize, shown.ImageCentre(0));
    EXPECT_EQ(shown.layout.doc.GetLayoutCount(), 4);
    EXPECT_EQ(shown.layout.doc.GetLayoutPaneDoc(0), first);
    EXPECT_EQ(shown.layout.doc.GetLayoutPaneDoc(2), third);
    EXPECT_EQ(shown.layout.doc.GetPaneOverlayList(2), thirdList);
}

} // namespace
