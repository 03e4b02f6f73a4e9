// File > Open's dialog and the snapshot command's save dialog.

#include "docview/ui/DocFileDialogs.h"
#include "controls/ui/FileDlg2.h"
#include "docview/DocTestKinds.h"
#include "docview/DocTestPorts.h"
#include "platform/app/MessageBoxAnswers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

class DocFileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = (std::filesystem::temp_directory_path() /
               ("varir_docdlg_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static void WhenShown(std::function<void(CFileDlg2&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* dialog = dynamic_cast<CFileDlg2*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
    }
    static void Type(QFileDialog& dialog, const QString& text)
    {
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(text);
        QMetaObject::invokeMethod(&dialog, "accept");
    }
    std::string dir;
};

TEST_F(DocFileDialogs, OpenTakesEveryChosenFileAndRemembersTheFolder)
{
    std::ofstream(dir + "/a.avi") << "x";
    std::ofstream(dir + "/b.AVI") << "x";
    static const char kFilter[] = "AVI File (*.avi)\0*.avi\0image file(*.avi;)\0*.avi;\0";
    const std::string filter(kFilter, sizeof kFilter);
    std::string folder = dir;
    std::vector<std::string> paths{"/earlier.tvr"};
    WhenShown([](CFileDlg2& d) {
        EXPECT_EQ(d.FilterIndex(), 2); // the all entry
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFiles);
        Type(d, "\"a.avi\" \"b.AVI\"");
    });
    ASSERT_TRUE(AskOpenFiles("", filter, 2, folder, paths));
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[1], dir + "/a.avi");
    EXPECT_EQ(paths[2], dir + "/b.AVI"); // the filter ignores case
    EXPECT_EQ(folder, dir);

    WhenShown([](CFileDlg2& d) { d.reject(); });
    std::string kept = dir;
    EXPECT_FALSE(AskOpenFiles("", filter, 1, kept, paths));
    EXPECT_EQ(paths.size(), 3u);
}

TEST_F(DocFileDialogs, SnapshotWritesTheKindOfTheSelectedFilter)
{
    FakeSettings settings;
    TestDoc doc;
    doc.SetBitmap(std::make_shared<Bitmap>(8, 4, 24));
    WhenShown([this](CFileDlg2& d) {
        EXPECT_EQ(d.FilterIndex(), 1); // BMP first
        d.SetFilterIndex(2);
        Type(d, QString::fromStdString(dir + "/shot"));
    });
    EXPECT_TRUE(RunSnapshotDialog(doc));
    EXPECT_TRUE(std::filesystem::exists(dir + "/shot.jpg"));
}

} // namespace
