// The trimming area in the layout: the drag of its handles (Ctrl keeps the
// ratio, the area stays in the turned picture and upright), which handle a
// view point takes, and the shade and frame the picture shows while the area
// is edited.

#include "filedocs/layout/LayoutFixtures.h"

#include "filedocs/FileCtrlDoc.h"
#include "filedocs/LayoutTrimming.h"
#include "filedocs/ThumbnailRender.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

// A stored-file document of one block whose frames are one plain colour.
class PlainFileDoc : public CFileCtrlDoc {
public:
    PlainFileDoc(int32_t width, int32_t height) : width_(width), height_(height)
    {
        filePath = "/tests/Test_T/plain.avi";
        opened = 1;
        SetRecordRate(100);
        BuildSingleBlockListShifted(0);
        SetPositionsFromBlocks();
    }
    int GetDocType() const override { return kDocAvi; }

protected:
    std::shared_ptr<const Bitmap> DecodeFrame(const BlockFrame&, uint32_t& error) override
    {
        error = 0;
        auto frame = std::make_shared<Bitmap>(width_, height_, 24);
        for (int32_t y = 0; y < height_; ++y)
            for (int32_t x = 0; x < width_; ++x) {
                frame->row(y)[3 * x] = 0x00;
                frame->row(y)[3 * x + 1] = 0x40;
                frame->row(y)[3 * x + 2] = 0x80;
            }
        return frame;
    }
    void BuildSingleBlockListShifted(int32_t offset) override
    {
        SBILIST list;
        SbiBlock block;
        block.number = 0;
        block.first = offset;
        block.last = offset + 9;
        list.AddBlock(block);
        list.firstBlock = list.lastBlock = 0;
        SetBlockList(list);
    }

private:
    int32_t width_;
    int32_t height_;
};

struct DragCase {
    const char* name;
    int handle;
    win::POINT delta;
    bool ctrl;
    bool turned; // the picture turned by 90 degrees: 80 wide, 100 high
    win::RECT expected;
};

class TrimDragTest : public ::testing::TestWithParam<DragCase> {};

// From (20, 10, 60, 40) in a 100 x 80 picture (80 x 100 turned).
TEST_P(TrimDragTest, TheAreaFollowsTheHandleInsideThePicture)
{
    const DragCase& c = GetParam();
    PlainFileDoc doc(100, 80);
    doc.SetCurFrame(BlockFrame(0, 0));
    if (c.turned)
        doc.SetRotation(90);
    const win::SIZE bounds = TrimBounds(doc);
    EXPECT_EQ(bounds.cx, c.turned ? 80 : 100);
    EXPECT_EQ(bounds.cy, c.turned ? 100 : 80);
    EXPECT_EQ(DragTrimArea({20, 10, 60, 40}, c.handle, c.delta, c.ctrl, bounds.cx, bounds.cy), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, TrimDragTest,
    ::testing::Values(DragCase{"TopLeft", 0, {-5, -4}, false, false, {15, 6, 60, 40}},
                      DragCase{"Top", 1, {7, 8}, false, false, {20, 18, 60, 40}},
                      DragCase{"TopRight", 2, {10, -5}, false, false, {20, 5, 70, 40}},
                      DragCase{"Left", 3, {-20, 30}, false, false, {0, 10, 60, 40}},
                      DragCase{"CentreMovesTheArea", 4, {5, 5}, false, false, {25, 15, 65, 45}},
                      DragCase{"Right", 5, {10, 30}, false, false, {20, 10, 70, 40}},
                      DragCase{"BottomLeft", 6, {-4, 6}, false, false, {16, 10, 60, 46}},
                      DragCase{"Bottom", 7, {3, 12}, false, false, {20, 10, 60, 52}},
                      DragCase{"BottomRight", 8, {8, 6}, false, false, {20, 10, 68, 46}},
                      DragCase{"BottomRightKeepsTheRatio", 8, {20, 0}, true, false, {20, 10, 80, 55}},
                      DragCase{"BodyPastTheRightEdgeStopsThere", 9, {70, 0}, false, false, {90, 10, 100, 40}},
                      DragCase{"InsideOutIsMadeUpright", 5, {-60, 0}, false, false, {0, 10, 20, 40}},
                      DragCase{"PastTheBottomOfTheTurnedPicture", 7, {0, 80}, false, true, {20, 10, 60, 100}},
                      DragCase{"PastTheRightOfTheTurnedPicture", 5, {40, 0}, false, true, {20, 10, 80, 40}},
                      DragCase{"KeepsTheRatioInTheTurnedPicture", 8, {-20, 0}, true, true, {20, 10, 40, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutTrimmingTest, APointTakesTheHandleUnderItOrTheBody)
{
    auto doc = std::make_unique<PlainFileDoc>(200, 150);
    std::vector<std::unique_ptr<layout_test::PaneDoc>> none;
    layout_test::Layout layout(std::move(none), 1, {0, 0, 400, 300});
    layout.doc.Panes()->SetPaneDoc(0, doc.get());
    doc->SetCurFrame(BlockFrame(0, 0));
    layout.doc.DrawAllPanes();
    const LiveBackParam geometry = layout.doc.GetImageLayout();
    const win::RECT area{20, 30, 120, 90};
    const win::RECT shown = geometry.ImageRectToView(0, area);
    const win::POINT mid{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
    EXPECT_EQ(TrimHandleAt(geometry, 0, area, {shown.left, shown.top}), 0);
    EXPECT_EQ(TrimHandleAt(geometry, 0, area, {shown.left + 4, shown.top - 4}), 0);
    EXPECT_EQ(TrimHandleAt(geometry, 0, area, {mid.x, shown.top}), 1);
    EXPECT_EQ(TrimHandleAt(geometry, 0, area, mid), 4);
    EXPECT_EQ(TrimHandleAt(geometry, 0, area, {shown.right, shown.bottom}), 8);
    EXPECT_EQ(TrimHandleAt(geometry, 0, area, {mid.x + 12, mid.y + 7}), 9);
    EXPECT_EQ(TrimHandleAt(geometry, 0, area, {shown.right + 20, mid.y}), -1);
    layout.doc.Panes()->SetPaneDoc(0, nullptr);
}

TEST(LayoutTrimmingTest, TheCellOutsideTheAreaBeingEditedIsShadedWhite)
{
    auto doc = std::make_unique<PlainFileDoc>(200, 150);
    std::vector<std::unique_ptr<layout_test::PaneDoc>> none;
    layout_test::Layout layout(std::move(none), 1, {0, 0, 400, 300});
    layout.doc.Panes()->SetPaneDoc(0, doc.get());
    doc->SetCurFrame(BlockFrame(0, 0));
    doc->SetTrimRect({40, 30, 160, 120});
    const auto pixelAt = [&](int32_t x, int32_t y) {
        layout.doc.DrawAllPanes();
        const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
        const uint8_t* p = picture->row(y) + 3 * x;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const std::array<int, 3> plain{0x00, 0x40, 0x80};
    layout.doc.DrawAllPanes();
    const LiveBackParam geometry = layout.doc.GetImageLayout();
    const win::RECT shown = geometry.ImageRectToView(0, {40, 30, 160, 120});
    const win::POINT outside{shown.left - 10, shown.top - 10};
    const win::POINT inside{shown.left + 20, shown.top + 20};
    EXPECT_EQ(pixelAt(outside.x, outside.y), plain);
    doc->SetTrimEditing(true);
    // Half way to white outside, the picture as it is inside.
    layout.doc.DrawAllPanes();
    const std::shared_ptr<const Bitmap> picture = layout.doc.GetBitmap();
    const auto at = [&](int32_t x, int32_t y) {
        const uint8_t* p = picture->row(y) + 3 * x;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const std::array<int, 3> shaded = at(outside.x, outside.y);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(shaded[static_cast<size_t>(i)], (plain[static_cast<size_t>(i)] + 255) / 2, 2) << i;
    EXPECT_EQ(at(inside.x, inside.y), plain);
    // The area's edge is black, its corner handle white.
    EXPECT_EQ(at((shown.left + shown.right) / 2 + 10, shown.top), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(at(shown.left + 2, shown.top + 2), (std::array<int, 3>{255, 255, 255}));
    // Editing ends: no shade.
    doc->SetTrimEditing(false);
    EXPECT_EQ(pixelAt(outside.x, outside.y), plain);
    layout.doc.Panes()->SetPaneDoc(0, nullptr);
}

} // namespace
