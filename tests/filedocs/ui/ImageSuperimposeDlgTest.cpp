#include "filedocs/layout/LayoutFixtures.h"

#include "filedocs/ui/ImageSuperimposeDlg.h"
#include "filedocs/ui/ThumbnailView.h"
#include "overlay/OverlayImageSuperimpose.h"

#include "platform/win/StringTable.h"
#include "support/CaseName.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using layout_test::Docs;
using layout_test::Layout;
using Dlg = CImageSuperimposeDlg;

// A layout of `count` panes shown at frame 1 with its dialog open.
struct Open {
    explicit Open(int count)
        : layout(count == 2 ? Docs({{1000, 0, 99}, {1000, 0, 99}})
                            : Docs({{1000, 0, 99}, {1000, 0, 99}, {1000, 0, 99}, {1000, 0, 99}}),
                 count, {0, 0, 400, 300}),
          dialog(layout.doc, [this] { ++refreshes; }, nullptr)
    {
        layout.doc.SetCurFrame(BlockFrame(0, 1));
        dialog.AttachSettings(&layout.doc.ImageOverlay());
        dialog.show();
    }
    ImageOverlaySettings& settings() { return layout.doc.ImageOverlay(); }
    const COverlayImageSuperimpose* Render(int pane, int source) { return FindRenderArea(layout.doc, pane, source); }
    void FlipRenderWidth(int pane, int source)
    {
        FindRenderArea(layout.doc, layout.doc.EditPaneOverlayList(pane), source)->shape.FlipWidth();
    }

    Layout layout;
    int refreshes = 0;
    Dlg dialog;
};

TEST(ImageSuperimposeDlg, TwoPanesReadLeftAndRightWithoutTheBottomBoxes)
{
    Open open(2);
    EXPECT_EQ(open.dialog.Box(Dlg::kSourceTopLeft)->text(), "Left");
    EXPECT_EQ(open.dialog.Box(Dlg::kDestinationTopLeft + 1)->text(), "Right");
    EXPECT_FALSE(open.dialog.Box(Dlg::kSourceTopLeft + 2)->isVisible());
    EXPECT_FALSE(open.dialog.Box(Dlg::kDestinationTopLeft + 3)->isVisible());
    EXPECT_TRUE(open.dialog.Button(Dlg::kMapping)->isEnabled());
    // Shown the first time, the areas cover the whole images.
    EXPECT_EQ(open.settings().areasInitialised, 1);
    EXPECT_DOUBLE_EQ(open.Render(1, 0)->shape.GetWidth(), 63);
    Open four(4);
    EXPECT_EQ(four.dialog.Box(Dlg::kSourceTopLeft)->text(), "TL");
    EXPECT_TRUE(four.dialog.Box(Dlg::kSourceTopLeft + 3)->isVisible());
}

TEST(ImageSuperimposeDlg, OpacityTypedIsClampedAndReachesTheAreas)
{
    Open open(2);
    QTest::mouseClick(open.dialog.Box(Dlg::kDestinationTopLeft + 1), Qt::LeftButton);
    EXPECT_EQ(open.settings().destinationPane[1], 1);
    EXPECT_TRUE(open.Render(1, 0)->visible);
    EXPECT_EQ(open.Render(1, 0)->alpha, 127);
    open.dialog.AlphaEdit()->setText("150");
    EXPECT_EQ(open.settings().alphaPercent, 100);
    EXPECT_EQ(open.dialog.AlphaEdit()->text(), "100");
    EXPECT_EQ(open.dialog.AlphaSlider()->value(), 100);
    EXPECT_EQ(open.Render(1, 0)->alpha, 255);
    open.dialog.AlphaEdit()->setText("");
    EXPECT_EQ(open.settings().alphaPercent, 0);
    EXPECT_EQ(open.dialog.AlphaEdit()->text(), "0");
    open.dialog.AlphaSlider()->setValue(50);
    EXPECT_EQ(open.dialog.AlphaEdit()->text(), "50");
    EXPECT_EQ(open.Render(1, 0)->alpha, 127);
    EXPECT_GT(open.refreshes, 0);
}

TEST(ImageSuperimposeDlg, MixedMirroringShowsIndeterminateAndAClickUnchecksIt)
{
    Open open(2);
    open.settings().sourcePane = {1, 1, 0, 0};
    open.settings().destinationPane = {1, 1, 0, 0};
    open.FlipRenderWidth(1, 0);
    open.dialog.UpdateFlipChecks();
    QCheckBox* flip = open.dialog.Box(Dlg::kFlipHorizontal);
    EXPECT_EQ(flip->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(flip, Qt::LeftButton);
    EXPECT_EQ(flip->checkState(), Qt::Unchecked);
    EXPECT_GT(open.Render(1, 0)->shape.GetWidth(), 0);
    QTest::mouseClick(flip, Qt::LeftButton);
    EXPECT_EQ(flip->checkState(), Qt::Checked);
    EXPECT_LT(open.Render(1, 0)->shape.GetWidth(), 0);
    EXPECT_LT(open.Render(0, 1)->shape.GetWidth(), 0);
}

TEST(ImageSuperimposeDlg, MappingModeClearsTheEditBoxesAndHidingLeavesItUnmapped)
{
    Open open(2);
    QTest::mouseClick(open.dialog.Box(Dlg::kShowDestination), Qt::LeftButton);
    QTest::mouseClick(open.dialog.Box(Dlg::kEditSource), Qt::LeftButton);
    const OverlayShape before = open.Render(1, 0)->shape;
    QTest::mouseClick(open.dialog.Button(Dlg::kMapping), Qt::LeftButton);
    EXPECT_EQ(open.settings().mappingMode, 1);
    EXPECT_EQ(open.settings().overlayEnabled, 0);
    EXPECT_EQ(open.settings().showDestinationArea, 0);
    EXPECT_EQ(open.settings().editSourceArea, 0);
    EXPECT_FALSE(open.dialog.Box(Dlg::kShowDestination)->isChecked());
    EXPECT_FALSE(open.dialog.Box(Dlg::kEditSource)->isEnabled());
    EXPECT_FALSE(open.dialog.Box(Dlg::kFlipVertical)->isEnabled());
    EXPECT_EQ(open.dialog.Button(Dlg::kMapping)->text(), "Determine overlay area mapping");
    open.settings().referenceSegment[0] = {{0, 0}, {10, 0}};
    open.settings().referenceSegment[1] = {{0, 0}, {20, 0}};
    // Enter does not close; Escape hides without mapping.
    QTest::keyClick(&open.dialog, Qt::Key_Return);
    EXPECT_TRUE(open.dialog.isVisible());
    QTest::keyClick(&open.dialog, Qt::Key_Escape);
    EXPECT_FALSE(open.dialog.isVisible());
    EXPECT_EQ(open.settings().mappingMode, 0);
    EXPECT_EQ(open.settings().overlayEnabled, 1);
    EXPECT_EQ(open.Render(1, 0)->shape.Corners(), before.Corners());
    EXPECT_EQ(open.dialog.Button(Dlg::kMapping)->text(), "Mapping overlay area");
}

TEST(ImageSuperimposeDlg, DeterminingWithoutASegmentRefusesAndChangesNothing)
{
    Open open(2);
    QTest::mouseClick(open.dialog.Box(Dlg::kDestinationTopLeft + 1), Qt::LeftButton);
    const OverlayShape before = open.Render(1, 0)->shape;
    QTest::mouseClick(open.dialog.Button(Dlg::kMapping), Qt::LeftButton);
    open.settings().referenceSegment[0] = {{0, 0}, {10, 0}};
    QTest::mouseClick(open.dialog.Button(Dlg::kMapping), Qt::LeftButton);
    EXPECT_EQ(open.settings().mappingMode, 1);
    EXPECT_EQ(open.Render(1, 0)->shape.Corners(), before.Corners());
    open.settings().referenceSegment[1] = {{0, 0}, {20, 0}};
    QTest::mouseClick(open.dialog.Button(Dlg::kMapping), Qt::LeftButton);
    EXPECT_EQ(open.settings().mappingMode, 0);
    EXPECT_EQ(open.settings().overlayEnabled, 1);
    EXPECT_DOUBLE_EQ(open.Render(1, 0)->shape.GetWidth(), 126);
    EXPECT_TRUE(open.Render(1, 0)->visible);
}

TEST(ImageSuperimposeDlg, WithOnePaneMaximisedTheOtherPaneBoxesAreGrey)
{
    Open open(4);
    LayoutPaneTable& table = *open.layout.doc.Panes();
    table.SetLayoutCount(1);
    table.SetMaximisedPane(2);
    open.dialog.UpdateControls();
    EXPECT_TRUE(open.dialog.Box(Dlg::kSourceTopLeft)->styleSheet().contains("808080"));
    EXPECT_TRUE(open.dialog.Box(Dlg::kSourceTopLeft + 2)->styleSheet().isEmpty());
    EXPECT_FALSE(open.dialog.Button(Dlg::kMapping)->isEnabled());
}

// The destination tells why a layout of one pane overlays nothing; a
// maximised layout still overlays from its hidden panes.
TEST(ImageSuperimposeDlg, TheDestinationSaysItNeedsTwoPanes)
{
    Open open(4);
    const auto note = [&open] {
        for (const QLabel* label : open.dialog.findChildren<QLabel*>())
            if (label->text().contains("two panes"))
                return label->isVisible();
        ADD_FAILURE() << "no note";
        return false;
    };
    EXPECT_FALSE(note());
    LayoutPaneTable& table = *open.layout.doc.Panes();
    table.SetLayoutCount(1);
    table.SetMaximisedPane(2);
    open.dialog.UpdateControls();
    EXPECT_FALSE(note());
    table.SetCountAtOpening(1);
    open.dialog.UpdateControls();
    EXPECT_TRUE(note());
}

struct LanguageCase {
    std::string name;
    win::WORD language;
    std::string caption;
    std::vector<std::string> texts; // of boxes, buttons, groups and labels
};

class DialogTexts : public testing::TestWithParam<LanguageCase> {};

// Every text of the four-pane dialog comes from the string table of the
// language chosen when it was made.
TEST_P(DialogTexts, ComeFromTheLanguagesStringTable)
{
    const LanguageCase& c = GetParam();
    const win::WORD before = win::GetStringLanguage();
    win::SetStringLanguage(c.language);
    Open open(4);
    win::SetStringLanguage(before);
    EXPECT_EQ(open.dialog.windowTitle().toStdString(), c.caption);
    std::vector<std::string> shown;
    for (const QCheckBox* box : open.dialog.findChildren<QCheckBox*>())
        shown.push_back(box->text().toStdString());
    for (const QPushButton* button : open.dialog.findChildren<QPushButton*>())
        shown.push_back(button->text().toStdString());
    for (const QGroupBox* group : open.dialog.findChildren<QGroupBox*>())
        shown.push_back(group->title().toStdString());
    for (const QLabel* label : open.dialog.findChildren<QLabel*>())
        shown.push_back(label->text().toStdString());
    for (const std::string& text : c.texts)
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
}

INSTANTIATE_TEST_SUITE_P(
    ImageSuperimposeDlg, DialogTexts,
    testing::Values(
        LanguageCase{"English", win::LANG_ENGLISH_US, "Image Overlay",
                     {"Enable Image Overlay", "Alpha", "Flip vertical", "Flip horizontal", "Mapping overlay area",
                      "Source", "Distination", "Target", "TL", "TR", "BL", "BR", "Show image area",
                      "Enable edit image area", "Set area as entire image", "=>"}},
        LanguageCase{"Japanese", win::LANG_JAPANESE, "画像重ね合わせ",
                     {"画像の重ね合わせを有効にする", "不透明度", "上下反転", "左右反転", "重ね合わせ領域を対応付ける",
                      "重ね合わせ元画像", "重ね合わせ先画像", "対象画像", "左上", "右上", "左下", "右下",
                      "領域を画面に表示する", "領域の編集を有効にする", "領域を画像全体に設定", "⇒"}}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return testing_support::CaseName(info.param.name); });

} // namespace
