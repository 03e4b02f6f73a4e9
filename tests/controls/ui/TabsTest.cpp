// Tab page sets, the tab view's focus memory and placement, and the tab
// control with its grid.

#include "controls/ui/ObrGridCtrl.h"
#include "controls/ui/TabListCtrl.h"
#include "controls/ui/TabPageSet.h"
#include "controls/ui/TabView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

TEST(TabPageSet, SelectsOnePageQuietlyAndIgnoresIndexesOutside)
{
    QDialog dlg;
    auto* tabs = new QTabBar(&dlg);
    QSignalSpy changes(tabs, &QTabBar::currentChanged);
    TabPageSet set(tabs);
    for (const char* name : {"A", "B", "C"}) {
        auto* page = new QWidget(&dlg);
        set.AddPage(name, page);
    }
    changes.clear();
    dlg.show();
    set.SelectPage(1);
    EXPECT_EQ(set.GetCurSel(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(set.GetPage(1)->isVisible());
    EXPECT_FALSE(set.GetPage(0)->isVisible());
    set.SelectPage(3);
    set.SelectPage(-1);
    EXPECT_EQ(set.GetCurPage(), set.GetPage(1));
    EXPECT_EQ(set.GetPage(3), nullptr);
    EXPECT_EQ(set.PreviousSel(), 0);
}

TEST(TabPageSet, AWindowPageLosesItsCaptionAndLendsItsTitleToTheTab)
{
    QDialog dlg;
    auto* list = new QListWidget(&dlg);
    TabPageSet set(list);
    auto* page = new QDialog(&dlg);
    page->setWindowTitle("General");
    set.AddPage(page);
    EXPECT_FALSE(page->isWindow());
    EXPECT_EQ(list->item(0)->text(), "General");
    set.AddPage(nullptr);
    EXPECT_EQ(set.GetPageCount(), 1);
}

TEST(TabPageSet, DestroyPagesDeletesEachPageOnce)
{
    QDialog dlg;
    auto* tabs = new QTabBar(&dlg);
    QPointer<QWidget> a = new QWidget(&dlg);
    QPointer<QWidget> b = new QWidget(&dlg);
    {
        TabPageSet set(tabs);
        set.AddPage("a", a);
        set.AddPage("b", b);
        delete b.data(); // gone before the set
        set.DestroyPages();
        EXPECT_EQ(set.GetPageCount(), 0);
    }
    EXPECT_TRUE(a.isNull());
}

class RecordingTabView : public CTabView {
public:
    std::string log;

protected:
    void OnTabActivated(int tab, int data) override
    {
        log += "on" + std::to_string(tab) + ":" + std::to_string(data) + ";";
    }
    void OnTabDeactivating(int tab, int) override { log += "off" + std::to_string(tab) + ";"; }
    void OnTabRemoving(int tab, int) override { log += "rm" + std::to_string(tab) + ";"; }
};

QWidget* TwoEdits(QWidget* parent)
{
    auto* view = new QWidget(parent);
    auto* layout = new QVBoxLayout(view);
    layout->addWidget(new QLineEdit(view));
    layout->addWidget(new QLineEdit(view));
    return view;
}

TEST(TabView, SwitchingBackGivesTheFocusToTheControlThatHadIt)
{
    RecordingTabView view;
    view.resize(400, 300);
    view.AddView("A", 10, TwoEdits);
    view.AddView("B", 20, TwoEdits);
    view.show();
    QApplication::setActiveWindow(&view);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    auto edits = view.GetView(0)->findChildren<QLineEdit*>();
    edits[1]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edits[1]);
    view.TabBar()->setCurrentIndex(1);
    EXPECT_FALSE(view.GetView(0)->isVisible());
    EXPECT_TRUE(view.GetView(1)->isVisible());
    view.TabBar()->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), edits[1]);
    EXPECT_EQ(view.log, "off0;on1:20;off1;on0:10;");
}

TEST(TabView, RemovingTheCurrentLastTabActivatesTheOneBefore)
{
    RecordingTabView view;
    view.resize(300, 200);
    for (int i = 0; i < 3; ++i)
        view.AddView(QString::number(i), i, TwoEdits);
    view.show();
    view.SetActiveTab(2);
    EXPECT_TRUE(view.RemoveView(2));
    EXPECT_EQ(view.TabCtrlGetCurSel(), 1);
    EXPECT_TRUE(view.GetView(1)->isVisible());
    EXPECT_EQ(view.GetTabCount(), 2);
    EXPECT_FALSE(view.RemoveView(5));
    view.RemoveView(1);
    view.RemoveView(0);
    EXPECT_EQ(view.TabCtrlGetCurSel(), -1);
}

TEST(TabView, AnswersForIndexesBeyondTheLastTab)
{
    CTabView view;
    view.AddView("a", 7);
    EXPECT_EQ(view.GetTabData(1), -1);
    EXPECT_EQ(view.GetView(1), nullptr);
    EXPECT_EQ(view.SetTabData(1, 3), -1);
    EXPECT_EQ(view.SetTabData(0, 3), 7);
    EXPECT_EQ(view.FindTab(3), 0);
    EXPECT_EQ(view.FindTab(7), -1);
    EXPECT_FALSE(view.SetTabLabel(1, "x"));
    EXPECT_TRUE(view.SetTabLabel(0, "x"));
    EXPECT_EQ(view.TabBar()->tabText(0), "x");
}

TEST(TabView, BottomTabsPlaceTheViewFromTheTopEdgeAboveTheTabs)
{
    CTabView view;
    view.TabBar()->setShape(QTabBar::RoundedSouth);
    view.resize(400, 300);
    view.AddView("a", 0, TwoEdits);
    view.show();
    const QRect tab = view.TabBar()->tabRect(0);
    EXPECT_EQ(view.GetView(0)->geometry(), QRect(4, 4, 392, 300 - tab.height() - 8));
}

class CountingTabList : public CTabListCtrl {
public:
    std::vector<int> selected;
    void OnSelectTab(int tab, int) override { selected.push_back(tab); }
};

TEST(TabListCtrl, PendingLabelsBecomeTabsAtCreationWithOneSelectCall)
{
    QWidget parent;
    parent.resize(500, 400);
    CountingTabList tabs;
    tabs.SetTabs({"Cameras", "Heads", "Chips"}, 1);
    EXPECT_TRUE(tabs.selected.empty());
    ASSERT_TRUE(tabs.Create(&parent, 5));
    EXPECT_EQ(tabs.TabBar()->count(), 3);
    EXPECT_EQ(tabs.TabBar()->currentIndex(), 1);
    EXPECT_EQ(tabs.selected, (std::vector<int>{1}));
    EXPECT_EQ(tabs.geometry(), QRect(4, 4, 492, 392));
    tabs.TabBar()->setCurrentIndex(2);
    EXPECT_EQ(tabs.selected, (std::vector<int>{1, 2}));
}

TEST(TabListCtrl, GridStaysInsideWithFrameAndStripMargins)
{
    QWidget parent;
    parent.resize(400, 300);
    CountingTabList tabs;
    tabs.Create(&parent, 5);
    tabs.SetTabs({"A"}, 0);
    parent.show();
    tabs.resize(300, 200);
    const int strip = tabs.TabBar()->sizeHint().height();
    EXPECT_EQ(tabs.Grid()->geometry(), QRect(4, strip + 4, 292, 200 - strip - 8));
    EXPECT_EQ(tabs.font().pixelSize(), 12);
    tabs.EnableGrid(win::FALSE);
    EXPECT_FALSE(tabs.Grid()->isEnabled());
}

} // namespace
