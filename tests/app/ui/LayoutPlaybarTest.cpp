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

} // namespace
