#include "filedocs/ui/ToneDialogVisibility.h"

#include "filedocs/AviDoc.h"
#include "docview/DocTestPorts.h"
#include "outside/OutsideClasses.h"
#include "SampleRecordings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(ToneDialogTest, ShownHiddenAndClosedThroughTheDocument)
{
    outside::RegisterOutsideClasses();
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = 32;
    options.height = 16;
    options.frames = 2;
    ASSERT_TRUE(sample::WriteAvi((dir / "t.avi").string(), options));
    FakeMainFrame mainFrame;
    CAviDoc doc;
    doc.SetMainFramePorts(mainFrame.Ports());
    ASSERT_TRUE(doc.OnOpenDocument((dir / "t.avi").string()));

    doc.ShowToneDialog(TONIX_WINDOW{}, true);
    EXPECT_FALSE(doc.HasToneDialog()); // tone is off: nothing to show
    doc.SetToneEnabled(true);
    doc.ShowToneDialog(TONIX_WINDOW{}, true);
    ASSERT_TRUE(doc.HasToneDialog());
    EXPECT_TRUE(IsToneDialogVisible(doc));
    doc.HideToneDialog();
    EXPECT_FALSE(IsToneDialogVisible(doc));
    doc.ShowToneDialog(TONIX_WINDOW{}, true);
    EXPECT_TRUE(IsToneDialogVisible(doc));
    doc.CloseToneDialog();
    EXPECT_FALSE(doc.HasToneDialog());
    EXPECT_FALSE(IsToneDialogVisible(doc));
}

} // namespace
