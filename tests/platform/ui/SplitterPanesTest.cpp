// Splitter panes: the active pane follows the focus; sizes the user chooses
// go to the ini file under the caller's rule and come back.

#include "platform/ui/SplitterPanes.h"

#include "platform/win/Profile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSplitterHandle>
#include <QTest>

namespace {

TEST(PaneSizes, TextAndBack)
{
    EXPECT_EQ(ui::PaneSizesText({120, 340}), "120,340");
    EXPECT_EQ(ui::PaneSizesText({}), "");
    struct Case {
        const char* text;
        std::optional<QList<int>> sizes;
    };
    const Case cases[] = {
        {"120,340", QList<int>{120, 340}}, {"0", QList<int>{0}},   {"", std::nullopt},
        {"1,,2", std::nullopt},            {"1,2,", std::nullopt}, {"-5,3", std::nullopt},
        {"12a", std::nullopt},             {" 7", std::nullopt},   {"99999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::ParsePaneSizes(c.text), c.sizes) << c.text;
}

class SplitterPanesTest : public testing::Test {
protected:
    SplitterPanesTest()
    {
        for (QWidget* pane : {top, bottom}) {
            pane->setFocusPolicy(Qt::StrongFocus);
            panes.addWidget(pane);
        }
        // Room for exactly 290 pixels of panes, so sizes stay as set.
        panes.resize(200, 290 + panes.handleWidth());
    }
    testing_support::TempDir dir;
    std::string ini = (dir / "VARIR.ini").string();
    ui::SplitterPanes panes{Qt::Vertical};
    QWidget* top = new QWidget;
    QWidget* bottom = new QWidget;
};

TEST_F(SplitterPanesTest, ActivePaneFollowsTheFocus)
{
    panes.show();
    QApplication::setActiveWindow(&panes);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panes));
    std::vector<int> changes;
    QObject::connect(&panes, &ui::SplitterPanes::ActivePaneChanged, [&](int i) { changes.push_back(i); });
    bottom->setFocus();
    EXPECT_EQ(panes.ActivePane(), 1);
    top->setFocus();
    EXPECT_EQ(panes.ActivePane(), 0);
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
}

TEST_F(SplitterPanesTest, ChosenSizesAreKeptUnderTheRule)
{
    win::WritePrivateProfileString("WAVE_VIEW", "GRAPH_ROWS", "90,200", ini.c_str());
    panes.KeepSizes(ini, "WAVE_VIEW", "GRAPH_ROWS");
    panes.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panes));
    EXPECT_EQ(panes.sizes().at(0), 90);

    bool mayStore = false;
    panes.SetStoreRule([&] { return mayStore; });
    panes.setSizes({150, 140});
    QTest::mouseRelease(panes.handle(1), Qt::LeftButton);
    EXPECT_EQ(win::GetProfileText("WAVE_VIEW", "GRAPH_ROWS", "", ini), "90,200");

    mayStore = true;
    QTest::mouseRelease(panes.handle(1), Qt::LeftButton);
    EXPECT_EQ(win::GetProfileText("WAVE_VIEW", "GRAPH_ROWS", "", ini), ui::PaneSizesText(panes.sizes()));
    EXPECT_EQ(panes.sizes().at(0), 150);
}

} // namespace
