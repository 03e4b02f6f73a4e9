#include "filedocs/layout/LayoutFixtures.h"
#include "filedocs/LayoutAnnotations.h"
#include "filedocs/ThumbnailOverlayHost.h"
#include "overlay/AnnotationItem.h"
#include "overlay/OverlayList.h"
#include "options/AppSettingsStore.h"
#include "options/ui/ReportExportDlg.h"
#include "options/ui/ReportExportSettingsDlg.h"
#include "options/ui/ReportExportTargetFrameDlg.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/ui/QtPoolThreads.h"
#include "support/NoDeadline.h"
#include "support/LimitedThreads.h"
#include "support/TempDir.h"
#include "support/ThreadStartFailures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace {

using layout_test::Docs;
using layout_test::Layout;
using testing_support::TempDir;

class ReportDialogTest : public testing::Test {
protected:
    template <typename T>
    T* Find(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    bool Enabled(const char* name) const { return Find<QWidget>(name)->isEnabled(); }
    void Click(const char* name) { Find<QAbstractButton>(name)->click(); }
    void SetText(const char* name, const QString& text)
    {
        QLineEdit* edit = Find<QLineEdit>(name);
        edit->setText(text);
        emit edit->editingFinished();
    }

    TempDir dir;
    Layout layout{Docs({{100, 0, 199}, {100, 0, 199}}), 2};
    _APP_SETTINGS store{"/opt/varir", dir.path().string()};
    ui::MessageBoxAnswers boxes;
    testing_support::LimitedExecutor noThreads{0}; // for a dialog on a system out of threads
    std::unique_ptr<CReportExportDlg> dialog = std::make_unique<CReportExportDlg>(
        layout.doc, store, ReportTestTexts{"2026/12/18", "7", "Drop", "Impact", "VARIR", "note"});
};

TEST_F(ReportDialogTest, OutputPageShowsTheStoresRecord)
{
    store.ReportExport.GridInterval = 25;
    store.ReportExport.ColorMode = 1;
    dialog = std::make_unique<CReportExportDlg>(layout.doc, store, ReportTestTexts{});
    dialog->show();
    dialog->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(Find<QComboBox>("exportFormat")->currentIndex(), 2);
    EXPECT_EQ(Find<QLineEdit>("gridInterval")->text(), QStringLiteral("25"));
    EXPECT_TRUE(Find<QRadioButton>("colorMode1")->isChecked());
    EXPECT_TRUE(Find<QRadioButton>("grid1")->isChecked());
    EXPECT_EQ(Find<QLineEdit>("customWidth")->text(), QStringLiteral("640"));
    dialog->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(store.ReportExport.ToString(), [] {
        ReportExportSettings expected;
        expected.GridInterval = 25;
        expected.ColorMode = 1;
        return expected.ToString();
    }());
}

TEST_F(ReportDialogTest, OutputPageEnablesWhatTheFormatUses)
{
    dialog->show();
    dialog->Tabs()->setCurrentIndex(1);
    struct Case {
        int format;
        bool layoutCounts, powerPointOnly, scale;
    };
    for (const Case& c : {Case{0, false, false, true}, Case{1, false, false, true}, Case{2, true, false, false},
                          Case{3, true, true, false}}) {
        Find<QComboBox>("exportFormat")->setCurrentIndex(c.format);
        EXPECT_EQ(Enabled("layoutVertical"), c.layoutCounts) << c.format;
        EXPECT_EQ(Enabled("wrap1"), c.layoutCounts) << c.format;
        EXPECT_EQ(Enabled("layoutLockAspect"), c.powerPointOnly) << c.format;
        EXPECT_EQ(Enabled("printNames"), c.powerPointOnly) << c.format;
        EXPECT_EQ(Enabled("scale0"), c.scale) << c.format;
        EXPECT_FALSE(Enabled("customWidth")) << c.format;
    }
    Find<QComboBox>("exportFormat")->setCurrentIndex(0);
    Click("scale3");
    EXPECT_TRUE(Enabled("customWidth"));
    EXPECT_TRUE(Enabled("customLock"));
    Click("grid0");
    EXPECT_FALSE(Enabled("gridColor"));
    EXPECT_FALSE(Enabled("gridInterval"));
    EXPECT_FALSE(Enabled("intervalType1"));
    Click("grid1");
    Click("intervalType1");
    EXPECT_EQ(Find<QLabel>("gridUnit")->text(), QStringLiteral("grids"));
}

TEST_F(ReportDialogTest, ANumberEditTakesBackItsOwnLastValue)
{
    dialog->show();
    dialog->Tabs()->setCurrentIndex(1);
    SetText("layoutVertical", "3");
    SetText("layoutHorizontal", "2");
    SetText("layoutVertical", "0");
    EXPECT_EQ(Find<QLineEdit>("layoutVertical")->text(), QStringLiteral("3"));
    SetText("layoutVertical", "");
    EXPECT_EQ(Find<QLineEdit>("layoutVertical")->text(), QStringLiteral("3"));
    SetText("gridInterval", "007");
    EXPECT_EQ(Find<QLineEdit>("gridInterval")->text(), QStringLiteral("7"));
    dialog->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(store.ReportExport.LayoutVerticalCount, 3);
    EXPECT_EQ(store.ReportExport.GridInterval, 7);
}

TEST_F(ReportDialogTest, BatchesFillTheListAndCreateFollowsIt)
{
    dialog->show();
    CReportExportTargetFrameDlg* page = dialog->FramePage();
    QApplication::processEvents();
    EXPECT_FALSE(dialog->CreateButton()->isEnabled());
    Click("beginFrame");
    Click("intervalFrame");
    Click("countFrame");
    SetText("beginValue", "100");
    SetText("intervalValue", "10");
    SetText("countValue", "3");
    Click("addFrames");
    ASSERT_EQ(page->FrameCount(), 3);
    EXPECT_EQ(page->FrameList()->item(2, 1)->text(), QStringLiteral("120"));
    QApplication::processEvents();
    EXPECT_TRUE(dialog->CreateButton()->isEnabled());
    EXPECT_EQ(Find<QLabel>("beginValueUnit")->text(), QStringLiteral("Frame"));

    SetText("intervalValue", "0"); // refused by the edit: keeps 10
    EXPECT_EQ(Find<QLineEdit>("intervalValue")->text(), QStringLiteral("10"));

    boxes.Push(ui::IDCANCEL);
    Click("deleteAll");
    EXPECT_EQ(page->FrameCount(), 3);
    boxes.Push(ui::IDOK);
    Click("deleteAll");
    EXPECT_EQ(page->FrameCount(), 0);
    EXPECT_FALSE(Enabled("deleteSelected"));
}

TEST_F(ReportDialogTest, AShortIntervalIsFixedWhenTheUserAgrees)
{
    dialog->show();
    Click("beginTime");
    Click("intervalTime");
    Click("countFrame");
    SetText("beginValue", "0");
    SetText("intervalValue", "0.0001");
    SetText("countValue", "2");
    boxes.Push(ui::IDYES);
    Click("addFrames");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(Find<QLineEdit>("intervalValue")->text(), QStringLiteral("0.01")); // 1 / 100 fps
    ASSERT_EQ(dialog->FramePage()->FrameCount(), 2);
    EXPECT_EQ(dialog->FramePage()->FrameList()->item(1, 1)->text(), QStringLiteral("0.01"));
}

TEST_F(ReportDialogTest, SwitchingTabsStoresTheOutputChecks)
{
    dialog->show();
    dialog->FramePage()->InfoList()->item(5, 0)->setCheckState(Qt::Unchecked);
    dialog->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(store.ReportFrame.TestCommentVisible, 0);
    EXPECT_EQ(store.ReportFrame.TestNameVisible, 1);
}

TEST_F(ReportDialogTest, EnterNeverClosesTheDialog)
{
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ReportDialogTest, CreateWritesAWordReportAndTheLayoutGoesBack)
{
    layout.doc.SetCurFrame(BlockFrame(0, 50));
    store.Options.Report.OpenOutputFolderAfterExported = 0;
    dialog->show();
    for (const double frame : {10.0, 20.0, 30.0})
        dialog->FramePage()->AddFrameRow(0, frame);
    const std::string target = (dir / "report.docx").string();
    dialog->SetPathChooser([&](int32_t format, const std::string&, std::string& path) {
        EXPECT_EQ(format, 2);
        path = target;
        return true;
    });
    bool finished = false;
    ReportRunResult result;
    dialog->SetFinishedHook([&](const ReportRunResult& r) {
        result = r;
        finished = true;
    });
    dialog->OnCreate();
    EXPECT_TRUE(dialog->CancelButton()->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, testing_support::kNoDeadline));
    EXPECT_EQ(result.outcome, ReportRunResult::Outcome::Written) << result.message;
    EXPECT_TRUE(std::filesystem::is_regular_file(target));
    EXPECT_EQ(layout.doc.GetCurFrame(), BlockFrame(0, 50));
    EXPECT_TRUE(boxes.Asked().empty());
}

// A run that gets no thread writes nothing and moves no pane: the dialog
// says it cannot output the file and is ready for the next Create.
TEST_F(ReportDialogTest, ARunWithoutAThreadCannotOutputItsFile)
{
    dialog = std::make_unique<CReportExportDlg>(layout.doc, store, ReportTestTexts{}, nullptr, noThreads);
    layout.doc.SetCurFrame(BlockFrame(0, 50));
    dialog->show();
    for (const double frame : {10.0, 20.0})
        dialog->FramePage()->AddFrameRow(0, frame);
    const std::string target = (dir / "report.docx").string();
    dialog->SetPathChooser([&](int32_t, const std::string&, std::string& path) {
        path = target;
        return true;
    });
    std::optional<ReportRunResult> result;
    dialog->SetFinishedHook([&](const ReportRunResult& r) { result = r; });
    dialog->OnCreate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, testing_support::kNoDeadline));
    EXPECT_EQ(result->outcome, ReportRunResult::Outcome::Failed);
    const std::string expected =
        "Cannot output file.\n" + std::make_error_code(std::errc::resource_unavailable_try_again).message();
    EXPECT_EQ(result->message, expected);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, expected);
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_TRUE(dialog->CreateButton()->isEnabled());
    EXPECT_FALSE(dialog->CancelButton()->isEnabled());
    EXPECT_TRUE(dialog->Tabs()->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(layout.doc.GetCurFrame(), BlockFrame(0, 50));
}

// The whole system out of threads from the k-th start on, Qt's pool with
// its threads kept as the program keeps them: each run ends, written or
// with its failure box, never waiting for a thread of Qt's that cannot
// start, and the dialog is ready for the next Create.
TEST_F(ReportDialogTest, ARunOnASystemOutOfThreadsEnds)
{
    ASSERT_FALSE(ui::KeepQtPoolThreads());
    dialog = std::make_unique<CReportExportDlg>(layout.doc, store, ReportTestTexts{});
    dialog->show();
    for (const double frame : {10.0, 20.0, 30.0})
        dialog->FramePage()->AddFrameRow(0, frame);
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("starts failing from the " + std::to_string(k) + "th");
        const std::string target = (dir / ("report" + std::to_string(k) + ".docx")).string();
        dialog->SetPathChooser([&](int32_t, const std::string&, std::string& path) {
            path = target;
            return true;
        });
        std::optional<ReportRunResult> result;
        dialog->SetFinishedHook([&](const ReportRunResult& r) { result = r; });
        const size_t asked = boxes.Asked().size();
        {
            const std::shared_ptr<void> failing = testing_support::FailThreadStartsFrom(k);
            dialog->OnCreate();
            ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, testing_support::kNoDeadline));
        }
        if (result->outcome == ReportRunResult::Outcome::Written) {
            EXPECT_TRUE(std::filesystem::is_regular_file(target));
        } else {
            EXPECT_EQ(result->outcome, ReportRunResult::Outcome::Failed);
            ASSERT_EQ(boxes.Asked().size(), asked + 1);
            EXPECT_EQ(boxes.Asked().back().text, result->message);
            EXPECT_FALSE(std::filesystem::exists(target));
        }
        EXPECT_FALSE(dialog->IsRunning());
        EXPECT_TRUE(dialog->CreateButton()->isEnabled());
    }
}

TEST_F(ReportDialogTest, BadInputIsNamedAndNothingIsWritten)
{
    dialog->show();
    dialog->FramePage()->AddFrameRow(0, 500); // beyond the recording's 199
    dialog->SetPathChooser([&](int32_t, const std::string&, std::string& path) {
        path = (dir / "never.docx").string();
        return true;
    });
    dialog->OnCreate();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("500"), std::string::npos) << boxes.Asked()[0].text;
    EXPECT_FALSE(dialog->IsRunning());

    // A PowerPoint template that is a folder stops before anything starts.
    dialog->FramePage()->FrameList()->setRowCount(0);
    dialog->FramePage()->AddFrameRow(0, 5);
    store.Options.Report.TemplateFilePowerPoint = dir.path().string();
    dialog->Tabs()->setCurrentIndex(1);
    Find<QComboBox>("exportFormat")->setCurrentIndex(3);
    dialog->OnCreate();
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_NE(boxes.Asked()[1].text.find("template"), std::string::npos);

    // An image folder that exists already is refused.
    Find<QComboBox>("exportFormat")->setCurrentIndex(0);
    std::filesystem::create_directory(dir / "Run1");
    dialog->SetPathChooser([&](int32_t, const std::string&, std::string& path) {
        path = (dir / "Run1.bmp").string();
        return true;
    });
    dialog->OnCreate();
    ASSERT_EQ(boxes.Asked().size(), 3u);
    EXPECT_NE(boxes.Asked()[2].text.find("Cannot create"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "Run1"));
    EXPECT_FALSE(std::filesystem::exists(dir / "never.docx"));
}

// The report's pages as files, by name.
std::map<std::string, std::string> PageFiles(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> pages;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        pages[entry.path().filename().string()] = TempDir::read(entry.path().string());
    return pages;
}

TEST_F(ReportDialogTest, NoPageShowsTheSelectionHandlesOfAnOverlay)
{
    ThumbnailOverlayHost host(&layout.doc);
    OverlayHost* previous = SetOverlayHost(&host);
    store.Options.Report.OpenOutputFolderAfterExported = 0;
    AnnotationItem item;
    item.X = 10;
    item.Y = 10;
    item.Width = 40;
    item.Height = 30;
    item.DistinationPosIndex = 0;
    ASSERT_TRUE(AddLayoutAnnotation(layout.doc, item));
    COverlayObject* box = nullptr;
    {
        const OverlayListEdit list = layout.doc.EditPaneOverlayList(0);
        box = list->GetAt(list->GetCount() - 1);
    }
    dialog->show();
    dialog->FramePage()->AddFrameRow(0, 10);
    dialog->Tabs()->setCurrentIndex(1);
    Find<QComboBox>("exportFormat")->setCurrentIndex(0);
    bool finished = false;
    dialog->SetFinishedHook([&](const ReportRunResult&) { finished = true; });
    const auto create = [&](const std::string& name) {
        dialog->SetPathChooser([&](int32_t, const std::string&, std::string& path) {
            path = (dir / (name + ".bmp")).string();
            return true;
        });
        finished = false;
        dialog->OnCreate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, testing_support::kNoDeadline));
        return PageFiles(dir / name);
    };
    const auto plain = create("Plain");
    ASSERT_FALSE(plain.empty());

    // Selected, the box's handles are in the layout's picture.
    layout.doc.SetCurFrame(BlockFrame(0, 10));
    const std::shared_ptr<const Bitmap> before = layout.doc.GetBitmap();
    box->selected = 1;
    layout.doc.ResyncPanes();
    const std::shared_ptr<const Bitmap> selected = layout.doc.GetBitmap();
    ASSERT_TRUE(before && selected);
    EXPECT_NE(std::vector<uint8_t>(before->bits(), before->bits() + before->stride() * before->height()),
              std::vector<uint8_t>(selected->bits(), selected->bits() + selected->stride() * selected->height()));

    const auto handles = create("Selected");
    EXPECT_FALSE(box->selected);
    EXPECT_EQ(handles, plain);
    SetOverlayHost(previous);
}

} // namespace
