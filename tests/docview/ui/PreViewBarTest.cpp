// The preview strip: its label and buttons, and the close button greyed
// because nothing handles its command.

#include "controls/ui/ColorStatic.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/PreViewBar.h"
#include "platform/app/CommandRoute.h"
#include "platform/ui/CommandRouter.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

namespace {

TEST(PreViewBar, ConversionHandledCloseGreyed)
{
    ui::CommandTarget mainFrame;
    int conversions = 0;
    mainFrame.MapCommand(32827, [&] { ++conversions; });
    ui::CommandRouter router;
    router.SetRouteSource([&] { return ui::CommandRoute{&mainFrame}; });
    CPreViewBar bar;
    ASSERT_EQ(bar.Create(), 0);
    bar.BindCommands(router);
    router.UpdateIdle();
    auto* convert = BarControlAs<QAbstractButton>(&bar, 32827);
    auto* close = BarControlAs<QAbstractButton>(&bar, 32912);
    ASSERT_TRUE(convert && close);
    EXPECT_TRUE(convert->isEnabled());
    EXPECT_FALSE(close->isEnabled());
    convert->click();
    EXPECT_EQ(conversions, 1);
    EXPECT_EQ(convert->text(), "Format Conversion");
    EXPECT_EQ(bar.Label()->text(), "Preview");
    EXPECT_EQ(bar.Label()->m_crBack, 0x00FF00u);
    EXPECT_EQ(bar.Label()->m_crText, 0u);
    EXPECT_TRUE(bar.Label()->font().bold());
}

} // namespace
