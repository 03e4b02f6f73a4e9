// The window framework as the program's windows use it: documents opened
// through their templates, the route from the active view to the
// application, menus swapped per document kind, context menus and status
// panes fed by the same update rules.

#include "platform/app/Document.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/ChildFrameBase.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/ui/StatusPanes.h"
#include "platform/ui/ViewBase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <string>
#include <vector>

namespace {

using ui::CommandUpdate;
using ui::MenuEntry;

constexpr uint32_t kOpen = 57601, kPlay = 1037, kZoom = 1125, kPane = 144;

using Log = std::vector<std::string>;

// Every target on the road logs the commands it sees; those named in
// `takers` take them, the others decline.
struct Logging {
    Log* log;
    std::string name;
    std::vector<std::string>* takers;

    void Map(ui::CommandTarget& t, uint32_t id)
    {
        t.MapCommandOrDecline(id, [log = log, name = name, takers = takers] {
            const bool takes = std::find(takers->begin(), takers->end(), name) != takers->end();
            log->push_back(name + (takes ? "" : "-"));
            return takes;
        });
    }
};

struct LoggingDoc : ui::Document {
    LoggingDoc(Log& log, std::vector<std::string>& takers) { Logging{&log, "document", &takers}.Map(*this, kZoom); }
};

struct LoggingView : ui::ViewBase {
    LoggingView(ui::Document& doc, QWidget* parent, Log& log, std::vector<std::string>& takers)
        : ViewBase(&doc, parent)
    {
        Logging{&log, "view", &takers}.Map(*this, kZoom);
    }
};

struct LoggingFrame : ui::ChildFrameBase {
    LoggingFrame(ui::Document& doc, ui::DocTemplate& t, Log& log, std::vector<std::string>& takers,
                 std::string name)
        : ChildFrameBase(doc, t), log(log), name(std::move(name))
    {
        Logging{&log, "child", &takers}.Map(*this, kZoom);
    }
    void OnMdiActivate(bool active) override
    {
        ChildFrameBase::OnMdiActivate(active);
        log.push_back(name + (active ? " active" : " inactive"));
    }
    bool PreTranslateKey(QKeyEvent* key) override
    {
        log.push_back(name + (key->key() == Qt::Key_Escape ? " escape" : " enter"));
        return eatEnter && key->key() != Qt::Key_Escape;
    }
    Log& log;
    std::string name;
    bool eatEnter = false;
};

class Framework : public testing::Test {
protected:
    void SetUp() override
    {
        table.AddRows({{kOpen, 0, 0, {}, "Ctrl+O"}, {kPlay}, {kZoom}});
        for (int kind : {0, 1}) {
            ui::DocTemplate::Parts parts;
            parts.kind = kind;
            parts.makeDocument = [this] { return std::make_unique<LoggingDoc>(log, takers); };
            parts.makeFrame = [this, kind](ui::Document& d, ui::DocTemplate& t) {
                return new LoggingFrame(d, t, log, takers, "frame" + std::to_string(frameCount++));
            };
            parts.makeView = [this](ui::Document& d, QWidget* parent) {
                return new LoggingView(d, parent, log, takers);
            };
            // Kind 0 has a playback menu of its own; kind 1 shows the main
            // frame's menus.
            if (kind == 0)
                parts.menu = {MenuEntry::SubMenu("File", {MenuEntry::Command(kOpen)}),
                              MenuEntry::SubMenu("Play", {MenuEntry::Command(kPlay)})};
            app.AddDocTemplate(std::move(parts));
        }
        Logging{&log, "application", &takers}.Map(app, kZoom);
        frame = std::make_unique<ui::MainFrameBase>(app, table,
                                                    ui::MenuItems{MenuEntry::SubMenu("File", {MenuEntry::Command(kOpen)})});
        Logging{&log, "main", &takers}.Map(*frame, kZoom);
        for (size_t kind : {0u, 1u})
            Logging{&log, "template", &takers}.Map(*app.GetDocTemplate(kind), kZoom);
        frame->resize(800, 600);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }

    ui::Document* Open(size_t kind)
    {
        ui::Document* doc = app.GetDocTemplate(kind)->OpenDocumentFile("/rec/run.avi", true, *frame);
        QCoreApplication::processEvents();
        return doc;
    }

    std::vector<std::string> MenuTitles() const
    {
        std::vector<std::string> titles;
        for (QMenu* m : frame->ShownMenus())
            titles.push_back(m->title().toStdString());
        return titles;
    }

    Log log;
    std::vector<std::string> takers;
    int frameCount = 0;
    ui::CommandTable table;
    ui::AppBase app;
    std::unique_ptr<ui::MainFrameBase> frame;
};

TEST_F(Framework, TheRouteRunsFromTheActiveViewToTheApplication)
{
    ASSERT_NE(Open(0), nullptr);
    struct Case {
        const char* name;
        std::vector<std::string> takers;
        Log log;
    };
    const Case cases[] = {
        {"the view takes it", {"view"}, {"view"}},
        {"the template after the document", {"template", "child"}, {"view-", "document-", "template"}},
        {"everyone declines",
         {},
         {"view-", "document-", "template-", "child-", "main-", "application-"}},
        {"only the application", {"application"},
         {"view-", "document-", "template-", "child-", "main-", "application"}},
    };
    for (const Case& c : cases) {
        takers = c.takers;
        log.clear();
        frame->Router().Execute(kZoom);
        EXPECT_EQ(log, c.log) << c.name;
    }
}

TEST_F(Framework, WithoutADocumentTheRouteIsMainFrameAndApplication)
{
    takers = {};
    frame->Router().Execute(kZoom);
    EXPECT_EQ(log, (Log{"main-", "application-"}));
}

TEST_F(Framework, MenusFollowTheKindOfTheActiveFrame)
{
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"File"}));
    ASSERT_NE(Open(0), nullptr);
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"File", "Play"}));
    ASSERT_NE(Open(1), nullptr);
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"File"}));
    EXPECT_EQ(log, (Log{"frame0 active", "frame0 inactive", "frame1 active"}));

    // Back to the first frame: its kind's menus, built once and kept.
    const QList<QMdiSubWindow*> windows = frame->MdiArea()->subWindowList();
    frame->MdiArea()->setActiveSubWindow(windows.at(0));
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"File", "Play"}));
    EXPECT_EQ(log.back(), "frame0 active");

    // Closing every frame puts the main frame's menus back; the active one
    // is told it stops being active before it goes.
    log.clear();
    frame->MdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(std::count(log.begin(), log.end(), "frame0 inactive"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "frame1 inactive"), 1);
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"File"}));
    EXPECT_EQ(frame->ActiveFrame(), nullptr);
    EXPECT_TRUE(app.GetDocTemplate(0)->Documents().empty());
}

TEST_F(Framework, AnotherWindowTakingTheFocusDeactivatesNoFrame)
{
    ASSERT_NE(Open(0), nullptr);
    log.clear();
    // The program goes to the background (another program's window).
    QEvent away(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &away);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(log.empty());
    EXPECT_NE(frame->ActiveFrame(), nullptr);
    EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"File", "Play"}));

    // The frame closing meanwhile takes its menus with it, also after it
    // was deactivated on purpose (as closing everything does first).
    for (const bool deactivated : {false, true}) {
        SCOPED_TRACE(deactivated ? "deactivated first" : "still active");
        if (deactivated)
            ASSERT_NE(Open(0), nullptr);
        ASSERT_EQ(MenuTitles(), (std::vector<std::string>{"File", "Play"}));
        if (deactivated)
            frame->MdiArea()->setActiveSubWindow(nullptr);
        // The documents' close takes their frames away without closing them.
        EXPECT_TRUE(app.GetDocTemplate(0)->CloseAllDocuments());
        QCoreApplication::processEvents();
        EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
        EXPECT_EQ(frame->ActiveFrame(), nullptr);
        EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"File"}));
    }
}

TEST_F(Framework, ADocumentThatRefusesItsFileOpensNoFrame)
{
    ui::DocTemplate::Parts parts;
    parts.kind = 2;
    struct Refusing : ui::Document {
        bool OnOpenDocument(const std::string&) override { return false; }
    };
    parts.makeDocument = [] { return std::make_unique<Refusing>(); };
    ui::DocTemplate& refusing = app.AddDocTemplate(std::move(parts));
    EXPECT_EQ(refusing.OpenDocumentFile("/rec/broken.avi", true, *frame), nullptr);
    EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(refusing.Documents().empty());
    // Positions past the last template give the last one.
    EXPECT_EQ(app.GetDocTemplate(99), &refusing);
}

// Close All goes through each document's close: one that must stay open
// keeps its window; the end of the program closes it anyway, and whoever
// still holds the document keeps it alive.
TEST_F(Framework, CloseAllAsksEachDocumentAndTheEndClosesWhatStayed)
{
    struct Held : ui::Document {
        bool held = true;
        bool CarryOutClose(uintptr_t, const std::function<void()>& closeWindows) override
        {
            if (held)
                return false;
            closeWindows();
            return true;
        }
    };
    ui::DocTemplate::Parts parts;
    parts.kind = 2;
    parts.makeDocument = [] { return std::make_unique<Held>(); };
    parts.makeView = [](ui::Document& d, QWidget* parent) { return new ui::ViewBase(&d, parent); };
    ui::DocTemplate& kind = app.AddDocTemplate(std::move(parts));
    auto* first = dynamic_cast<Held*>(kind.OpenDocumentFile("", true, *frame));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(kind.OpenDocumentFile("", true, *frame), nullptr);
    dynamic_cast<Held*>(kind.Documents().back())->held = false;

    EXPECT_FALSE(kind.CloseAllDocuments());
    EXPECT_EQ(kind.Documents(), std::vector<ui::Document*>{first}) << "the held document keeps its window";
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 1);

    const std::shared_ptr<ui::Document> reader = first->shared_from_this();
    kind.EndAllDocuments();
    EXPECT_TRUE(kind.Documents().empty());
    EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(reader.use_count(), 1) << "the reader's copy keeps the document";
}

TEST_F(Framework, ContextMenusRunTheSameRulesAndHideRemovedItems)
{
    bool playing = false;
    frame->MapCommand(kPlay, [&] { playing = !playing; });
    // The rule removes Open from menus while playing.
    frame->MapUpdate(kOpen, [&](CommandUpdate& u) {
        if (playing)
            u.Remove();
    });
    frame->MapCommand(kOpen, [] {});
    const ui::MenuItems items = {MenuEntry::Command(kOpen), MenuEntry::Separator(), MenuEntry::Command(kPlay)};

    std::unique_ptr<QMenu> menu = frame->Bars().BuildContextMenu(items);
    menu->popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    EXPECT_TRUE(menu->actions().at(0)->isVisible());
    menu->actions().at(2)->trigger(); // Play, through the route
    menu->hide();
    EXPECT_TRUE(playing);

    menu->popup(QPoint(20, 20));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get()));
    EXPECT_FALSE(menu->actions().at(0)->isVisible());
    EXPECT_EQ(menu->actions().size(), 3); // hidden, not destroyed
    menu->hide();
    // The shared action (toolbars, shortcut) is untouched by the removal.
    EXPECT_TRUE(frame->Bars().Action(kOpen)->isVisible());
    EXPECT_EQ(frame->Bars().Action(kOpen)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
}

TEST_F(Framework, TheFrameSeesEnterBeforeAnEditInsideIt)
{
    ASSERT_NE(Open(0), nullptr);
    auto* child = static_cast<LoggingFrame*>(frame->ActiveFrame());
    ASSERT_NE(child, nullptr);
    auto* edit = new QLineEdit(child->widget()); // a bar's edit field
    edit->show();
    int returns = 0;
    QObject::connect(edit, &QLineEdit::returnPressed, [&] { ++returns; });
    QLineEdit outside; // an edit of another window
    log.clear();

    child->eatEnter = true;
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(returns, 0);
    child->eatEnter = false;
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(returns, 1);
    QTest::keyClick(edit, Qt::Key_X); // other keys go straight to the edit
    QTest::keyClick(&outside, Qt::Key_Return);
    EXPECT_EQ(log, (Log{"frame0 enter", "frame0 enter"}));
    EXPECT_EQ(edit->text(), "x");
}

TEST_F(Framework, ToolbarsAndShortcutsUseTheTablesActions)
{
    int opened = 0;
    bool playable = false;
    frame->MapCommand(kOpen, [&] { ++opened; });
    frame->MapCommand(kPlay, [] {});
    frame->MapUpdate(kPlay, [&](CommandUpdate& u) { u.Enable(playable); });
    QToolBar* bar = frame->Bars().BuildToolBar({kPlay, 0, kOpen}, QStringLiteral("Playback"), frame.get());
    frame->addToolBar(bar);
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_TRUE(bar->actions().at(1)->isSeparator());
    EXPECT_EQ(bar->actions().at(0), frame->Bars().Action(kPlay));

    frame->Router().UpdateIdle();
    EXPECT_FALSE(bar->actions().at(0)->isEnabled());
    playable = true;
    frame->Router().UpdateIdle();
    EXPECT_TRUE(bar->actions().at(0)->isEnabled());

    // The table's shortcut works in the main frame without any menu open.
    QTest::keyClick(frame.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
}

TEST_F(Framework, StatusPanesShowWhatTheirRulesSay)
{
    QLabel* pane = frame->Status().AddPane(kPane, QStringLiteral("  X : ----.--  Y : ----.--  "));
    frame->Status().FitStatusPanes();
    const int fitted = pane->fontMetrics().horizontalAdvance(pane->text());
    EXPECT_GE(pane->minimumWidth(), fitted) << "the first text fits";
    frame->Router().UpdateIdle();
    EXPECT_TRUE(pane->isEnabled()); // no rule: as it is
    EXPECT_EQ(pane->text(), QStringLiteral("  X : ----.--  Y : ----.--  "));

    int x = -1;
    frame->MapUpdate(kPane, [&](CommandUpdate& u) {
        u.Enable(x >= 0);
        if (x >= 0)
            u.SetText("  X : " + std::to_string(x) + "  ");
    });
    frame->Router().UpdateIdle();
    EXPECT_FALSE(pane->isEnabled());
    x = 1024;
    frame->Router().UpdateIdle();
    EXPECT_TRUE(pane->isEnabled());
    EXPECT_EQ(pane->text(), QStringLiteral("  X : 1024  "));
    EXPECT_GE(pane->minimumWidth(), fitted) << "a shorter text leaves the pane as wide";
}

} // namespace
