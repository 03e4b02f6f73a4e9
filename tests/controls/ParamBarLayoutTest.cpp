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
    for (const ParamBarSpec* spec : {&ParamStripSpec(), &ParamPanelSpec()})
        for (const ParamBarIcon& icon : spec->icons)
            EXPECT_TRUE(Holds(spec->switchedControls, icon.control)) << spec->templateId << " " << icon.control;
}

TEST(ParamBarLayout, FrameControls)
{
    EXPECT_EQ(ParamStripSpec().templateId, 132);
    EXPECT_EQ(ParamStripSpec().frameControl, 1883);
    EXPECT_EQ(ParamPanelSpec().templateId, 376);
    EXPECT_EQ(ParamPanelSpec().frameControl, 1884);
    EXPECT_EQ(ParamPanelSpec().altFrameControl, 1885);
}

} // namespace
