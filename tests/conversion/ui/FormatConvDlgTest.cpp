// The format conversion dialog over a job list of fake recordings: checks,
// ranges for one row and for all rows with the warning, file names typed in
// place, the compression ratio, tips and keys.

#include "controls/ui/InPlaceEdit.h"
#include "conversion/JobSource.h"
#include "conversion/OutputTypes.h"
#include "conversion/RangeEntry.h"
#include "conversion/ui/FCRangeDlg.h"
#include "conversion/ui/FormatConvDlg.h"
#include "conversion/ui/FormatConvList.h"
#include "conversion/ui/FormatConvStopDlg.h"
#include "conversion/ui/MBRngWarn.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace conversion;

namespace {

class FakeRecording : public JobSource {
public:
    bool open = true;
    bool recordedData = false;
    bool IsOpenRecording() const override { return open; }
    bool HasConverterForms() const override { return recordedData; }
    SBILIST SecondBlockList() const override { return {}; }
    int64_t EstimateOutputBytes(const FCParam& job, int32_t ratio) const override
    {
        return job.GetFrameCount() * 1000000 / ratio;
    }
};

FCParam Job(const std::string& name, int32_t type, int32_t first, int32_t last,
            std::shared_ptr<FakeRecording> source)
{
    FCParam job;
    job.SetSrcFile("/data/" + name + ".tvr");
    job.recRate = 100;
    job.blocks.SetSingleBlock(first, last, "", 0);
    job.typeParam.type = type;
    job.typeParam.compStr = win::LoadStringText(IDS_UNCOMPRESSED);
    job.SetFirstFrame(first);
    job.SetLastFrame(last);
    job.SetBeginFrame(first);
    job.SetEndFrame(last);
    job.SetDstFolder("/out/movies");
    job.dstName = name + (type == kTypeAvi ? ".avi" : "");
    job.source = std::move(source);
    return job;
}

class FormatConvDialog : public testing::Test {
public:
    void SetUp() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        jobs = std::make_shared<ContFCParams>();
        jobs->jobs = {Job("Run1", kTypeAvi, 0, 99, first), Job("Run2", kTypeAvi, -30, 199, second),
                      Job("Shots", kTypeJpeg, 0, 49, first)};
        jobs->jobs[2].enabled = 0;
        FormatConvOptions options;
        options.compRatio = 20;
        options.iniPath = (dir / "VARIR.ini").string();
        options.defaultFolder = dir.path().string();
        dialog = std::make_unique<CFormatConvDlg>(jobs, options);
        dialog->runRangeDialog = [this](CFCRangeDlg& range) {
            range.findChild<QLineEdit*>("startEdit")->setText(QString::fromStdString(startText));
            range.findChild<QLineEdit*>("endEdit")->setText(QString::fromStdString(endText));
            range.accept();
            return range.result();
        };
        dialog->runRangeWarning = [this](MBRngWarn& warning) {
            warnedLines = warning.TableLines();
            return warningAnswer;
        };
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    CFormatConvList& List() { return dialog->List(); }
    QSpinBox* Ratio() { return dialog->findChild<QSpinBox*>("compRatio"); }
    std::string Cell(int row, int column) { return List().GetItemText(row, column).toStdString(); }

    testing_support::TempDir dir;
    std::shared_ptr<FakeRecording> first = std::make_shared<FakeRecording>();
    std::shared_ptr<FakeRecording> second = std::make_shared<FakeRecording>();
    std::shared_ptr<ContFCParams> jobs;
    std::unique_ptr<CFormatConvDlg> dialog;
    std::string startText, endText;
    std::vector<std::vector<QString>> warnedLines;
    int warningAnswer = ui::IDOK;
};

TEST_F(FormatConvDialog, ShowsTheCollectiveRowThenOneRowPerJob)
{
    ASSERT_EQ(List().GetItemCount(), 4);
    EXPECT_EQ(Cell(0, 0), "Collective");
    EXPECT_TRUE(List().GetCheck(0));
    EXPECT_EQ(Cell(1, 0), "Run1");
    EXPECT_EQ(Cell(2, 1), "-0.300000");
    EXPECT_EQ(Cell(2, 5), "avi");
    EXPECT_EQ(Cell(3, 6), "Shots");
    EXPECT_EQ(Cell(1, 7), "movies");
    EXPECT_FALSE(List().GetCheck(3));
    // Without a run to start, the start button does nothing and says so.
    EXPECT_FALSE(dialog->findChild<QPushButton*>()->isEnabled());
}

TEST_F(FormatConvDialog, AClosedRecordingCannotBeCheckedAndTheUserIsToldWhich)
{
    first->open = false;
    ui::MessageBoxAnswers boxes;
    dialog->OnCheckChanged(3, 1);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("\n\t/data/Shots.tvr"), std::string::npos);
    EXPECT_FALSE(List().GetCheck(3));
    EXPECT_EQ(jobs->jobs[2].enabled, 0);
    // Unchecking always works.
    dialog->OnCheckChanged(1, 0);
    EXPECT_FALSE(List().GetCheck(1));
    EXPECT_EQ(jobs->jobs[0].enabled, 0);
}

TEST_F(FormatConvDialog, TheCollectiveBoxChecksOnlyOpenRecordingsAndUnchecksAll)
{
    dialog->OnCheckChanged(0, 0);
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(List().GetCheck(row)) << row;
    first->open = false;
    ui::MessageBoxAnswers boxes;
    dialog->OnCheckChanged(0, 1);
    EXPECT_TRUE(List().GetCheck(0));
    EXPECT_FALSE(List().GetCheck(1));
    EXPECT_TRUE(List().GetCheck(2));
    EXPECT_FALSE(List().GetCheck(3));
    EXPECT_EQ(dialog->CheckedJobs(), std::vector<size_t>{1});
    ASSERT_EQ(boxes.Asked().size(), 1u);
}

TEST_F(FormatConvDialog, TheRatioIsOfferedOnlyForCompressedOutputsAndKeepsItsValue)
{
    EXPECT_FALSE(Ratio()->isEnabled()); // two uncompressed AVI jobs checked
    EXPECT_EQ(Ratio()->value(), 1);
    dialog->OnCheckChanged(3, 1);
    EXPECT_TRUE(Ratio()->isEnabled());
    EXPECT_EQ(Ratio()->value(), 20);
    Ratio()->setValue(500);
    EXPECT_EQ(Ratio()->value(), 100);
    Ratio()->setValue(0);
    EXPECT_EQ(Ratio()->value(), 1);
}

TEST_F(FormatConvDialog, TheTotalSizeFollowsTheCheckedJobs)
{
    auto* total = dialog->findChild<QLabel*>("totalSize");
    EXPECT_EQ(total->text(), "330.0"); // 100 + 230 frames of 1 MB
    dialog->OnCheckChanged(2, 0);
    EXPECT_EQ(total->text(), "100.0");
    dialog->OnCheckChanged(1, 0);
    EXPECT_EQ(total->text(), "0.0");
}

TEST_F(FormatConvDialog, ARangeForAllRowsThatFitsIsAppliedWithoutAWarning)
{
    startText = "0.1";
    endText = "0.5";
    dialog->OnRangeRequest(0, 3);
    EXPECT_TRUE(warnedLines.empty());
    EXPECT_EQ(Cell(0, 3), "+0.100000");
    EXPECT_EQ(Cell(1, 4), "+0.500000");
    EXPECT_EQ(Cell(2, 3), "+0.100000");
    EXPECT_EQ(jobs->jobs[0].beginFrame, 10);
    EXPECT_EQ(jobs->jobs[2].rangeSet, 0); // not checked
    EXPECT_EQ(jobs->rangeSet, 1);
}

TEST_F(FormatConvDialog, ARangeThatDoesNotFitIsWarnedAndCancelChangesNothing)
{
    // Multi-trigger blocks make the range check block by block.
    SbiBlock a, b;
    a.number = 0, a.first = 0, a.last = 49;
    b.number = 1, b.first = 0, b.last = 99;
    jobs->jobs[0].blocks.mode = 2;
    jobs->jobs[0].blocks.count = 2;
    jobs->jobs[0].blocks.blocks = {a, b};
    startText = "0.2";
    endText = "0.8";
    warningAnswer = ui::IDCANCEL;
    dialog->OnRangeRequest(0, 4);
    ASSERT_EQ(warnedLines.size(), 2u);
    EXPECT_EQ(warnedLines[0][0], "Run1");
    EXPECT_EQ(warnedLines[1][1], "2");
    EXPECT_EQ(jobs->rangeSet, 0);
    EXPECT_EQ(Cell(1, 3), "+0.000000");

    warningAnswer = ui::IDOK;
    dialog->OnRangeRequest(0, 4);
    EXPECT_EQ(jobs->rangeSet, 1);
    EXPECT_EQ(Cell(1, 3), "+0.200000");
    EXPECT_EQ(Cell(1, 4), "+0.800000");
}

TEST_F(FormatConvDialog, AJobRowTakesItsOwnRange)
{
    startText = "---";
    endText = "1.5";
    dialog->OnRangeRequest(2, 3);
    const FCParam& job = jobs->jobs[1];
    EXPECT_EQ(job.beginFrame, -30);
    EXPECT_EQ(job.endFrame, 150);
    EXPECT_EQ(job.rangeSet, 1);
    EXPECT_EQ(Cell(2, 4), "+1.500000");
    EXPECT_EQ(jobs->rangeSet, 0);
}

TEST_F(FormatConvDialog, ATypedNameIsCheckedStoredAndUniqueAmongTheRows)
{
    ui::MessageBoxAnswers boxes;
    controls::ListNotice ended;
    ended.message = controls::kEndLabelEdit;
    ended.row = 1;
    ended.column = kColFileName;
    ended.text = "Take7";
    dialog->OnEndLabelEdit(ended);
    EXPECT_EQ(ended.result, 0);
    EXPECT_EQ(jobs->jobs[0].dstName, "Take7.avi");
    EXPECT_EQ(Cell(1, 6), "Take7.avi");

    ended.row = 2;
    ended.text = "take7-N002.avi";
    dialog->OnEndLabelEdit(ended);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(IDS_SAME_BASE_NAME));
    EXPECT_EQ(jobs->jobs[1].dstName, "Run2.avi");

    ended.text = "Run2.mov";
    dialog->OnEndLabelEdit(ended);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_NE(boxes.Asked()[1].text.find("\"mov\" is an inaccurate extension"), std::string::npos);
    EXPECT_EQ(Cell(2, 6), "Run2.avi");
}

TEST_F(FormatConvDialog, F2EditsTheNameEnterStoresItEscapeLeavesIt)
{
    List().setFocus();
    List().SetFocusRow(1);
    List().SetRowSelected(1, true);
    QTest::keyClick(&List(), Qt::Key_F2);
    ASSERT_TRUE(List().IsEditing());
    QLineEdit* editor = List().Editor();
    EXPECT_EQ(editor->selectedText(), "Run1.avi");
    // While the name is edited, the editor takes the keys.
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(List().GetFocusRow(), 1);
    editor->setText("Fresh");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(List().IsEditing());
    EXPECT_EQ(Cell(1, 6), "Fresh.avi");

    QTest::keyClick(&List(), Qt::Key_F2);
    ASSERT_TRUE(List().IsEditing());
    List().Editor()->setText("Other");
    QTest::keyClick(List().Editor(), Qt::Key_Escape);
    EXPECT_FALSE(List().IsEditing());
    EXPECT_EQ(Cell(1, 6), "Fresh.avi");
    EXPECT_TRUE(dialog->isVisible()); // Escape in the editor does not close the dialog
}

TEST_F(FormatConvDialog, ArrowsMoveTheSelectionAndSpaceAsksForTheCheck)
{
    List().setFocus();
    List().SetFocusRow(0);
    QTest::keyClick(&List(), Qt::Key_Down);
    QTest::keyClick(&List(), Qt::Key_Down);
    EXPECT_EQ(List().GetFocusRow(), 2);
    QTest::keyClick(&List(), Qt::Key_Up);
    EXPECT_EQ(List().GetFocusRow(), 1);
    QTest::keyClick(&List(), Qt::Key_Space);
    EXPECT_FALSE(List().GetCheck(1));
    QTest::keyClick(&List(), Qt::Key_Space);
    EXPECT_TRUE(List().GetCheck(1));
}

TEST_F(FormatConvDialog, EnterOnAStartCellOpensTheRangeDialogOfThatRow)
{
    int opened = 0;
    dialog->runRangeDialog = [&](CFCRangeDlg&) {
        ++opened;
        return ui::IDCANCEL;
    };
    List().setFocus();
    List().SetFocusRow(1);
    List().SetSelectedCell(1, 0);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&List(), Qt::Key_Right);
    QTest::keyClick(&List(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
}

TEST_F(FormatConvDialog, ADoubleClickWithoutACheckedJobIsRefused)
{
    dialog->OnCheckChanged(0, 0);
    ui::MessageBoxAnswers boxes;
    int opened = 0;
    dialog->runRangeDialog = [&](CFCRangeDlg&) {
        ++opened;
        return ui::IDCANCEL;
    };
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, List().GetCellRect(0, 3).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, win::LoadStringText(IDS_CHECK_FIRST));
    EXPECT_EQ(opened, 0);
}

TEST_F(FormatConvDialog, TheTypeCellOffersWhatTheSourceWritesAndRenamesTheOutput)
{
    std::vector<std::vector<int32_t>> offers;
    std::vector<int32_t> currents;
    int32_t answer = kTypeTiff24;
    dialog->chooseType = [&](const std::vector<int32_t>& offered, int32_t current) {
        offers.push_back(offered);
        currents.push_back(current);
        return answer;
    };
    const auto offersType = [&](size_t ask, int32_t type) {
        return std::find(offers.at(ask).begin(), offers.at(ask).end(), type) != offers.at(ask).end();
    };
    second->recordedData = true;
    // A double-click on Run1's type cell: a movie source cannot give what
    // only the recorded-data converter writes.
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, List().GetCellRect(1, kColType).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(currents[0], kTypeAvi);
    EXPECT_TRUE(offersType(0, kTypeJpeg));
    EXPECT_FALSE(offersType(0, kTypeRecorded));
    EXPECT_FALSE(offersType(0, kTypeTiff48));
    EXPECT_EQ(jobs->jobs[0].typeParam.type, kTypeTiff24);
    EXPECT_EQ(Cell(1, kColType), "tif");
    EXPECT_EQ(jobs->jobs[0].dstName, "Run1"); // a sequence's folder name has no extension
    EXPECT_EQ(Cell(1, kColFileName), "Run1");

    // Enter on Run2's type cell: a recorded-data source offers every type.
    List().setFocus();
    List().SetFocusRow(2);
    List().SetSelectedCell(2, kColType);
    answer = kTypeRecorded;
    QTest::keyClick(&List(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_TRUE(offersType(1, kTypeRecorded));
    EXPECT_TRUE(offersType(1, kTypeTiff48));
    EXPECT_EQ(jobs->jobs[1].dstName, "Run2.tvr");

    // The collective row offers what every checked job writes and gives it
    // to the checked jobs only; JPEG outputs need the ratio.
    answer = kTypeJpeg;
    dialog->OnSaveTypeRequest(0);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_FALSE(offersType(2, kTypeRecorded));
    EXPECT_EQ(jobs->jobs[0].typeParam.type, kTypeJpeg);
    EXPECT_EQ(jobs->jobs[1].typeParam.type, kTypeJpeg);
    EXPECT_EQ(Cell(2, kColFileName), "Run2");
    EXPECT_EQ(Cell(0, kColType), "jpg");
    EXPECT_TRUE(Ratio()->isEnabled());

    // Choosing nothing changes nothing.
    answer = -1;
    dialog->OnSaveTypeRequest(1);
    EXPECT_EQ(jobs->jobs[0].typeParam.type, kTypeJpeg);
}

TEST_F(FormatConvDialog, AClickOnAFileNameEditsItAndColumnsFitTheirTexts)
{
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().GetCellRect(2, kColFileName).center());
    ASSERT_TRUE(List().IsEditing());
    EXPECT_TRUE(List().IsRowSelected(2));
    EXPECT_EQ(List().Editor()->selectedText(), "Run2.avi");
    const std::string longName = "A_name_far_longer_than_the_column_it_goes_into";
    List().Editor()->setText(QString::fromStdString(longName));
    QTest::keyClick(List().Editor(), Qt::Key_Return);
    EXPECT_EQ(Cell(2, kColFileName), longName + ".avi");

    const QFontMetrics metrics(List().font());
    for (int row = 0; row < List().GetItemCount(); ++row)
        for (int column = 1; column < kFcColumns; ++column)
            EXPECT_GE(List().GetColumnWidth(column), metrics.horizontalAdvance(List().GetItemText(row, column)))
                << row << "," << column;
}

TEST_F(FormatConvDialog, TipsGiveSignedFramesAndTextsAsTheyAre)
{
    jobs->jobs[1].srcName = "100%s";
    EXPECT_NE(dialog->OnToolTipText(2, 1).find("( -30 )"), std::string::npos);
    EXPECT_NE(dialog->OnToolTipText(1, 2).find("( +99 )"), std::string::npos);
    EXPECT_EQ(dialog->OnToolTipText(2, 0), "100%s  :  /data/Run2.tvr");
    EXPECT_EQ(dialog->OnToolTipText(1, 5).substr(0, 3), "AVI");
    EXPECT_EQ(dialog->OnToolTipText(0, 5), "");
    // The range cells tell why a range differs from the Collective one.
    struct StateCase {
        int column;
        int32_t state;
        const char* says; // nullptr: no range remark
    };
    const char* shorter = "The range of a Tvrs is shorter than the conversion range";
    const char* apart = "have not overlapped";
    for (const StateCase& c : {StateCase{3, 1, shorter}, StateCase{3, 2, apart}, StateCase{4, 1, shorter},
                               StateCase{4, 2, apart}, StateCase{3, 0, nullptr}, StateCase{4, 0, nullptr}}) {
        (c.column == 3 ? jobs->jobs[0].beginState : jobs->jobs[0].endState) = c.state;
        const std::string tip = dialog->OnToolTipText(1, c.column);
        if (c.says)
            EXPECT_NE(tip.find(c.says), std::string::npos) << c.column << "/" << c.state << ": " << tip;
        else
            EXPECT_TRUE(tip.find(shorter) == std::string::npos && tip.find(apart) == std::string::npos) << tip;
    }
}

TEST(FormatConvRangeDialog, StaysOpenOnARefusedEntryAndAcceptsTheLimits)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    ui::MessageBoxAnswers boxes;
    CFCRangeDlg range(0.2, 0.4, 0, 1, true, {}, nullptr);
    auto* start = range.findChild<QLineEdit*>("startEdit");
    auto* end = range.findChild<QLineEdit*>("endEdit");
    EXPECT_EQ(range.findChild<QLabel*>("rangeText")->text(), "+0.000000 TO +1.000000");
    start->setText("1+2");
    range.accept();
    EXPECT_EQ(range.result(), 0);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_NE(boxes.Asked()[0].text.find("\"+\""), std::string::npos);
    start->setText("0");
    end->setText("1");
    range.accept();
    EXPECT_EQ(range.result(), ui::IDOK);
    EXPECT_EQ(range.GetStart(), 0);
    EXPECT_EQ(range.GetEnd(), 1 + kTypedTimeNudge);
}

TEST(FormatConvRangeDialog, FrameModeShowsWholeFramesAndDashes)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    CFCRangeDlg range(0.4, kNoEndTime, 0, 100, true, {.timeDisplay = false}, nullptr);
    EXPECT_EQ(range.findChild<QLineEdit*>("startEdit")->text(), "0");
    EXPECT_EQ(range.findChild<QLineEdit*>("endEdit")->text(), "---");
    CFCRangeDlg empty(0.4, 5, 0, 100, false, {.timeDisplay = false}, nullptr);
    EXPECT_TRUE(empty.findChild<QLineEdit*>("startEdit")->text().isEmpty());
}

TEST(FormatConvRangeWarning, OneLinePerBlockOverAllScenesWithTheirNames)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    std::vector<SceneRangeSts> scenes(2);
    scenes[0].name = "A";
    scenes[0].entries.resize(3);
    scenes[1].name = "B";
    scenes[1].entries.resize(2);
    scenes[1].entries[1].blockNo = 4;
    MBRngWarn warning(scenes, {}, nullptr);
    EXPECT_EQ(warning.LineCount(), 5);
    warning.SetShowName(true);
    const auto lines = warning.TableLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[4][0], "B");
    EXPECT_EQ(lines[4][1], "5");
    warning.SetShowName(false);
    EXPECT_TRUE(warning.TableLines()[0][0].isEmpty());
    warning.SetRange(0.5, 1);
    EXPECT_EQ(warning.findChild<QLabel*>("firstLine")->text(),
              "There is different block from the inputted range( +0.500000 To +1.000000 ).");
    // Counting in frames, the range reads as the frames typed; the table
    // stays in seconds, as its headings say.
    MBRngWarn frames(scenes, {.timeDisplay = false}, nullptr);
    frames.SetRange(-40, 40);
    EXPECT_EQ(frames.findChild<QLabel*>("firstLine")->text(),
              "There is different block from the inputted range( -40 To 40 ).");
    EXPECT_EQ(frames.TableLines()[0][2], "+0.000000");
}

TEST(FormatConvStopDialog, AbortNowIsTold)
{
    CFormatConvStopDlg stop;
    static_cast<QPushButton*>(stop.Control(CFormatConvStopDlg::kAbortNow))->click();
    EXPECT_EQ(stop.result(), ui::IDOK);
    EXPECT_TRUE(stop.AbortNow());
}

} // namespace
