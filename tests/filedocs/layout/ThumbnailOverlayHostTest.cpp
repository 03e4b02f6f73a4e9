#include "LayoutFixtures.h"

#include "filedocs/ThumbnailOverlayHost.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayOperations.h"
#include "overlay/OverlayRect.h"

#include <gtest/gtest.h>

namespace {

using layout_test::Docs;
using layout_test::Layout;

struct InstalledHost {
    explicit InstalledHost(CThumbnailDoc& doc) : host(&doc) { previous = SetOverlayHost(&host); }
    ~InstalledHost() { SetOverlayHost(previous); }
    ThumbnailOverlayHost host;
    OverlayHost* previous = nullptr;
};

TEST(ThumbnailOverlayHostTest, AnImageBoundObjectIsHitWhereThePaneShowsIt)
{
    Layout layout(Docs({{1000, 0, 99}, {1000, 0, 99}}), 2, {0, 0, 800, 400});
    layout.doc.SetCurFrame(BlockFrame(0, 1));
    InstalledHost installed(layout.doc);
    auto object = std::make_unique<COverlayRect>("MANUAL_ANNOTATION");
    object->imageBound = 1;
    object->shape = OverlayShape(GdiRect{8, 8, 24, 24});
    COverlayRect* note = object.get();
    layout.doc.EditPaneOverlayList(1)->Add(std::move(object));

    const LiveBackParam geometry = layout.doc.GetImageLayout();
    const win::POINT offset = geometry.GetCellOffset(1);
    const win::POINT centreInCell = geometry.ImageToViewPoint(1, {16, 16});
    const win::POINT view{centreInCell.x + offset.x, centreInCell.y + offset.y};
    EXPECT_TRUE(note->IsHit(1, view));
    // The same point in pane 0's cell misses: the object belongs to pane 1.
    const win::POINT offset0 = geometry.GetCellOffset(0);
    EXPECT_FALSE(note->IsHit(1, {centreInCell.x + offset0.x, centreInCell.y + offset0.y}));
    EXPECT_EQ(installed.host.GetPaneOverlayList(1), layout.doc.GetPaneOverlayList(1));
    EXPECT_EQ(installed.host.GetShownPaneCount(), 2);
    // A click there selects it, through the layout's lists.
    EXPECT_TRUE(OverlayMouseAction(1, OverlayMouse::Press, view, 0));
    EXPECT_EQ(GetSelectedOverlay(), note);
    OverlayMouseAction(1, OverlayMouse::Release, view, 0);
}

} // namespace
