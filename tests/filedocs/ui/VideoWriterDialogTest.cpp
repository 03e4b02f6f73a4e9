// The layout's "Export video settings" dialog as a user meets it: it opens
// with the settings the store keeps, its file button fills the folder and the
// name, OK keeps the choices in the store, clears the overlays' selection
// before the first frame, and opens the output's folder when asked.

// Qt first: the meta-object compiler reads <compare> only after Qt has.
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include "filedocs/layout/LayoutFixtures.h"

#include "filedocs/LayoutAnnotations.h"
#include "filedocs/ThumbnailOverlayHost.h"
#include "filedocs/VideoExportSettings.h"
#include "filedocs/ui/VideoWriterDialog.h"
#include "formats/AviTestSupport.h"
#include "formats/AviTypes.h"
#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"
#include "overlay/OverlayOperations.h"
#include "platform/app/MessageBoxAnswers.h"
#include "support/DesktopEntries.h"
#include "platform/ui/QtPoolThreads.h"
#include "support/LimitedThreads.h"
#include "support/TempDir.h"
#include "support/ThreadStartFailures.h"


#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

namespace {

using layout_test::Layout;

// The store as the Options dialog left it.
class FakeStore : public VideoExportSettingsPort {
public:
    FakeStore() { SetVideoExportPort(this); }
    ~FakeStore() override { SetVideoExportPort(nullptr); }
    VideoExportRecord GetLastUsed() const override { return last; }
    void SetLastUsed(const VideoExportRecord& record) override { last = record; }
    VideoExportOptions GetOptions() const override { return options; }
    void SetDefaultSaveFolder(const std::string& folder) override { options.defaultSaveFolder = folder; }

    VideoExportRecord last;
    VideoExportOptions options;
};

class ChosenFileDialog : public VideoWriterDialog {
public:
    using VideoWriterDialog::VideoWriterDialog;
    std::string chosen;
    std::string startedIn;

protected:
    std::string ChooseSaveFile(const std::string& startFolder) override
    {
        startedIn = startFolder;
        return chosen;
    }
};

struct VideoWriterDialogTest : testing::Test {
    VideoWriterDialogTest() : layout(layout_test::Docs({{1000, 0, 9}}), 1, {0, 0, 320, 240})
    {
        store.options.defaultSaveFolder = dir.path().string();
        store.options.openOutputFolder = false;
        store.last.width = 160;
        store.last.height = 120;
        store.last.rate = 15;
        store.last.playRangeOnly = false;
        store.last.keepAspect = false;
        store.last.includeGraph = true;
        previousHost = SetOverlayHost(&host);
    }
    ~VideoWriterDialogTest() override { SetOverlayHost(previousHost); }

    // OK with the file name; the uncompressed choice's warning is answered.
    void Export(VideoWriterDialog& dialog, const std::string& name)
    {
        dialog.nameEdit->setText(QString::fromStdString(name));
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    testing_support::TempDir dir;
    FakeStore store;
    ui::MessageBoxAnswers boxes;
    Layout layout;
    ThumbnailOverlayHost host{&layout.doc};
    OverlayHost* previousHost = nullptr;
};

TEST_F(VideoWriterDialogTest, OpensWithTheStoredChoicesAndKeepsTheNewOnesOnOk)
{
    VideoWriterDialog dialog(layout.doc, nullptr);
    EXPECT_EQ(dialog.folderEdit->text().toStdString(), dir.path().string());
    EXPECT_EQ(dialog.sizeBox->currentText(), "160x120");
    EXPECT_EQ(dialog.rateBox->currentText(), "15");
    const VideoExportRecord shown = dialog.Record();
    EXPECT_TRUE(shown.includeGraph);
    EXPECT_FALSE(shown.playRangeOnly);
    EXPECT_FALSE(shown.keepAspect);

    // A size that is no multiple of four goes back to the stored one.
    dialog.sizeBox->setEditText("642x480");
    emit dialog.sizeBox->lineEdit()->editingFinished();
    EXPECT_EQ(dialog.sizeBox->currentText(), "160x120");

    const std::string other = (dir / "other").string();
    std::filesystem::create_directory(other);
    dialog.folderEdit->setText(QString::fromStdString(other));
    dialog.sizeBox->setEditText("320x240");
    dialog.rateBox->setEditText("24");
    Export(dialog, "clip");
    EXPECT_TRUE(std::filesystem::exists(other + "/clip.avi"));
    EXPECT_EQ(store.last.width, 320);
    EXPECT_EQ(store.last.height, 240);
    EXPECT_EQ(store.last.rate, 24);
    EXPECT_TRUE(store.last.includeGraph);
    EXPECT_EQ(store.options.defaultSaveFolder, other);
}

TEST_F(VideoWriterDialogTest, TheFileButtonStartsInTheDefaultFolderAndFillsFolderAndName)
{
    ChosenFileDialog dialog(layout.doc, nullptr);
    auto* button = dialog.findChild<QPushButton*>("2691");
    ASSERT_NE(button, nullptr);
    dialog.chosen = "/data/runs/take 2.avi";
    button->click();
    EXPECT_EQ(dialog.startedIn, dir.path().string());
    EXPECT_EQ(dialog.folderEdit->text(), "/data/runs");
    EXPECT_EQ(dialog.nameEdit->text(), "take 2.avi");
    // Cancelled: the fields stay.
    dialog.chosen.clear();
    button->click();
    EXPECT_EQ(dialog.folderEdit->text(), "/data/runs");
}

TEST_F(VideoWriterDialogTest, AfterTheExportTheFolderOpensAndBecomesTheDefaultWhenTheOptionsSaySo)
{
    testing_support::DesktopEntries desktop;
    desktop.AddViewer("inode/directory");
    OpenedUrls opened;
    store.options.openOutputFolder = true;
    store.options.latestFolderAsDefault = true;
    const std::string other = (dir / "elsewhere").string();
    std::filesystem::create_directory(other);
    VideoWriterDialog dialog(layout.doc, nullptr);
    store.options.defaultSaveFolder = "/not/this/one";
    dialog.folderEdit->setText(QString::fromStdString(other));
    Export(dialog, "run.avi");
    ASSERT_TRUE(std::filesystem::exists(other + "/run.avi"));
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0].toLocalFile().toStdString(), other);
    EXPECT_EQ(store.options.defaultSaveFolder, other);

    store.options.openOutputFolder = false;
    Export(dialog, "again.avi");
    EXPECT_EQ(opened.urls.size(), 1u);
}

TEST_F(VideoWriterDialogTest, NoExportedFrameShowsTheSelectionHandlesOfAnOverlay)
{
    AnnotationItem item;
    item.X = 20;
    item.Y = 20;
    item.Width = 80;
    item.Height = 50;
    item.Text = "note";
    item.DistinationPosIndex = 0;
    ASSERT_TRUE(AddLayoutAnnotation(layout.doc, item));
    COverlayObject* box = nullptr;
    {
        const OverlayListEdit list = layout.doc.EditPaneOverlayList(0);
        box = list->GetAt(list->GetCount() - 1);
    }
    const auto exportFrames = [&](const std::string& name, bool selected, bool throughDialog) {
        {
            auto lock = layout.doc.LockPicture();
            box->selected = selected ? 1 : 0;
        }
        const std::string path = (dir / name).string();
        if (throughDialog) {
            VideoWriterDialog dialog(layout.doc, nullptr);
            Export(dialog, name);
        } else {
            VideoExportRecord record = store.last;
            record.path = path;
            EXPECT_EQ(RunLayoutVideoExport(layout.doc, record, nullptr), LayoutVideoExport::Result::Written);
        }
        std::string frames;
        if (avitest::HaveFfmpeg()) {
            EXPECT_TRUE(avitest::FfmpegFrames(path, frames));
        }
        return frames;
    };
    const std::string plain = exportFrames("plain.avi", false, false);
    const std::string handles = exportFrames("handles.avi", true, false);
    const std::string dialog = exportFrames("dialog.avi", true, true);
    EXPECT_FALSE(box->selected);
    if (!avitest::HaveFfmpeg())
        GTEST_SKIP() << "no ffmpeg";
    ASSERT_FALSE(plain.empty());
    // The handles would show: the check below can fail.
    EXPECT_NE(handles, plain);
    EXPECT_EQ(dialog, plain);
}

struct OkCase {
    const char* name;
    uint32_t fourcc;
    std::vector<std::string> boxes; // the message boxes OK shows, in order
    bool written;
    bool noThread = false; // the system has no thread for the export
};

class VideoWriterDialogOk : public VideoWriterDialogTest, public testing::WithParamInterface<OkCase> {};

// The 4 GB warning is given at every OK with an uncompressed choice, however
// small the export; a compressed choice gets none; an output that cannot be
// made, or an export that gets no thread, says so with its path.
TEST_P(VideoWriterDialogOk, ShowsTheBoxesOfItsChoice)
{
    const OkCase& c = GetParam();
    store.last.compressor.fccHandler = c.fourcc;
    testing_support::LimitedExecutor refusing(0);
    VideoWriterDialog dialog(layout.doc, nullptr, c.noThread ? refusing : win::Executor::Shared());
    Export(dialog, "clip.avi");
    const std::string path = (dir / "clip.avi").string();
    std::vector<std::string> asked;
    for (const ui::MessageBoxRequest& box : boxes.Asked())
        asked.push_back(box.text);
    std::vector<std::string> expected;
    for (const std::string& box : c.boxes)
        expected.push_back(box == "%s" ? "Failed to create AVI file.\n" + path : box);
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(std::filesystem::exists(path), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, VideoWriterDialogOk,
    testing::Values(OkCase{"Uncompressed", fccDIB,
                           {"When exported video file size exceeds 4GB, the file can't play correctly."}, true},
                    OkCase{"MotionJpeg", MakeFourCC("MJPG"), {}, true},
                    OkCase{"CodecTheProgramLacks", MakeFourCC("XVID"), {"%s"}, false},
                    OkCase{"NoThreadForTheExport", MakeFourCC("MJPG"), {"%s"}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole system out of threads from the k-th start on, Qt's pool with
// its threads kept as the program keeps them: the export ends, written
// whole or with its failure box and no file, never waiting for a thread of
// Qt's that cannot start.
class VideoWriterDialogOutOfThreads : public VideoWriterDialogTest, public testing::WithParamInterface<int> {};

TEST_P(VideoWriterDialogOutOfThreads, EndsWrittenOrWithItsFailureBox)
{
    ASSERT_FALSE(ui::KeepQtPoolThreads());
    store.last.compressor.fccHandler = MakeFourCC("MJPG");
    VideoWriterDialog dialog(layout.doc, nullptr);
    const std::string name = "clip" + std::to_string(GetParam()) + ".avi";
    {
        const std::shared_ptr<void> failing = testing_support::FailThreadStartsFrom(GetParam());
        Export(dialog, name);
    }
    const std::string path = (dir / name).string();
    std::vector<std::string> asked;
    for (const ui::MessageBoxRequest& box : boxes.Asked())
        asked.push_back(box.text);
    if (std::filesystem::exists(path))
        EXPECT_TRUE(asked.empty());
    else
        EXPECT_EQ(asked, std::vector<std::string>{"Failed to create AVI file.\n" + path});
}

INSTANTIATE_TEST_SUITE_P(StartsFailingFrom, VideoWriterDialogOutOfThreads, testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Start" + std::to_string(info.param); });

} // namespace

#include "VideoWriterDialogTest.moc"
