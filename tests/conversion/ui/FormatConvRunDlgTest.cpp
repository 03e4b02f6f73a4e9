// A continuous run from the format conversion dialog over three movies of
// the sample generator, each to a BMP sequence, converted by the real
// executor on its worker: "Abort Now" during the second job stops it with
// its frames kept in a folder marked incomplete, the third job is never
// asked for, and no source is deleted, however the option stands.

#include "controls/ui/CustomMsgDlg.h"
#include "conversion/DocJobSource.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/DocJobFactory.h"
#include "conversion/ui/FCRangeDlg.h"
#include "conversion/ui/FormatConvDlg.h"
#include "conversion/ui/FormatConvExecutorWindow.h"
#include "conversion/ui/FormatConvList.h"
#include "conversion/ui/FormatConvStopDlg.h"
#include "docview/DocTestPorts.h"
#include "filedocs/AviDoc.h"
#include "formats/AviTestSupport.h"
#include "outside/OutsideClasses.h"
#include "outside/tvrs/ConverterClass.h"
#include "recdoc/TvrsDoc.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include "SampleRecordings.h"
#include "TvrsFixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <future>

using namespace conversion;
namespace fs = std::filesystem;

namespace {

int BmpFiles(const fs::path& folder)
{
    int n = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        n += entry.path().extension() == ".bmp";
    return n;
}

class FormatConvRun : public testing::Test {
public:
    void SetUp() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        outside::RegisterOutsideClasses();
        fs::create_directories(dir / "out");
        const int frames[] = {12, 400, 12};
        for (int i = 0; i < 3; ++i) {
            sample::AviOptions avi;
            avi.width = 64;
            avi.height = 48;
            avi.frames = frames[i];
            const std::string path = (dir / ("Run" + std::to_string(i + 1) + ".avi")).string();
            ASSERT_TRUE(sample::WriteAvi(path, avi));
            auto doc = std::make_shared<CAviDoc>();
            doc->SetMainFramePorts(mainFrame.Ports());
            ASSERT_TRUE(doc->OnOpenDocument(path));
            docs.push_back(doc);
        }
        FCTypeParam type;
        type.type = kTypeBmp24;
        jobs = std::make_shared<ContFCParams>();
        for (const auto& doc : docs)
            jobs->jobs.push_back(MakeDocumentJob(doc, type, (dir / "out").string()));
        FormatConvOptions options;
        options.iniPath = (dir / "VARIR.ini").string();
        options.readRatioSetting = [this] { return storedRatio; };
        options.writeRatioSetting = [this](int ratio) { storedRatio = ratio; };
        dialog = std::make_unique<CFormatConvDlg>(jobs, options);
        executor = new CFormatConvExecutor(jobs, std::make_unique<DocJobFactory>(), dialog.get());
        dialog->SetExecutor(executor);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    void TearDown() override
    {
        dialog.reset();
        for (const auto& doc : docs)
            doc->OnCloseDocument();
    }

    bool WaitUntilIdle()
    {
        for (int i = 0; i < 3000 && dialog->Run().Converting(); ++i)
            QTest::qWait(10);
        return !dialog->Run().Converting();
    }

    QPushButton* Button(uint32_t id) { return qobject_cast<QPushButton*>(dialog->Control(id)); }

    testing_support::TempDir dir;
    FakeMainFrame mainFrame;
    std::vector<std::shared_ptr<CAviDoc>> docs;
    std::shared_ptr<ContFCParams> jobs;
    std::unique_ptr<CFormatConvDlg> dialog;
    CFormatConvExecutor* executor = nullptr;
    int storedRatio = 5;
};

TEST_F(FormatConvRun, AbortNowInTheSecondJobKeepsItsFramesAsIncompleteAndItsSource)
{
    ui::MessageBoxAnswers answers;
    bool pressed = false;
    // The user presses Abort Now as soon as the second job shows progress.
    QObject::connect(executor, &CFormatConvExecutor::notify, dialog.get(), [&](int code, qint64, qint64) {
        if (code == kFcFramesDone && dialog->Run().CurrentJob() == 1 && !pressed) {
            pressed = true;
            dialog->OnCancelNow();
        }
    }, Qt::QueuedConnection);
    QTest::mouseClick(Button(ui::IDOK), Qt::LeftButton);
    EXPECT_TRUE(dialog->Run().Converting());
    EXPECT_FALSE(Button(ui::IDOK)->isEnabled());
    EXPECT_FALSE(Button(ui::IDCANCEL)->isEnabled());
    ASSERT_TRUE(WaitUntilIdle());

    EXPECT_EQ(jobs->jobs[0].status, kJobFinished);
    EXPECT_EQ(jobs->jobs[0].enabled, 0);
    EXPECT_EQ(jobs->jobs[1].status, kJobStopped);
    EXPECT_EQ(jobs->jobs[2].status, kJobNotConverting);
    EXPECT_EQ(jobs->jobs[2].enabled, 1);
    EXPECT_EQ(BmpFiles(dir / "out" / "Run1"), 12);
    const int kept = BmpFiles(dir / "out" / "Run2-incomplete");
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 400);
    EXPECT_FALSE(fs::exists(dir / "out" / "Run2"));
    EXPECT_FALSE(fs::exists(dir / "out" / "Run3"));
    EXPECT_TRUE(fs::exists(dir / "Run1.avi"));
    EXPECT_TRUE(fs::exists(dir / "Run2.avi"));
    EXPECT_TRUE(fs::exists(dir / "Run3.avi"));

    ASSERT_FALSE(answers.Asked().empty());
    EXPECT_EQ(answers.Asked().back().text, win::LoadStringText(IDS_RUN_ABORTED_INCOMPLETE));
    EXPECT_EQ(dialog->List().GetItemText(2, kColStatus).toStdString(), win::LoadStringText(IDS_STATUS_STOPPED));
    EXPECT_EQ(dialog->findChild<QProgressBar*>("jobProgress")->value(), 1);
    EXPECT_TRUE(dialog->findChild<QLabel*>("remainingTime")->text().isEmpty());
    EXPECT_TRUE(Button(ui::IDOK)->isEnabled());
    EXPECT_EQ(storedRatio, 1); // the ratio edit is off for BMP outputs
}

TEST_F(FormatConvRun, AbortLetsTheJobInHandFinishAndEndsTheRun)
{
    ui::MessageBoxAnswers answers;
    dialog->runStopDialog = [](CFormatConvStopDlg& stop) {
        static_cast<QPushButton*>(stop.Control(CFormatConvStopDlg::kAbort))->click();
        return stop.result();
    };
    jobs->jobs[0].enabled = 0;
    dialog->List().SetCheck(1, false);
    bool pressed = false;
    QObject::connect(executor, &CFormatConvExecutor::notify, dialog.get(), [&](int code, qint64, qint64) {
        if (code == kFcJobStarted && !pressed) {
            pressed = true;
            QTest::mouseClick(Button(CFormatConvDlg::kCancelRun), Qt::LeftButton);
        }
    }, Qt::QueuedConnection);
    EXPECT_TRUE(dialog->StartConversion());
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(jobs->jobs[1].status, kJobFinished);
    EXPECT_EQ(jobs->jobs[2].status, kJobNotConverting);
    EXPECT_EQ(BmpFiles(dir / "out" / "Run2"), 400);
    ASSERT_FALSE(answers.Asked().empty());
    EXPECT_EQ(answers.Asked().back().text, win::LoadStringText(IDS_RUN_ABORTED_COMPLETE));
    EXPECT_EQ(dialog->findChild<QProgressBar*>("allProgress")->maximum(), 200);
    EXPECT_EQ(dialog->findChild<QProgressBar*>("allProgress")->value(), 100);
}

// The question is asked when the last frame of the last job is written:
// the job's end is on its way and no hold stops it.
TEST_F(FormatConvRun, TheStopQuestionGoesAwayWhenTheRunEndsMeanwhile)
{
    ui::MessageBoxAnswers answers;
    bool shownAtEnd = true;
    int answer = -1;
    dialog->runStopDialog = [&](CFormatConvStopDlg& stop) {
        stop.show();
        for (int i = 0; i < 3000 && dialog->Run().Converting(); ++i)
            QTest::qWait(10);
        shownAtEnd = stop.isVisible();
        answer = stop.result();
        return answer;
    };
    bool pressed = false;
    QObject::connect(executor, &CFormatConvExecutor::notify, dialog.get(), [&](int code, qint64, qint64 frames) {
        if (code == kFcFramesDone && dialog->Run().CurrentJob() == 2 && frames == 12 && !pressed) {
            pressed = true;
            dialog->OnCancelConversion();
        }
    }, Qt::QueuedConnection);
    EXPECT_TRUE(dialog->StartConversion());
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(shownAtEnd);
    EXPECT_EQ(answer, ui::IDCANCEL);
    for (const FCParam& job : jobs->jobs)
        EXPECT_EQ(job.status, kJobFinished);
}

struct QuestionCase {
    const char* name;
    uint32_t button; // the question's button the user presses
    int status; // the second job's status after the run
    bool thirdConverted;
};

class StopQuestion : public FormatConvRun, public testing::WithParamInterface<QuestionCase> {};

// While "Cancel" asks how to stop, the second job writes nothing; Abort Now
// then keeps what was written when the question came, Abort and Cancel let
// the job go on from there.
TEST_P(StopQuestion, HoldsTheJobUntilAnswered)
{
    const QuestionCase& c = GetParam();
    ui::MessageBoxAnswers answers;
    const fs::path second = dir / "out" / "Run2";
    int atQuestion = -1, afterWait = -1;
    bool convertingMeanwhile = false;
    std::promise<void> asked;
    std::shared_future<void> askedFuture = asked.get_future().share();
    dialog->runStopDialog = [&](CFormatConvStopDlg& stop) {
        stop.show();
        asked.set_value();
        QTest::qWait(50);
        atQuestion = BmpFiles(second);
        QTest::qWait(400);
        afterWait = BmpFiles(second);
        convertingMeanwhile = dialog->Run().Converting();
        static_cast<QPushButton*>(stop.Control(c.button))->click();
        return stop.result();
    };
    bool pressed = false;
    QObject::connect(executor, &CFormatConvExecutor::notify, dialog.get(), [&](int code, qint64, qint64 frames) {
        if (code == kFcFramesDone && dialog->Run().CurrentJob() == 1 && frames == 5 && !pressed) {
            pressed = true;
            QTest::mouseClick(Button(CFormatConvDlg::kCancelRun), Qt::LeftButton);
        }
    }, Qt::QueuedConnection);
    // The worker waits at the second job's fifth frame until the question is
    // up, so the question comes in the middle of the job however fast it
    // runs. Connected after the queued slots, so theirs are posted first.
    int started = 0; // jobs that wrote a frame, on the worker
    QObject::connect(executor, &CFormatConvExecutor::notify, executor, [&, askedFuture](int code, qint64, qint64 frames) {
        started += code == kFcFramesDone && frames == 1;
        if (code == kFcFramesDone && started == 2 && frames == 5)
            askedFuture.wait_for(std::chrono::seconds(10));
    }, Qt::DirectConnection);
    EXPECT_TRUE(dialog->StartConversion());
    ASSERT_TRUE(WaitUntilIdle());
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(convertingMeanwhile);
    EXPECT_GE(atQuestion, 5);
    EXPECT_LE(atQuestion, 6);
    EXPECT_EQ(afterWait, atQuestion) << "no frame is written while the question is up";
    EXPECT_EQ(jobs->jobs[1].status, c.status);
    EXPECT_EQ(jobs->jobs[2].status, c.thirdConverted ? kJobFinished : kJobNotConverting);
    if (c.status == kJobStopped) {
        const int kept = BmpFiles(dir / "out" / "Run2-incomplete");
        EXPECT_GE(kept, atQuestion);
        EXPECT_LE(kept, atQuestion + 1) << "the frame in hand at most";
    } else {
        EXPECT_EQ(BmpFiles(second), 400);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FormatConvRun, StopQuestion,
    testing::Values(QuestionCase{"AbortNow", CFormatConvStopDlg::kAbortNow, kJobStopped, false},
                    QuestionCase{"Abort", CFormatConvStopDlg::kAbort, kJobFinished, false},
                    QuestionCase{"Cancel", ui::IDCANCEL, kJobFinished, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormatConvRun, ARefusedStartLeavesTheDialogIdle)
{
    ui::MessageBoxAnswers answers;
    jobs->jobs[1].SetDstFolder((dir / "missing").string());
    EXPECT_FALSE(dialog->StartConversion());
    EXPECT_FALSE(dialog->Run().Converting());
    EXPECT_TRUE(Button(ui::IDOK)->isEnabled());
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].text.find("/missing"), std::string::npos);
    EXPECT_EQ(storedRatio, 5);
}

} // namespace

namespace {

TEST(FormatConvDialogModes, SettingsModeClosesWithOkAfterTheChecksWithoutARun)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    testing_support::TempDir dir;
    auto jobs = std::make_shared<ContFCParams>();
    FCParam job;
    job.typeParam.type = kTypeAvi;
    job.SetDstFolder(dir.path().string());
    job.dstName = "Run1.avi";
    jobs->jobs.push_back(job);
    FormatConvOptions options;
    options.iniPath = (dir / "VARIR.ini").string();
    options.settingsMode = true;
    int written = 0;
    options.writeRatioSetting = [&](int) { ++written; };
    CFormatConvDlg dialog(jobs, options);
    ui::MessageBoxAnswers answers;
    EXPECT_TRUE(dialog.StartConversion());
    EXPECT_EQ(dialog.result(), ui::IDOK);
    EXPECT_FALSE(dialog.Run().Converting());
    EXPECT_EQ(written, 0);
    EXPECT_TRUE(answers.Asked().empty());
}

TEST(FormatConvDialogModes, TheOpenLimitNoticeShowsOnceWhenPending)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    testing_support::TempDir dir;
    FormatConvOptions options;
    options.iniPath = (dir / "VARIR.ini").string();
    CFormatConvDlg dialog(std::make_shared<ContFCParams>(), options);
    const auto notices = [] {
        int n = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            n += widget->objectName() == "openLimitNotice" && widget->isVisible();
        return n;
    };
    dialog.ShowPendingOpenLimitNotice();
    EXPECT_EQ(notices(), 0);
    // Only the value 1 asks for the notice.
    dialog.SetOpenLimitPending(2);
    dialog.ShowPendingOpenLimitNotice();
    EXPECT_EQ(notices(), 0);
    dialog.SetOpenLimitPending(1);
    dialog.ShowPendingOpenLimitNotice();
    dialog.ShowPendingOpenLimitNotice();
    EXPECT_EQ(notices(), 1);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "openLimitNotice") {
            const auto* box = qobject_cast<CCustomMsgDlg*>(widget);
            ASSERT_TRUE(box);
            EXPECT_NE(box->MessageEdit()->toPlainText().toStdString().find("is 50 or less"), std::string::npos);
        }
}

} // namespace

namespace {

// A row's recorded range and what its run writes, read from the same job:
// a recording of several blocks shows, in its first and last columns, the
// times of the smallest first and the largest last frame of its blocks and
// its run
// writes each block's frames inside that range (the whole recording over its
// blocks); a movie's row writes the range set on it.
struct RowRangeCase {
    const char* name;
    std::vector<int32_t> blocks; // a recorded-data file's blocks; empty: a movie of 30 frames
    const char* endText;         // the row's end as typed; empty: left as it is
    const char* firstCell; // the times of the recording's first and last frames
    const char* lastCell;
    int frames;
};

class FormatConvRowRange : public testing::TestWithParam<RowRangeCase> {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

TEST_P(FormatConvRowRange, TheRowWritesTheFramesItShows)
{
    const RowRangeCase& c = GetParam();
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    outside::RegisterOutsideClasses();
    testing_support::TempDir dir;
    fs::create_directories(dir / "out");
    FakeMainFrame mainFrame;
    std::shared_ptr<CBNLightDoc> doc;
    FCTypeParam type;
    if (!c.blocks.empty()) {
        tvrsfix::Options options;
        options.blockFrames = c.blocks;
        const std::string path = (dir / "Sample_1000fps.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, options).empty());
        auto tvr = std::make_shared<CTvrsDoc>();
        tvr->SetMainFramePorts(mainFrame.Ports());
        ASSERT_TRUE(tvr->OpenFiles(path));
        doc = tvr;
        type.type = kTypeAviMono;
    } else {
        sample::AviOptions movie;
        movie.width = 64;
        movie.height = 48;
        movie.frames = 30;
        const std::string path = (dir / "Movie.avi").string();
        ASSERT_TRUE(sample::WriteAvi(path, movie));
        auto avi = std::make_shared<CAviDoc>();
        avi->SetMainFramePorts(mainFrame.Ports());
        ASSERT_TRUE(avi->OnOpenDocument(path));
        doc = avi;
        type.type = kTypeAvi;
    }
    auto jobs = std::make_shared<ContFCParams>();
    jobs->jobs.push_back(MakeDocumentJob(doc, type, (dir / "out").string()));
    FormatConvOptions options;
    options.iniPath = (dir / "VARIR.ini").string();
    auto dialog = std::make_unique<CFormatConvDlg>(jobs, options);
    auto* executor = new CFormatConvExecutor(jobs, std::make_unique<DocJobFactory>(), dialog.get());
    dialog->SetExecutor(executor);
    dialog->runRangeDialog = [&](CFCRangeDlg& range) {
        range.findChild<QLineEdit*>("endEdit")->setText(c.endText);
        range.accept();
        return range.result();
    };
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    if (*c.endText)
        dialog->OnRangeRequest(1, 4);
    const auto cell = [&](int column) { return dialog->List().GetItemText(1, column).toStdString(); };
    EXPECT_NE(cell(1).find(c.firstCell), std::string::npos) << cell(1);
    EXPECT_NE(cell(2).find(c.lastCell), std::string::npos) << cell(2);
    EXPECT_EQ(jobs->jobs[0].GetFrameCount(), c.frames);

    ui::MessageBoxAnswers answers{ui::IDOK};
    EXPECT_TRUE(dialog->StartConversion());
    for (int i = 0; i < 3000 && dialog->Run().Converting(); ++i)
        QTest::qWait(10);
    ASSERT_FALSE(dialog->Run().Converting());
    EXPECT_EQ(jobs->jobs[0].status, kJobFinished);
    const std::string output = jobs->jobs[0].GetDstPath();
    ASSERT_TRUE(fs::exists(output)) << output;
    dialog.reset();
    doc->OnCloseDocument();
    if (!avitest::HaveFfmpeg())
        GTEST_SKIP() << "no ffprobe";
    avitest::Probe probe;
    ASSERT_TRUE(avitest::ProbeFile(output, probe));
    EXPECT_EQ(probe.frames, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FormatConvRowRange,
    testing::Values(RowRangeCase{"RecordingOfThreeBlocks", {100, 60, 40}, "", "-0.050000", "+0.049000", 200},
                    RowRangeCase{"MovieWithItsEndSet", {}, "0.5", "+0.000000", "+0.966666", 16}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
