// What a recording's conversion leaves: the output opened as a document in
// the whole program (or not, as the program is set), the recording closed
// when the program closes converted recordings, the wave list's rows of the
// converted range beside the output, and the start checks that refuse a
// conversion before anything is written.

#include "app/ui/RunningProgram.h"

#include "TvrsFixtures.h"
#include "conversion/OutputTypes.h"
#include "conversion/ui/ConvFileSave.h"
#include "conversion/ui/ConversionEnd.h"
#include "conversion/ui/DocConvertCommand.h"
#include "docview/BNLightDoc.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Executor.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsDoc.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"
#include "support/NullWaveData.h"
#include "support/NullWaveTab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using program_test::RunningProgram;

// Saves the conversion dialog as `type` named `name` once it shows.
void SaveWhenAsked(int32_t type, const QString& name, bool& driven)
{
    QTimer::singleShot(0, [type, name, &driven] {
        auto* dialog = qobject_cast<conversion::CConvFileSave*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->SelectType(type);
        dialog->FileNameBox()->setText(name);
        auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        box->button(QDialogButtonBox::Save)->click();
        driven = true;
    });
}

class ConversionEnd : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }
};

// ---- in the program ----

class ProgramConversionEnd : public ConversionEnd {
protected:
    void OpenRecording()
    {
        ASSERT_TRUE(program_.Started());
        tvrsfix::Options o;
        o.blockFrames = {40};
        ASSERT_FALSE(tvrsfix::WriteRecording(program_.Path("rec.tvr"), o).empty());
        ASSERT_TRUE(program_.Documents().OpenDocumentFile(program_.Path("rec.tvr")));
        QCoreApplication::processEvents();
        ASSERT_NE(program_.ActiveFrame(), nullptr);
    }
    // Ctrl+Shift+F in the recording's window, the dialog saved as clip.avi.
    void ConvertToAviByKey()
    {
        DocChildFrame* frame = program_.ActiveFrame();
        ASSERT_NE(frame, nullptr);
        program_.MainFrame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&program_.MainFrame()));
        bool driven = false;
        SaveWhenAsked(conversion::kTypeAvi, "clip", driven);
        QTest::keyClick(frame, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(driven) << "the key opens the conversion dialog";
        for (int round = 0; round < 20; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ASSERT_TRUE(std::filesystem::exists(program_.Path("clip.avi")));
    }
    std::vector<std::string> OpenPaths()
    {
        std::vector<std::string> paths;
        for (CBNLightDoc* doc : program_.Documents().OpenDocuments())
            paths.push_back(doc->GetFilePath());
        return paths;
    }

    ui::MessageBoxAnswers boxes_;
    RunningProgram program_;
};

TEST_F(ProgramConversionEnd, TheConvertedAviOpensAsOneMoreDocument)
{
    OpenRecording();
    ASSERT_EQ(OpenPaths().size(), 1u);
    ConvertToAviByKey();
    const std::vector<std::string> paths = OpenPaths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(std::find(paths.begin(), paths.end(), program_.Path("clip.avi")), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), program_.Path("rec.tvr")), paths.end()) << "the source stays";
    DocChildFrame* shown = program_.ActiveFrame();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Doc().GetFilePath(), program_.Path("clip.avi")) << "its window comes forward";
    for (const auto& asked : boxes_.Asked())
        ADD_FAILURE() << "unexpected box: " << asked.text;
}

TEST_F(ProgramConversionEnd, WithoutOpeningTheOutputOnlyTheSourceStays)
{
    OpenRecording();
    program_.Settings().program.cnvedFOpen = 0;
    ConvertToAviByKey();
    EXPECT_EQ(OpenPaths(), std::vector<std::string>{program_.Path("rec.tvr")});
}

TEST_F(ProgramConversionEnd, AClosingProgramClosesTheRecordingAfterItsConversion)
{
    OpenRecording();
    program_.Settings().option.closeConvTvrs = 1;
    ConvertToAviByKey();
    EXPECT_EQ(OpenPaths(), std::vector<std::string>{program_.Path("clip.avi")});
    EXPECT_EQ(CTvrsDoc::OpenFileCount(), 0) << "its files are given back";
}

// ---- the document's side ----

// A list pane of rows (time in seconds, value) that writes what it is asked
// for as the wave list does: one line per row of the range.
class RowList : public testing_support::NullWaveTab {
public:
    bool SaveList(const std::string& path, char separator) override { return Write(path, separator, -1e9, 1e9); }
    bool SaveListRange(const std::string& path, char separator, double from, double to) override
    {
        asked = {from, to};
        return Write(path, separator, from, to);
    }
    std::string Rows(double from, double to) const
    {
        std::string text;
        for (int i = -20; i < 20; ++i)
            if (i / 1000.0 >= from - 1e-9 && i / 1000.0 <= to + 1e-9)
                text += std::to_string(i) + "," + std::to_string(i * i) + "\r\n";
        return text;
    }
    std::pair<double, double> asked{0, 0};

private:
    bool Write(const std::string& path, char separator, double from, double to) const
    {
        if (separator != ',')
            return false;
        std::ofstream(path, std::ios::binary) << Rows(from, to);
        return true;
    }
};

class WaveSet : public testing_support::NullWaveData {
public:
    std::string GetPathName() const override { return "rec.zwf"; }
    int GetChannelCount() const override { return 1; }
    bool SaveFile(const std::string& path, bool range, double from, double to) override
    {
        saved.push_back({path, range, from, to});
        return true;
    }
    struct Saved {
        std::string path;
        bool range;
        double from, to;
    };
    std::vector<Saved> saved;
};

class DocumentConversionEnd : public ConversionEnd {
protected:
    void Open(tvrsfix::Options o = {})
    {
        o.blockFrames = {40}; // frames -20 .. 19 at 1000 per second
        ASSERT_FALSE(tvrsfix::WriteRecording(Path("rec.tvr"), o).empty());
        ASSERT_TRUE(doc_.OpenFiles(Path("rec.tvr")));
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    conversion::ConvertCommandResult Convert(int32_t type, const QString& name,
                                             const conversion::ConversionEndOptions& end = {})
    {
        conversion::ConvSaveSettings settings;
        settings.defConvType = type;
        settings.dloadMargin = 0;
        settings.outFolder = dir_.path().string();
        bool driven = false;
        SaveWhenAsked(type, name, driven);
        const auto result = conversion::ConvertWithDialog(doc_, settings, nullptr, end);
        EXPECT_TRUE(driven);
        return result;
    }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
    RowList list_;
};

TEST_F(DocumentConversionEnd, WaveListRowsOfTheRangeGoBesideTheOutput)
{
    Open();
    auto set = std::make_shared<WaveSet>();
    doc_.SetCurWaveDataSet(set);
    doc_.SetWaveTabView(&list_);
    ASSERT_TRUE(doc_.SetStartFrame({0, -3}));
    ASSERT_TRUE(doc_.SetEndFrame({0, 4}));
    doc_.SetConversionFlag(1);
    EXPECT_EQ(Convert(conversion::kTypeAvi, "clip"), conversion::ConvertCommandResult::Converted);
    EXPECT_EQ(doc_.GetConversionFlag(), 0) << "the run is over";
    for (const auto& asked : boxes_.Asked())
        ADD_FAILURE() << "unexpected box: " << asked.text;
    ASSERT_TRUE(std::filesystem::exists(Path("clip.avi")));
    // The range's frame times, in seconds.
    EXPECT_NEAR(list_.asked.first, -0.003, 1e-9);
    EXPECT_NEAR(list_.asked.second, 0.004, 1e-9);
    EXPECT_EQ(testing_support::TempDir::read(Path("clip_zev.csv")), list_.Rows(-0.003, 0.004));
    EXPECT_EQ(testing_support::TempDir::read(Path("clip_zev_All.csv")), list_.Rows(-1, 1));
    EXPECT_FALSE(std::filesystem::exists(Path("clip.zwf"))) << "no wave writer";
    EXPECT_TRUE(set->saved.empty()) << "the wave data set is not asked to write";
    doc_.SetWaveTabView(nullptr);
}

// The run's end as the command hands it over: a composite of the graph, a
// cancelled run and a failed one write no wave files and open nothing; a
// wave set that is not to be exported stays out of a written output's end;
// a run that stopped at a limit with its output kept (the recording's
// conversion flag) opens it without the wave files of the range.
TEST_F(DocumentConversionEnd, OnlyAWrittenOutputWithoutTheGraphGetsItsEnd)
{
    Open();
    auto set = std::make_shared<WaveSet>();
    doc_.SetCurWaveDataSet(set);
    doc_.SetWaveTabView(&list_);
    struct Case {
        const char* name;
        bool result, cancelled, composite;
        bool ends;
        bool exportOn = true;
        int conversionFlag = 0;
    };
    for (const Case& c : {Case{"Written", true, false, false, true}, Case{"Composite", true, false, true, false},
                          Case{"Cancelled", false, true, false, false}, Case{"Failed", false, false, false, false},
                          Case{"WaveExportOff", true, false, false, false, false},
                          Case{"StoppedAtALimit", false, false, false, false, true, 1},
                          Case{"CancelledAtALimit", false, true, false, false, true, 1}}) {
        std::filesystem::remove(Path("out_zev.csv"));
        set->SetExportOn(c.exportOn);
        doc_.SetConversionFlag(c.conversionFlag);
        const bool opens = (c.result || c.conversionFlag != 0) && !c.cancelled;
        conversion::ConversionOutcome outcome;
        outcome.result = c.result;
        outcome.cancelled = c.cancelled;
        conversion::FinishedConversion run;
        run.outPath = Path("out.avi");
        run.resultPath = run.outPath;
        run.waveComposite = c.composite;
        run.start = {0, 0};
        run.end = {0, 1};
        std::vector<std::string> opened;
        conversion::ConversionEndOptions options;
        options.open = [&](const conversion::ResultDocument& r) {
            opened.push_back(r.path);
            return true;
        };
        const auto report = conversion::EndConversion(doc_, outcome, run, options);
        EXPECT_EQ(report.resultOpened, opens) << c.name;
        EXPECT_EQ(opened.size(), opens ? 1u : 0u) << c.name;
        EXPECT_EQ(std::filesystem::exists(Path("out_zev.csv")), c.ends) << c.name;
        EXPECT_EQ(std::filesystem::exists(Path("out_zev_All.csv")), c.ends) << c.name;
        std::filesystem::remove(Path("out_zev_All.csv"));
        EXPECT_FALSE(report.recordingClosed) << c.name;
    }
    doc_.SetConversionFlag(0);
    doc_.SetWaveTabView(nullptr);
}

// A new recording opens turned and mirrored as its source is shown.
TEST_F(DocumentConversionEnd, ANewRecordingOpensTurnedAsItsSource)
{
    Open();
    doc_.ChangeRotation(90);
    doc_.SetFlipLeftRight(1);
    std::vector<conversion::ResultDocument> opened;
    conversion::ConversionEndOptions options;
    options.open = [&](const conversion::ResultDocument& r) {
        opened.push_back(r);
        return true;
    };
    EXPECT_EQ(Convert(conversion::kTypeRecorded, "copy", options), conversion::ConvertCommandResult::Converted);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, Path("copy.tvr"));
    EXPECT_TRUE(opened[0].recorded);
    EXPECT_EQ(opened[0].rotation, 90);
    EXPECT_TRUE(opened[0].flipLeftRight);
    EXPECT_FALSE(opened[0].flipTopBottom);
}

// A run that fails says so once: with its own reason where it has one, else
// with the plain failure text; never silently, never twice.
// A recording whose current position may lie where none of its files has
// a frame (a block it lacks).
class PlacedRecording : public CTvrsDoc {
public:
    // The conversion window's warm-up reads through this class: its reads
    // are over before the class goes, not only before the recording does.
    ~PlacedRecording() override { win::Executor::Shared().Settle(); }
    BlockFrame GetCurFrame() const override { return outside ? BlockFrame{9, 0} : CTvrsDoc::GetCurFrame(); }
    bool outside = false;
};

TEST_F(DocumentConversionEnd, EveryFailedRunShowsOneBox)
{
    Open();
    // Two files, one block each: a third block lies in neither.
    tvrsfix::Options parts;
    parts.parts = 2;
    ASSERT_FALSE(tvrsfix::WriteRecording(Path("parts.tvr"), parts).empty());
    struct Case {
        const char* name;
        const char* recording;
        int32_t type;
        std::function<void(PlacedRecording&, const std::filesystem::path&)> arrange;
        bool plainFailure; // nothing but the run's failure to tell
    };
    const Case cases[] = {
        {"NoConverterForThePosition", "parts.tvr", conversion::kTypeRecorded,
         [](PlacedRecording& doc, const std::filesystem::path&) {
             doc.outside = true;
             ASSERT_EQ(doc.FileSet().FindFile(doc.GetCurFrame()), nullptr);
         },
         true},
        {"WriterRefusesTheOutput", "rec.tvr", conversion::kTypeAvi,
         [](PlacedRecording&, const std::filesystem::path& out) {
             std::filesystem::create_directories(out / "clip.avi");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir out;
        PlacedRecording doc;
        ASSERT_TRUE(doc.OpenFiles(Path(c.recording)));
        c.arrange(doc, out.path());
        ui::MessageBoxAnswers boxes;
        conversion::ConvSaveSettings settings;
        settings.defConvType = c.type;
        settings.dloadMargin = 0;
        settings.outFolder = out.path().string();
        bool driven = false;
        SaveWhenAsked(c.type, "clip", driven);
        EXPECT_EQ(conversion::ConvertWithDialog(doc, settings, nullptr, {}),
                  conversion::ConvertCommandResult::Failed);
        EXPECT_TRUE(driven);
        ASSERT_EQ(boxes.Asked().size(), 1u);
        const std::string failed = win::LoadStringText(conversion::IDS_CONVERSION_FAILED);
        EXPECT_EQ(boxes.Asked()[0].text == failed, c.plainFailure) << boxes.Asked()[0].text;
    }
    EXPECT_EQ(win::LoadStringText(conversion::IDS_CONVERSION_FAILED), "It failed in the format conversion. ");
}

// The stream header's scale and rate of an AVI file (0, 0 without one).
std::pair<uint32_t, uint32_t> AviScaleRate(const std::string& path)
{
    const std::string bytes = testing_support::TempDir::read(path);
    const size_t at = bytes.find("strh");
    if (at == std::string::npos || at + 8 + 28 > bytes.size())
        return {0, 0};
    uint32_t scale = 0, rate = 0;
    std::memcpy(&scale, bytes.data() + at + 8 + 20, 4);
    std::memcpy(&rate, bytes.data() + at + 8 + 24, 4);
    return {scale, rate};
}

// With SET_RECRATE_AVI the AVI plays at the recording's 1000 frames per
// second (scale 1000 / 25); without it at the chosen rate.
TEST_F(DocumentConversionEnd, RecordingRateAviSettingReachesTheMovie)
{
    Open();
    for (const bool recordingRate : {false, true}) {
        conversion::ConvSaveSettings settings;
        settings.defConvType = conversion::kTypeAvi;
        settings.dloadMargin = 0;
        settings.outFolder = dir_.path().string();
        settings.aviFpsScale = 1;
        settings.aviFpsRate = 30;
        settings.recRateAvi = recordingRate;
        const QString name = recordingRate ? "fast" : "slow";
        bool driven = false;
        SaveWhenAsked(conversion::kTypeAvi, name, driven);
        ASSERT_EQ(conversion::ConvertWithDialog(doc_, settings, nullptr),
                  conversion::ConvertCommandResult::Converted);
        ASSERT_TRUE(driven);
        const auto [scale, rate] = AviScaleRate(Path(name.toStdString() + ".avi"));
        EXPECT_EQ(scale, recordingRate ? 40u : 1u) << name.toStdString();
        EXPECT_EQ(rate, recordingRate ? 1000u : 30u) << name.toStdString();
        EXPECT_EQ(doc_.GetConversionSettings().aviRateFromRecordRate, recordingRate);
    }
}

TEST_F(DocumentConversionEnd, AJCam640x416RecordingHasNoRawTiff)
{
    tvrsfix::Options o;
    o.serial = 10000;
    o.properties[186] = "N-CAM";
    o.properties[227] = "640x416";
    Open(o);
    ASSERT_TRUE(doc_.IsNCam640x416());
    boxes_.Push(ui::IDOK);
    EXPECT_EQ(Convert(conversion::kTypeTiff16Raw, "raw"), conversion::ConvertCommandResult::Failed);
    ASSERT_FALSE(boxes_.Asked().empty());
    EXPECT_EQ(boxes_.Asked().back().text, win::LoadStringText(conversion::IDS_DEEP_TIFF_NCAM));
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
        EXPECT_EQ(entry.path().filename().string().rfind("raw", 0), std::string::npos) << entry.path();
}

} // namespace
