// T=0 in the layout as a user sets it: a T=0 that a pane refuses leaves
// every file as it was; one that is applied says so, without a box that
// tells of a failure.

#include "RunningProgram.h"
#include "SampleProgram.h"

#include "app/Menu120CommandIds.h"
#include "app/ui/T0SettingDlg.h"
#include "TvrsFixtures.h"
#include "docview/FrameCommandIds.h"
#include "filedocs/Menu128CommandIds.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

using program_test::RunningProgram;
using program_test::Settle;

// Every file under the folder with its bytes.
std::map<std::string, std::string> FilesOf(const std::string& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class SampleLayoutT0 : public program_test::WithConverterServer<> {};

// The sample's four-pane layout at block 1, +40 with the bottom-right pane
// chosen: SetT=0 sets every pane's T=0 at the frame it shows and says so,
// without a box; the recordings keep it in their files (the ".tvr" files
// rewritten in place, the movies' T=0 beside them).
TEST_F(SampleLayoutT0, SetT0OnTheSampleLayoutIsAppliedAndSaysSo)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = program_test::WriteSample(program, 120);
    ASSERT_FALSE(folder.empty());
    CThumbnailChildFrame* frame = program_test::OpenTest(program, folder);
    ASSERT_NE(frame, nullptr);
    frame->LayoutView()->resize(640, 480);
    BlockFrame at(0, 40);
    frame->Layout().SetCurFrame(at);
    Settle();
    const PixelRect pane = frame->Layout().GetImageLayout().GetImageRect(3);
    QTest::mouseClick(frame->LayoutView()->viewport(), Qt::LeftButton, {},
                      QPoint((pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2));
    Settle();
    const auto before = FilesOf(folder);
    ASSERT_TRUE(program.Command(kCmdPlaybarSetT0));
    Settle();
    program.Screenshot("t0-sample-applied");
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
    const QString said = program.MainFrame().statusBar()->currentMessage();
    EXPECT_TRUE(said.startsWith(QStringLiteral("T=0 set"))) << said.toStdString();
    for (int p = 0; p < 4; ++p) {
        CBNLightDoc* doc = frame->Layout().GetLayoutPaneDoc(p);
        EXPECT_TRUE(said.contains(QString::fromStdString(doc->GetFileTitle()))) << said.toStdString();
        EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 0)) << p;
    }
    const auto after = FilesOf(folder);
    for (const char* name : {"/Sample_1000fps.tvr", "/Sample_2000fps.tvr"})
        EXPECT_NE(after.at(folder + name), before.at(folder + name)) << name;
}

struct RefusalCase {
    const char* name;
    const char* secondMode; // the recording mode of the second pane's recording
    std::string box;        // what the user is told in a box
};

class LayoutT0Refusal : public program_test::WithConverterServer<testing::TestWithParam<RefusalCase>> {};

// A test of two recordings: SetT=0 over both is applied to both, or, when
// one of them refuses it (a burst recording), the refusal is told and no
// file changes, neither the refusing one's nor the other's.
TEST_P(LayoutT0Refusal, ARefusedT0ChangesNoFile)
{
    const RefusalCase& c = GetParam();
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = program.Path("Test_T");
    std::filesystem::create_directories(folder);
    tvrsfix::Options recording;
    ASSERT_FALSE(tvrsfix::WriteRecording(folder + "/a.tvr", recording).empty());
    recording.properties = {{138, c.secondMode}};
    ASSERT_FALSE(tvrsfix::WriteRecording(folder + "/b.tvr", recording).empty());
    ASSERT_EQ(program.Tests().OpenTestFolder(2, folder, -1), 1);
    Settle();
    CThumbnailChildFrame* frame = program.Tests().LayoutFrame();
    ASSERT_NE(frame, nullptr);
    BlockFrame at(0, 4);
    frame->Layout().SetCurFrame(at);
    Settle();
    const auto before = FilesOf(folder);
    ASSERT_TRUE(program.Command(kCmdPlaybarSetT0));
    Settle();
    const auto after = FilesOf(folder);
    program.Screenshot(std::string("t0-") + c.name);
    if (c.box.empty()) {
        EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
        EXPECT_NE(after, before);
        EXPECT_TRUE(program.MainFrame().statusBar()->currentMessage().startsWith(QStringLiteral("T=0 set")));
        return;
    }
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, c.box);
    EXPECT_EQ(after.size(), before.size()) << "a file written beside them";
    for (const auto& [name, bytes] : before)
        EXPECT_EQ(after.at(name), bytes) << name << " changed";
    EXPECT_TRUE(program.MainFrame().statusBar()->currentMessage().isEmpty());
    // The panes stay where they were.
    EXPECT_EQ(frame->Layout().GetLayoutPaneDoc(0)->GetCurFrame(), BlockFrame(0, 4));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LayoutT0Refusal,
    testing::Values(RefusalCase{"BothNormal", "NORMAL", ""},
                    RefusalCase{"OneBurst", "BURST", "T=0 cannot be set to the BURST or LINEAR recorded image."}),
    [](const auto& info) { return std::string(info.param.name); });

// The T=0 Setting dialog (Ctrl+Alt+T) opens at the right edge of the
// screen, inside it, and writes nothing before one of its buttons is
// pressed; the command again hides it.
TEST_F(SampleLayoutT0, TheT0SettingDialogOpensInsideTheScreenAndWritesNothingByItself)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = program.Path("Test_D");
    std::filesystem::create_directories(folder);
    tvrsfix::Options recording;
    ASSERT_FALSE(tvrsfix::WriteRecording(folder + "/a.tvr", recording).empty());
    ASSERT_FALSE(tvrsfix::WriteRecording(folder + "/b.tvr", recording).empty());
    ASSERT_EQ(program.Tests().OpenTestFolder(2, folder, -1), 1);
    program.MainFrame().show();
    Settle();
    const auto before = FilesOf(folder);
    ASSERT_TRUE(program.Command(kCmdT0Setting));
    Settle();
    const auto dialogs = program.MainFrame().findChildren<T0SettingDlg*>();
    ASSERT_EQ(dialogs.size(), 1);
    T0SettingDlg* dialog = dialogs.front();
    ASSERT_TRUE(dialog->isVisible());
    const QRect screen = dialog->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog->frameGeometry())) << "outside the screen";
    EXPECT_EQ(dialog->frameGeometry().right(), screen.right()) << "at the right edge";
    if (const char* shots = std::getenv("VARIR_SCREENSHOT_DIR"); shots && *shots)
        dialog->grab().save(QString::fromLatin1(shots) + QStringLiteral("/t0-dialog.png"));
    EXPECT_EQ(FilesOf(folder), before);
    ASSERT_TRUE(program.Command(kCmdT0Setting));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(FilesOf(folder), before);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

} // namespace
