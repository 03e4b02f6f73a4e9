#include "controls/ParamBarLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool Holds(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(ParamBarLayout, PanelLayoutsByKind)
{
    EXPECT_EQ(ParamPanelLayoutFor(0), (ParamPanelLayout{true, false}));
    EXPECT_EQ(ParamPanelLayoutFor(1), (ParamPanelLayout{true, true}));
    EXPECT_EQ(ParamPanelLayoutFor(2), (ParamPanelLayout{false, false}));
    EXPECT_EQ(ParamPanelLayoutFor(3), std::nullopt);
    EXPECT_EQ(ParamPanelLayoutFor(-1), std::nullopt);
}

TEST(ParamBarLayout, EveryIconButtonIsSwitchedWithTheBar)
{
    // An icon button left out of the switched list would stay clickable
    // after the bars are switched off; the lowlight picture is switched
    // apart, as on the strip.
    for (const ParamBarControls* bar : {&ParamStripControls(), &ParamPanelControls()})
        for (const ParamBarIcon& icon : bar->icons)
            EXPECT_TRUE(Holds(bar->switchedControls, icon.control)) << bar->templateId << " " << icon.control;
}

TEST(ParamBarLayout, FrameControls)
{
    EXPECT_EQ(ParamStripControls().templateId, 132);
    EXPECT_EQ(ParamStripControls().frameControl, 1883);
    EXPECT_EQ(ParamPanelControls().templateId, 376);
    EXPECT_EQ(ParamPanelControls().frameControl, 1884);
    EXPECT_EQ(ParamPanelControls().altFrameControl, 1885);
}

} // namespace
