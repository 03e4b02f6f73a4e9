// The playback toolbar as the layout uses it: each draw of the layout gives
// the position edits as many digits as the time display needs, a move of
// the layout to a position leaves the transport buttons as they were, the
// layout window's steps tell whether they moved the layout, and
// the sample test plays through every block of its four-pane layout to the
// layout's end, each position it shows one the user can type, with the
// report's batch of frames accepted by Create.

#include "ReportRun.h"
#include "RunningProgram.h"

#include "SampleTest.h"
#include "controls/ui/FrameNoEdit.h"
#include "docview/BNLightPlayThread.h"
#include "docview/FrameCommandIds.h"
#include "docview/PlayerClock.h"
#include "docview/ui/PlaybarHalf.h"
#include "filedocs/Menu128CommandIds.h"
#include "options/AppSettingsStore.h"
#include "outside/tvrs/ConverterClass.h"
#include "options/ui/ReportExportDlg.h"
#include "options/ui/ReportExportTargetFrameDlg.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/ToolBarkt.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/com/HResult.h"
#include "platform/win/Wait.h"

#include "SampleRecordings.h"
#include "support/NoDeadline.h"
#include "support/SteppedPlayerClock.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <filesystem>
#include <vector>

namespace {

using program_test::RunningProgram;

struct OpenLayout {
    OpenLayout()
    {
        if (!program.Started())
            return;
        const std::string folder = program.Path("Test_P");
        std::filesystem::create_directories(folder);
        sample::AviOptions movie;
        movie.frames = 30;
        for (const char* name : {"/a.avi", "/b.avi"})
            if (!sample::WriteAvi(folder + name, movie))
                return;
        if (program.Tests().OpenTestFolder(2, folder, -1) != 1)
            return;
        QCoreApplication::processEvents();
        frame = program.Tests().LayoutFrame();
        MainFramePlaybars* bars = MainFramePlaybars::Of(&program.MainFrame());
        bar = bars ? bars->MainBar() : nullptr;
    }

    ui::MessageBoxAnswers boxes;
    RunningProgram program;
    CThumbnailChildFrame* frame = nullptr;
    CToolBarkt* bar = nullptr;
};

TEST(LayoutPlaybar, EachDrawOfTheLayoutGivesThePositionEditsTheTimeDisplaysDigits)
{
    OpenLayout layout;
    ASSERT_TRUE(layout.frame && layout.bar);
    for (const int time100ns : {1, 0, 1}) {
        layout.program.App().Settings().option.dispTime100nsec = time100ns;
        layout.frame->LayoutView()->RefreshPanes(false);
        for (int which = 0; which < 3; ++which) {
            CFrameNoEdit* edit = layout.bar->Half().Edit(which);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->maxLength(), time100ns ? 13 : 12) << "edit " << which;
        }
    }
}

TEST(LayoutPlaybar, AMoveOfTheLayoutGivesTheTransportButtonsBackAsTheyWere)
{
    OpenLayout layout;
    ASSERT_TRUE(layout.frame && layout.bar);
    QWidget* play = BarControl(layout.bar, 1037);
    QWidget* step = BarControl(layout.bar, 1038);
    ASSERT_TRUE(play && step);
    play->setEnabled(false);
    step->setEnabled(true);
    CThumbnailDoc& doc = layout.frame->Layout();
    ASSERT_FALSE(doc.IsPlaying());
    for (const int32_t frame : {5, 12, 0}) {
        doc.SetCurFrame(BlockFrame(0, frame));
        EXPECT_EQ(doc.GetCurFrame().frame, frame);
        EXPECT_FALSE(play->isEnabled()) << "frame " << frame;
        EXPECT_TRUE(step->isEnabled()) << "frame " << frame;
    }
}

// The keys in a pane of the layout: the playback accelerators are the Ctrl
// ones; a plain key moves nothing (the arrows move a selected overlay only,
// and none is selected here).
enum class KeyEffect { Forward, Back, ToStart, ToEnd, Plays, Nothing };

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    KeyEffect effect;
};

class LayoutKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(LayoutKeys, KeyInAPaneDoesWhatTheAcceleratorsGive)
{
    const KeyCase& c = GetParam();
    OpenLayout layout;
    ASSERT_TRUE(layout.frame && layout.bar);
    layout.program.MainFrame().activateWindow();
    CThumbnailDoc& doc = layout.frame->Layout();
    CThumbnailView* view = layout.frame->LayoutView();
    const int32_t first = doc.GetStartFrame().frame;
    const int32_t last = doc.GetEndFrame().frame;
    ASSERT_GT(last - first, 10);
    const int32_t middle = first + 10;
    doc.SetCurFrame(BlockFrame(0, middle));
    view->viewport()->setFocus(Qt::OtherFocusReason);
    // The accelerators reach the pane once the window system has made its
    // window the active one, however long that takes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->viewport()->hasFocus(); }, testing_support::kNoDeadline));
    QTest::keyClick(view->viewport(), c.key, c.modifiers);
    if (c.effect == KeyEffect::Nothing) {
        // Nothing to wait for: the events the key posted are given a while.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(20);
        }
    } else {
        // A play is started by the layout's own player thread: waited for
        // however long a loaded machine takes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return doc.GetCurFrame().frame != middle || doc.IsPlaying(); },
                                    testing_support::kNoDeadline));
        QCoreApplication::processEvents();
    }
    const int32_t now = doc.GetCurFrame().frame;
    const bool playing = doc.IsPlaying();
    if (playing)
        doc.Stop();
    switch (c.effect) {
    case KeyEffect::Forward: EXPECT_EQ(now, middle + 1); break;
    case KeyEffect::Back: EXPECT_EQ(now, middle - 1); break;
    case KeyEffect::ToStart: EXPECT_EQ(now, first); break;
    case KeyEffect::ToEnd: EXPECT_EQ(now, last); break;
    case KeyEffect::Plays: EXPECT_TRUE(playing); break;
    case KeyEffect::Nothing:
        EXPECT_EQ(now, middle);
        EXPECT_FALSE(playing);
        break;
    }
    if (c.effect != KeyEffect::Plays)
        EXPECT_FALSE(playing);
    EXPECT_TRUE(layout.boxes.Asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Pane, LayoutKeys,
    testing::Values(KeyCase{"CtrlRight", Qt::Key_Right, Qt::ControlModifier, KeyEffect::Forward},
                    KeyCase{"CtrlLeft", Qt::Key_Left, Qt::ControlModifier, KeyEffect::Back},
                    KeyCase{"CtrlHome", Qt::Key_Home, Qt::ControlModifier, KeyEffect::ToStart},
                    KeyCase{"CtrlEnd", Qt::Key_End, Qt::ControlModifier, KeyEffect::ToEnd},
                    KeyCase{"CtrlSpace", Qt::Key_Space, Qt::ControlModifier, KeyEffect::Plays},
                    KeyCase{"Right", Qt::Key_Right, Qt::NoModifier, KeyEffect::Nothing},
                    KeyCase{"Left", Qt::Key_Left, Qt::NoModifier, KeyEffect::Nothing},
                    KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, KeyEffect::Nothing},
                    KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, KeyEffect::Nothing},
                    KeyCase{"End", Qt::Key_End, Qt::NoModifier, KeyEffect::Nothing},
                    KeyCase{"PageDown", Qt::Key_PageDown, Qt::NoModifier, KeyEffect::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// The layout window's steps as a caller that repeats them sees them: each
// answers whether the layout moved, so a repeat ends at either end of the
// range and while the layout is busy.
enum class StepFrom { Middle, Start, End };

struct StepCase {
    const char* name;
    bool forward;
    StepFrom from;
    bool busy;
    bool moved;
    int32_t by; // frames moved
};

class LayoutSteps : public testing::TestWithParam<StepCase> {};

TEST_P(LayoutSteps, EachStepAnswersWhetherTheLayoutMoved)
{
    const StepCase& c = GetParam();
    OpenLayout layout;
    ASSERT_TRUE(layout.frame && layout.bar);
    CThumbnailDoc& doc = layout.frame->Layout();
    const int32_t first = doc.GetStartFrame().frame;
    const int32_t last = doc.GetEndFrame().frame;
    ASSERT_GT(last - first, 10);
    const int32_t from = c.from == StepFrom::Start ? first : c.from == StepFrom::End ? last : first + 10;
    doc.SetCurFrame(BlockFrame(0, from));
    ASSERT_EQ(doc.GetCurFrame().frame, from);
    CThumbnailDoc::BusyHold hold;
    if (c.busy)
        hold = doc.HoldBusy();
    const bool moved = c.forward ? layout.frame->StepForwardMoved() : layout.frame->StepBackwardMoved();
    EXPECT_EQ(moved, c.moved);
    // The layout goes there once the bar's notice arrives.
    if (c.moved)
        ASSERT_TRUE(QTest::qWaitFor([&] { return doc.GetCurFrame().frame != from; }, testing_support::kNoDeadline));
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.GetCurFrame().frame, from + c.by);
    EXPECT_FALSE(doc.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Frame, LayoutSteps,
    testing::Values(StepCase{"ForwardFromTheMiddle", true, StepFrom::Middle, false, true, 1},
                    StepCase{"BackFromTheMiddle", false, StepFrom::Middle, false, true, -1},
                    StepCase{"ForwardAtTheEnd", true, StepFrom::End, false, false, 0},
                    StepCase{"BackAtTheStart", false, StepFrom::Start, false, false, 0},
                    StepCase{"ForwardAtTheStart", true, StepFrom::Start, false, true, 1},
                    StepCase{"ForwardWhileBusy", true, StepFrom::Middle, true, false, 0},
                    StepCase{"BackWhileBusy", false, StepFrom::Middle, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A position as the bar shows it: the block combo's text (blocks count from
// 1) and the frame edit's.
struct Shown {
    std::string block;
    std::string frame;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) { return out << shown.block << " | " << shown.frame; }

Shown ShownPosition(CToolBarkt& bar)
{
    return {bar.Half().BlockCombo(0)->currentText().toStdString(), bar.Half().Edit(0)->text().toStdString()};
}

BlockFrame PositionOf(const Shown& shown) { return BlockFrame(int16_t(std::stoi(shown.block) - 1), std::stoi(shown.frame)); }

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
}

// The sample test as the user meets it: the four-pane layout opened by its
// command, a pane clicked, the start by Ctrl+Home and play by Ctrl+Space.
// Each position the bar shows while it plays lies in the layout's blocks,
// the block goes up as the count passes a block's end, play ends at the
// layout's last position (where Ctrl+End goes), and each position shown can
// be typed into the bar to go there. The report's "Add frames" then lists
// frames its Create accepts.
class SampleLayoutPlaybar : public testing::Test {
protected:
    // The converter server the program loads for its recordings.
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

TEST_F(SampleLayoutPlaybar, TheSampleTestPlaysThroughEveryBlockToTheLayoutsEnd)
{
    testing_support::SteppedPlayerClock clock;
    BNLightPlayerFactory players(clock);
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    CBNLightDoc::SetPlayerFactory(&players);
    // The sample's movies and its recordings' blocks and rates, in small frames.
    const std::string folder = program.Path("VARIR-Sample");
    ASSERT_EQ(sample::WriteSampleTest(folder, 120, 64, 64), std::vector<std::string>{});
    QTimer poll;
    program_test::AnswerFolderChooser(poll, folder);
    ASSERT_TRUE(program.Command(kCmdOpenLayout4));
    Settle();
    ASSERT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
    CThumbnailDoc& layout = frame->Layout();
    CToolBarkt* bar = MainFramePlaybars::Of(&program.MainFrame())->MainBar();
    ASSERT_NE(bar, nullptr);
    frame->LayoutView()->resize(640, 480);
    Settle();
    const PixelRect pane = layout.GetImageLayout().GetImageRect(0);
    QTest::mouseClick(frame->LayoutView()->viewport(), Qt::LeftButton, {},
                      QPoint((pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2));

    ASSERT_TRUE(program.Command(kKeyJumpToEnd));
    Settle();
    const Shown end = ShownPosition(*bar);
    EXPECT_EQ(end, (Shown{"4", "+00000019"}));
    ASSERT_TRUE(program.Command(kKeyJumpToStart));
    Settle();
    EXPECT_EQ(ShownPosition(*bar), (Shown{"1", "-00000100"}));

    const SBILIST blocks = layout.GetBlockList();
    const auto inBlocks = [&](const BlockFrame& p) {
        int32_t index = 0;
        return blocks.BlockFrameToIndex(p.block, p.frame, index);
    };
    // The fastest rate of the bar's list that counts frames per second,
    // so that the movies' seconds play in a few hundred steps.
    QComboBox* rates = bar->Half().RateCombo();
    int fastest = -1;
    for (int i = 0; i < rates->count(); ++i) {
        bool number = false;
        const int rate = rates->itemText(i).toInt(&number);
        if (number && (fastest < 0 || rate > rates->itemText(fastest).toInt()))
            fastest = i;
    }
    ASSERT_GE(fastest, 0);
    rates->setCurrentIndex(fastest);
    emit rates->activated(fastest);
    ASSERT_TRUE(program.Command(kKeyStopOrPlay));
    // Started by the layout's player thread, however long that takes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return layout.IsPlaying(); }, testing_support::kNoDeadline));
    std::vector<Shown> shown{ShownPosition(*bar)};
    // The time moves on only while the player waits between its steps and
    // the bar shows where the layout stands: a slow machine sees every step.
    while (layout.IsPlaying()) {
        Settle();
        if (ShownPosition(*bar) != shown.back())
            shown.push_back(ShownPosition(*bar));
        if (clock.Waiting() && PositionOf(ShownPosition(*bar)) == layout.GetCurFrame())
            clock.Advance(20);
    }
    Settle();
    ASSERT_FALSE(layout.IsPlaying()) << "still playing at " << ShownPosition(*bar);
    if (ShownPosition(*bar) != shown.back())
        shown.push_back(ShownPosition(*bar));
    EXPECT_EQ(shown.back(), end);
    EXPECT_GT(shown.size(), 8u);
    int16_t block = 0;
    std::vector<int16_t> blocksShown;
    for (const Shown& at : shown) {
        const BlockFrame p = PositionOf(at);
        EXPECT_TRUE(inBlocks(p)) << at << " lies in none of the layout's blocks";
        EXPECT_GE(p.block, block) << at << " after block " << block + 1;
        block = p.block;
        if (blocksShown.empty() || blocksShown.back() != p.block)
            blocksShown.push_back(p.block);
    }
    EXPECT_EQ(blocksShown, (std::vector<int16_t>{0, 1, 2, 3}));

    // A position shown is one the user can type: its block chosen, its
    // frame typed, Enter.
    PlaybarHalf& half = bar->Half();
    program.MainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.MainFrame(), testing_support::kNoDeadline));
    for (const Shown& at : {shown[shown.size() / 3], shown[shown.size() / 2], shown.front()}) {
        half.BlockCombo(0)->setCurrentIndex(half.BlockCombo(0)->findText(QString::fromStdString(at.block)));
        CFrameNoEdit* edit = half.Edit(0);
        edit->setFocus();
        Settle();
        edit->selectAll();
        QTest::keyClicks(edit, QString::number(std::stoi(at.frame)));
        QTest::keyClick(edit, Qt::Key_Return);
        // However long the layout's player takes to go there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return layout.GetCurFrame() == PositionOf(at); },
                                    testing_support::kNoDeadline))
            << at;
        Settle();
        EXPECT_EQ(ShownPosition(*bar), at);
    }

    // The report's batch: from 0 s, every 20 frames, 3 frames.
    program.App().OptionStore().Options.Report.OpenOutputFolderAfterExported = 0;
    ASSERT_TRUE(program.Command(kCmdCreateReport));
    auto* dialog = frame->findChild<CReportExportDlg*>();
    ASSERT_NE(dialog, nullptr);
    CReportExportTargetFrameDlg* page = dialog->FramePage();
    page->findChild<QRadioButton*>("beginTime")->click();
    page->findChild<QLineEdit*>("beginValue")->setText("0");
    page->findChild<QRadioButton*>("intervalFrame")->click();
    page->findChild<QLineEdit*>("intervalValue")->setText("20");
    page->findChild<QRadioButton*>("countFrame")->click();
    page->findChild<QLineEdit*>("countValue")->setText("3");
    page->findChild<QPushButton*>("addFrames")->click();
    ASSERT_EQ(page->FrameCount(), 3);
    EXPECT_EQ(page->FrameList()->item(1, 1)->text(), "0.01");
    const ReportRunResult result = program_test::RunReport(*dialog, program.Path("report.docx"));
    EXPECT_EQ(result.outcome, ReportRunResult::Outcome::Written) << result.message;
    EXPECT_EQ(result.pages, 3);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    program.Screenshot("sample-layout-played");
}

} // namespace
