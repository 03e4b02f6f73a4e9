#include "options/AppSettingsStore.h"
#include "options/ui/OptionDialog.h"
#include "options/ui/OptionPages.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testing_support::TempDir;

class OptionDialogTest : public testing::Test {
protected:
    OptionDialogTest() : store("/opt/varir", dir.path().string())
    {
        store.Options.Common.DefaultImageFolder = dir.path().string();
        store.Options.Report.DefaultWordSaveFolder = dir.path().string();
        store.Options.Report.TemplateFilePowerPoint = dir.write("t.potx", "x").string();
    }
    template <typename T>
    T* Find(const char* name) const
    {
        return dialog.findChild<T*>(QString::fromLatin1(name));
    }
    void Select(int row) { dialog.PageList()->setCurrentRow(row); }

    TempDir dir;
    _APP_SETTINGS store;
    ui::MessageBoxAnswers boxes;
    COptionDialog dialog{&store};
};

TEST_F(OptionDialogTest, CancelChangesNothing)
{
    dialog.show();
    EXPECT_EQ(dialog.CurrentIndex(), 0);
    Find<QCheckBox>("commonLatest")->setChecked(true);
    dialog.reject();
    EXPECT_EQ(store.Options.Common.LatestSelectedFolderSetAsDefault, 0);
}

TEST_F(OptionDialogTest, AMissingFolderKeepsTheUserOnThePage)
{
    dialog.show();
    Select(2);
    const std::string missing = (dir / "nowhere").string();
    Find<QLineEdit>("wordFolder")->setText(QString::fromStdString(missing));
    Find<QLineEdit>("jpegFolder")->setText(QString::fromStdString(missing + "2"));
    Select(4);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find(missing + "\n"), std::string::npos) << boxes.Asked()[0].text;
    EXPECT_EQ(dialog.CurrentIndex(), 2);
    EXPECT_EQ(dialog.PageList()->currentRow(), 2);
}

TEST_F(OptionDialogTest, AnEmptyFolderMeansNotSet)
{
    dialog.show();
    Find<QLineEdit>("commonFolder")->clear();
    Select(1);
    EXPECT_TRUE(boxes.Asked().empty());
    EXPECT_EQ(dialog.CurrentIndex(), 1);
}

TEST_F(OptionDialogTest, ReportAndTemplatePagesBothReachTheStore)
{
    dialog.show();
    Select(2);
    Find<QCheckBox>("reportOpen")->setChecked(false);
    Select(3);
    const std::string other = dir.write("other.potx", "y").string();
    Find<QLineEdit>("templateFile")->setText(QString::fromStdString(other));
    Select(2);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store.Options.Report.OpenOutputFolderAfterExported, 0);
    EXPECT_EQ(store.Options.Report.TemplateFilePowerPoint, other);
}

TEST_F(OptionDialogTest, AMissingTemplateBlocksOk)
{
    dialog.show();
    Select(3);
    Find<QLineEdit>("templateFile")->setText(QString::fromStdString(dir.path().string())); // a folder
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("does not exist"), std::string::npos);
}

TEST_F(OptionDialogTest, EnterInAnEditActsAsOk)
{
    dialog.show();
    Find<QCheckBox>("commonUpDown")->setChecked(true);
    QLineEdit* edit = Find<QLineEdit>("commonFolder");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store.Options.Common.SelectCurrentTestOnlyByUpdown, 1);
}

TEST_F(OptionDialogTest, ReopeningStartsFromTheStoreOnTheFirstPage)
{
    dialog.show();
    Select(5);
    dialog.reject();
    store.Options.Common.ShowSupportedMacroAll = 1; // no control: passes through
    dialog.show();
    EXPECT_EQ(dialog.CurrentIndex(), 0);
    dialog.accept();
    EXPECT_EQ(store.Options.Common.ShowSupportedMacroAll, 1);
}

TEST_F(OptionDialogTest, SnapshotFormatOutOfRangeShowsNoSelection)
{
    store.Options.Snapshot.SaveFormat = 7;
    dialog.show();
    Select(4);
    EXPECT_EQ(Find<QComboBox>("snapshotFormat")->currentIndex(), -1);
    Select(0);
    EXPECT_EQ(dialog.WorkingSet().Snapshot.SaveFormat, -1);
}

TEST_F(OptionDialogTest, AnnotationListEditsWholeEntries)
{
    store.Options.Annotation.DefaultAnnotationFileList = "|/x/a.adf|/x/a.adf.bak|/x/b.adf";
    dialog.show();
    Select(6);
    auto* page = static_cast<COptionContentsAnnotation*>(dialog.Page(6));
    page->AddFiles({"/x/b.adf", "/x/c.adf", "/x/d.adf"});
    page->RemoveFiles({"/x/a.adf"});
    Select(0);
    EXPECT_EQ(dialog.WorkingSet().Annotation.DefaultAnnotationFileList, "|/x/a.adf.bak|/x/b.adf|/x/c.adf|/x/d.adf");
    EXPECT_EQ(Find<QListWidget>("annotationFiles")->count(), 4);
}

// The pages and their controls read in the language of the string tables,
// as the Japanese resources name them.
TEST(OptionDialogLanguage, PagesAndControlsReadInTheRunningLanguage)
{
    struct Case {
        win::WORD language;
        std::vector<const char*> pages;
        const char* latest;
        const char* upDown;
        const char* missingFile; // the text a missing template or annotation file is told with
    };
    const Case cases[] = {
        {win::LANG_ENGLISH_US,
         {"Common", "Image Measurement", "Report", "  Template", "Snapshot", "Video Export", "Annotation", "Wave File"},
         "Latest opened folder set as default.",
         "Select image file in selected test only by up/down button", "The specified file does not exist.\n%s"},
        {win::LANG_JAPANESE,
         {"全般", "簡易計測", "レポート", "  テンプレート", "スナップショット", "動画ファイル出力", "アノテーション",
          "波形ファイル"},
         "最後に開いたフォルダをデフォルトにする",
         "選択している試験の画像ファイルのみ、上下ボタンで選択する",
         "指定したファイルは存在しません。\n%s"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        win::SetStringLanguage(c.language);
        _APP_SETTINGS store("/opt/varir", dir.path().string());
        COptionDialog dialog(&store);
        ASSERT_EQ(dialog.PageList()->count(), static_cast<int>(c.pages.size()));
        for (int i = 0; i < dialog.PageList()->count(); ++i)
            EXPECT_EQ(dialog.PageList()->item(i)->text(), QString::fromUtf8(c.pages[static_cast<size_t>(i)])) << i;
        EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("commonLatest"))->text(), QString::fromUtf8(c.latest));
        EXPECT_EQ(dialog.findChild<QCheckBox*>(QStringLiteral("commonUpDown"))->text(), QString::fromUtf8(c.upDown));
        EXPECT_EQ(win::LoadStringText(IDS_FILE_NOT_FOUND), c.missingFile);
    }
    win::SetStringLanguage(win::LANG_ENGLISH_US);
}

} // namespace
