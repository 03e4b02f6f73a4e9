// Annotations where the layout draws its panes: the template is expanded for
// the frame shown, the control macros act on the overlay, and the template
// itself stays for the next paint.

#include "LayoutFixtures.h"

#include "filedocs/LayoutAnnotations.h"
#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using layout_test::Layout;
using layout_test::PaneDoc;

std::vector<std::unique_ptr<PaneDoc>> OnePane()
{
    std::vector<std::unique_ptr<PaneDoc>> docs;
    docs.push_back(std::make_unique<PaneDoc>(1000, 0, 99, 320, 240));
    return docs;
}

COverlayRect* Annotate(CThumbnailDoc& layout, const std::string& text)
{
    AnnotationItem item;
    item.X = 20;
    item.Y = 30;
    item.Width = 120;
    item.Height = 40;
    item.Text = text;
    item.FontSize = 24;
    auto lock = layout.LockPicture();
    auto note = CreateAnnotationOverlay(item, kManualAnnotationName);
    COverlayRect* raw = note.get();
    layout.GetPaneOverlayList(0)->Add(std::move(note));
    return raw;
}

// The picture of a one-pane layout at frame 7 with one annotation.
std::vector<uint8_t> PictureAtFrame7(const std::string& text, COverlayRect** overlay = nullptr)
{
    Layout layout(OnePane(), 1, {0, 0, 400, 300});
    COverlayRect* note = Annotate(layout.doc, text);
    layout.doc.SetCurFrame(BlockFrame(0, 7));
    if (overlay) {
        // What the paint left in the overlay, copied while it still lives.
        static COverlayRect copy("copy");
        copy.text = note->text;
        copy.backColor = note->backColor;
        copy.visible = note->visible;
        *overlay = &copy;
    }
    const ShownPicturePtr shown = layout.doc.GetShownPicture();
    const Bitmap& image = *shown->image;
    std::vector<uint8_t> pixels;
    for (int32_t y = 0; y < image.height(); ++y)
        pixels.insert(pixels.end(), image.row(y), image.row(y) + 3 * static_cast<size_t>(image.width()));
    return pixels;
}

TEST(LayoutAnnotations, TheShownTextIsTheTemplateExpandedForTheShownFrame)
{
    const std::vector<uint8_t> expanded = PictureAtFrame7("Frame $FILE_CURRENT_FRAME$");
    EXPECT_EQ(expanded, PictureAtFrame7("Frame 7"));
    EXPECT_NE(expanded, PictureAtFrame7("Frame 8"));
    EXPECT_NE(expanded, PictureAtFrame7("Frame $FILE_CURRENT_FRAME_$"));
}

TEST(LayoutAnnotations, ControlMacrosActAndTheTemplateStays)
{
    COverlayRect* after = nullptr;
    const std::vector<uint8_t> red = PictureAtFrame7("x$SET_BG_COLOR(255,0,0)$", &after);
    EXPECT_EQ(after->backColor, 0x0000FFu);
    EXPECT_EQ(after->text, "x$SET_BG_COLOR(255,0,0)$");
    PictureAtFrame7("$SET_VISIBLE(0)$", &after);
    EXPECT_EQ(after->visible, 0);
    EXPECT_EQ(PictureAtFrame7("$SET_VISIBLE(0)$"), PictureAtFrame7("$ANNOTATION_DELETE$"))
        << "a hidden annotation draws nothing, as a deleted one";
}

TEST(LayoutAnnotations, NewAnnotationsGoToTheChosenPanesOnTop)
{
    std::vector<std::unique_ptr<PaneDoc>> docs;
    for (int i = 0; i < 4; ++i)
        docs.push_back(std::make_unique<PaneDoc>(1000, 0, 99, 64, 48));
    Layout layout(std::move(docs), 4);
    AnnotationItem item;
    item.Text = "$FILE_NAME$";
    item.DistinationPosIndex = -1;
    EXPECT_TRUE(AddLayoutAnnotation(layout.doc, item));
    item.DistinationPosIndex = 2;
    EXPECT_TRUE(AddLayoutAnnotation(layout.doc, item));
    item.Type = 2; // an arrow: nothing to show
    EXPECT_FALSE(AddLayoutAnnotation(layout.doc, item));
    const std::array<int, 4> expected{1, 1, 2, 1};
    for (int pane = 0; pane < 4; ++pane) {
        const OverlayList* list = layout.doc.GetPaneOverlayList(pane);
        const int before = pane == 2 ? 2 : 1;
        ASSERT_GE(list->GetCount(), before);
        int annotations = 0;
        for (int i = 0; i < list->GetCount(); ++i)
            annotations += list->GetAt(i)->GetName() == kManualAnnotationName ? 1 : 0;
        EXPECT_EQ(annotations, expected[static_cast<size_t>(pane)]) << pane;
        EXPECT_EQ(list->GetAt(list->GetCount() - 1)->GetName(), kManualAnnotationName) << "on top";
    }
}

} // namespace
