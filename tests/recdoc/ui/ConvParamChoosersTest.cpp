// The ".fcv" save and load choosers of a recording's window: both start in
// the application's ".fcv" folder, the save proposes the recording's name,
// and the folder of a file chosen becomes where the next chooser starts.

#include "TvrsFixtures.h"
#include "controls/ui/FileDlg2.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "recdoc/ui/ConvParamCommands.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

struct Seen {
    bool shown = false;
    std::string folder;
    std::string proposedName;
};

// Once the chooser shows: notes where it starts and what name it proposes,
// then chooses `file`.
void ChooseWhenAsked(const fs::path& file, Seen& seen)
{
    QTimer::singleShot(0, [file, &seen] {
        auto* dialog = qobject_cast<CFileDlg2*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen.shown = true;
        seen.folder = dialog->directory().absolutePath().toStdString();
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            seen.proposedName = name->text().toStdString();
        dialog->selectFile(QString::fromStdString(file.string()));
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
}

bool SameFolder(const std::string& a, const fs::path& b)
{
    std::error_code error;
    return fs::equivalent(a, b, error);
}

class ConvParamChoosers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
    void SetUp() override { CTvrsDoc::SetOpenHost(&host_); }
    void TearDown() override { CTvrsDoc::SetOpenHost(nullptr); }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    TvrsOpenHost host_;
};

TEST_F(ConvParamChoosers, StartInTheLastFolderChosen)
{
    const fs::path first = dir_ / "first", second = dir_ / "second";
    fs::create_directories(first);
    fs::create_directories(second);
    const std::string recording = (dir_ / "Run7.tvr").string();
    ASSERT_FALSE(tvrsfix::WriteRecording(recording, tvrsfix::Options{}).empty());
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(recording));
    host_.SetFcvFolder(first.string());

    Seen save;
    ChooseWhenAsked(second / "kept.fcv", save);
    ASSERT_TRUE(SaveConvParamWithDialog(doc));
    ASSERT_TRUE(save.shown);
    EXPECT_TRUE(SameFolder(save.folder, first)) << save.folder;
    EXPECT_EQ(save.proposedName, doc.GetDisplayName());
    EXPECT_TRUE(fs::exists(second / "kept.fcv"));
    EXPECT_TRUE(SameFolder(host_.FcvFolder(), second)) << host_.FcvFolder();

    Seen load;
    ChooseWhenAsked(second / "kept.fcv", load);
    ASSERT_TRUE(LoadConvParamWithDialog(doc));
    ASSERT_TRUE(load.shown);
    EXPECT_TRUE(SameFolder(load.folder, second)) << load.folder;

    // A cancelled chooser leaves the folder.
    host_.SetFcvFolder(first.string());
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    EXPECT_FALSE(LoadConvParamWithDialog(doc));
    EXPECT_TRUE(SameFolder(host_.FcvFolder(), first));
}

} // namespace
