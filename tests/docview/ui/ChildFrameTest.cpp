// A document's child frame in the main window: opened maximised with its
// graph pane hidden, feeding the playback bar while active and emptying it
// when it stops being active, committing typed positions on Enter, and
// following the positions its player posts.

#include "controls/ui/ExSlider.h"
#include "controls/ui/LongPressButtons.h"
#include "controls/ui/ParamList.h"
#include "docview/BlockLists.h"
#include "docview/FrameCommandIds.h"
#include "docview/GraphCommandIds.h"
#include "docview/DocMessages.h"
#include "docview/DocTestKinds.h"
#include "docview/ZoomWord.h"
#include "docview/ui/BNLightChildFrame.h"
#include "docview/ui/BNLightView.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/GraphCtrlBar.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PreViewBar.h"
#include "docview/ui/PropertyDlg.h"
#include "docview/ui/ToolBarSubkt.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/Document.h"
#include "platform/app/UiThread.h"
#include "platform/ui/AppBase.h"
#include "platform/ui/MainFrameBase.h"
#include "platform/ui/SplitterPanes.h"
#include "platform/ui/ViewBase.h"
#include "support/NoDeadline.h"
#include "support/NullWaveTab.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <thread>

namespace {

// A recording in one block, opened at once (or, with openedFlag 0, still
// opening).
class BarDoc : public TestDoc {
public:
    BarDoc(int32_t frames, int openedFlag) : frames_(frames), openedFlag_(openedFlag) {}
    bool OnOpenDocument(const std::string& path) override
    {
        SBILIST list;
        list.SetSingleBlock(0, frames_ - 1, "", 0);
        Load(list);
        opened = openedFlag_;
        return CBNLightDoc::OnOpenDocument(path);
    }

private:
    int32_t frames_;
    int openedFlag_;
};

class ChildFrame : public testing::Test {
protected:
    void SetUp() override
    {
        table.AddRows({{kCmdStopPlaying}, {kCmdJumpToStart}});
        ui::DocTemplate::Parts parts;
        parts.kind = kDocAvi;
        parts.makeDocument = [this] { return std::make_unique<BarDoc>(nextFrames, nextOpened); };
        parts.makeFrame = [](ui::Document& d, ui::DocTemplate& t) { return new CBNLightChildFrame(d, t); };
        parts.makeView = [](ui::Document& d, QWidget* parent) {
            return new CBNLightView(dynamic_cast<CBNLightDoc*>(&d), CBNLightChildFrame::ViewFrameOf(parent), {}, parent);
        };
        app.AddDocTemplate(std::move(parts));
        frame = std::make_unique<ui::MainFrameBase>(app, table, ui::MenuItems{});
        bars = new MainFramePlaybars(*frame, {.timeDisplay = false});
        frame->resize(1200, 700);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    void TearDown() override
    {
        frame->MdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }

    BarDoc* Open(int32_t frames)
    {
        nextFrames = frames;
        auto* doc = dynamic_cast<BarDoc*>(app.GetDocTemplate(0)->OpenDocumentFile("/rec/run.avi", true, *frame));
        QCoreApplication::processEvents();
        return doc;
    }
    CBNLightChildFrame* Active() const { return dynamic_cast<CBNLightChildFrame*>(frame->ActiveFrame()); }
    QLineEdit* Edit(int id) const { return BarControlAs<QLineEdit>(bars->MainBar(), id); }
    CExSlider* Slider() const { return bars->MainBar()->Half().Slider(); }

    int32_t nextFrames = 100;
    int nextOpened = 1;
    ui::CommandTable table;
    ui::AppBase app;
    std::unique_ptr<ui::MainFrameBase> frame;
    MainFramePlaybars* bars = nullptr; // child of the main frame
};

TEST_F(ChildFrame, OpensMaximisedWithTheGraphPaneHidden)
{
    BarDoc* doc = Open(100);
    ASSERT_NE(doc, nullptr);
    CBNLightChildFrame* child = Active();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isMaximized());
    EXPECT_TRUE(bars->MainBarHost()->isVisible());
    EXPECT_EQ(child->systemMenu(), nullptr);
    EXPECT_FALSE(child->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(child->Splitter()->orientation(), Qt::Vertical);
    EXPECT_FALSE(child->GraphPane()->isVisible());
    EXPECT_FALSE(child->IsGraphShown());
    EXPECT_FALSE(child->PreviewBar()->isVisible());
    EXPECT_EQ(doc->IsActive(), 1);
    // The graph tool bar waits, hidden, for a wave data set.
    auto* graphTools = child->findChild<QToolBar*>(QString::number(0xE800));
    ASSERT_NE(graphTools, nullptr);
    EXPECT_EQ(graphTools->actions().size(), 11);
    EXPECT_FALSE(graphTools->isVisible());
    child->UpdateGraphWnd(true);
    EXPECT_TRUE(graphTools->isVisible());
    EXPECT_TRUE(child->GraphPane()->isVisible());
}

TEST_F(ChildFrame, TheGraphBarNamesTheShowOrHideItemAndGreysItWhilePlaying)
{
    BarDoc* doc = Open(100);
    CBNLightChildFrame* child = Active();
    QAction* show = frame->Router().Action(kCmdGraphShow);
    child->UpdateGraphWnd(false);
    auto* bar = child->findChild<QWidget*>(QStringLiteral("432"));
    ASSERT_NE(bar, nullptr);
    auto* graphButton = bar->findChild<QToolButton*>();
    ASSERT_NE(graphButton, nullptr);
    QMenu* graphMenu = graphButton->menu();
    ASSERT_TRUE(graphMenu && graphMenu->actions().contains(show));
    // The menu shows its own item in the command's place.
    const qsizetype at = graphMenu->actions().indexOf(show);
    const struct {
        bool shown, playing;
        const char* text;
        bool enabled;
    } cases[] = {
        {false, false, "Display Graph", true},
        {true, false, "Hide Graph", true},
        {false, true, "Display Graph", false},
        {true, true, "Hide Graph", false},
    };
    for (const auto& c : cases) {
        child->UpdateGraphWnd(c.shown);
        ASSERT_EQ(child->IsGraphShown(), c.shown);
        doc->SetPlaying(c.playing ? 1 : 0);
        frame->Router().UpdateMenu(graphMenu);
        const QAction* item = graphMenu->actions().at(at);
        EXPECT_EQ(item->text().toStdString(), c.text) << c.shown << c.playing;
        EXPECT_EQ(item->isEnabled(), c.enabled) << c.shown << c.playing;
    }
    doc->SetPlaying(0);
}

TEST_F(ChildFrame, TheGraphBarsButtonsCarryTheirMenusAndKnowTheirFrame)
{
    Open(100);
    CBNLightChildFrame* child = Active();
    auto* bar = dynamic_cast<CGraphCtrlBar*>(child->findChild<QWidget*>(QStringLiteral("432")));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetOwnerFrame(), child);
    std::vector<uint32_t> menus;
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
        if (auto* flat = dynamic_cast<CMyFlatButton*>(button))
            menus.push_back(flat->GetMenuId());
    }
    EXPECT_EQ(menus, (std::vector<uint32_t>{433, 435, 438})) << "Graph, View and Tool in order";
    EXPECT_FALSE(bar->CreateBar(frame->Router())) << "a bar is made once";

    // Outside a child frame the bar prepares nothing for a frame.
    QWidget elsewhere;
    CGraphCtrlBar loose(&elsewhere);
    EXPECT_TRUE(loose.CreateBar(frame->Router()));
    EXPECT_EQ(loose.GetOwnerFrame(), nullptr);
}

TEST_F(ChildFrame, GraphPaneFollowsTheDivision)
{
    Open(100);
    CBNLightChildFrame* child = Active();
    struct Case {
        int division;
        Qt::Orientation orientation;
    } cases[] = {{1, Qt::Horizontal}, {0, Qt::Vertical}, {3, Qt::Horizontal}, {2, Qt::Vertical}, {4, Qt::Vertical}};
    for (const Case& c : cases) {
        child->EnableGraphWnd(true, c.division);
        EXPECT_EQ(child->Splitter()->orientation(), c.orientation) << c.division;
        EXPECT_TRUE(child->GraphPane()->isVisible()) << c.division;
    }
    // An unknown division leaves the panes as they are.
    child->EnableGraphWnd(false, 9);
    EXPECT_EQ(child->Splitter()->orientation(), Qt::Vertical);
    EXPECT_TRUE(child->GraphPane()->isVisible());
    EXPECT_FALSE(child->IsGraphShown());
}

TEST_F(ChildFrame, TheDocumentFindsTheViewOfItsWindow)
{
    BarDoc* doc = Open(100);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(GetBNLightView(*doc), Active()->GetImageView());
    BarDoc alone(100, 1);
    EXPECT_EQ(GetBNLightView(alone), nullptr);
}

// The graph time reaches the document's graph, when it has one.
class TimeTab : public testing_support::NullWaveTab {
public:
    void SetTime(double ms) override { times.push_back(ms); }
    std::vector<double> times;
};

TEST_F(ChildFrame, GraphTimeMovesTheGraphsCursorsWhenThereIsAGraph)
{
    BarDoc* doc = Open(100);
    CBNLightChildFrame* child = Active();
    ASSERT_NE(child, nullptr);
    child->SetGraphTime(12.5); // no graph: nothing to move
    TimeTab tab;
    doc->SetWaveTabView(&tab);
    child->SetGraphTime(250.0);
    doc->SetWaveTabView(nullptr);
    EXPECT_EQ(tab.times, std::vector<double>{250.0});
}

TEST_F(ChildFrame, ActiveDocumentFeedsTheBar)
{
    BarDoc* doc = Open(100);
    doc->SetCurFrame({0, 7});
    Active()->UpdateMainFrameBars(true);
    EXPECT_EQ(Slider()->GetMin(), 0);
    EXPECT_EQ(Slider()->GetMax(), 99);
    EXPECT_EQ(Slider()->GetPosition(), 7);
    EXPECT_EQ(Edit(1015)->text(), "+00000007");
    EXPECT_EQ(Edit(1105)->text(), "+00000099");
    EXPECT_TRUE(Edit(1015)->isEnabled());
    EXPECT_TRUE(Slider()->GetEnabled());
}

TEST_F(ChildFrame, ActivationSwitchesTheBarBetweenDocuments)
{
    BarDoc* first = Open(100);
    BarDoc* second = Open(500);
    EXPECT_EQ(first->IsActive(), 0);
    EXPECT_EQ(second->IsActive(), 1);
    EXPECT_EQ(Slider()->GetMax(), 499);
    frame->MdiArea()->activatePreviousSubWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(first->IsActive(), 1);
    EXPECT_EQ(second->IsActive(), 0);
    EXPECT_EQ(Slider()->GetMax(), 99);
}

TEST_F(ChildFrame, EnterInTheCurrentFrameEditMovesTheDocument)
{
    BarDoc* doc = Open(100);
    struct Case {
        const char* typed;
        BlockFrame now;
        const char* shown;
    } cases[] = {{"42", {0, 42}, "+00000042"}, {"150", {0, 42}, "+00000042"}, {"-1", {0, 42}, "+00000042"},
                 {"0", {0, 0}, "+00000000"}};
    QLineEdit* edit = Edit(1015);
    for (const Case& c : cases) {
        edit->setFocus();
        edit->setText(c.typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(doc->GetCurFrame(), c.now) << c.typed;
        EXPECT_EQ(edit->text(), c.shown) << c.typed;
        EXPECT_EQ(edit->selectedText(), edit->text()) << c.typed;
    }
}

TEST_F(ChildFrame, EnterInATwoPaneEditCommitsThatHalfsText)
{
    BarDoc* doc = Open(100);
    bars->paneDoc = [doc](int pane) { return pane == 1 ? doc : nullptr; };
    PlaybarHalf& right = bars->SubBar()->Right();
    right.SetBlockList(0, doc->GetBlockList());
    right.SetSliderRange(doc->GetFirstFrame(), doc->GetLastFrame());
    bars->SubBarHost()->show();
    QLineEdit* edit = BarControlAs<QLineEdit>(bars->SubBar(), 2571);
    ASSERT_NE(edit, nullptr);
    edit->setEnabled(true);
    edit->setFocus();
    edit->setText("12");
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 12));
    EXPECT_EQ(right.Slider()->GetPosition(), 12);
    EXPECT_EQ(bars->SubBar()->Left().Slider()->GetPosition(), 0);
}

TEST_F(ChildFrame, DraggedSliderMovesTheDocument)
{
    BarDoc* doc = Open(100);
    Slider()->SetPosition(64);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 64));
}

TEST_F(ChildFrame, APictureLoadedByThePlayerMovesTheBarOnceItIsPresented)
{
    BarDoc* doc = Open(100);
    std::thread player([doc] { doc->LoadFrame({0, 33}, 33.0); });
    player.join();
    EXPECT_EQ(Edit(1015)->text(), "+00000000");
    QCoreApplication::processEvents();
    EXPECT_EQ(Edit(1015)->text(), "+00000033");
    EXPECT_EQ(Slider()->GetPosition(), 33);
}

TEST_F(ChildFrame, BarButtonsFollowThePlayState)
{
    BarDoc* doc = Open(100);
    // A navigation command on the frame, enabled by the frame's rule.
    CBNLightChildFrame* child = Active();
    child->MapCommand(kCmdJumpToStart, [doc] { doc->SetCurFrame(doc->GetFirstFrame()); });
    child->MapUpdate(kCmdJumpToStart, [child](ui::CommandUpdate& cmd) {
        if (child->CanEnableCommand(cmd))
            cmd.Enable(true);
    });
    auto* jump = BarControlAs<QAbstractButton>(bars->MainBar(), 1033);
    auto* stop = BarControlAs<QAbstractButton>(bars->MainBar(), 1036);
    frame->Router().UpdateIdle();
    EXPECT_TRUE(jump->isEnabled());
    EXPECT_FALSE(stop->isEnabled()); // nobody handles Stop here
    doc->SetPlaying(1);
    frame->Router().UpdateIdle();
    EXPECT_FALSE(jump->isEnabled());
    doc->SetPlaying(0);
    doc->SetLoopPlay(1);
    frame->Router().UpdateIdle();
    EXPECT_FALSE(jump->isEnabled());
    doc->SetLoopPlay(0);
    frame->Router().UpdateIdle();
    EXPECT_TRUE(jump->isEnabled());
}

TEST_F(ChildFrame, ClosingAPlayingChildStopsItAndEmptiesTheBar)
{
    BarDoc* doc = Open(100);
    doc->SetCurFrame({0, 50});
    Active()->UpdateMainFrameBars(true);
    int stops = 0;
    // Counted where the Stop command goes first: the frame's own entry.
    Active()->MapCommand(kCmdStopPlaying, [&] {
        ++stops;
        doc->SetPlaying(0);
    });
    doc->SetPlaying(1);
    ASSERT_TRUE(frame->ActiveFrame()->close());
    QCoreApplication::processEvents();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(frame->ActiveFrame(), nullptr);
    EXPECT_FALSE(bars->MainBarHost()->isVisible());
    EXPECT_EQ(Slider()->GetMax(), 0);
    EXPECT_EQ(Slider()->GetPosition(), 0);
    EXPECT_EQ(Edit(1015)->text(), "+00000000");
    EXPECT_FALSE(Slider()->GetEnabled());
    EXPECT_FALSE(BarControl(bars->MainBar(), 1295)->isEnabled());
}

// Each half of the two-pane bar has its own feeders; emptying the bar
// empties both halves, and the rate lists reach all three bars.
TEST_F(ChildFrame, TheTwoPaneBarsHalvesTakeTheirOwnFeeders)
{
    struct Half {
        int half;
        int32_t last, position;
    };
    bars->SubToolbarSetSliderRange1({0, 0}, {0, 29});
    bars->SubToolbarSetPos1({0, 4});
    bars->SubToolbarSetSliderRange2({0, 0}, {0, 49});
    bars->SubToolbarSetPos2({0, 7});
    for (const Half& h : {Half{0, 29, 4}, Half{1, 49, 7}}) {
        EXPECT_EQ(bars->SubBar()->Half(h.half).Slider()->GetMax(), h.last) << h.half;
        EXPECT_EQ(bars->SubBar()->Half(h.half).Slider()->GetPosition(), h.position) << h.half;
    }
    bars->ToolbarSetPlayRates({"1/2", "1/4"});
    EXPECT_TRUE(bars->MainBar()->SelectPlayRate("1/4"));
    EXPECT_TRUE(bars->SubBar()->Left().SelectPlayRate("1/4"));
    EXPECT_TRUE(bars->SubBar()->Right().SelectPlayRate("1/2"));
    EXPECT_FALSE(bars->SubBar()->Right().SelectPlayRate("x1"));
    bars->ClearSubBars();
    for (int half : {0, 1}) {
        EXPECT_EQ(bars->SubBar()->Half(half).Slider()->GetMax(), 0) << half;
        EXPECT_EQ(bars->SubBar()->Half(half).Slider()->GetPosition(), 0) << half;
    }
}

TEST_F(ChildFrame, NotOpenedDocumentGetsTheEmptyBar)
{
    Open(100);
    EXPECT_EQ(Slider()->GetMax(), 99);
    nextOpened = 0;
    BarDoc* closed = Open(300);
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->IsActive(), 1);
    EXPECT_EQ(Slider()->GetMax(), 0);
    EXPECT_FALSE(Slider()->GetEnabled());
}

TEST_F(ChildFrame, PlayerThreadIconReachesTheBarAsAMessage)
{
    ui::SetUserInterfaceThread();
    std::thread player([this] { bars->SetPanePlayStateIcon(-1, 2); });
    player.join();
    EXPECT_NE(bars->MainBar()->Half().PlayStateIcon(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(bars->MainBar()->Half().PlayStateIcon(), 2);
    bars->SetPanePlayStateIcon(1, 1);
    EXPECT_EQ(bars->SubBar()->Right().PlayStateIcon(), 1);
    // Without a pointer to the bars, as the documents' port reaches them.
    std::thread other([] { MainFramePlaybars::PostPlayStateIcon(0, 2); });
    other.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(bars->SubBar()->Left().PlayStateIcon(), 2);
    ui::ClearUserInterfaceThread();
}

TEST_F(ChildFrame, ZoomBoxAndFittingGoThroughTheImageView)
{
    // This kind's view is the program's image view, reporting to its frame.
    ui::DocTemplate::Parts parts;
    parts.kind = kDocBmp;
    parts.makeDocument = [] { return std::make_unique<BarDoc>(1, 1); };
    parts.makeFrame = [](ui::Document& d, ui::DocTemplate& t) { return new CBNLightChildFrame(d, t); };
    parts.makeView = [](ui::Document& d, QWidget* parent) {
        return new CBNLightView(dynamic_cast<CBNLightDoc*>(&d), CBNLightChildFrame::ViewFrameOf(parent), {}, parent);
    };
    app.AddDocTemplate(std::move(parts));
    ASSERT_NE(app.GetDocTemplate(1)->OpenDocumentFile("/rec/one.bmp", true, *frame), nullptr);
    QCoreApplication::processEvents();
    CBNLightChildFrame* child = Active();
    CPosInView* view = child->GetPosInView();
    ASSERT_NE(view, nullptr);
    view->SetDisplayImage(std::make_shared<Bitmap>(64, 48, 24));
    child->CommitBarEdit(1032, "200");
    EXPECT_EQ(view->Control().zoom, MakeZoomWord(2, 1));
    EXPECT_EQ(Edit(1032)->text(), "200");
    child->CommitBarEdit(1032, "x");
    EXPECT_EQ(Edit(1032)->text(), "200");
    // Fitting keeps the zoom in force and gives it back.
    child->OnFullScreen();
    EXPECT_EQ(view->fitMode, CPosInView::FitToWindowMode);
    EXPECT_FALSE(Edit(1032)->isEnabled());
    child->OnFullScreen();
    EXPECT_EQ(view->fitMode, CPosInView::FitFree);
    EXPECT_EQ(view->Control().zoom, MakeZoomWord(2, 1));
    EXPECT_TRUE(Edit(1032)->isEnabled());
    child->ZoomTo100();
    EXPECT_EQ(view->Control().zoom, MakeZoomWord(1, 1));
    EXPECT_EQ(Edit(1032)->text(), "100");
}

TEST(MainFrameBars, FillTheMainWindowsShells)
{
    ui::CommandTable table;
    ui::AppBase app;
    ui::MainFrameBase frame(app, table, ui::MenuItems{});
    std::map<int, QDockWidget*> shells;
    for (int id : {136, 1106, 132, 376}) {
        shells[id] = new QDockWidget(&frame);
        shells[id]->setWidget(new QWidget);
    }
    auto* bars = new MainFramePlaybars(frame, {}, [&](int id) { return shells.count(id) ? shells[id] : nullptr; });
    EXPECT_EQ(shells[136]->widget(), bars->MainBar());
    EXPECT_EQ(shells[1106]->widget(), bars->SubBar());
    EXPECT_EQ(shells[132]->widget(), static_cast<QWidget*>(bars->ParamList()));
    EXPECT_EQ(shells[376]->widget(), static_cast<QWidget*>(bars->ParamPanel()));
    EXPECT_EQ(bars->MainBarHost(), shells[136]);
    EXPECT_TRUE(frame.findChildren<QToolBar*>().empty());
}

// ---- the frame's playback and navigation commands ------------------------------

// A player that notes what it is asked; a stop clears the document's play
// flag as a real player's would.
class NotingPlayer : public DocPlayer {
public:
    NotingPlayer(CBNLightDoc& doc, std::shared_ptr<std::vector<int>> log) : doc_(doc), log_(std::move(log)) {}
    void PostRequest(int id, std::shared_ptr<SeekRequest>) override { log_->push_back(id); }
    bool IsStopped() const override { return true; }
    bool Stop(uint32_t) override
    {
        log_->push_back(kPlayerStop);
        doc_.SetPlaying(0);
        return true;
    }
    void Quit() override {}

private:
    CBNLightDoc& doc_;
    std::shared_ptr<std::vector<int>> log_;
};

class NotingPlayers : public DocPlayerFactory {
public:
    NotingPlayers() { CBNLightDoc::SetPlayerFactory(this); }
    ~NotingPlayers() override { CBNLightDoc::SetPlayerFactory(nullptr); }
    std::unique_ptr<DocPlayer> Start(CBNLightDoc& doc) override { return std::make_unique<NotingPlayer>(doc, noted); }
    // Shared with the players: the documents, and their players, go after
    // this factory.
    std::shared_ptr<std::vector<int>> noted = std::make_shared<std::vector<int>>();
    const std::vector<int>& log() const { return *noted; }
};

class FrameCommands : public ChildFrame {
protected:
    // Runs the command through the main window's router, as a button, a menu
    // item or a key does, and lets the bar's posted position come back.
    bool Run(uint32_t id)
    {
        const bool ran = frame->Router().Execute(id);
        QCoreApplication::processEvents();
        return ran;
    }
    bool Enabled(uint32_t id) const { return frame->Router().Query(id).Enabled().value_or(false); }
    // A document with its player, as the program's views start it.
    BarDoc* Open(int32_t frames)
    {
        BarDoc* doc = ChildFrame::Open(frames);
        if (doc)
            doc->StartPlayer();
        return doc;
    }

    NotingPlayers players; // before the documents, which start their players
};

struct CommandStep {
    uint32_t id;
    int32_t frame; // where the document stands afterwards
};

TEST_F(FrameCommands, StepsAndJumpsMoveTheDocumentThroughTheBar)
{
    BarDoc* doc = Open(100);
    // Buttons, then the accelerator commands of the same actions.
    const CommandStep steps[] = {{kCmdStepForward, 1},  {kCmdStepForward, 2},  {kCmdStepBackward, 1},
                                 {kCmdStepBackward, 0}, {kCmdStepBackward, 0}, {kCmdJumpToEnd, 99},
                                 {kCmdStepForward, 99}, {kCmdJumpToStart, 0},  {kKeyStepForward, 1},
                                 {kKeyStepBackward, 0}, {kKeyJumpToEnd, 99},   {kKeyJumpToStart, 0},
                                 {kKeyJumpToLast, 99},  {kKeyJumpToFirst, 0}};
    for (const CommandStep& step : steps) {
        EXPECT_TRUE(Run(step.id)) << step.id;
        EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, step.frame)) << step.id;
        EXPECT_EQ(Slider()->GetPosition(), step.frame) << step.id;
    }
}

TEST_F(FrameCommands, TheRangeEdgesFollowTheCurrentFrame)
{
    BarDoc* doc = Open(100);
    Slider()->SetPosition(30);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Run(1111));
    EXPECT_EQ(doc->GetStartFrame(), BlockFrame(0, 30));
    Slider()->SetPosition(60);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Run(1113));
    EXPECT_EQ(doc->GetEndFrame(), BlockFrame(0, 60));
    EXPECT_TRUE(Run(1033));
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 30));
    EXPECT_TRUE(Run(1039));
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 60));
    // Past the end the end cannot become the start.
    Slider()->SetPosition(80);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Enabled(kCmdSetStart));
    EXPECT_TRUE(Enabled(kCmdSetEnd));
}

// The bar's range also goes to the open test's saved range and to the
// windows that show the range, and the frame notes its frame numbers.
TEST_F(FrameCommands, ANewRangeIsKeptAndTold)
{
    BarDoc* doc = Open(100);
    BarDoc viewer(100, 1);
    viewer.OnOpenDocument("/rec/viewer.avi");
    viewer.SetStartFrame(BlockFrame(0, 5));
    viewer.SetEndFrame(BlockFrame(0, 95));
    bars->thumbnailDoc = [&viewer]() -> CBNLightDoc* { return &viewer; };
    int told = 0;
    bars->playRangeSet = [&told] { ++told; };
    Slider()->SetPosition(30);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Run(1111));
    EXPECT_EQ(bars->PlayStartFrame(), 30);
    EXPECT_EQ(told, 1);
    Slider()->SetPosition(60);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Run(1113));
    EXPECT_EQ(bars->PlayEndFrame(), 60);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(doc->GetSavedRangeStart(), BlockFrame(0, 5));
    EXPECT_EQ(doc->GetSavedRangeEnd(), BlockFrame(0, 95));
    bars->thumbnailDoc = [] { return nullptr; };
}

TEST_F(FrameCommands, TheTriggerCommandCyclesThroughTheMarks)
{
    BarDoc* doc = Open(100);
    doc->LoadFrameMarkText("20 40 250");
    const CommandStep steps[] = {{1044, 0}, {1044, 20}, {1044, 40}, {1968, 0}, {1044, 20}};
    for (const CommandStep& step : steps) {
        EXPECT_TRUE(Run(step.id)) << step.id;
        EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, step.frame)) << step.id;
    }
}

TEST_F(FrameCommands, PlayLoopAndStopDriveThePlayer)
{
    BarDoc* doc = Open(100);
    EXPECT_TRUE(Enabled(kCmdPlay));
    EXPECT_FALSE(Enabled(kCmdStopPlaying));
    EXPECT_TRUE(Run(1037));
    EXPECT_EQ(players.log(), std::vector<int>{kPlayerPlay});
    EXPECT_EQ(doc->GetPlayStep(), 1);
    EXPECT_TRUE(Edit(1015)->isReadOnly());
    doc->SetPlaying(1); // the player started
    EXPECT_FALSE(Enabled(kCmdPlayback));
    EXPECT_TRUE(Enabled(kCmdStopPlaying));
    // Play while playing restarts the run as a loop.
    EXPECT_TRUE(Run(1037));
    EXPECT_EQ(doc->PlaybackSnapshot()->loopPlay, 1);
    EXPECT_EQ(players.log().back(), kPlayerPlay);
    EXPECT_FALSE(Enabled(kCmdPlay));
    EXPECT_TRUE(Run(1036));
    EXPECT_EQ(players.log().back(), kPlayerStop);
    EXPECT_EQ(doc->IsPlaying(), 0);
    EXPECT_FALSE(Edit(1015)->isReadOnly());
    // Reverse plays the other way.
    EXPECT_TRUE(Run(1112));
    EXPECT_EQ(players.log().back(), kPlayerPlay);
    EXPECT_EQ(doc->GetPlayStep(), -1);
}

TEST_F(FrameCommands, TheEndOfARunPutsThePlayControlsBack)
{
    BarDoc* doc = Open(100);
    EXPECT_TRUE(Run(32982)); // loop playback
    EXPECT_EQ(doc->PlaybackSnapshot()->loopPlay, 1);
    EXPECT_TRUE(Edit(1015)->isReadOnly());
    Active()->FrameTarget()->PostMessage(kMsgPlayEnded, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc->PlaybackSnapshot()->loopPlay, 0);
    EXPECT_FALSE(Edit(1015)->isReadOnly());

    // In independent two-pane play the half showing the document idles.
    bars->layoutMode = [] { return 2; };
    bars->camCtrlPlayMode = 1;
    bars->paneDoc = [doc](int pane) -> CBNLightDoc* { return pane == 1 ? doc : nullptr; };
    EXPECT_TRUE(Run(2563));
    EXPECT_EQ(bars->SubBar()->panePlayFlags[1][0], 1);
    Active()->FrameTarget()->PostMessage(kMsgPlayEnded, 0, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(bars->SubBar()->panePlayFlags[1][0], 0);
}

TEST_F(FrameCommands, ALongPressOnAStepButtonPlaysUntilItsRelease)
{
    BarDoc* doc = Open(100);
    auto* forward = BarControlAs<CCustomUpDnRegBtn>(bars->MainBar(), 1038);
    ASSERT_NE(forward, nullptr);
    forward->pressDelay = 50;
    const std::string rate = doc->GetPlayRateLabel();
    QTest::mousePress(forward, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !doc->GetSavedPlayRateLabel().empty(); }, testing_support::kNoDeadline));
    EXPECT_EQ(doc->GetSavedPlayRateLabel(), rate);
    EXPECT_EQ(players.log(), std::vector<int>{kPlayerPlay});
    doc->SetPlaying(1);
    // Steps do nothing while the press plays.
    EXPECT_TRUE(Run(1038));
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 0));
    QTest::mouseRelease(forward, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return doc->GetSavedPlayRateLabel().empty(); }, testing_support::kNoDeadline));
    EXPECT_EQ(doc->GetPlayRateLabel(), rate);
    EXPECT_EQ(players.log().back(), kPlayerStop);
    EXPECT_EQ(doc->IsPlaying(), 0);
}

TEST_F(FrameCommands, AChosenBlockMovesThePositionIntoIt)
{
    BarDoc* doc = Open(100);
    doc->Load(MultiList({{0, 99}, {0, 49}}));
    Active()->UpdateMainFrameBars(true);
    Slider()->SetPosition(80);
    QCoreApplication::processEvents();
    ASSERT_EQ(doc->GetCurFrame(), BlockFrame(0, 80));
    auto* blocks = BarControlAs<QComboBox>(bars->MainBar(), 1233);
    ASSERT_NE(blocks, nullptr);
    ASSERT_EQ(blocks->count(), 2);
    blocks->setCurrentIndex(1);
    EXPECT_TRUE(Run(1233));
    // Frame 80 lies beyond block 2's last frame.
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(1, 49));
}

TEST_F(FrameCommands, BlockBoxesChosenWithTheKeyboardMoveTheirPositions)
{
    BarDoc* doc = Open(100);
    doc->Load(MultiList({{0, 99}, {0, 49}, {10, 59}}));
    Active()->UpdateMainFrameBars(true);
    Slider()->SetPosition(80);
    QCoreApplication::processEvents();
    ASSERT_EQ(doc->GetCurFrame(), BlockFrame(0, 80));
    auto* current = BarControlAs<QComboBox>(bars->MainBar(), 1233);
    auto* end = BarControlAs<QComboBox>(bars->MainBar(), 1235);
    ASSERT_NE(current, nullptr);
    ASSERT_NE(end, nullptr);
    ASSERT_TRUE(current->isEnabled());
    // The bar's own selection of a block changes nothing.
    current->setCurrentIndex(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 80));
    current->setCurrentIndex(0);
    current->setFocus();
    QTest::keyClick(current, Qt::Key_Down);
    QCoreApplication::processEvents();
    // Frame 80 lies beyond block 2's last frame.
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(1, 49));
    EXPECT_EQ(current->currentText(), "2");
    QTest::keyClick(current, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(2, 49));
    // The end of the play range moves into the chosen block, at its frame
    // clamped there.
    end->setFocus();
    QTest::keyClick(end, Qt::Key_Up);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc->GetEndFrame(), BlockFrame(1, 49));
}

TEST_F(ChildFrame, LeavingTheZoomBoxAppliesAChangedRatio)
{
    ui::DocTemplate::Parts parts;
    parts.kind = kDocBmp;
    parts.makeDocument = [] { return std::make_unique<BarDoc>(1, 1); };
    parts.makeFrame = [](ui::Document& d, ui::DocTemplate& t) { return new CBNLightChildFrame(d, t); };
    parts.makeView = [](ui::Document& d, QWidget* parent) {
        return new CBNLightView(dynamic_cast<CBNLightDoc*>(&d), CBNLightChildFrame::ViewFrameOf(parent), {}, parent);
    };
    app.AddDocTemplate(std::move(parts));
    ASSERT_NE(app.GetDocTemplate(1)->OpenDocumentFile("/rec/one.bmp", true, *frame), nullptr);
    QCoreApplication::processEvents();
    CPosInView* view = Active()->GetPosInView();
    ASSERT_NE(view, nullptr);
    view->SetDisplayImage(std::make_shared<Bitmap>(64, 48, 24));
    // The bar keeps the box among its hidden view tools; a frame that
    // shows it gets this behaviour.
    QLineEdit* box = Edit(1032);
    box->show();
    ASSERT_TRUE(box->isEnabled());
    const struct {
        const char* typed;
        uint32_t zoom;
        const char* shown;
    } cases[] = {{"300", MakeZoomWord(3, 1), "300"}, {"abc", MakeZoomWord(3, 1), "300"},
                 {"50", MakeZoomWord(1, 2), "50"}};
    for (const auto& c : cases) {
        box->setFocus();
        box->setText(c.typed);
        Edit(1015)->setEnabled(true);
        Edit(1015)->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(view->Control().zoom, c.zoom) << c.typed;
        EXPECT_EQ(box->text().toStdString(), c.shown) << c.typed;
    }
    // Leaving it unchanged keeps the view as it is, fitted or not.
    view->fitMode = CPosInView::FitWindowToImageMode;
    box->setFocus();
    Edit(1015)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->fitMode, CPosInView::FitWindowToImageMode);
    box->setFocus();
    box->setText("100");
    Edit(1015)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(view->fitMode, CPosInView::FitFree);
    EXPECT_EQ(view->Control().zoom, MakeZoomWord(1, 1));
}

TEST_F(FrameCommands, StepsWhilePlayingChangeTheRate)
{
    BarDoc* doc = Open(100);
    Slider()->SetPosition(50);
    QCoreApplication::processEvents();
    const std::string rate = doc->GetPlayRateLabel();
    doc->SetPlaying(1);
    EXPECT_TRUE(Run(1038));
    EXPECT_NE(doc->GetPlayRateLabel(), rate);
    EXPECT_TRUE(Run(1035));
    EXPECT_EQ(doc->GetPlayRateLabel(), rate);
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 50));
}

TEST_F(FrameCommands, CtrlSpaceStopsAPlayingDocumentElsePlaysIt)
{
    BarDoc* doc = Open(100);
    EXPECT_TRUE(Run(1965));
    EXPECT_EQ(players.log(), std::vector<int>{kPlayerPlay});
    doc->SetPlaying(1);
    EXPECT_TRUE(Run(1965));
    EXPECT_EQ(players.log().back(), kPlayerStop);
    EXPECT_EQ(doc->IsPlaying(), 0);
    EXPECT_TRUE(Run(33178));
    EXPECT_EQ(doc->PlaybackSnapshot()->loopPlay, 1);
}

TEST_F(FrameCommands, NavigationWaitsForAnOpenedDocument)
{
    nextOpened = 0;
    BarDoc* doc = Open(100);
    ASSERT_NE(doc, nullptr);
    for (uint32_t id : {1033u, 1035u, 1037u, 1038u, 1039u, 1044u, 1965u})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(Run(1038));
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 0));
}

TEST_F(FrameCommands, IndependentTwoPaneCommandsMoveBothPaneDocuments)
{
    BarDoc* left = Open(100);
    BarDoc* right = Open(50);
    bars->layoutMode = [] { return 2; };
    bars->camCtrlPlayMode = 1;
    bars->paneDoc = [left, right](int pane) -> CBNLightDoc* { return pane == 0 ? left : right; };
    for (int half = 0; half < 2; ++half) {
        CBNLightDoc* doc = half == 0 ? left : right;
        PlaybarHalf& bar = bars->SubBar()->Half(half);
        bar.SetBlockList(0, doc->GetBlockList());
        bar.SetSliderRange(doc->GetFirstFrame(), doc->GetLastFrame());
    }
    EXPECT_TRUE(Run(1039));
    EXPECT_EQ(left->GetCurFrame(), BlockFrame(0, 99));
    EXPECT_EQ(right->GetCurFrame(), BlockFrame(0, 49));
    EXPECT_TRUE(Run(1035));
    EXPECT_EQ(left->GetCurFrame(), BlockFrame(0, 98));
    EXPECT_EQ(right->GetCurFrame(), BlockFrame(0, 48));
    // Play and stop go to both halves.
    EXPECT_TRUE(Run(1037));
    EXPECT_EQ(bars->SubBar()->panePlayFlags[0][0], 1);
    EXPECT_EQ(bars->SubBar()->panePlayFlags[1][0], 1);
    EXPECT_TRUE(Enabled(kCmdStopPlaying));
    EXPECT_TRUE(Run(1036));
    EXPECT_EQ(bars->SubBar()->panePlayFlags[0][0], 0);
    EXPECT_EQ(bars->SubBar()->panePlayFlags[1][0], 0);
}

TEST_F(FrameCommands, PropertyShowsTheDocumentsSummary)
{
    Open(100)->SetPathParts("/rec/run.avi", false);
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CPropertyDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->Text();
        EXPECT_EQ(dialog->IconId(), 1368);
        dialog->accept();
    });
    EXPECT_TRUE(Run(32786));
    EXPECT_TRUE(shown.startsWith("Title:run.avi\nType:"));
    EXPECT_TRUE(shown.contains("FilePath:/rec/run.avi\n"));
    EXPECT_TRUE(shown.endsWith("No Information\n"));
}

TEST_F(FrameCommands, EventMarkDisplayTogglesTheApplicationFlag)
{
    Open(100);
    const bool before = CBNLightDoc::AppSettings().GetShowFrameMark();
    EXPECT_TRUE(Run(33073));
    EXPECT_NE(CBNLightDoc::AppSettings().GetShowFrameMark(), before);
    EXPECT_EQ(frame->Router().Query(33073).Check().value_or(-1), before ? 0 : 1);
    EXPECT_TRUE(Run(33073));
    EXPECT_EQ(CBNLightDoc::AppSettings().GetShowFrameMark(), before);
}

} // namespace
