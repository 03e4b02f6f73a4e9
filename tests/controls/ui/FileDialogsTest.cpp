// The program's file and folder dialogs on Qt's own dialog: the first-folder
// check, the extension a typed name gets, the fit direction, and the folder
// pickers' results.

#include "controls/ui/FileDlg2.h"
#include "controls/ui/FolderDialogs.h"
#include "platform/app/MessageBoxAnswers.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace {

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = (std::filesystem::temp_directory_path() /
               ("varir_dialogs_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                  .string();
        std::filesystem::create_directories(dir + "/shots");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void Touch(const std::string& name) { std::ofstream(dir + "/" + name) << "x"; }
    // Runs `act` on the dialog that opens next.
    static void WhenShown(std::function<void(QFileDialog&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
    }
    // As the OK button does.
    static void Accept(QFileDialog& dialog) { QMetaObject::invokeMethod(&dialog, "accept"); }
    static void TypeName(QFileDialog& dialog, const QString& name)
    {
        auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
    }
    std::string dir;
};

TEST_F(FileDialogs, AMissingFirstFolderIsOfferedAgainThenTheFallback)
{
    ui::MessageBoxAnswers boxes{ui::IDRETRY, ui::IDCANCEL};
    CFileDlg2 dialog(true, "", "", OFN_FILEMUSTEXIST, "Text (*.txt)|*.txt||");
    dialog.SetInitialFolder(dir + "/gone");
    WhenShown([](QFileDialog& d) { d.reject(); });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    ASSERT_EQ(boxes.Asked().size(), 2u); // the retry found it missing again
    EXPECT_EQ(boxes.Asked()[0].text, "The setup folder does not exist.\n" + dir + "/gone");
    EXPECT_EQ(dialog.InitialFolder(), dialog.m_strFallbackFolder);
}

TEST_F(FileDialogs, AnExistingFirstFolderOpensWithoutAQuestion)
{
    ui::MessageBoxAnswers boxes;
    CFileDlg2 dialog(true, "", "", OFN_FILEMUSTEXIST, "Text (*.txt)|*.txt||");
    dialog.SetInitialFolder(dir);
    WhenShown([](QFileDialog& d) { d.reject(); });
    dialog.DoModal();
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(dialog.directory().absolutePath().toStdString(), std::filesystem::path(dir).string());
}

TEST_F(FileDialogs, ATypedNameGetsTheSelectedFiltersExtension)
{
    ui::MessageBoxAnswers boxes;
    CFileDlg2Ex dialog(false, "", "", OFN_OVERWRITEPROMPT, "Text (*.txt)|*.txt|All Files (*.*)|*.*||");
    dialog.SetInitialFolder(dir);
    // The save dialogs' extra option sits in the dialog and keeps its tick.
    QCheckBox* option = dialog.AddCheckBox("Save the header", false);
    WhenShown([this, option](QFileDialog& d) {
        EXPECT_TRUE(option->isVisible());
        option->setChecked(true);
        TypeName(d, "list");
        Accept(d);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(dialog.GetPath(), dir + "/list.txt");
    EXPECT_EQ(dialog.GetExt(), ".txt");
    EXPECT_TRUE(boxes.Asked().empty());
}

TEST_F(FileDialogs, NoExtensionToAddOrNoOverwriteKeepsTheDialogOpen)
{
    Touch("old.txt");
    ui::MessageBoxAnswers boxes{ui::IDOK, ui::IDNO};
    CFileDlg2Ex dialog(false, "", "", OFN_OVERWRITEPROMPT, "Text (*.txt)|*.txt|All Files (*.*)|*.*||");
    dialog.SetInitialFolder(dir);
    dialog.SetFilterIndex(2);
    WhenShown([this](QFileDialog& d) {
        TypeName(d, "list");
        Accept(d); // *.* gives no extension
        EXPECT_TRUE(d.isVisible());
        auto& ex = static_cast<CFileDlg2Ex&>(d);
        ex.SetFilterIndex(1);
        TypeName(d, "old");
        Accept(d); // old.txt exists: the answer is No
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[0].text, "The file extension is not specified.\n\nInput the file extension.");
    EXPECT_EQ(boxes.Asked()[1].text, "file '" + dir + "/old.txt' already exists.\n Overwrite?.");
    EXPECT_TRUE(dialog.GetPath().empty());
}

TEST_F(FileDialogs, TheImageDialogReportsTheFitDirectionAndName)
{
    Touch("pic.bmp");
    CCompositeFileDlg dialog(true, "", false, "", nullptr);
    dialog.setDirectory(QString::fromStdString(dir));
    WhenShown([this](QFileDialog& d) {
        TypeName(d, "pic.bmp");
        Accept(d);
    });
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(dialog.m_bFitHeight);
    EXPECT_EQ(dialog.m_strFileName, "pic.bmp");
    EXPECT_TRUE(dialog.m_bViewModeApplied);
    EXPECT_EQ(dialog.viewMode(), QFileDialog::List);
}

TEST_F(FileDialogs, TheFolderPickerGivesTheChosenFilesFolder)
{
    Touch("shots/a.tvr");
    std::string path = dir + "/shots/a.tvr";
    WhenShown([this](QFileDialog& d) {
        EXPECT_EQ(d.nameFilters().front().toStdString(), "all files (*.tvr *.avi *.wmv *.bmp *.jpg *.tif)");
        Accept(d);
    });
    ASSERT_TRUE(ShowOpenFolderDialog("Select Test folder...", path, 1));
    EXPECT_EQ(path, dir + "/shots");

    std::string kept = dir + "/shots/a.tvr";
    WhenShown([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(ShowOpenFolderDialog(0u, kept, 0));
    EXPECT_EQ(kept, dir + "/shots/a.tvr");

    // Choosing a folder starts inside the one named, not in its parent.
    std::string folder = dir + "/shots";
    WhenShown([this](QFileDialog& d) {
        EXPECT_EQ(d.directory().absolutePath().toStdString(), dir + "/shots");
        d.reject();
    });
    EXPECT_FALSE(ShowOpenFolderDialog("Select Test folder...", folder, 0));
}

TEST_F(FileDialogs, BrowsingStartsAtTheStoredFolderAndReturnsTheChoice)
{
    EXPECT_EQ(BrowseStartFolder("/data/"), "/data");
    EXPECT_EQ(BrowseStartFolder("/"), "/");
    CSHBFolder browse(dir + "/");
    std::string result = "old";
    WhenShown([this](QFileDialog& d) {
        EXPECT_EQ(d.directory().absolutePath().toStdString(), dir);
        d.selectFile(QString::fromStdString(dir + "/shots"));
        Accept(d);
    });
    ASSERT_TRUE(browse.Browse("Please specify the folder of a preservation place.", result));
    EXPECT_EQ(result, dir + "/shots");
    EXPECT_EQ(browse.m_strFolder, dir + "/shots");

    WhenShown([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(browse.Browse("", result));
    EXPECT_TRUE(result.empty());
}

// The box's new-folder control asks for the name, makes the folder in the
// folder shown and ends the box with it chosen; a cancelled name makes none.
TEST_F(FileDialogs, TheNewFolderControlMakesTheNamedFolderAndChoosesIt)
{
    CSHBFolder browse(dir);
    std::string result;
    const auto clickNewFolder = [](QFileDialog& d, const QString& name, bool ok) {
        auto* button = d.findChild<QToolButton*>("newFolderButton");
        ASSERT_NE(button, nullptr);
        QTimer::singleShot(0, [name, ok] {
            auto* ask = qobject_cast<CNewCreateDirDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(ask, nullptr);
            ask->NameEdit()->setText(name);
            if (ok)
                ask->accept();
            else
                ask->reject();
        });
        button->click();
    };
    WhenShown([&](QFileDialog& d) {
        clickNewFolder(d, "kept out", false);
        EXPECT_TRUE(d.isVisible()) << "no name: the box stays";
        d.reject();
    });
    EXPECT_FALSE(browse.Browse("", result));
    EXPECT_FALSE(std::filesystem::exists(dir + "/kept out"));

    WhenShown([&](QFileDialog& d) { clickNewFolder(d, "made", true); });
    ASSERT_TRUE(browse.Browse("", result));
    EXPECT_EQ(result, dir + "/made");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/made"));
    EXPECT_EQ(browse.m_strFolder, dir + "/made");
}

} // namespace
