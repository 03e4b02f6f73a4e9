#include "wave/AddinAbi.h"
#include "wave/ui/AddinPage.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

TEST(AddinPage, OneWaveformInputRowWhoseButtonFollowsTheCameras)
{
    bool ready = false;
    std::vector<int> asked;
    CAddinPage page({[&] { return ready; }, [&](int kind) { asked.push_back(kind); }});
    ASSERT_EQ(page.List()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = page.List()->topLevelItem(0);
    EXPECT_EQ(row->text(0), "Waveform Input");
    EXPECT_EQ(page.List()->headerItem()->text(0), "Addin");
    page.List()->setCurrentItem(row);
    EXPECT_FALSE(page.SettingsButton()->isEnabled());
    ready = true;
    page.List()->clearSelection();
    page.List()->setCurrentItem(row);
    EXPECT_TRUE(page.SettingsButton()->isEnabled());
    page.SettingsButton()->click();
    EXPECT_EQ(asked, std::vector<int>{addin::kKindAcquisition});
}

} // namespace
