// The T=0 dialogs in the whole program: opened by the main window's
// commands, their presses reach the recording through the dispatcher and
// the document's trigger-frame rewrite on a copy of a fixture recording; a
// press after the dialog was refreshed is taken like the first; burst
// recordings, split recordings and frame numbers out of range are refused
// with their messages and change nothing.

#include "app/ui/RunningProgram.h"

#include "TvrsFixtures.h"
#include "app/ui/MainFrame.h"
#include "outside/tvrs/Container.h"
#include "app/Menu120CommandIds.h"
#include "app/T0DialogRules.h"
#include "app/ui/T0SettingDlg.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using program_test::RunningProgram;

class T0SettingDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    // Blocks 0: -10..9 and 1: -8..7 (triggers at 0); one block of 20 frames
    // is a burst recording.
    CTvrsDoc* Open(std::vector<int32_t> blocks = {20, 16}, int parts = 1)
    {
        tvrsfix::Options o;
        o.blockFrames = std::move(blocks);
        o.parts = parts;
        path_ = program_.Path("rec.tvr");
        EXPECT_FALSE(tvrsfix::WriteRecording(path_, o).empty());
        EXPECT_TRUE(program_.Documents().OpenDocumentFile(path_));
        QCoreApplication::processEvents();
        DocChildFrame* frame = program_.ActiveFrame();
        return frame ? dynamic_cast<CTvrsDoc*>(&frame->Doc()) : nullptr;
    }
    // The trigger frames as a new document opening the files finds them.
    std::vector<int32_t> TriggersOnDisk(size_t blocks = 2) const
    {
        CTvrsDoc fresh;
        EXPECT_TRUE(fresh.OpenFiles(path_));
        std::vector<int32_t> t;
        for (size_t b = 0; b < blocks; ++b)
            t.push_back(fresh.GetTrigFrameValue(static_cast<int16_t>(b)));
        return t;
    }
    T0SettingDlg* Dialog(T0Mode mode) const
    {
        for (T0SettingDlg* dlg : program_.MainFrame().findChildren<T0SettingDlg*>())
            if (dlg->Mode() == mode)
                return dlg;
        return nullptr;
    }
    T0SettingDlg* Show(uint32_t command, T0Mode mode)
    {
        EXPECT_TRUE(program_.Command(command));
        T0SettingDlg* dlg = Dialog(mode);
        EXPECT_TRUE(dlg && dlg->isVisible());
        return dlg;
    }
    static void Press(T0SettingDlg* dlg, const char* button)
    {
        auto* b = dlg->findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    static void TypeNumber(T0SettingDlg* dlg, const QString& text)
    {
        auto* edit = dlg->findChild<QLineEdit*>("frameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText(text);
    }
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const auto& asked : boxes_.Asked())
            texts.push_back(asked.text);
        return texts;
    }

    ui::MessageBoxAnswers boxes_;
    RunningProgram program_;
    std::string path_;
};

TEST_F(T0SettingDialog, SetTakesPressesAlsoAfterARefreshAndSurvivesReopening)
{
    CTvrsDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(0, 4)));
    T0SettingDlg* dlg = Show(kCmdT0Setting, T0Mode::Set);
    ASSERT_NE(dlg, nullptr);
    Press(dlg, "currentBlock");
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{4, 0})) << "frame 4 of block 0 is its T=0";
    EXPECT_EQ(doc->GetTrigFrameValue(0), 4) << "the document opened the files again";
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 0)) << "the shown picture is T=0 now";
    EXPECT_EQ(doc->GetFirstFrame(), BlockFrame(0, -14)) << "block 0 counts from the new T=0";

    // Hidden and shown again: the dialogs are refreshed for the document.
    ASSERT_TRUE(program_.Command(kCmdT0Setting));
    EXPECT_FALSE(dlg->isVisible());
    ASSERT_TRUE(program_.Command(kCmdT0Setting));
    ASSERT_TRUE(dlg->isVisible());
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(1, -2)));
    Press(dlg, "currentBlock");
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{4, -2})) << "a press after a refresh is taken";

    // Block 1 counts from its T=0 at the recorded -2: its frame 3 was
    // recorded as 1.
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(1, 3)));
    Press(dlg, "allBlocks");
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{1, 1})) << "every block takes the current frame's T=0";
    EXPECT_EQ(doc->GetCurFrame(), BlockFrame(1, 0)) << "the same picture, now T=0";
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

// A test opened after File > Open makes a second document on the same
// files: after T=0 in the recording's window it opens them again and counts
// from the new T=0 too, its picture in place.
TEST_F(T0SettingDialog, ASecondDocumentOnTheFilesFollowsTheRewrite)
{
    CTvrsDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    auto* pane = dynamic_cast<CTvrsDoc*>(program_.Documents().OpenRecording(path_));
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane, doc) << "a document of its own";
    ASSERT_TRUE(pane->SetCurFrame(BlockFrame(0, 6)));
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(0, 4)));
    Press(Show(kCmdT0Setting, T0Mode::Set), "currentBlock");
    ASSERT_EQ(TriggersOnDisk(), (std::vector<int32_t>{4, 0}));
    EXPECT_EQ(pane->GetTrigFrameValue(0), 4) << "the second document opened the files again";
    EXPECT_EQ(pane->GetFirstFrame(), BlockFrame(0, -14));
    EXPECT_EQ(pane->GetCurFrame(), BlockFrame(0, 2)) << "its picture, recorded as 6, counts from the new T=0";
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(T0SettingDialog, ResetWritesZeroForTheBlockOrAllBlocks)
{
    CTvrsDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(1, 5)));
    Press(Show(kCmdT0Setting, T0Mode::Set), "allBlocks");
    ASSERT_EQ(TriggersOnDisk(), (std::vector<int32_t>{5, 5}));

    T0SettingDlg* reset = Show(kCmdT0Reset, T0Mode::Reset);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->windowTitle(), "T=0 Reset");
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(1, 0)));
    Press(reset, "currentBlock");
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{5, 0}));
    Press(reset, "allBlocks");
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{0, 0}));
    EXPECT_TRUE(Boxes().empty()) << Boxes().front();
}

TEST_F(T0SettingDialog, FrameNumberGivesTheCurrentFrameTheTypedNumberOrRefusesOutOfRange)
{
    CTvrsDoc* doc = Open();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(1, 2)));
    T0SettingDlg* dlg = Show(kCmdFrameNumberSetting, T0Mode::FrameNumber);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->findChild<QLineEdit*>("frameEdit")->text(), "2") << "the current frame number";
    TypeNumber(dlg, "5");
    Press(dlg, "currentBlock");
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{0, -3})) << "frame 2 lies 5 frames after T=0";
    EXPECT_TRUE(Boxes().empty());

    // Block 1 ends at 7: 7 + 2147483647 - 2 leaves the range.
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(1, 2)));
    TypeNumber(dlg, "2147483647");
    Press(dlg, "currentBlock");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "The frame number that you input is not able to set.\nit is out of effective range.");
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{0, -3})) << "nothing changed";
}

TEST_F(T0SettingDialog, KeysRunTheCommands)
{
    ASSERT_NE(Open(), nullptr);
    CMainFrame& frame = program_.MainFrame();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_NE(Dialog(T0Mode::Set), nullptr);
    EXPECT_TRUE(Dialog(T0Mode::Set)->isVisible());
    QTest::keyClick(&frame, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_NE(Dialog(T0Mode::FrameNumber), nullptr);
    QTest::keyClick(&frame, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_NE(Dialog(T0Mode::Reset), nullptr);
    EXPECT_EQ(Dialog(T0Mode::Reset)->windowTitle(), "T=0 Reset");
}

TEST_F(T0SettingDialog, EnterInTheFrameNumberKeepsTheDialogOpen)
{
    ASSERT_NE(Open(), nullptr);
    T0SettingDlg* dlg = Show(kCmdFrameNumberSetting, T0Mode::FrameNumber);
    ASSERT_NE(dlg, nullptr);
    auto* edit = dlg->findChild<QLineEdit*>("frameEdit");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dlg->isVisible());
    dlg->findChild<QPushButton*>("currentBlock")->setFocus();
    QTest::keyClick(dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg->isVisible()) << "elsewhere Enter hides it like Close";
}

// One block of 20 frames (-10..9) recorded in the mode named (property
// 138: "BURST" or "LINEAR"), trigger at 0.
bool WriteModeRecording(const std::string& path, const std::string& mode)
{
    tvrsfix::Options o;
    o.blockFrames = {20};
    tvrs::Header header;
    header.format = o.format;
    header.width = o.width;
    header.height = o.height;
    header.recordingId = o.recordingId;
    tvrs::ContainerWriter writer(path, header);
    tvrs::BlockRecord block;
    block.first = -10;
    block.last = 9;
    block.timeUs = tvrsfix::BlockTime(0);
    for (int32_t f = block.first; f <= block.last; ++f) {
        tvrs::IndexEntry e;
        e.frame = f;
        e.exposureNs = 500'000;
        e.timeUs = block.timeUs + f * 1000;
        e.flags = tvrs::kFlagTimeValid;
        if (!writer.AddFrame(e, tvrsfix::MakeFrame(o, f - block.first)))
            return false;
    }
    tvrs::PropertyMap p = tvrsfix::Properties(o);
    p[138] = mode;
    p[16] = mode == "BURST" ? "4" : "5";
    return writer.Finish(p, {block});
}

struct RefusalRow {
    const char* name;
    const char* recordingMode;
    uint32_t command;
    T0Mode mode;
    const char* message;
};

class BurstAndLinearRefusal : public T0SettingDialog, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(BurstAndLinearRefusal, EveryPressIsToldWhyAndChangesNothing)
{
    path_ = program_.Path("rec.tvr");
    ASSERT_TRUE(WriteModeRecording(path_, GetParam().recordingMode));
    ASSERT_TRUE(program_.Documents().OpenDocumentFile(path_));
    QCoreApplication::processEvents();
    auto* doc = dynamic_cast<CTvrsDoc*>(&program_.ActiveFrame()->Doc());
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->IsBurstRecording() || doc->IsLinearRecording());
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(0, 3)));
    T0SettingDlg* dlg = Show(GetParam().command, GetParam().mode);
    ASSERT_NE(dlg, nullptr);
    // Pressed twice: the refusal stays, and nothing is written either time.
    Press(dlg, "currentBlock");
    Press(dlg, "currentBlock");
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0], GetParam().message);
    EXPECT_EQ(Boxes()[1], GetParam().message);
    EXPECT_EQ(TriggersOnDisk(1), (std::vector<int32_t>{0}));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BurstAndLinearRefusal,
    ::testing::Values(
        RefusalRow{"BurstSet", "BURST", kCmdT0Setting, T0Mode::Set,
                   "T=0 cannot be set to the BURST or LINEAR recorded image."},
        RefusalRow{"BurstReset", "BURST", kCmdT0Reset, T0Mode::Reset,
                   "T=0 cannot be reset to the BURST or LINEAR recorded image."},
        RefusalRow{"BurstFrameNumber", "BURST", kCmdFrameNumberSetting, T0Mode::FrameNumber,
                   "Frame Number Setting cannot be set to the BURST or LINEAR recorded image."},
        RefusalRow{"LinearSet", "LINEAR", kCmdT0Setting, T0Mode::Set,
                   "T=0 cannot be set to the BURST or LINEAR recorded image."},
        RefusalRow{"LinearFrameNumber", "LINEAR", kCmdFrameNumberSetting, T0Mode::FrameNumber,
                   "Frame Number Setting cannot be set to the BURST or LINEAR recorded image."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(T0SettingDialog, SplitRecordingIsRefusedBeforeAnythingChanges)
{
    CTvrsDoc* doc = Open({20, 16}, 3);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->FileSet().Files().size(), 3u);
    ASSERT_TRUE(doc->SetCurFrame(BlockFrame(0, 4)));
    T0SettingDlg* dlg = Show(kCmdT0Setting, T0Mode::Set);
    ASSERT_NE(dlg, nullptr);
    Press(dlg, "currentBlock");
    Press(dlg, "allFiles");
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0], "The T0 frame of the connected TVRS cannot be changed. ");
    EXPECT_EQ(Boxes()[1], "The T0 frame of the connected TVRS cannot be changed. \n\t" + path_);
    EXPECT_EQ(TriggersOnDisk(), (std::vector<int32_t>{0, 0}));
}

} // namespace
