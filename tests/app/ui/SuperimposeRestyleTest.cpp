// The item list dialog on the running program with a recording open: its
// Apply draws the recording's frame in the new style at once, and Cancel
// puts the frame back as it was. The program's superimpose picture and
// custom font reach the recording's shown frame and a JPEG converted from
// its window.

#include "RunningProgram.h"
#include "TvrsFixtures.h"

#include "app/ui/SuperimposeDialogs.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/ConvFileSave.h"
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
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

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

// The program's picture (a file it loaded) and its custom font with the
// layout "T: Frame, B: ID" aligned left, on a grey recording: the picture
// sits in the bottom-right corner of the shown frame and of frame 0 of a JPEG
// sequence converted from the recording's window (Ctrl+Shift+F), and the ID
// is drawn at the bottom left of both.
TEST_F(SuperimposeRestyle, TheProgramsPictureAndCustomFontReachTheShownAndConvertedFrames)
{
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    ui::MessageBoxAnswers boxes;
    const std::string logo = program.Path("logo.bmp");
    QImage picture(78, 40, QImage::Format_RGB888);
    picture.fill(QColor(210, 210, 210));
    ASSERT_TRUE(picture.save(QString::fromStdString(logo), "BMP"));
    AppSettings::Conversion& c = program.Settings().conversion;
    ASSERT_TRUE(program.App().SuperimposeImage().LoadSpiImage(logo, false, program.Settings()));
    c.spiImgSet = 1;
    c.spiImgSize = 0; // the small width, 78
    c.spiImgPosition = 4;
    c.spiImgCornorPt = 6;
    c.siType = 3;
    c.siUseSiCustomFont = 1;
    c.siItemAlignLeft = 1;
    c.siLayout = "T: Frame, B: ID";
    CSpiParam& items = program.App().SpiCustom();
    const int off = 0, on = 1;
    for (int i = 0; i < CSpiParam::kItemCount; ++i)
        items.SetItem(i, i == CSpiParam::kFrame || i == CSpiParam::kId ? &on : &off);

    tvrsfix::Options options;
    options.width = 320;
    options.height = 240;
    options.blockFrames = {20};
    const std::string path = program.Path("rec.tvr");
    ASSERT_FALSE(tvrsfix::WriteRecording(path, options).empty());
    ASSERT_TRUE(program.Documents().OpenDocumentFile(path));
    QCoreApplication::processEvents();
    DocChildFrame* frame = program.ActiveFrame();
    ASSERT_NE(frame, nullptr);
    auto* doc = dynamic_cast<CTvrsDoc*>(&frame->Doc());
    ASSERT_NE(doc, nullptr);
    doc->SetCurFrame(doc->GetCurFrame());
    const auto shown = doc->GetBitmap();
    const auto plain = doc->ReadFrame(doc->GetCurFrame(), false);
    ASSERT_TRUE(shown && plain);
    const int32_t w = plain->width(), h = plain->height();
    // The picture's middle, and the bottom band left of it.
    const int32_t px = w - 6 - 39, py = h - 6 - 20;
    EXPECT_EQ(ShownPixel(*shown, px, py), (Bgr{210, 210, 210}));
    int bottomLeft = 0;
    for (int32_t y = h - h / 5; y < h; ++y)
        for (int32_t x = 0; x < w / 2; ++x)
            bottomLeft += ShownPixel(*shown, x, y) != ShownPixel(*plain, x, y) ? 1 : 0;
    EXPECT_GT(bottomLeft, 20) << "the ID at the bottom of the shown frame";

    bool driven = false;
    QTimer::singleShot(0, [&driven] {
        auto* dialog = qobject_cast<conversion::CConvFileSave*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->SelectType(conversion::kTypeJpeg);
        dialog->FileNameBox()->setText(QStringLiteral("take"));
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        driven = true;
    });
    program.MainFrame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program.MainFrame()));
    QTest::keyClick(frame, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(driven);
    for (int round = 0; round < 20; ++round)
        QCoreApplication::processEvents();
    std::filesystem::path first;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(program.Path("")))
        if (entry.path().extension() == ".jpg" && (first.empty() || entry.path() < first))
            first = entry.path();
    ASSERT_FALSE(first.empty()) << "a JPEG was written";
    const QImage jpeg(QString::fromStdString(first.string()));
    ASSERT_EQ(jpeg.width(), w);
    ASSERT_EQ(jpeg.height(), h);
    // JPEG is lossy: near the picture's grey, and the bottom band differs
    // clearly from the recorded frame where the ID is drawn.
    EXPECT_NEAR(qGreen(jpeg.pixel(px, py)), 210, 12);
    int changed = 0;
    for (int32_t y = h - h / 5; y < h; ++y)
        for (int32_t x = 0; x < w / 2; ++x)
            changed += std::abs(qGreen(jpeg.pixel(x, y)) - ShownPixel(*plain, x, y)[1]) > 40 ? 1 : 0;
    EXPECT_GT(changed, 20) << "the ID at the bottom of the converted frame";

    // The layout text is what put the ID there.
    c.siLayout = "T: Frame ID";
    doc->SetCurFrame(doc->GetCurFrame());
    const auto onTop = doc->GetBitmap();
    ASSERT_TRUE(onTop);
    int left = 0;
    for (int32_t y = h - h / 5; y < h; ++y)
        for (int32_t x = 0; x < w / 2; ++x)
            left += ShownPixel(*onTop, x, y) != ShownPixel(*plain, x, y) ? 1 : 0;
    EXPECT_EQ(left, 0) << "nothing at the bottom left with both items on top";
}

} // namespace
