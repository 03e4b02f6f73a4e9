// The exposure display in the running program: a document in false colour
// shows the converter's colours of its frame, pixel for pixel; the
// over-exposure marking follows the threshold the user drags on the bar;
// Original gives the frame as read back.

#include "RunningProgram.h"
#include "docview/CameraMenuCommandIds.h"

#include "SampleRecordings.h"
#include "app/ui/ExposureBars.h"
#include "docview/BNLightDoc.h"
#include "docview/ExposureColors.h"
#include "docview/ui/BNLightView.h"
#include "filedocs/FileCtrlDoc.h"
#include "platform/app/MessageBoxAnswers.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

using program_test::RunningProgram;

// Image/Original: the view's exposure commands below Over exposure.

struct ExposureSession {
    ui::MessageBoxAnswers boxes;
    RunningProgram program{"[OPTION]\nEXPOSURE_COLOR=100\n"};
    CBNLightDoc* doc = nullptr;

    ExposureSession()
    {
        EXPECT_TRUE(program.Started());
        sample::AviOptions options;
        options.width = 64;
        options.height = 48;
        options.frames = 3;
        const std::string path = program.Path("Sample.avi");
        EXPECT_TRUE(sample::WriteAvi(path, options));
        EXPECT_TRUE(program.Documents().OpenDocumentFile(path));
        QCoreApplication::processEvents();
        if (DocChildFrame* frame = program.ActiveFrame())
            doc = dynamic_cast<CBNLightDoc*>(&frame->GetDocument());
    }
    ~ExposureSession()
    {
        program.Documents().CloseAll();
        QCoreApplication::processEvents();
    }
    // The frame as read: a painted picture made of it does not hold it.
    Bitmap Source() const { return *dynamic_cast<const CFileCtrlDoc&>(*doc).GetSourceBitmap(); }
    // The painted picture is held in the views' format: made again to read.
    Bitmap Shown() const { return *doc->GetShownPicture()->Image(); }
};

TEST(ProgramExposureDisplayTest, FalseColourShowsTheConvertersColoursAndOriginalTheFrameAsRead)
{
    ExposureSession s;
    ASSERT_NE(s.doc, nullptr);
    ASSERT_NE(s.program.ActiveView(), nullptr);
    const CExposureColorParam* param = ExposureColorParamOf(s.program.MainFrame());
    ASSERT_NE(param, nullptr);

    s.program.ActiveView()->OnExposureCommand(kCmdExposureColor);
    ASSERT_EQ(s.doc->GetExposureDisplay(), kExposureFalseColour);
    EXPECT_EQ(s.Shown(), param->ConvertExposureColor(s.Source()));
    // The next frame too, as it loads.
    s.doc->SetCurFrame(BlockFrame{0, 2});
    EXPECT_EQ(s.Shown(), param->ConvertExposureColor(s.Source()));

    s.program.ActiveView()->OnExposureCommand(kCmdOriginal);
    EXPECT_EQ(s.doc->GetExposureDisplay(), kExposureOriginal);
    EXPECT_EQ(s.Shown(), s.Source());
}

TEST(ProgramExposureDisplayTest, DraggingTheThresholdMarksTheShownFrameAgain)
{
    ExposureSession s;
    ASSERT_NE(s.doc, nullptr);
    CMainFrame& frame = s.program.MainFrame();
    COverExposureBar* bar = OverExposureBarOf(frame);
    ASSERT_NE(bar, nullptr);
    frame.Bar(CMainFrame::kOverExposureBar)->show();
    bar->resize(700, 24);
    bar->show();
    QCoreApplication::processEvents();
    COverExpoImageStatic& scale = bar->Scale();
    ASSERT_GT(scale.width(), 255);

    s.program.ActiveView()->OnExposureCommand(kCmdOverExposure);
    ASSERT_EQ(s.doc->GetExposureDisplay(), kExposureOverExposure);
    EXPECT_EQ(s.Shown(), CExposureColorParam::ConvertOverExposure(s.Source(), 100));
    const uint64_t before = s.doc->GetShownPicture()->sequence;

    const int y = scale.height() / 2;
    QTest::mousePress(&scale, Qt::LeftButton, {}, {scale.Scale().XOf(100), y});
    QTest::mouseMove(&scale, {scale.Scale().XOf(30), y});
    QTest::mouseRelease(&scale, Qt::LeftButton, {}, {scale.Scale().XOf(30), y});
    ASSERT_EQ(scale.Threshold(), 30u);
    // Told while dragging: a new picture, marked at the new threshold.
    EXPECT_GT(s.doc->GetShownPicture()->sequence, before);
    EXPECT_EQ(s.Shown(), CExposureColorParam::ConvertOverExposure(s.Source(), 30));
    EXPECT_NE(s.Shown(), CExposureColorParam::ConvertOverExposure(s.Source(), 100));
}

TEST(ProgramExposureDisplayTest, ADragLeavesADocumentInAnotherModeAlone)
{
    ExposureSession s;
    ASSERT_NE(s.doc, nullptr);
    s.program.ActiveView()->OnExposureCommand(kCmdExposureColor);
    const ShownPicturePtr before = s.doc->GetShownPicture();
    COverExposureBar* bar = OverExposureBarOf(s.program.MainFrame());
    ASSERT_NE(bar, nullptr);
    bar->Scale().SetThreshold(5);
    emit bar->ThresholdChanged();
    EXPECT_EQ(s.doc->GetShownPicture(), before);
}

} // namespace
