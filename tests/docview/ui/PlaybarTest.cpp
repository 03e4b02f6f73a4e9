// The playback bars as the main frame drives them: positions pushed in,
// slider moves travelling back to the document as posted messages, typed
// positions and ranges checked, and the two-pane bar's halves kept apart.

#include "controls/ui/ExSlider.h"
#include "controls/ui/FrameNoEdit.h"
#include "docview/BlockLists.h"
#include "docview/FrameCommandIds.h"
#include "docview/PlaybarIds.h"
#include "docview/PlaybarOwner.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/ToolBarSubkt.h"
#include "docview/ui/ToolBarkt.h"
#include "platform/app/CommandRoute.h"
#include "platform/ui/CommandRouter.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {

struct FakeOwner : PlaybarOwner {
    struct Call {
        std::string what;
        int pane;
        BlockFrame position;
    };
    std::vector<Call> calls;
    int32_t roundBy = 0; // the document shows frames this much later

    int32_t RoundFrameNumber(const BlockFrame& p) override { return p.frame + roundBy; }
    int32_t TranslatePanePosition(const BlockFrame& p, int) override { return p.frame + roundBy; }
    void SetActiveDocPosition(const BlockFrame& p) override { calls.push_back({"position", -1, p}); }
    void SetPanePosition(const BlockFrame& p, int pane) override { calls.push_back({"position", pane, p}); }
    void NoteCurrentFrame(const BlockFrame& p) override { calls.push_back({"note", -1, p}); }
    void SetPlayStart(const BlockFrame& p) override { calls.push_back({"start", -1, p}); }
    void SetPlayEnd(const BlockFrame& p) override { calls.push_back({"end", -1, p}); }
    void SetPanePlayStart(const BlockFrame& p, int pane) override { calls.push_back({"start", pane, p}); }
    void SetPanePlayEnd(const BlockFrame& p, int pane) override { calls.push_back({"end", pane, p}); }
    void SetDocPlayRate(int pane, const std::string& label) override
    {
        calls.push_back({"rate " + label, pane, {}});
    }
    void BeginBusyCursor() override {}
    void ResetBusyCursor() override {}
    void PostDeferred(uint32_t message) override { calls.push_back({"deferred", static_cast<int>(message), {}}); }

    size_t Count(const std::string& what) const
    {
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.what == what; }));
    }
};

SBILIST Single(int32_t first, int32_t last)
{
    return SingleList(first, last);
}

SBILIST ThreeBlocks()
{
    return MultiList({{0, 9}, {0, 9}, {0, 9}});
}

void Pump()
{
    QCoreApplication::processEvents();
}

class Playbar : public testing::Test {
protected:
    void SetUp() override
    {
        bar.Create(nullptr, &owner);
        Load(Single(0, 999));
    }

    void Load(const SBILIST& list)
    {
        BlockFrame first;
        BlockFrame last;
        list.GetFirstLast(first, last);
        bar.SetBlockList(list.mode, list);
        bar.SetSliderRange(first, last);
        bar.ShowPlayRange(first, last);
        Pump();
        owner.calls.clear();
    }

    QString EditText(int id) const { return BarControlAs<QLineEdit>(&bar, id)->text(); }
    CExSlider* Slider() const { return bar.Half().Slider(); }

    FakeOwner owner;
    CToolBarkt bar;
};

TEST_F(Playbar, ShownPositionMovesTheDocumentOnlyAfterTheSliderEvent)
{
    owner.roundBy = 1;
    bar.ShowPosition({0, 40});
    // The slider's event is a posted message: nothing moved yet.
    EXPECT_EQ(owner.Count("position"), 0u);
    Pump();
    ASSERT_EQ(owner.Count("position"), 1u);
    EXPECT_EQ(owner.calls[0].position, BlockFrame(0, 41));
    EXPECT_EQ(owner.calls[0].pane, -1);
    EXPECT_EQ(EditText(1015), "+00000041");
    // The thumb stays where the slider put it.
    EXPECT_EQ(Slider()->GetPosition(), 40);
}

TEST_F(Playbar, DocumentPositionMovesTheThumbWithoutMovingTheDocument)
{
    bar.ShowCurrentPosition({0, 123});
    Pump();
    EXPECT_EQ(owner.Count("position"), 0u);
    EXPECT_EQ(Slider()->GetPosition(), 123);
    EXPECT_EQ(EditText(1015), "+00000123");
}

TEST_F(Playbar, UnlistedBlockLeavesTheDocumentWhereItIs)
{
    Load(ThreeBlocks());
    bar.ShowCurrentPosition({1, 5});
    bar.ShowPosition({7, 3});
    Pump();
    EXPECT_EQ(owner.Count("position"), 0u);
    EXPECT_EQ(Slider()->GetPosition(), 15);
}

TEST_F(Playbar, MultiBlockPositionShowsItsBlock)
{
    Load(ThreeBlocks());
    bar.ShowCurrentPosition({2, 7});
    EXPECT_EQ(BarControlAs<QComboBox>(&bar, 1233)->currentText(), "3");
    EXPECT_EQ(EditText(1015), "+00000007");
}

// In basic mode the block boxes show only while the document has several
// blocks: there a frame number alone does not tell where the position lies.
TEST_F(Playbar, BasicModeShowsTheBlockBoxesOfAMultiBlockDocumentOnly)
{
    bar.show();
    const auto blockBoxesShown = [&] {
        bool all = true;
        for (int id : {1233, 1234, 1235})
            all = all && BarControlAs<QComboBox>(&bar, id)->isVisible();
        return all;
    };
    bar.ShowBasicModeControls(true);
    bar.ShowBlockBoxes(false);
    EXPECT_FALSE(BarControlAs<QComboBox>(&bar, 1233)->isVisible());
    bar.ShowBlockBoxes(true);
    EXPECT_TRUE(blockBoxesShown());
    bar.ShowBasicModeControls(true); // the mode given again keeps them
    EXPECT_TRUE(blockBoxesShown());
    bar.ShowBlockBoxes(false);
    bar.ShowBasicModeControls(false);
    EXPECT_TRUE(blockBoxesShown()) << "outside basic mode they always show";
}

TEST_F(Playbar, TypedCurrentFrame)
{
    bar.ShowCurrentPosition({0, 10});
    struct Case {
        const char* typed;
        const char* shown;
        bool moves;
    } cases[] = {{"12a", "+00000010", false}, {"", "+00000010", false}, {"0.5", "+00000010", false},
                 {"10", "+00000010", false}, {"77", "+00000010", true}};
    for (const Case& c : cases) {
        owner.calls.clear();
        const BlockFrame p = bar.ParseCurFrameText("", c.typed, true);
        Pump();
        EXPECT_EQ(owner.Count("position"), c.moves ? 1u : 0u) << c.typed;
        if (!c.moves) {
            EXPECT_EQ(p, BlockFrame(0, 10)) << c.typed;
            EXPECT_EQ(EditText(1015), c.shown) << c.typed;
        } else {
            EXPECT_EQ(owner.calls.back().position, BlockFrame(0, 77));
            bar.ShowCurrentPosition({0, 10});
        }
    }
}

TEST_F(Playbar, TypedSecondsAtTheRecordRate)
{
    bar.SetRecordRate(1000);
    bar.ShowCurrentPosition({0, 10});
    bar.ParseCurFrameText("", "0.5", true);
    Pump();
    ASSERT_EQ(owner.Count("position"), 1u);
    EXPECT_EQ(owner.calls.back().position, BlockFrame(0, 500));
}

TEST_F(Playbar, LeavingTheCurrentEditNotesTheRoundedFrame)
{
    owner.roundBy = 2;
    bar.ShowCurrentPosition({0, 10});
    bar.Half().Edit(0)->setText("12a");
    bar.Half().Edit(0)->setEnabled(true);
    bar.Half().Edit(0)->setFocus();
    bar.Half().Edit(1)->setEnabled(true);
    bar.Half().Edit(1)->setFocus(); // leaves the current-frame edit
    QEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(bar.Half().Edit(0), &out);
    EXPECT_EQ(EditText(1015), "+00000010");
    ASSERT_GE(owner.Count("note"), 1u);
    EXPECT_EQ(owner.calls.back().position, BlockFrame(0, 12));
}

TEST_F(Playbar, RangeEditsAreChecked)
{
    bar.ShowPlayRange({0, 100}, {0, 200});
    Pump();
    owner.calls.clear();
    // A start behind the end is refused; the band stays.
    bar.SetSelStart({0, 300});
    Pump();
    EXPECT_EQ(Slider()->GetSelStart(), 100);
    EXPECT_EQ(owner.Count("start"), 1u);
    EXPECT_EQ(owner.calls.back().position, BlockFrame(0, 100));
    // An end equal to the start is accepted.
    bar.SetSelEnd({0, 100});
    Pump();
    EXPECT_EQ(Slider()->GetSelEnd(), 100);
    EXPECT_EQ(owner.calls.back().what, "end");
    EXPECT_EQ(owner.calls.back().position, BlockFrame(0, 100));
}

TEST_F(Playbar, WholeBlockPlayRangeShowsNoBand)
{
    Load(ThreeBlocks());
    bar.ShowPlayRange({1, 0}, {1, -1});
    EXPECT_EQ(Slider()->GetSelStart(), Slider()->GetMin());
    EXPECT_EQ(Slider()->GetSelEnd(), Slider()->GetMin());
}

TEST_F(Playbar, PlayStateIconChangesWithTheKindOnly)
{
    EXPECT_EQ(bar.Half().PlayStateIcon(), -1);
    bar.SetPlayStateIcon(0);
    EXPECT_EQ(bar.Half().PlayStateIcon(), 0);
    auto* icon = BarControlAs<QLabel>(&bar, 1199);
    const qint64 stopped = icon->pixmap().cacheKey();
    bar.SetPlayStateIcon(0);
    EXPECT_EQ(icon->pixmap().cacheKey(), stopped);
    bar.SetPlayStateIcon(1);
    EXPECT_NE(icon->pixmap().cacheKey(), stopped);
}

TEST_F(Playbar, BlockComboWithOneItemStaysDisabled)
{
    bar.EnableBlockCombo(1233, true);
    EXPECT_FALSE(BarControl(&bar, 1233)->isEnabled());
    Load(ThreeBlocks());
    bar.EnableBlockCombo(1233, true);
    EXPECT_TRUE(BarControl(&bar, 1233)->isEnabled());
}

TEST_F(Playbar, FrameMarksInsideTheRecordingReachTheSlider)
{
    Load(Single(0, 1000));
    bar.SetFrameMarks("5 10 1000");
    EXPECT_EQ(bar.GetSliderText(), "5 10");
    EXPECT_EQ(Slider()->Control()->Model().Marks(), (std::vector<int32_t>{5, 10}));
}

TEST_F(Playbar, PendingMessageIsPostedOnce)
{
    bar.SetPendingMessage(0x8064);
    bar.PostPendingMessage();
    bar.PostPendingMessage();
    EXPECT_EQ(owner.Count("deferred"), 1u);
}

// Where the typed text starts to show in the edit: 0 when the whole text
// is in view (the edit scrolls a text too long for it to its end).
int FirstShownCharacter(QLineEdit& edit, const QString& text)
{
    edit.setText(text);
    edit.end(false);
    return edit.cursorPositionAt(QPoint(edit.contentsRect().left() + 3, edit.height() / 2));
}

// The counter's longest time text shows whole in every frame edit of both
// bars, in both languages of the string tables.
TEST(PlaybarEdits, TheLongestTimeShowsWholeInEveryFrameEdit)
{
    const QString longest = QStringLiteral("+0000.000000");
    for (const win::WORD language : {win::LANG_ENGLISH_US, win::LANG_JAPANESE}) {
        SCOPED_TRACE(language);
        win::SetStringLanguage(language);
        FakeOwner owner;
        CToolBarkt main;
        main.Create(nullptr, &owner);
        CToolBarSubkt two;
        two.Create(nullptr, &owner);
        std::vector<QLineEdit*> edits;
        for (QWidget* bar : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&two)})
            for (auto* edit : bar->findChildren<CFrameNoEdit*>())
                edits.push_back(edit);
        ASSERT_EQ(edits.size(), 9u) << "three in the main bar, three in each half of the two-pane bar";
        for (QLineEdit* edit : edits) {
            EXPECT_EQ(FirstShownCharacter(*edit, longest), 0) << edit->objectName().toStdString() << " "
                                                                << edit->width();
            EXPECT_EQ(edit->text(), longest);
        }
    }
    win::SetStringLanguage(win::LANG_ENGLISH_US);
}

// No frame edit covers a control beside it (the block box on its left, the
// unit above its right end, the next block box, the rate box), in either
// bar and either language, and every control lies within the bar's width.
// The two-pane bar's block boxes are never shown.
TEST(PlaybarEdits, NoFrameEditCoversANeighbour)
{
    struct Case {
        const char* name;
        bool twoPane;
        win::WORD language;
    };
    const Case cases[] = {
        {"single bar, English", false, win::LANG_ENGLISH_US},
        {"single bar, Japanese", false, win::LANG_JAPANESE},
        {"two-pane bar, English", true, win::LANG_ENGLISH_US},
        {"two-pane bar, Japanese", true, win::LANG_JAPANESE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win::SetStringLanguage(c.language);
        FakeOwner owner;
        CToolBarkt main;
        CToolBarSubkt two;
        QWidget* bar = &main;
        if (c.twoPane) {
            two.Create(nullptr, &owner);
            bar = &two;
        } else {
            main.Create(nullptr, &owner);
        }
        const auto edits = bar->findChildren<CFrameNoEdit*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(edits.size(), c.twoPane ? 6 : 3);
        const auto controls = bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (CFrameNoEdit* edit : edits) {
            for (QWidget* other : controls) {
                if (other == edit || other->isHidden())
                    continue;
                EXPECT_FALSE(edit->geometry().intersects(other->geometry()))
                    << edit->objectName().toStdString() << " covers " << other->objectName().toStdString() << " ("
                    << other->metaObject()->className() << ")";
            }
        }
        for (QWidget* other : controls)
            if (!other->isHidden())
                EXPECT_LT(other->geometry().right(), bar->sizeHint().width()) << other->objectName().toStdString();
        if (!c.twoPane)
            for (int block : {kMainBarIds.curBlock, kMainBarIds.startBlock, kMainBarIds.endBlock})
                EXPECT_FALSE(BarControl(bar, block)->isHidden()) << "the block box " << block << " shows";
    }
    win::SetStringLanguage(win::LANG_ENGLISH_US);
}

TEST(PlaybarButtons, CommandsWithoutAHandlerAreGreyed)
{
    ui::CommandTarget target;
    int stops = 0;
    target.MapCommand(kCmdStopPlaying, [&] { ++stops; });
    ui::CommandRouter router;
    router.SetRouteSource([&] { return ui::CommandRoute{&target}; });
    CToolBarkt bar;
    bar.Create(&router, nullptr);
    router.UpdateIdle();
    auto* stop = BarControlAs<QAbstractButton>(&bar, 1036);
    auto* play = BarControlAs<QAbstractButton>(&bar, 1037);
    ASSERT_TRUE(stop && play);
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_FALSE(play->isEnabled());
    stop->click();
    EXPECT_EQ(stops, 1);
}

// The transport buttons are greyed while the layout moves its panes and
// come back as they were: a button the router had greyed stays greyed, and a
// shorter list leaves the buttons past its end alone.
TEST(PlaybarButtons, PlayButtonStatesAreKeptGreyedAndGivenBack)
{
    CToolBarkt bar;
    bar.Create(nullptr, nullptr);
    const std::vector<int> ids = {1033, 1035, 1036, 1037, 1038, 1039, 1042, 1044, 1111, 1113};
    std::vector<QWidget*> buttons;
    for (int id : ids) {
        buttons.push_back(BarControl(&bar, id));
        ASSERT_NE(buttons.back(), nullptr) << id;
        buttons.back()->setEnabled(true);
    }
    buttons[3]->setEnabled(false); // Play, greyed by its rule
    std::vector<bool> states = {true, true};
    bar.SetPlayButtonStates(false, states);
    ASSERT_EQ(states.size(), ids.size()) << "the list is made anew";
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(states[i], i != 3) << ids[i];
        EXPECT_FALSE(buttons[i]->isEnabled()) << ids[i];
    }
    bar.SetPlayButtonStates(true, states);
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(buttons[i]->isEnabled(), i != 3) << ids[i];

    std::vector<bool> shorter = {false, false};
    bar.SetPlayButtonStates(true, shorter);
    for (size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(buttons[i]->isEnabled(), i >= 2 && i != 3) << ids[i];
}

class TwoPaneBar : public testing::Test {
protected:
    void SetUp() override
    {
        bar.Create(nullptr, &owner);
        for (int half = 0; half < 2; ++half) {
            PlaybarHalf& h = bar.Half(half);
            h.SetBlockList(0, Single(0, 99));
            h.SetSliderRange({0, 0}, {0, 99});
        }
        Pump();
        owner.calls.clear();
    }
    FakeOwner owner;
    CToolBarSubkt bar;
};

TEST_F(TwoPaneBar, RightHalfMovesOnlyPaneOne)
{
    bar.Right().ShowPosition({0, 30});
    Pump();
    ASSERT_EQ(owner.Count("position"), 1u);
    EXPECT_EQ(owner.calls[0].pane, 1);
    EXPECT_EQ(bar.Left().Slider()->GetPosition(), 0);
    EXPECT_EQ(bar.GetCurrentFrame(1), 30);
    EXPECT_EQ(bar.GetCurrentFrame(0), 0);
}

TEST_F(TwoPaneBar, RateListSelectsTheNormalRate)
{
    bar.SetPlayRateList(0, {"<-", "->->->", "->"});
    bar.SetPlayRateList(1, {"<-", "->"});
    EXPECT_EQ(bar.Left().RateCombo()->currentText(), "->->->");
    EXPECT_EQ(bar.Right().RateCombo()->currentIndex(), 0);
}

TEST_F(TwoPaneBar, SliderRangeKeepsTheFrameOffset)
{
    bar.Left().SetBlockList(0, Single(100, 300));
    bar.Left().SetSliderRange({0, 100}, {0, 300});
    EXPECT_EQ(bar.Left().FrameOffset(), -100);
}

TEST_F(TwoPaneBar, EnablingLeavesSlidersAndBlockCombos)
{
    bar.EnableSlider(true);
    BarControl(&bar, 2550)->setEnabled(true);
    bar.EnableControls(false);
    EXPECT_TRUE(bar.Left().Slider()->GetEnabled());
    EXPECT_TRUE(BarControl(&bar, 2550)->isEnabled());
    EXPECT_FALSE(BarControl(&bar, 2551)->isEnabled());
    EXPECT_FALSE(BarControl(&bar, 2576)->isEnabled());
    EXPECT_FALSE(BarControl(&bar, 2563)->isEnabled());
    bar.EnableControls(true);
    EXPECT_TRUE(BarControl(&bar, 2575)->isEnabled());
    EXPECT_TRUE(bar.Right().EditInput());
}

} // namespace
