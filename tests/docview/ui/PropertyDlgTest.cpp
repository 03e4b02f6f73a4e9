// The property dialog's controls as it is resized, and the layout rules
// behind them: edges that follow or scale with an anchor, widths and heights
// kept, and controls that would come to overlap an earlier one.

#include "docview/ui/BarControls.h"
#include "docview/ui/ControlLayout.h"
#include "docview/ui/PropertyDlg.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <vector>

namespace {

using testing_support::CaseName;

struct Control {
    int32_t id;
    QRect start;
    bool hidden = false;
    bool clipSiblings = false;
};

struct LayoutCase {
    const char* name;
    std::vector<Control> controls;
    std::vector<LayoutItem> table;
    QSize dialogSize; // the dialog grows or shrinks from 200 x 100 to it
    std::vector<QRect> expected; // each control's geometry afterwards, in order
    const win::RECT* start = nullptr; // the dialog's start rectangle, null: its client area
};

// Follows the dialog's left and top edges: stays where it is.
constexpr LayoutRule kLeft{1, 0, 1}, kTop{1, 0, 2}, kRight{1, 0, 3}, kBottom{1, 0, 4};
constexpr win::RECT kNoWidth{0, 0, 0, 100};

const LayoutCase kLayoutCases[] = {
    {"a box on all four edges grows with the dialog",
     {{10, {5, 5, 190, 60}}},
     {{10, kLeft, kTop, kRight, kBottom}},
     {260, 130},
     {{5, 5, 250, 90}}},
    {"a box kept at its size follows the right and bottom edges",
     {{10, {150, 70, 40, 20}}},
     {{10, {1, 0, 3}, {1, 0, 4}, {3, 0, 0}, {4, 0, 0}}},
     {230, 90},
     {{180, 60, 40, 20}}},
    {"an edge that scales keeps its share of the dialog's extent",
     {{10, {50, 10, 100, 20}}},
     {{10, {2, 0, 1}, kTop, {2, 0, 1}, kBottom}},
     {400, 100},
     {{100, 10, 200, 20}}},
    {"a start extent of 0 divides by 1",
     {{10, {1, 10, 1, 20}}},
     {{10, {2, 0, 1}, kTop, {2, 0, 1}, kBottom}},
     {7, 100},
     {{7, 10, 7, 20}},
     &kNoWidth},
    {"an edge follows an earlier control",
     {{10, {5, 5, 100, 20}}, {11, {110, 5, 40, 20}}},
     {{10, kLeft, kTop, kRight, kTop}, {11, {1, 10, 3}, kTop, {3, 0, 0}, {4, 0, 0}}},
     {250, 100},
     {{5, 5, 150, 20}, {160, 5, 40, 20}}},
    {"an unknown kind or edge code puts the edge at 0",
     {{10, {50, 10, 100, 20}}},
     {{10, {9, 0, 1}, {1, 0, 7}, kRight, kBottom}},
     {200, 100},
     {{0, 10, 150, 20}}},
    {"a control that comes over an earlier one is collapsed",
     {{10, {0, 0, 50, 20}}, {11, {100, 0, 50, 20}}},
     {{10, kLeft, kTop, kLeft, kTop}, {11, kRight, kTop, kRight, kTop}},
     {120, 100},
     {{0, 0, 50, 20}, {0, 0, 0, 0}}},
    {"a control that clips its siblings is not collapsed",
     {{10, {0, 0, 50, 20}}, {11, {100, 0, 50, 20}, false, true}},
     {{10, kLeft, kTop, kLeft, kTop}, {11, kRight, kTop, kRight, kTop}},
     {120, 100},
     {{0, 0, 50, 20}, {20, 0, 50, 20}}},
    {"nor does it collapse a later one",
     {{10, {0, 0, 50, 20}, false, true}, {11, {100, 0, 50, 20}}},
     {{10, kLeft, kTop, kLeft, kTop}, {11, kRight, kTop, kRight, kTop}},
     {120, 100},
     {{0, 0, 50, 20}, {20, 0, 50, 20}}},
    {"a hidden control neither collapses nor is collapsed",
     {{10, {0, 0, 50, 20}, true}, {11, {100, 0, 50, 20}}, {12, {0, 50, 50, 20}}, {13, {100, 50, 50, 20}, true}},
     {{10, kLeft, kTop, kLeft, kTop},
      {11, kRight, kTop, kRight, kTop},
      {12, kLeft, kTop, kLeft, kTop},
      {13, kRight, kTop, kRight, kTop}},
     {120, 100},
     {{0, 0, 50, 20}, {20, 0, 50, 20}, {0, 50, 50, 20}, {20, 50, 50, 20}}},
    {"a row without its control moves only the others",
     {{11, {100, 0, 50, 20}}},
     {{10, kLeft, kTop, kRight, kBottom}, {11, kRight, kTop, kRight, kTop}},
     {300, 100},
     {{200, 0, 50, 20}}},
};

class ControlLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(ControlLayoutTest, PlacesEachControlByItsRules)
{
    const LayoutCase& c = GetParam();
    QWidget dialog;
    dialog.resize(200, 100);
    std::vector<QWidget*> controls;
    for (const Control& control : c.controls) {
        auto* widget = new QWidget(&dialog);
        SetBarControlId(widget, control.id);
        widget->setGeometry(control.start);
        widget->setVisible(!control.hidden);
        if (control.clipSiblings)
            widget->setProperty(kClipSiblingsProperty, true);
        controls.push_back(widget);
    }
    ControlLayout layout;
    ASSERT_TRUE(layout.Init(&dialog, c.start, c.table));
    dialog.resize(c.dialogSize);
    layout.Layout();
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), c.expected[i]) << "control " << c.controls[i].id;
    // A second pass from the same start places them alike.
    layout.Layout();
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), c.expected[i]) << "again, control " << c.controls[i].id;
}

INSTANTIATE_TEST_SUITE_P(Rules, ControlLayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(ControlLayoutRects, ControlsInTheDialogsClientCoordinates)
{
    QWidget dialog;
    dialog.resize(200, 100);
    auto* panel = new QWidget(&dialog);
    panel->setGeometry(10, 20, 100, 50);
    auto* inner = new QWidget(panel);
    SetBarControlId(inner, 5);
    inner->setGeometry(3, 4, 30, 10);
    ControlLayout layout;
    const LayoutItem table[] = {{5, kLeft, kTop, kRight, kBottom}};
    layout.Init(&dialog, nullptr, table);
    win::RECT rect;
    ASSERT_TRUE(layout.GetControlRect(0, rect));
    EXPECT_EQ(rect, (win::RECT{0, 0, 200, 100}));
    ASSERT_TRUE(layout.GetControlRect(5, rect));
    EXPECT_EQ(rect, (win::RECT{13, 24, 43, 34}));
    EXPECT_FALSE(layout.GetControlRect(6, rect));
    EXPECT_EQ(rect, win::RECT{});
    // The control of a panel moves within the panel.
    dialog.resize(220, 110);
    layout.Layout();
    EXPECT_EQ(inner->geometry(), QRect(3, 4, 50, 20));
}

struct ResizeCase {
    int dx, dy;
};

class PropertyDlgResize : public testing::TestWithParam<ResizeCase> {};

TEST_P(PropertyDlgResize, TheTextFollowsTheEdgesAndOkStaysCentred)
{
    const auto [dx, dy] = GetParam();
    CPropertyDlg dialog;
    auto* text = BarControlAs<QPlainTextEdit>(&dialog, CPropertyDlg::kTextId);
    auto* ok = BarControlAs<QPushButton>(&dialog, CPropertyDlg::kOkId);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(ok, nullptr);
    dialog.show();
    QApplication::processEvents();
    const QSize size = dialog.size();
    const QRect textBefore = text->geometry();
    const QRect okBefore = ok->geometry();
    EXPECT_EQ(dialog.focusWidget(), ok);
    dialog.resize(size.width() + dx, size.height() + dy);
    QApplication::processEvents();
    ASSERT_EQ(dialog.size(), QSize(size.width() + dx, size.height() + dy));
    EXPECT_EQ(text->geometry(), textBefore.adjusted(0, 0, dx, dy));
    // The centre moves by the change of (left + right) / 2.
    const int centreMove = (size.width() + dx) / 2 - size.width() / 2;
    EXPECT_EQ(ok->geometry(), okBefore.translated(centreMove, dy));
    EXPECT_TRUE(ok->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PropertyDlgResize,
                         testing::Values(ResizeCase{40, 30}, ResizeCase{41, 0}, ResizeCase{0, 77},
                                         ResizeCase{-20, -10}));

TEST(PropertyDlg, TextWithCarriageReturnsShowsTheSameLines)
{
    CPropertyDlg crlf, lf;
    crlf.SetText("Title:run.avi\r\nType:AVI\r\n\r\nEnd");
    lf.SetText("Title:run.avi\nType:AVI\n\nEnd");
    EXPECT_EQ(crlf.Text(), lf.Text());
    EXPECT_EQ(crlf.Text().split('\n').size(), 4);
}

TEST(PropertyDlg, KeepsTheDefaultIconUntilGivenOne)
{
    CPropertyDlg dialog;
    EXPECT_EQ(dialog.IconId(), 0);
    EXPECT_TRUE(dialog.windowIcon().cacheKey() == QApplication::windowIcon().cacheKey());
    dialog.SetIconId(1368);
    EXPECT_EQ(dialog.IconId(), 1368);
    EXPECT_FALSE(dialog.windowIcon().cacheKey() == QApplication::windowIcon().cacheKey());
}

} // namespace
