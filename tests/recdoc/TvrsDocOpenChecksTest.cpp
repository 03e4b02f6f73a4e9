// What opening a recording does around the converter work: the
// application's part (its test list, a running automatic conversion, the
// displays after unusable trigger times), the document's kind text, the
// orientation the file stores, the checks once it is open and the traces of
// the memory an open takes. Over the scriptable converter.

#include "foundation/DebugTrace.h"
#include "outside/tvrs/ConverterError.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/DebugOutput.h"
#include "recdoc/TvrsDoc.h"
#include "recfile/FakeConverter.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

void Recording(fake::Converter& c, const std::string& camera)
{
    c.answers[4] = com::Variant(camera);
    c.answers[18] = com::Variant(int32_t{1000});
    c.answers[20] = com::Variant(int32_t{(64 << 16) | 48});
    c.answers[91] = com::Variant(std::string("1/0 261217120000 000 000 0.9"));
    c.answers[98] = c.answers[91];
}

int32_t LastPut(const fake::Converter& c, com::DISPID id)
{
    const std::vector<fake::Call> puts = c.CallsOf(id, com::DISPATCH_PROPERTYPUT);
    if (puts.empty())
        return -1;
    const com::Variant& v = puts.back().value;
    return v.Type() == com::VT_I2 ? v.I2() : v.I4();
}

class Host : public TvrsOpenHost {
public:
    bool IsTestDocumentOpen(const std::string& path) override
    {
        asked.push_back(path);
        return testDocumentOpen;
    }
    bool NoteAutoConversionLimit() override
    {
        ++limitNotes;
        return autoConversion;
    }
    void TriggerTimesUnusable(int mode) override { unusable.push_back(mode); }

    bool testDocumentOpen = false;
    bool autoConversion = false;
    std::vector<std::string> asked;
    int limitNotes = 0;
    std::vector<int> unusable;
};

class TvrsDocOpenChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTvrsDoc::OpenErrors().clear();
        CTvrsDoc::SetOpenOptions(TvrsOpenOptions{});
        CTvrsDoc::SetOpenHost(&host_);
    }
    void TearDown() override
    {
        CTvrsDoc::SetOpenHost(nullptr);
        CTvrsDoc::OpenErrors().clear();
        CTvrsDoc::SetOpenOptions(TvrsOpenOptions{});
        CTvrsDoc::SetOrientationFromFile(true);
    }
    std::string File() { return dir_.write("rec.tvr", "x").string(); }

    Host host_;
    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
};

// ---- the application's part ----

TEST_F(TvrsDocOpenChecks, TestRecordingWithItsViewerDocumentIsNotOpenedAgain)
{
    fake::Server server;
    server.ScriptEvery([](fake::Converter& c) { Recording(c, "kt7"); });
    host_.testDocumentOpen = true;
    CTvrsDoc doc;
    const std::string path = File();
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(host_.asked, std::vector<std::string>{path});
    EXPECT_TRUE(server.Made().empty()) << "nothing opened";
    EXPECT_TRUE(boxes_.Asked().empty()) << "no message";
    EXPECT_TRUE(CTvrsDoc::OpenErrors().empty());
}

TEST_F(TvrsDocOpenChecks, RunningAutomaticConversionNotesTheLimitWithoutMessage)
{
    fake::Server server;
    server.ScriptEvery([](fake::Converter& c) { Recording(c, "kt7"); });
    std::vector<std::unique_ptr<CTvrsDoc>> docs;
    for (int i = 0; i < CTvrsDoc::kOpenFileLimit; ++i) {
        docs.push_back(std::make_unique<CTvrsDoc>());
        ASSERT_TRUE(docs.back()->OpenFiles(File())) << i;
    }
    host_.autoConversion = true;
    const size_t made = server.Made().size();
    CTvrsDoc refused;
    EXPECT_FALSE(refused.OpenFiles(File()));
    EXPECT_EQ(host_.limitNotes, 1);
    EXPECT_TRUE(boxes_.Asked().empty());
    EXPECT_EQ(server.Made().size(), made);
    docs.clear();
}

TEST_F(TvrsDocOpenChecks, UnusableTriggerTimesResetTheApplicationsDisplays)
{
    fake::Server server;
    // Block 0's time stamp is not a time.
    server.ScriptEvery([](fake::Converter& c) {
        Recording(c, "kt7");
        c.answers[91] = com::Variant(std::string("1/0 261317120000 000 000 0.9"));
        c.answers[98] = c.answers[91];
    });
    CTvrsDoc::SetOpenOptions(TvrsOpenOptions{.relativeTime = 1});
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(File()));
    ASSERT_EQ(boxes_.Asked().size(), 1u) << "the trigger time is illegal";
    EXPECT_EQ(host_.unusable, std::vector<int>{0}) << "with the counter on frames";
}

// ---- the document's kind text ----

TEST_F(TvrsDocOpenChecks, SummaryTypeIsTheFilesExtension)
{
    fake::Server server;
    server.ScriptEvery([](fake::Converter& c) { Recording(c, "kt7"); });
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(File()));
    EXPECT_EQ(doc.GetPropertyText(), "tvr");
    EXPECT_NE(doc.WriteInfoText().find("Type:tvr\n"), std::string::npos) << doc.WriteInfoText();
    doc.CloseMedia();
}

// ---- orientation the file stores (182 degrees, 183 flips) ----

struct OrientationCase {
    const char* name;
    uint16_t degrees;
    uint16_t flips;
    bool topBottom;
    bool leftRight;
    int32_t sentAngle; // what the converter is told
};

void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.name; }

class TvrsDocOrientation : public TvrsDocOpenChecks, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(TvrsDocOrientation, FileOrientationBecomesTheDocuments)
{
    const OrientationCase& c = GetParam();
    fake::Server server;
    server.ScriptEvery([&c](fake::Converter& conv) {
        Recording(conv, "kt7");
        conv.answers[182] = com::Variant(c.degrees);
        conv.answers[183] = com::Variant(c.flips);
    });
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(File()));
    const CutoutSettings s = doc.GetCutoutSettings();
    EXPECT_EQ(s.rotation, c.degrees);
    EXPECT_EQ(s.flipTopBottom, c.topBottom);
    EXPECT_EQ(s.flipLeftRight, c.leftRight);
    EXPECT_EQ(LastPut(*server.Made().back(), 93), c.sentAngle);
    EXPECT_TRUE(CTvrsDoc::OrientationFromFile()) << "set after every open";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TvrsDocOrientation,
    ::testing::Values(OrientationCase{"NothingStored", 0, 0, false, false, 0},
                      OrientationCase{"TurnedWithoutFlips", 90, 0, false, false, 90},
                      OrientationCase{"OneFlipTurnsTheOtherWay", 90, 1, true, false, 270},
                      OrientationCase{"LeftRightFlipTurnsTheOtherWay", 270, 2, false, true, 90},
                      OrientationCase{"BothFlipsKeepTheTurn", 270, 3, true, true, 270}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TvrsDocOpenChecks, ReopenKeepsTheDocumentsOrientation)
{
    fake::Server server;
    server.ScriptEvery([](fake::Converter& conv) {
        Recording(conv, "kt7");
        conv.answers[182] = com::Variant(uint16_t{90});
    });
    CTvrsDoc doc;
    const std::string path = File();
    ASSERT_TRUE(doc.OpenFiles(path));
    doc.SetRotation(180);
    doc.CloseMedia();
    std::string error;
    ASSERT_TRUE(doc.OpenFiles(path, error, 0));
    EXPECT_EQ(doc.GetCutoutSettings().rotation, 180);
    EXPECT_EQ(LastPut(*server.Made().back(), 93), 180);
    EXPECT_TRUE(CTvrsDoc::OrientationFromFile()) << "the next fresh open takes the file's again";
    doc.CloseMedia();
    EXPECT_FALSE(doc.OpenFiles((dir_ / "gone.tvr").string(), error, 0));
    EXPECT_TRUE(CTvrsDoc::OrientationFromFile()) << "a failed re-open leaves it on too";
}

// ---- checks once open ----

TEST_F(TvrsDocOpenChecks, FrameTimeModelWithoutFrameTimesIsTold)
{
    const auto open = [this](const std::string& camera, const std::string& perFrame, int16_t times) {
        fake::Server server;
        server.ScriptEvery([&](fake::Converter& c) {
            Recording(c, camera);
            c.answers[145] = com::Variant(perFrame);
            c.answers[167] = com::Variant(times);
        });
        CTvrsDoc doc;
        const size_t before = boxes_.Asked().size();
        EXPECT_TRUE(doc.OnOpenDocument(File()));
        doc.CloseMedia();
        return boxes_.Asked().size() - before;
    };
    EXPECT_EQ(open("bz8", "ON", 0), 1u);
    EXPECT_NE(boxes_.Asked().back().text.find("There is no frame time information in this file."), std::string::npos);
    EXPECT_EQ(open("bz8", "ON", 3), 0u) << "the file has its frame times";
    EXPECT_EQ(open("bz8", "OFF", 0), 0u) << "no time information per frame";
    EXPECT_EQ(open("kt7", "ON", 0), 0u) << "not a frame-time model";
}

TEST_F(TvrsDocOpenChecks, IrigWarningNamesTheFileOnlyWithTheSetting)
{
    for (const bool setting : {false, true}) {
        CTvrsDoc::SetOpenOptions(TvrsOpenOptions{.irigLockEvent2 = setting});
        fake::Server server;
        server.ScriptEvery([](fake::Converter& c) { Recording(c, "pz5"); });
        CTvrsDoc doc;
        const std::string path = File();
        ASSERT_TRUE(doc.OnOpenDocument(path));
        if (setting)
            EXPECT_EQ(doc.GetWarningText(), "'IRIG lock' state and the 'Event2' state cannot be displayed because "
                                            "there is no timestamp information in rec.tvr\n");
        else
            EXPECT_EQ(doc.GetWarningText(), "");
        doc.CloseMedia();
    }
}

struct LinearityCase {
    const char* name;
    uint16_t flags;
    int32_t value;
    const char* warning;
};

void PrintTo(const LinearityCase& c, std::ostream* os) { *os << c.name; }

class TvrsDocLinearity : public TvrsDocOpenChecks, public ::testing::WithParamInterface<LinearityCase> {};

TEST_P(TvrsDocLinearity, WarningTextTellsTheParameters)
{
    const LinearityCase& c = GetParam();
    fake::Server server;
    server.ScriptEvery([&c](fake::Converter& conv) {
        Recording(conv, "kt7");
        conv.answers[192] = com::Variant(c.flags);
        conv.answers[8] = com::Variant(c.value);
    });
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(File()));
    EXPECT_EQ(doc.GetWarningText(), c.warning);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TvrsDocLinearity,
    ::testing::Values(
        LinearityCase{"OldFileVersion", 3, 0x10000, ""},
        LinearityCase{"BreakPointFirst", 3, 0x10001,
                      "Linearity correction parameter abnormality : The graph doesn't intersect by the correction "
                      "breaking point.\n "},
        LinearityCase{"MasterGain", 2, 0x20000,
                      "Linearity correction parameter abnormality: Master gain and channel parameter error\n"},
        LinearityCase{"NoFlags", 0, 0x20000, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TvrsDocOpenChecks, SplitReportPerKind)
{
    CTvrsDoc doc;
    doc.ShowOpenFilesMessage("a.tvr", RecordFileSet::kSplitOverLimit);
    doc.ShowOpenFilesMessage("b.tvr", RecordFileSet::kSplitDiscontinuous);
    doc.ShowOpenFilesMessage("c.tvr", RecordFileSet::kSplitOtherRecording);
    doc.ShowOpenFilesMessage("d.tvr", RecordFileSet::kSplitMissingPart);
    ASSERT_EQ(boxes_.Asked().size(), 3u) << "other kinds tell nothing";
    EXPECT_EQ(boxes_.Asked()[0].text, "The number of the TVRS image which can be displayed simultaneously is 50.\n"
                                      "The following files were opened. \n\n\ta.tvr");
    EXPECT_EQ(boxes_.Asked()[1].text, "Discontinuous frames in the TVRS were found.\n\tb.tvr");
    EXPECT_EQ(boxes_.Asked()[2].text, "The TVRS information is different from another one.\n\tc.tvr");
}

TEST_F(TvrsDocOpenChecks, RateSwitchMapsFramesFromItsSwitchFrame)
{
    fake::Server server;
    server.ScriptEvery([](fake::Converter& c) {
        Recording(c, "kt7");
        c.answers[189] = com::Variant(std::string("4,11,1"));
    });
    CTvrsDoc doc;
    ASSERT_TRUE(doc.OpenFiles(File()));
    EXPECT_EQ(doc.MapFrameForRateSwitch(5), 5) << "before the switch";
    EXPECT_EQ(doc.MapFrameForRateSwitch(12), 18) << "4 x (12 - 10) + 10";
    EXPECT_EQ(doc.MapFrameForRateSwitch(-2), -8);
}

TEST_F(TvrsDocOpenChecks, PzFrameSizeDecidesWhetherFrameTimesHold)
{
    const auto check = [this](const std::string& camera, int32_t width, int16_t times) {
        fake::Server server;
        server.ScriptEvery([&](fake::Converter& c) {
            Recording(c, camera);
            c.answers[20] = com::Variant(int32_t{(width << 16) | 48});
            c.answers[19] = c.answers[20];
            c.answers[167] = com::Variant(times);
            c.answers[205] = com::Variant(std::string("A:0-B:2"));
        });
        CTvrsDoc doc;
        EXPECT_TRUE(doc.OpenFiles(File()));
        return doc.IsModelFrameSizeOk();
    };
    EXPECT_FALSE(check("pz5", 256, 1)) << "mode 2 narrower than 320";
    EXPECT_TRUE(check("pz5", 640, 1));
    EXPECT_FALSE(check("pz5", 640, 0)) << "no frame times";
    EXPECT_TRUE(check("bz8", 256, 1)) << "only pz models have the size rule";
    EXPECT_FALSE(check("kt7", 640, 1)) << "not a frame-time model";
}

// ---- traces ----

TEST_F(TvrsDocOpenChecks, OpenTracesItsMemoryUseAndTime)
{
    fake::Server server;
    server.ScriptEvery([](fake::Converter& c) { Recording(c, "kt7"); });
    const uint32_t mask = GetDebugTraceMask();
    SetDebugTraceMask(mask | (1u << 0) | (1u << 9));
    std::vector<std::string> lines;
    win::InstallDebugSink([&lines](const std::string& text) { lines.push_back(text); });
    CTvrsDoc doc;
    const std::string path = File();
    const bool opened = doc.OnOpenDocument(path);
    win::RemoveDebugSink();
    SetDebugTraceMask(mask);
    ASSERT_TRUE(opened);
    const auto has = [&lines](const std::string& part) {
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("MemoryUsage: ")) << "the probe open's";
    EXPECT_TRUE(has("\xE2\x96\xA0\xE2\x96\xA0\xE2\x96\xA0" "file[" + path + "]---->MemoryUsage["));
    EXPECT_TRUE(has("\xE2\x96\xA0\xE2\x96\xA0\xE2\x96\xA0\xE2\x96\xA0" "CTvrsDoc::OnOpenDocument  ["));
    doc.CloseMedia();
}


struct ProbeTraceCase {
    const char* name;
    std::function<void()> failOpen; // the probe's open
    const char* line;               // how the trace line begins
};

void PrintTo(const ProbeTraceCase& c, std::ostream* os) { *os << c.name; }

class TvrsDocProbeTrace : public TvrsDocOpenChecks, public ::testing::WithParamInterface<ProbeTraceCase> {};

// The probe only chooses the method: its failure is traced in category 0
// and the real open goes on.
TEST_P(TvrsDocProbeTrace, ProbeFailureIsTracedAndTheOpenGoesOn)
{
    const ProbeTraceCase& c = GetParam();
    fake::Server server;
    server.ScriptEvery([](fake::Converter& conv) { Recording(conv, "kt7"); });
    server.Script(0, [&c](fake::Converter& conv) { conv.throwers[1] = c.failOpen; });
    const uint32_t mask = GetDebugTraceMask();
    SetDebugTraceMask(mask | 1u);
    std::vector<std::string> lines;
    win::InstallDebugSink([&lines](const std::string& text) { lines.push_back(text); });
    CTvrsDoc doc;
    const bool opened = doc.OpenFiles(File());
    win::RemoveDebugSink();
    SetDebugTraceMask(mask);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(boxes_.Asked().empty()) << "never shown";
    const auto traced = [&c](const std::string& l) {
        return l.rfind(c.line, 0) == 0 && l.find(" on TvrsDoc(") != std::string::npos;
    };
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), traced)) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TvrsDocProbeTrace,
    ::testing::Values(
        ProbeTraceCase{"ErrorRecord", [] { throw tvrs::ConverterError(tvrs::ErrorKind::Utility, 4, 2, "crc"); },
                       "obrException  msg_:crc, nErr_:4, osErr_:2, pFname_:KT_TVRS_FC, nLine_:0"},
        ProbeTraceCase{"DetailedRecord",
                       [] { throw tvrs::ConverterError(tvrs::ErrorKind::UtilityWithDetail, 211, 0, "x", 3); },
                       "obrException  msg_:x, nErr_:211, m_nErrEx_:3, osErr_:0"},
        ProbeTraceCase{"DispatchFailure", [] { throw com::DispatchException("broken", com::E_FAIL, "server"); },
                       "COleDispatchException  m_strSource:server, m_strDescription:broken, m_scError:"},
        ProbeTraceCase{"AnythingElse", [] { throw std::runtime_error("foreign"); }, "other Exception"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
