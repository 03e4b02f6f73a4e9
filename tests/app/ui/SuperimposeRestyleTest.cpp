// The item list dialog on the running program with a recording open: its
// Apply draws the recording's frame in the new style at once, and Cancel
// puts the frame back as it was.

#include "RunningProgram.h"
#include "TvrsFixtures.h"

#include "app/ui/SuperimposeDialogs.h"
#include "docview/BNLightDoc.h"
#include "filedocs/Menu128CommandIds.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/com/HResult.h"
#include "recdoc/ShownPixel.h"
#include "recdoc/TvrsDoc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTimer>

namespace {

using program_test::RunningProgram;

int ChangedPixels(const Bitmap& a, const Bitmap& b)
{
    int changed = 0;
    for (int32_t y = 0; y < a.height(); ++y)
        for (int32_t x = 0; x < a.width(); ++x)
            changed += ShownPixel(a, x, y) != ShownPixel(b, x, y) ? 1 : 0;
    return changed;
}

class SuperimposeRestyle : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

TEST_F(SuperimposeRestyle, ApplyRedrawsTheRecordingAndCancelRestoresIt)
{
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    ui::MessageBoxAnswers boxes;
    tvrsfix::Options options;
    options.width = 320;
    options.height = 240;
    const std::string path = program.Path("rec.tvr");
    ASSERT_FALSE(tvrsfix::WriteRecording(path, options).empty());
    ASSERT_TRUE(program.Documents().OpenDocumentFile(path));
    QCoreApplication::processEvents();
    auto* doc = dynamic_cast<CTvrsDoc*>(program.Documents().OpenDocuments().front());
    ASSERT_NE(doc, nullptr);

    AppSettings::Conversion& c = program.Settings().conversion;
    c.siType = 3;
    c.siCustomDlg = 1;
    c.siUseSiCustomFont = 0;
    c.siLayoutList = "T: Frame";
    doc->SetCurFrame(doc->GetCurFrame());
    const auto before = doc->GetBitmap();
    ASSERT_TRUE(before);

    std::shared_ptr<const Bitmap> applied;
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<SpiItemDetailDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The custom font on, the frame item at the bottom.
        dialog->findChild<QCheckBox*>(QStringLiteral("2500"))->click();
        dialog->Apply();
        applied = doc->GetBitmap();
        dialog->reject();
        driven = true;
    });
    ASSERT_TRUE(program.Command(kCmdSuperimposeCustom));
    ASSERT_TRUE(driven);
    ASSERT_TRUE(applied);
    EXPECT_GT(ChangedPixels(*before, *applied), 0) << "the custom font draws at once";
    EXPECT_EQ(c.siUseSiCustomFont, 0);
    const auto after = doc->GetBitmap();
    ASSERT_TRUE(after);
    EXPECT_EQ(ChangedPixels(*before, *after), 0) << "Cancel draws the frame as it was";
}

} // namespace
