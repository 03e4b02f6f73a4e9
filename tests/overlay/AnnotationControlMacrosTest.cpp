#include "overlay/AnnotationItem.h"
#include "overlay/AnnotationMacros.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayRect.h"

#include "FakeAnnotationContext.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ControlCase {
    std::string templ;
    std::string drawn;
    std::function<void(const COverlayRect&)> check;
};

class Control : public testing::TestWithParam<ControlCase> {};

TEST_P(Control, ActsOnTheOverlay)
{
    FakeAnnotationContext context;
    OverlayList list;
    auto owned = std::make_unique<COverlayRect>("box");
    COverlayRect* box = owned.get();
    box->selected = 1;
    box->text = GetParam().templ;
    list.Add(std::move(owned));
    const std::vector<ExpandedAnnotation> drawn = ExpandPaneAnnotations(list, context);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, GetParam().drawn) << "template: " << GetParam().templ;
    GetParam().check(*box);
}

INSTANTIATE_TEST_SUITE_P(
    Set, Control,
    testing::Values(
        ControlCase{"$SET_BG_COLOR(255,0,0)$", "", [](const COverlayRect& o) { EXPECT_EQ(o.backColor, 0x0000FFu); }},
        ControlCase{"$SET_BG_COLOR(300,0,0)$", "", [](const COverlayRect& o) { EXPECT_EQ(o.backColor, 0x0000FFu); }},
        ControlCase{"$SET_BG_COLOR(-1,0,0)$", "$SET_BG_COLOR(-1,0,0)$",
                    [](const COverlayRect& o) { EXPECT_EQ(o.backColor, 0xFFFFFFu); }},
        ControlCase{"$SET_VISIBLE(0)$", "",
                    [](const COverlayRect& o) {
                        EXPECT_EQ(o.visible, 0);
                        EXPECT_EQ(o.selected, 0);
                        EXPECT_EQ(o.rotatable, 1) << "blank text";
                    }},
        ControlCase{"x$SET_VISIBLE(0.5)$", "x", [](const COverlayRect& o) { EXPECT_EQ(o.visible, 0); }},
        ControlCase{"x$SET_VISIBLE(-1)$", "x",
                    [](const COverlayRect& o) {
                        EXPECT_EQ(o.visible, 1);
                        EXPECT_EQ(o.rotatable, 0);
                    }},
        ControlCase{"$SET_VISIBLE(1.2.3)$", "$SET_VISIBLE(1.2.3)$", [](const COverlayRect& o) { EXPECT_EQ(o.visible, 1); }},
        ControlCase{"$SET_BG_ALPHA(10)$$SET_BG_ALPHA(20)$", "$SET_BG_ALPHA(20)$",
                    [](const COverlayRect& o) { EXPECT_EQ(o.alpha, 10); }},
        ControlCase{"$SET_FONT_SIZE(400)$$SET_BORDER_SIZE(3)$$SET_FONT_COLOR(1,2,3)$$SET_BORDER_COLOR(0,0,9)$", "",
                    [](const COverlayRect& o) {
                        EXPECT_EQ(o.fontSize, 255);
                        EXPECT_EQ(o.borderWidth, 3);
                        EXPECT_EQ(o.fontColor, 0x030201u);
                        EXPECT_EQ(o.borderColor, 0x090000u);
                    }},
        ControlCase{"$SET_LOCK_ASPECT(1)$$SET_SIZE(30,-40)$$SET_POSITION(10,20)$", "",
                    [](const COverlayRect& o) {
                        EXPECT_EQ(o.lockAspect, 1);
                        EXPECT_EQ(o.shape.GetTopLeft().x, 10);
                        EXPECT_DOUBLE_EQ(o.shape.GetWidth(), 30);
                        EXPECT_DOUBLE_EQ(o.shape.GetHeight(), -40);
                        EXPECT_EQ(o.text, "$SET_LOCK_ASPECT(1)$$SET_SIZE(30,-40)$$SET_POSITION(10,20)$")
                            << "acts on every paint";
                    }},
        ControlCase{"a $SET_INITIAL_SIZE(200,50)$ $SET_INITIAL_POSITION(5,6)$", "a",
                    [](const COverlayRect& o) {
                        EXPECT_DOUBLE_EQ(o.shape.GetWidth(), 200);
                        EXPECT_EQ(o.shape.GetTopLeft().y, 6);
                        EXPECT_EQ(o.text, "a $SYSTEM_DISPOSED(200,50)$ $SYSTEM_DISPOSED(5,6)$");
                    }},
        ControlCase{"$IF(0,$SET_FONT_SIZE(30)$)$shown", "shown",
                    [](const COverlayRect& o) { EXPECT_EQ(o.fontSize, 18); }}),
    [](const testing::TestParamInfo<ControlCase>& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    SystemAndImage, Control,
    testing::Values(
        ControlCase{"abc$ANNOTATION_CLEARTEXT$  def", "def", [](const COverlayRect&) {}},
        ControlCase{"abc def", "abc def", [](const COverlayRect&) {}},
        ControlCase{"a$SYSTEM_DISPOSED$b$SYSTEM_DISPOSED(1,2)$c", "abc", [](const COverlayRect&) {}},
        ControlCase{"$IMAGE_TEST(2)$", "",
                    [](const COverlayRect& o) {
                        EXPECT_EQ(o.showTestImage, 1);
                        EXPECT_EQ(o.testDoc, reinterpret_cast<CBNLightDoc*>(0x1002));
                    }},
        ControlCase{"$IMAGE_TEST(5)$", "", [](const COverlayRect& o) { EXPECT_EQ(o.showTestImage, 0); }},
        ControlCase{"$IMAGE_FILE(/dev/zero)$", "", [](const COverlayRect& o) { EXPECT_FALSE(o.image); }},
        ControlCase{"$IMAGE(/no/such.png)$", "", [](const COverlayRect& o) { EXPECT_FALSE(o.image); }},
        ControlCase{"$ANNOTATION_CREATE(missing.adf)$x", "x",
                    [](const COverlayRect& o) { EXPECT_EQ(o.text, "$SYSTEM_DISPOSED(missing.adf)$x"); }}),
    [](const testing::TestParamInfo<ControlCase>& info) { return "Case" + std::to_string(info.index); });

TEST(AnnotationList, DeleteEndsTheWorkAndTheNextOverlayIsStillExpanded)
{
    FakeAnnotationContext context;
    OverlayList list;
    for (const char* text : {"$ANNOTATION_DELETE$", "$IF(0,$ANNOTATION_DELETE$)$kept", "$FILE_CURRENT_FRAME$"}) {
        auto box = std::make_unique<COverlayRect>("b");
        box->text = text;
        list.Add(std::move(box));
    }
    list.Add(std::make_unique<COverlayObject>("not a text box"));
    const std::vector<ExpandedAnnotation> drawn = ExpandPaneAnnotations(list, context);
    ASSERT_EQ(list.GetCount(), 3);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, "kept");
    EXPECT_EQ(drawn[1].text, "250");
}

TEST(AnnotationList, CreatedAnnotationsWaitForTheNextPaint)
{
    FakeAnnotationContext context;
    AnnotationItem made;
    made.Text = "$FILE_CURRENT_FRAME$";
    made.BGColor = 0x00FF00;
    context.files["made.adf"] = made.ToJson() + "\n";
    OverlayList list;
    auto box = std::make_unique<COverlayRect>("b");
    box->text = "$ANNOTATION_CREATE(made.adf)$";
    list.Add(std::move(box));
    EXPECT_EQ(ExpandPaneAnnotations(list, context).size(), 1u);
    ASSERT_EQ(list.GetCount(), 2);
    const auto* created = dynamic_cast<COverlayRect*>(list.GetAt(1));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetName(), "MANUAL_ANNOTATION");
    EXPECT_EQ(created->backColor, 0x00FF00u);
    const std::vector<ExpandedAnnotation> next = ExpandPaneAnnotations(list, context);
    EXPECT_EQ(list.GetCount(), 2) << "the template was rewritten: it creates once";
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[1].text, "250");
}

// An ".adf" that creates itself (twice) must not grow the list without end.
TEST(AnnotationList, SelfCreatingFileGrowsBoundedly)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "self.adf").string();
    AnnotationItem self;
    const std::string samePath = (dir.path() / "." / "self.adf").string();
    self.Text = "$ANNOTATION_CREATE(" + path + ")$$ANNOTATION_CREATE(" + samePath + ")$";
    ASSERT_TRUE(WriteAdfFile(path, self));
    FakeAnnotationContext context;
    OverlayList list;
    auto box = std::make_unique<COverlayRect>("b");
    box->text = self.Text;
    list.Add(std::move(box));
    ExpandPaneAnnotations(list, context);
    EXPECT_EQ(list.GetCount(), 3) << "both creations, neither expanded yet";
    for (int paint = 0; paint < 60; ++paint)
        ExpandPaneAnnotations(list, context);
    EXPECT_LE(list.GetCount(), kMaxAnnotationsPerList);
}

TEST(AnnotationList, DeviceFilesCreateNothing)
{
    FakeAnnotationContext context;
    OverlayList list;
    auto box = std::make_unique<COverlayRect>("b");
    box->text = "$ANNOTATION_CREATE(/dev/zero)$";
    list.Add(std::move(box));
    ExpandPaneAnnotations(list, context);
    EXPECT_EQ(list.GetCount(), 1);
}

} // namespace
