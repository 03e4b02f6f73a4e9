// The playback toolbar as the layout uses it: each draw of the layout gives
// the position edits as many digits as the time display needs, and a move of
// the layout to a position leaves the transport buttons as they were.

#include "RunningProgram.h"

#include "controls/ui/FrameNoEdit.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/ToolBarkt.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "platform/app/MessageBoxAnswers.h"

#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <QTest>

#include <filesystem>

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
    QTest::qWait(20);
    QTest::keyClick(view->viewport(), c.key, c.modifiers);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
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

} // namespace
