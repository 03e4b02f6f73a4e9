// The parameter bars as the main frame makes them and the frames switch them.

#include "controls/ui/ParamList.h"

#include <gtest/gtest.h>

#include <QComboBox>

namespace {

QWidget* Control(const QWidget* bar, int id)
{
    return bar->findChild<QWidget*>(QString::number(id));
}

TEST(ParamBars, EveryComboStartsSwitchedOff)
{
    CParamList strip;
    CParamListCtrl panel;
    ASSERT_EQ(strip.Create(false), 0);
    ASSERT_EQ(panel.Create(false), 0);
    for (const QWidget* bar : {static_cast<QWidget*>(&strip), static_cast<QWidget*>(&panel)}) {
        const auto combos = bar->findChildren<QComboBox*>();
        ASSERT_FALSE(combos.empty());
        for (const QComboBox* combo : combos)
            EXPECT_FALSE(combo->isEnabled()) << combo->objectName().toStdString();
    }
    EXPECT_EQ(panel.windowTitle(), "Control");
}

TEST(ParamBars, FramesSwitchTheirOwnSet)
{
    CParamListCtrl panel;
    panel.Create(false);
    panel.EnableControls(true);
    EXPECT_TRUE(Control(&panel, 1352)->isEnabled());
    EXPECT_TRUE(Control(&panel, 2347)->isEnabled());
    // Not in the panel's set: the navigation buttons stay as they are.
    panel.EnableItem(1339, false);
    panel.EnableControls(true);
    EXPECT_FALSE(Control(&panel, 1339)->isEnabled());
    panel.EnableControls(false);
    EXPECT_FALSE(Control(&panel, 1571)->isEnabled());
}

TEST(ParamBars, LayoutsByKind)
{
    CParamListCtrl panel;
    panel.Create(false);
    panel.show();
    const auto shown = [&](int id) { return Control(&panel, id)->isVisibleTo(&panel); };
    panel.ApplyLayoutForKind(1);
    EXPECT_TRUE(shown(1579));
    EXPECT_TRUE(shown(2347));
    EXPECT_FALSE(shown(1927));
    panel.ApplyLayoutForKind(3); // no layout for that kind: nothing changes
    EXPECT_TRUE(shown(2347));
    EXPECT_FALSE(shown(1927));
    panel.ApplyLayoutForKind(2);
    EXPECT_FALSE(shown(1580));
    EXPECT_TRUE(shown(1926));
    EXPECT_FALSE(shown(2348));
}

TEST(ParamBars, AlternativeLayoutShowsPicturesAndTheShortPanel)
{
    CParamListCtrl normal;
    CParamListCtrl alt;
    normal.Create(false);
    alt.Create(true);
    normal.show();
    alt.show();
    EXPECT_TRUE(Control(&normal, 1397)->isVisibleTo(&normal));
    EXPECT_FALSE(Control(&normal, 1122)->isVisibleTo(&normal));
    EXPECT_FALSE(Control(&alt, 1397)->isVisibleTo(&alt));
    EXPECT_TRUE(Control(&alt, 1122)->isVisibleTo(&alt));
    EXPECT_EQ(alt.FixedSize().height(), Control(&alt, 1885)->height());
    EXPECT_EQ(normal.FixedSize().height(), Control(&normal, 1884)->height());
    EXPECT_LT(alt.FixedSize().height(), normal.FixedSize().height());
}

TEST(ParamBars, StripLowlightAndIcons)
{
    CParamList strip;
    strip.Create(false);
    strip.show();
    strip.ShowLowlight(false);
    EXPECT_FALSE(Control(&strip, 1371)->isVisibleTo(&strip));
    EXPECT_FALSE(Control(&strip, 1366)->isVisibleTo(&strip));
    EXPECT_TRUE(strip.SetButtonIcon(201, 1375));
    EXPECT_FALSE(strip.SetButtonIcon(201, 9999));
    EXPECT_FALSE(strip.SetButtonIcon(201, 1361)); // a combo is no button
}

} // namespace
