// Independent play of the two-pane layout as a user meets it: "Independent
// Play" on the layout bar docks the two-pane playback bar in a row of its
// own, both halves whole; each half shows its own pane's range, steps and
// plays that pane (and the layout shows the pane at the half's frame), and
// each half has a block box for a recording of several blocks.

#include "RunningProgram.h"

#include "app/ui/CamCtrlBar.h"
#include "controls/ui/ExSlider.h"
#include "controls/ui/FrameNoEdit.h"
#include "docview/BNLightDoc.h"
#include "docview/PlaybarIds.h"
#include "docview/ui/BarControls.h"
#include "docview/ui/MainFramePlaybars.h"
#include "docview/ui/PlaybarHalf.h"
#include "docview/ui/ToolBarSubkt.h"
#include "filedocs/ThumbnailDoc.h"
#include "filedocs/ui/ThumbnailChildFrame.h"
#include "filedocs/ui/ThumbnailView.h"
#include "docview/BNLightPlayThread.h"
#include "platform/app/MessageBoxAnswers.h"

#include "SampleRecordings.h"
#include "support/NoDeadline.h"
#include "support/SteppedPlayerClock.h"
#include "SampleTest.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/com/HResult.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QTest>

#include <QImage>

#include <cstring>
#include <filesystem>
#include <optional>

namespace {

using program_test::RunningProgram;

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

struct TwoPanes {
    // With a clock, the panes' players go by it: the program's own players
    // are the ones its start put in place, so theirs are put in after it.
    explicit TwoPanes(PlayerClock* clock = nullptr)
    {
        if (!program.Started())
            return;
        if (clock) {
            players.emplace(*clock);
            CBNLightDoc::SetPlayerFactory(&*players);
        }
        const std::string folder = program.Path("Test_I");
        std::filesystem::create_directories(folder);
        sample::AviOptions movie;
        movie.width = 96;
        movie.height = 72;
        movie.frames = 30;
        if (!sample::WriteAvi(folder + "/a.avi", movie))
            return;
        movie.frames = 40;
        if (!sample::WriteAvi(folder + "/b.avi", movie))
            return;
        if (program.Tests().OpenTestFolder(2, folder, -1) != 1)
            return;
        Settle();
        frame = program.Tests().LayoutFrame();
        program.MainFrame().resize(1400, 900);
        program.MainFrame().show();
        Settle();
        program.Tests().CamCtrl()->Button(CCamCtrl::kIndependent)->click();
        Settle();
        bar = MainFramePlaybars::Of(&program.MainFrame())->SubBar();
    }
    CBNLightDoc* Pane(int pane) const { return frame->Layout().GetLayoutPaneDoc(pane); }
    int32_t Frame(int pane) const { return Pane(pane)->GetCurFrame().frame; }
    std::string Shown(int half, int edit = 0) const { return bar->Half(half).Edit(edit)->text().toStdString(); }
    // The pixels of the pane's image in the layout's picture.
    QImage PanePicture(int pane) const
    {
        const std::shared_ptr<const Bitmap> picture = frame->Layout().GetBitmap();
        const PixelRect r = frame->Layout().GetImageLayout().GetImageRect(pane);
        QImage image(r.right - r.left, r.bottom - r.top, QImage::Format_RGB888);
        for (int32_t y = r.top; y < r.bottom; ++y)
            std::memcpy(image.scanLine(y - r.top), picture->row(y) + 3 * r.left, 3 * static_cast<size_t>(image.width()));
        return image;
    }
    void Click(int id) const
    {
        auto* button = BarControlAs<QAbstractButton>(bar, id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isEnabled()) << id;
        button->click();
        Settle();
    }

    ui::MessageBoxAnswers boxes{ui::IDOK};
    // Outlives the program, whose end takes it out of use.
    std::optional<BNLightPlayerFactory> players;
    RunningProgram program;
    CThumbnailChildFrame* frame = nullptr;
    CToolBarSubkt* bar = nullptr;
};

TEST(IndependentPlay, TheDockedBarShowsBothHalvesWithTheirPanesRanges)
{
    TwoPanes open;
    ASSERT_NE(open.bar, nullptr);
    auto* host = qobject_cast<QDockWidget*>(MainFramePlaybars::Of(&open.program.MainFrame())->SubBarHost());
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isVisible());
    EXPECT_FALSE(host->isFloating());
    EXPECT_GE(open.bar->width(), open.bar->sizeHint().width()) << "the bar is cut at " << open.bar->width();
    // The second half's end edit stands whole inside the bar.
    const QWidget* lastEdit = open.bar->Half(1).Edit(2);
    EXPECT_LE(lastEdit->geometry().right(), open.bar->width());
    // 30 and 40 frames at 30 Hz.
    EXPECT_EQ(open.Shown(0, 2), "+0000.966666");
    EXPECT_EQ(open.Shown(1, 2), "+0001.300000");
    EXPECT_EQ(open.bar->Half(1).Slider()->GetMax(), 39);
    open.program.Screenshot("independent-play-bar");
}

struct StepCase {
    const char* name;
    std::vector<int> buttons; // pressed in order
    std::array<int32_t, 2> frames; // each pane's frame afterwards
};

class IndependentSteps : public testing::TestWithParam<StepCase> {};

TEST_P(IndependentSteps, EachHalfStepsAndShowsItsOwnPane)
{
    const StepCase& c = GetParam();
    TwoPanes open;
    ASSERT_NE(open.bar, nullptr);
    const std::array<QImage, 2> before{open.PanePicture(0), open.PanePicture(1)};
    for (const int id : c.buttons)
        open.Click(id);
    for (int pane = 0; pane < 2; ++pane) {
        const int32_t frame = c.frames[static_cast<size_t>(pane)];
        EXPECT_EQ(open.Frame(pane), frame) << "pane " << pane;
        // The half shows its pane's frame, the layout the pane's picture of it.
        char text[16];
        std::snprintf(text, sizeof text, "+%04d.%06d", frame / 30, frame % 30 * 1000000 / 30);
        EXPECT_EQ(open.Shown(pane), text) << "half " << pane;
        EXPECT_EQ(open.PanePicture(pane) != before[static_cast<size_t>(pane)], frame != 0) << "pane " << pane;
    }
    open.program.Screenshot(std::string("independent-steps-") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, IndependentSteps,
    testing::Values(StepCase{"LeftForwardTwice", {kCmdLeftStepForward, kCmdLeftStepForward}, {2, 0}},
                    StepCase{"RightForward", {kCmdRightStepForward}, {0, 1}},
                    StepCase{"EachHalf", {kCmdRightStepForward, kCmdLeftStepForward, kCmdRightStepForward}, {1, 2}},
                    StepCase{"RightToItsEndAndBack", {kCmdRightJumpToEnd, kCmdRightStepBackward}, {0, 38}},
                    StepCase{"LeftForwardAndBack", {kCmdLeftStepForward, kCmdLeftStepBackward}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IndependentPlay, TheRightHalfPlaysItsPaneAlone)
{
    testing_support::SteppedPlayerClock clock;
    TwoPanes open(&clock);
    ASSERT_NE(open.bar, nullptr);
    const QImage left = open.PanePicture(0);
    const QImage right = open.PanePicture(1);
    // At the recordings' own rate, so the player steps as the test's clock
    // lets it (the fastest rate would play the pane through at once).
    QComboBox* rate = open.bar->Half(1).RateCombo();
    ASSERT_GE(rate->findText("30"), 0);
    rate->setCurrentIndex(rate->findText("30"));
    open.Click(kCmdRightPlay);
    ASSERT_TRUE(QTest::qWaitFor([&] { return open.Pane(1)->IsPlaying(); }, testing_support::kNoDeadline));
    EXPECT_FALSE(open.Pane(0)->IsPlaying());
    // The time moves on while the player waits between its steps.
    while (open.Pane(1)->IsPlaying() && open.Frame(1) < 3) {
        Settle();
        if (clock.Waiting())
            clock.Advance(34);
    }
    open.Click(kCmdRightStop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !open.Pane(1)->IsPlaying(); }, testing_support::kNoDeadline));
    Settle();
    open.program.Screenshot("independent-right-played");
    EXPECT_GE(open.Frame(1), 3);
    EXPECT_LT(open.Frame(1), 39) << "played to its end";
    // The half shows where its pane stopped.
    char text[16];
    std::snprintf(text, sizeof text, "+%04d.%06d", open.Frame(1) / 30, open.Frame(1) % 30 * 1000000 / 30);
    EXPECT_EQ(open.Shown(1), text);
    EXPECT_EQ(open.Frame(0), 0);
    EXPECT_EQ(open.Shown(0), "+0000.000000");
    EXPECT_NE(open.PanePicture(1), right);
    EXPECT_EQ(open.PanePicture(0), left);
}

// Each recording of several blocks gets its half's block box; a block
// chosen there takes that pane, alone, into the block.
TEST(IndependentPlay, EachHalfHasTheBlockBoxOfItsRecording)
{
    ui::MessageBoxAnswers boxes{ui::IDOK};
    ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK);
    struct Unregister {
        ~Unregister() { tvrs::UnregisterConverterClass(); }
    } unregister;
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const std::string folder = program.Path("VARIR-Sample");
    ASSERT_EQ(sample::WriteSampleTest(folder, 120, 64, 64), std::vector<std::string>{});
    ASSERT_EQ(program.Tests().OpenTestFiles(2, {folder + "/Sample_1000fps.tvr", folder + "/Sample_2000fps.tvr"}, -1),
              1);
    Settle();
    program.Tests().CamCtrl()->Button(CCamCtrl::kIndependent)->click();
    Settle();
    CToolBarSubkt* bar = MainFramePlaybars::Of(&program.MainFrame())->SubBar();
    ASSERT_NE(bar, nullptr);
    TestList& list = program.Tests().List();
    for (int half = 0; half < 2; ++half) {
        QComboBox* box = bar->Half(half).BlockCombo(0);
        EXPECT_FALSE(box->isHidden()) << half;
        EXPECT_TRUE(box->isEnabled()) << half;
        EXPECT_EQ(box->count(), list.GetPaneDoc(half)->GetBlockList().GetBlockCount()) << half;
        EXPECT_GT(box->count(), 1) << half;
    }
    QComboBox* right = bar->Half(1).BlockCombo(0);
    right->setCurrentIndex(2);
    emit right->activated(2);
    Settle();
    program.Screenshot("independent-block-boxes");
    EXPECT_EQ(list.GetPaneDoc(1)->GetCurFrame().block, 2);
    EXPECT_EQ(list.GetPaneDoc(0)->GetCurFrame().block, 0);
    EXPECT_TRUE(boxes.Asked().empty()) << boxes.Asked().front().text;
}

} // namespace
