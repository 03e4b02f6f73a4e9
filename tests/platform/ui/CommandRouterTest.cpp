#include "platform/ui/CommandRouter.h"
#include "platform/ui/CommandCheckStyle.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QWidget>

#include <string>
#include <vector>

namespace {

using ui::CommandRoute;
using ui::CommandTarget;
using ui::CommandUpdate;

// Targets of one route, each logging which of them ran a handler or a rule.
struct Road {
    CommandTarget view, document, childFrame, mainFrame, application;
    std::vector<std::string> log;

    CommandRoute Route() { return {&view, &document, &childFrame, &mainFrame, &application}; }

    std::vector<std::pair<CommandTarget*, std::string>> Named()
    {
        return {{&view, "view"},
                {&document, "document"},
                {&childFrame, "childFrame"},
                {&mainFrame, "mainFrame"},
                {&application, "application"}};
    }
    void Handle(CommandTarget& t, const std::string& name, uint32_t id)
    {
        t.MapCommand(id, [this, name] { log.push_back(name); });
    }
    void Rule(CommandTarget& t, const std::string& name, uint32_t id, bool enable)
    {
        t.MapUpdate(id, [this, name, enable](CommandUpdate& u) {
            log.push_back("rule:" + name);
            u.Enable(enable);
        });
    }
};

TEST(CommandRoute, FirstTargetOnTheRoadTakesTheCommand)
{
    // Bit i set: target i (view, document, child frame, main frame,
    // application) handles the command.
    struct Case {
        unsigned handlers;
        const char* expected; // nullptr: nobody handles it
    } cases[] = {
        {0b11111, "view"},        {0b11110, "document"},   {0b11100, "childFrame"},
        {0b11000, "mainFrame"},   {0b10000, "application"}, {0b10100, "childFrame"},
        {0b01010, "document"},    {0b00000, nullptr},
    };
    for (const Case& c : cases) {
        Road road;
        const auto named = road.Named();
        for (size_t i = 0; i < named.size(); ++i)
            if (c.handlers & (1u << i))
                road.Handle(*named[i].first, named[i].second, 2529);
        const bool ran = road.Route().Execute(2529);
        SCOPED_TRACE(c.handlers);
        EXPECT_EQ(ran, c.expected != nullptr);
        if (c.expected)
            EXPECT_EQ(road.log, std::vector<std::string>{c.expected});
        else
            EXPECT_TRUE(road.log.empty());
    }
}

TEST(CommandRoute, FirstUpdateRuleDecidesAndDisabledCommandsAreRefused)
{
    Road road;
    road.Handle(road.application, "application", 40297);
    // The child frame's rule comes before the main frame's: it decides.
    road.Rule(road.childFrame, "childFrame", 40297, false);
    road.Rule(road.mainFrame, "mainFrame", 40297, true);
    EXPECT_FALSE(road.Route().IsEnabled(40297));
    EXPECT_FALSE(road.Route().Execute(40297));
    EXPECT_EQ(road.log, (std::vector<std::string>{"rule:childFrame", "rule:childFrame"}));

    // Without the child frame on the road (no document window open) the
    // main frame's rule enables it and the application's handler runs.
    road.log.clear();
    const CommandRoute noChild{&road.mainFrame, &road.application};
    EXPECT_TRUE(noChild.Execute(40297));
    EXPECT_EQ(road.log, (std::vector<std::string>{"rule:mainFrame", "application"}));
}

TEST(CommandRoute, WithoutAnEnableRuleTheItemFollowsWhetherSomeoneHandlesIt)
{
    Road road;
    // A rule that only sets the check mark: the enable state comes from the
    // presence of a handler anywhere on the road.
    road.application.MapUpdate(2530, [](CommandUpdate& u) { u.SetCheck(1); });
    CommandUpdate noHandler(2530);
    road.Route().Update(noHandler);
    EXPECT_EQ(noHandler.Enabled(), false);
    EXPECT_EQ(noHandler.Check(), 1);

    road.Handle(road.view, "view", 2530);
    CommandUpdate withHandler(2530);
    road.Route().Update(withHandler);
    EXPECT_EQ(withHandler.Enabled(), true);

    // No rule and no handler at all: greyed.
    CommandUpdate unknown(12345);
    road.Route().Update(unknown);
    EXPECT_EQ(unknown.Enabled(), false);
}

TEST(CommandTarget, RangesAndLaterEntriesOverrideEarlierOnes)
{
    struct Base : CommandTarget {
        Base()
        {
            MapCommandRange(32902, 32905, [this](uint32_t id) { ran.push_back("base:" + std::to_string(id)); });
        }
        std::vector<std::string> ran;
    };
    struct Derived : Base {
        Derived()
        {
            MapCommand(32904, [this] { ran.push_back("derived"); });
        }
    } target;
    EXPECT_TRUE(target.HasCommand(32902));
    EXPECT_TRUE(target.HasCommand(32905));
    EXPECT_FALSE(target.HasCommand(32906));
    EXPECT_TRUE(target.OnCommand(32903));
    EXPECT_TRUE(target.OnCommand(32904));
    EXPECT_FALSE(target.OnCommand(32901));
    EXPECT_EQ(target.ran, (std::vector<std::string>{"base:32903", "derived"}));
}

TEST(CommandUpdate, RemoveActsOnlyForMenus)
{
    CommandUpdate menu(57601, true), button(57601, false);
    menu.Remove();
    button.Remove();
    EXPECT_TRUE(menu.Removed());
    EXPECT_FALSE(button.Removed());
}

class CommandRouterTest : public ::testing::Test {
protected:
    CommandRouterTest()
    {
        router.SetRouteSource([this] { return road.Route(); });
    }

    Road road;
    ui::CommandRouter router;
};

TEST_F(CommandRouterTest, TriggeredActionIsRoutedUnlessItsRuleDisablesItNow)
{
    bool playing = false;
    road.Handle(road.application, "exit", 57665);
    road.application.MapUpdate(57665, [&](CommandUpdate& u) { u.Enable(!playing); });
    QAction* exit = router.Action(57665);
    ASSERT_EQ(router.Action(57665), exit);
    EXPECT_EQ(ui::CommandRouter::CommandId(exit), 57665u);

    exit->trigger();
    EXPECT_EQ(road.log, std::vector<std::string>{"exit"});

    // The action still looks enabled (no update ran since), but the rule
    // refuses it at the moment it fires; the look then follows.
    playing = true;
    ASSERT_TRUE(exit->isEnabled());
    EXPECT_FALSE(router.Execute(57665));
    EXPECT_EQ(road.log, std::vector<std::string>{"exit"});
    EXPECT_FALSE(exit->isEnabled());
}

TEST_F(CommandRouterTest, ShortcutOfADisabledCommandIsRefusedAndIdlePassRevivesIt)
{
    bool testOpen = true;
    road.Handle(road.application, "closeAll", 32871);
    road.application.MapUpdate(32871, [&](CommandUpdate& u) { u.Enable(testOpen); });

    QWidget window;
    QAction* closeAll = router.Action(32871);
    closeAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    window.addAction(closeAll);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(road.log, std::vector<std::string>{"closeAll"});

    testOpen = false;
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(road.log.size(), 1u);
    EXPECT_FALSE(closeAll->isEnabled());

    // A shortcut-only action is refreshed by the idle pass, so once the rule
    // allows it again the key works without any menu being opened.
    testOpen = true;
    router.UpdateIdle();
    EXPECT_TRUE(closeAll->isEnabled());
    QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(road.log.size(), 2u);
}

TEST_F(CommandRouterTest, RuleRemovesMenuItemsBeforeTheMenuShows)
{
    // The application's pruning rule: items leave the menu that is about to
    // show; a button for the same id stays and, with no handler, is greyed.
    auto prune = [](CommandUpdate& u) { u.Remove(); };
    for (uint32_t id : {57601u, 32823u})
        road.application.MapUpdate(id, prune);
    // A target earlier on the road answers 33073 itself: it stays.
    road.childFrame.MapUpdate(33073, [](CommandUpdate& u) { u.Enable(true); });
    road.application.MapUpdate(33073, prune);
    road.Handle(road.application, "layout1", 2529);

    QWidget window;
    QMenu file(&window);
    for (uint32_t id : {2529u, 57601u, 32823u, 33073u})
        file.addAction(router.Action(id));
    QMenu other(&window);
    other.addAction(router.Action(57601));
    QToolBar bar(&window);
    bar.addAction(router.Action(57601));
    router.AttachMenu(&file);
    window.show();

    ASSERT_EQ(file.actions().size(), 4);
    file.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&file));
    // Removed items are hidden in this menu, not destroyed.
    std::vector<uint32_t> shown;
    for (QAction* a : file.actions())
        if (a->isVisible())
            shown.push_back(ui::CommandRouter::CommandId(a));
    EXPECT_EQ(shown, (std::vector<uint32_t>{2529, 33073}));
    EXPECT_EQ(file.actions().size(), 4);
    file.hide();

    // Another menu and the toolbar keep the command.
    EXPECT_EQ(other.actions().size(), 1);
    EXPECT_TRUE(other.actions().front()->isVisible());
    router.UpdateIdle();
    EXPECT_EQ(bar.actions().size(), 1);
    EXPECT_TRUE(bar.actions().front()->isVisible());

    // A shared action added to the menu later becomes an item of the menu
    // too: hiding it there leaves the toolbar's button alone.
    file.addAction(router.Action(32823));
    router.UpdateMenu(&file);
    EXPECT_FALSE(file.actions().at(4)->isVisible());
    EXPECT_NE(file.actions().at(4), router.FindAction(32823));
    EXPECT_TRUE(router.FindAction(32823)->isVisible());

    // Once the rule keeps the item again, the next opening shows it.
    road.application.MapUpdate(32823, [](CommandUpdate& u) { u.Enable(true); });
    router.UpdateMenu(&file);
    EXPECT_TRUE(file.actions().at(2)->isVisible());
    EXPECT_FALSE(router.FindAction(57601)->isEnabled());
    EXPECT_TRUE(router.FindAction(2529)->isEnabled());
}

TEST_F(CommandRouterTest, SubmenusAreUpdatedWhenTheyOpen)
{
    int paneCount = 2;
    for (uint32_t id : {2529u, 2530u, 2532u}) {
        road.Handle(road.application, "layout", id);
        road.application.MapUpdate(id, [&paneCount, id](CommandUpdate& u) {
            u.SetCheck(id == static_cast<uint32_t>(2529 + (paneCount == 4 ? 3 : paneCount - 1)));
        });
    }
    road.mainFrame.MapUpdate(40165, [](CommandUpdate& u) { u.SetText("Manual (Japanese)\tF1"); });

    QWidget window;
    QMenu view(&window);
    QMenu* layout = view.addMenu(QStringLiteral("Layout"));
    for (uint32_t id : {2529u, 2530u, 2532u})
        layout->addAction(router.Action(id));
    view.addAction(router.Action(40165));
    router.AttachMenu(&view);
    window.show();

    router.UpdateMenu(&view);
    QAction* manual = view.actions().at(1);
    EXPECT_EQ(manual->text(), QStringLiteral("Manual (Japanese)\tF1"));
    EXPECT_FALSE(manual->isEnabled()); // nobody handles it

    layout->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(layout));
    const QList<QAction*> items = layout->actions();
    EXPECT_FALSE(items.at(0)->isChecked());
    EXPECT_TRUE(items.at(1)->isChecked());
    layout->hide();

    // Triggering a checked item does not flip its mark by itself: the rule
    // draws it (here the pane count does not change).
    items.at(1)->trigger();
    EXPECT_TRUE(items.at(1)->isChecked());
    paneCount = 4;
    items.at(2)->trigger();
    EXPECT_TRUE(items.at(2)->isChecked());
}

// A submenu's entry is asked for with its first command; only a rule that
// serves the popup greys it, and a rule for the items alone leaves it.
TEST_F(CommandRouterTest, SubmenuEntryFollowsThePopupRuleOfItsFirstCommand)
{
    bool locked = false;
    for (uint32_t id : {32968u, 32969u, 32802u, 32803u})
        road.Handle(road.application, "item", id);
    road.application.MapUpdate(32968, [&locked](CommandUpdate& u) {
        u.EnablePopup(!locked);
        u.Enable(!locked);
    });
    road.application.MapUpdate(32802, [&locked](CommandUpdate& u) { u.Enable(!locked); });

    QWidget window;
    QMenu top(&window);
    QMenu* fonts = top.addMenu(QStringLiteral("FontSize"));
    fonts->addAction(router.Action(32968));
    fonts->addAction(router.Action(32969));
    QMenu* gamma = top.addMenu(QStringLiteral("Gamma"));
    gamma->addAction(router.Action(32802));
    gamma->addAction(router.Action(32803));
    router.AttachMenu(&top);

    router.UpdateMenu(&top);
    EXPECT_TRUE(fonts->menuAction()->isEnabled());
    locked = true;
    router.UpdateMenu(&top);
    EXPECT_FALSE(fonts->menuAction()->isEnabled());
    EXPECT_TRUE(gamma->menuAction()->isEnabled()) << "its rule speaks for the item only";
    locked = false;
    router.UpdateMenu(&top);
    EXPECT_TRUE(fonts->menuAction()->isEnabled());

    CommandUpdate item(32968, true);
    item.EnablePopup(false);
    EXPECT_FALSE(item.PopupEnabled().has_value()) << "an item's request has no popup to grey";
}

} // namespace

namespace {

// A command item whose rule leaves it unticked shows no empty box (only a
// check item of the table keeps its box), and an item whose rule sets its
// text keeps its key in the shortcut column.
TEST_F(CommandRouterTest, UntickedCommandsShowNoBoxAndRuleTextsKeepTheirKeys)
{
    bool ticked = false;
    for (uint32_t id : {32953u, 2529u}) {
        road.Handle(road.application, "run", id);
        road.application.MapUpdate(id, [&](CommandUpdate& u) { u.SetCheck(ticked ? 1 : 0); });
    }
    road.application.MapUpdate(32822, [](CommandUpdate& u) { u.SetText("Con&vert Image Format..."); });
    road.Handle(road.application, "convert", 32822);
    router.Action(2529)->setProperty(ui::kCheckStyleProperty, true);
    router.Action(32822)->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+F")));

    QWidget window;
    QMenu menu(&window);
    for (uint32_t id : {32953u, 2529u, 32822u})
        router.AddMenuItem(&menu, id);
    router.UpdateMenu(&menu);
    const QList<QAction*> items = menu.actions();
    EXPECT_FALSE(items.at(0)->isCheckable()) << "a plain command unticked";
    EXPECT_TRUE(items.at(1)->isCheckable()) << "a check item of the table";
    EXPECT_FALSE(items.at(1)->isChecked());
    const QString key = QKeySequence(QStringLiteral("Ctrl+Shift+F")).toString(QKeySequence::NativeText);
    EXPECT_EQ(items.at(2)->text(), QStringLiteral("Con&vert Image Format...\t") + key);

    ticked = true;
    router.UpdateMenu(&menu);
    EXPECT_TRUE(items.at(0)->isCheckable());
    EXPECT_TRUE(items.at(0)->isChecked());
}

TEST_F(CommandRouterTest, BoundDialogBarButtonsRouteClicksAndFollowTheRules)
{
    bool independent = false;
    road.mainFrame.MapCommand(1297, [&] { independent = true; });
    road.mainFrame.MapCommand(2601, [&] { independent = false; });
    road.mainFrame.MapUpdate(1297, [&](CommandUpdate& u) { u.SetCheck(independent ? 1 : 0); });
    road.mainFrame.MapUpdate(2601, [&](CommandUpdate& u) { u.SetRadio(!independent); });

    QWidget bar;
    QRadioButton independentPlay(QStringLiteral("Independent Play"), &bar);
    QRadioButton synchronizedPlay(QStringLiteral("Synchronized Play"), &bar);
    QPushButton noHandler(QStringLiteral("Preview"), &bar);
    router.BindButton(&independentPlay, 1297);
    router.BindButton(&synchronizedPlay, 2601);
    router.BindButton(&noHandler, 32912);
    int idlePasses = 0;
    QObject::connect(&router, &ui::CommandRouter::IdleUpdated, [&] { ++idlePasses; });

    router.UpdateIdle();
    EXPECT_EQ(idlePasses, 1);
    EXPECT_FALSE(noHandler.isEnabled());
    EXPECT_TRUE(synchronizedPlay.isChecked());
    EXPECT_FALSE(independentPlay.isChecked());

    independentPlay.click();
    EXPECT_TRUE(independent);
    EXPECT_TRUE(independentPlay.isChecked());
    synchronizedPlay.click();
    EXPECT_FALSE(independent);
    router.UpdateIdle();
    EXPECT_FALSE(independentPlay.isChecked());
    EXPECT_TRUE(synchronizedPlay.isChecked());

    // A button destroyed before the next pass is dropped from the bindings.
    {
        QPushButton gone(QStringLiteral("x"), &bar);
        router.BindButton(&gone, 1297);
    }
    router.UpdateIdle();
    EXPECT_EQ(idlePasses, 3);
}

TEST_F(CommandRouterTest, QueryAnswersForItemsThatAreNotActions)
{
    bool childActive = false;
    road.mainFrame.MapUpdate(144, [&](CommandUpdate& u) {
        u.Enable(childActive);
        if (childActive)
            u.SetText("  X : ---  Y : ---  ");
    });
    EXPECT_EQ(router.Query(144).Enabled(), false);
    EXPECT_FALSE(router.Query(144).Text());
    childActive = true;
    EXPECT_EQ(router.Query(144).Text(), std::optional<std::string>("  X : ---  Y : ---  "));
    EXPECT_EQ(router.FindAction(144), nullptr);
}

} // namespace
