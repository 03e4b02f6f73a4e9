// A camera document as the base makes it: its first state, the answers the
// interface's edge cases name, closing, temporary names, creation by class
// name and the seams other subsystems see it through.

#include "TestCameraDoc.h"
#include "camera/docs/CameraDocClasses.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/CameraWordHelpers.h"
#include "camparam/CameraDocQuery.h"
#include "controls/CameraDocPort.h"
#include "docview/FrameCommandIds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

using camdoctest::EmptyFamilyDoc;
using camdoctest::TestCameraDoc;

TEST(NewCameraDocument, StartsDetachedAndUnsaved)
{
    TestCameraDoc doc;
    EXPECT_EQ(doc.GetStatusText(), "Detached");
    EXPECT_EQ(doc.Saving().stateText, "Unsaved");
    EXPECT_EQ(doc.GetStateImage(), 5);
    EXPECT_EQ(doc.Sequence().word, 0x80);
    EXPECT_EQ(doc.GetSavedSegment(), 1);
    EXPECT_EQ(doc.GetSegmentCount(), 1);
    EXPECT_EQ(doc.GetFirstMark(), BlockFrame(0, 0));
    EXPECT_EQ(doc.GetSecondMark(), BlockFrame(0, -1));
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_EQ(doc.GetSaveFormats().size(), 1u);
    EXPECT_EQ(doc.GetSaveFormats()[0].kind, 5);
    EXPECT_EQ(doc.GetSaveFormats()[0].description, "Tvrs Files (*.tvr)");
}

// Answers the interface's edge cases name, asked of a family that overrides
// nothing; written out here rather than read from the table.
struct NamedDefault {
    const char* operation;
    std::function<std::string(CDevCtlDoc&)> ask;
    std::string expected;
};

TEST(NewCameraDocument, NamedDefaultsOfTheInterface)
{
    const auto text = [](std::string (CDevCtlDoc::*op)()) {
        return [op](CDevCtlDoc& d) { return (d.*op)(); };
    };
    const auto number = [](auto op) { return [op](CDevCtlDoc& d) { return std::to_string(op(d)); }; };
    const NamedDefault cases[] = {
        {"GetDevType", text(&CDevCtlDoc::GetDevType), "---"},
        {"GetStorageText", text(&CDevCtlDoc::GetStorageText), "RAM"},
        {"GetMacAddressText", text(&CDevCtlDoc::GetMacAddressText), "--:--:--:--:--:--"},
        {"GetCamParam1133Text", text(&CDevCtlDoc::GetCamParam1133Text), "OFF"},
        {"GetCamParam1679Text", text(&CDevCtlDoc::GetCamParam1679Text), "OFF"},
        {"GetTimeUnitText", text(&CDevCtlDoc::GetTimeUnitText), "ns"},
        {"GetRecParam2055Text", text(&CDevCtlDoc::GetRecParam2055Text), "--- ---"},
        {"GetPlayParam3055Text", text(&CDevCtlDoc::GetPlayParam3055Text), "--- ---"},
        {"GetLowLight", text(&CDevCtlDoc::GetLowLight), ""},
        {"GetSegmentCount", number([](CDevCtlDoc& d) { return d.GetSegmentCount(); }), "1"},
        {"GetLivePollingRate", number([](CDevCtlDoc& d) { return d.GetLivePollingRate(); }), "-1"},
        {"GetParam2034Value", number([](CDevCtlDoc& d) { return d.GetParam2034Value(); }), "-1"},
        {"SendFullResSource", number([](CDevCtlDoc& d) { return d.SendFullResSource(); }), "-2"},
        {"GetModelLevel", number([](CDevCtlDoc& d) { return d.GetModelLevel(); }), "-1"},
        {"IsBitDepthOk", number([](CDevCtlDoc& d) { return d.IsBitDepthOk(); }), "1"},
        {"WaitForPlayStatus", number([](CDevCtlDoc& d) { return d.WaitForPlayStatus("PLAY", 10); }), "1"},
        {"GetCamParam1004", number([](CDevCtlDoc& d) { return d.GetCamParam1004(); }), "1"},
        {"GetPlayCustomLut kind", number([](CDevCtlDoc& d) { return d.GetPlayCustomLut().Kind; }), "0"},
        {"ToDualFrameRate", number([](CDevCtlDoc& d) { return d.ToDualFrameRate(250); }), "250"},
        {"ToDisplayFrameRate", [](CDevCtlDoc& d) { return d.ToDisplayFrameRate("1000"); }, "1000"},
        {"HasNewFirmware", number([](CDevCtlDoc& d) { return d.HasNewFirmware(); }), "0"},
        {"GetFamilyInteger", number([](CDevCtlDoc& d) { return d.GetFamilyInteger(); }), "0"},
        {"IsLinearRecMode", number([](CDevCtlDoc& d) { return d.IsLinearRecMode(); }), "0"},
        {"GetCompositePath", text(&CDevCtlDoc::GetCompositePath), ""},
        {"GetInfoEstMode", number([](CDevCtlDoc& d) { return d.GetInfoEstMode(); }), "0"},
        {"GetSegmentSceneText", text(&CDevCtlDoc::GetSegmentSceneText), ""},
        {"UpdateNotDashFlag", number([](CDevCtlDoc& d) {
             d.UpdateNotDashFlag();
             return d.GetNotDashFlag();
         }),
         "0"},
    };
    EmptyFamilyDoc doc;
    for (const NamedDefault& c : cases)
        EXPECT_EQ(c.ask(doc), c.expected) << c.operation;
}

// The cached value is taken only from a camera of the PZ7 types and kept
// until the next refresh.
TEST(NewCameraDocument, CachedValueOnlyForPz7Types)
{
    struct CountingDoc : TestCameraDoc {
        int ReadCachedValue() override { return ++reads * 10; }
        int reads = 0;
    };
    const struct {
        const char* devType;
        int32_t cached;
        int reads;
    } cases[] = {{"pz7", 10, 1}, {"pz7s", 10, 1}, {"pz1", 0, 0}, {"bz8", 0, 0}};
    for (const auto& c : cases) {
        CountingDoc doc;
        doc.TableEntry().DevType = c.devType;
        EXPECT_EQ(doc.GetCachedTableValue(), 0) << c.devType;
        doc.RefreshCachedValue();
        EXPECT_EQ(doc.GetCachedTableValue(), c.cached) << c.devType;
        EXPECT_EQ(doc.GetCachedTableValue(), c.cached) << c.devType << ": reading again asks nothing";
        EXPECT_EQ(doc.reads, c.reads) << c.devType;
    }
}

TEST(NewCameraDocument, ResultsPassedBackOverwriteTheCallersValues)
{
    EmptyFamilyDoc doc;
    int32_t value = 99;
    int32_t second = 99;
    std::string text = "x";
    std::string other = "y";
    EXPECT_EQ(doc.QueryCapability(value, text), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(doc.GetCamParam1126(value, second), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(doc.IsFullResolution(text, value, second), 0);
    EXPECT_EQ(text, "---");
    EXPECT_EQ(value, -1);
    EXPECT_EQ(doc.GetBzTextA(text, other), 0);
    EXPECT_EQ(other, "---");
    EXPECT_EQ(doc.GetRecParam2097Text(text, value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(doc.GetPzRange(value, second), 0);
    EXPECT_EQ(second, 0);
}

TEST(NewCameraDocument, OneSidedSegmentSwitchesGoThroughSwitchSegment)
{
    EmptyFamilyDoc doc;
    doc.SwitchPlaySegment(2);
    doc.SwitchRecSegment(3);
    EXPECT_EQ(doc.calls, (std::vector<std::string>{"SwitchSegment", "SwitchSegment"}));
}

TEST(NewCameraDocument, RawParameterAccessWithoutAFamilyIsOneTypedError)
{
    EmptyFamilyDoc doc;
    std::string range;
    EXPECT_THROW(doc.SetParamText(1001, "x"), NoBaseBehaviour);
    EXPECT_THROW(doc.SetParamShort(2002, 1), NoBaseBehaviour);
    EXPECT_THROW(doc.SetParamBool(1901, true), NoBaseBehaviour);
    EXPECT_THROW(doc.SendParamRaw(1502, ""), NoBaseBehaviour);
    try {
        doc.GetParamRange(3515, range);
        FAIL() << "no error raised";
    } catch (const NoBaseBehaviour& error) {
        EXPECT_STREQ(error.what(), "GetParamRange has no base behaviour");
    }
}

TEST(NewCameraDocument, CapabilityLevelNeedsAFamilyModelLevel)
{
    TestCameraDoc doc;
    doc.SetCapabilityFlag(1);
    EXPECT_FALSE(doc.IsCapabilityLevelAbove7());
}

TEST(CameraWords, EstModeCodesAndLeadingNumbers)
{
    const std::pair<const char*, int> modes[] = {{"ON", 1},    {"EST1", 2}, {"EST2", 3}, {"SYNC1K", 4},
                                                 {"PERIOD", 5}, {"OFF", 0},  {"on", 0},   {"", 0}};
    for (const auto& [word, code] : modes)
        EXPECT_EQ(EstModeCode(word), code) << word;
    const std::pair<const char*, int32_t> sizes[] = {{"640x480", 640}, {"CUSTOM", -1}, {"1024x1024", 1024},
                                                     {"x480", 0},      {"", -1},       {"640X480", -1}};
    for (const auto& [size, number] : sizes)
        EXPECT_EQ(LeadingNumberBeforeX(size), number) << size;
    const std::pair<const char*, int32_t> partitions[] = {
        {"4x", 4},       {"16x2GB", 16}, {"16GBx4", 4}, {"8.5GBx2", 2}, {"104MBx1", 1},
        {"x8", 8},       {"512MBx 2", 2}, {"CUSTOM", -1}, {"2GBx", -1},  {"", -1}};
    for (const auto& [text, count] : partitions)
        EXPECT_EQ(PartitionSegmentCount(text), count) << text;
    EXPECT_TRUE(IsOnText("ON"));
    EXPECT_FALSE(IsOnText("ON "));
}

TEST(LiveTime, EmptyMeasurementStoresNothing)
{
    TestCameraDoc doc;
    EXPECT_EQ(doc.SetLiveTimeSample(40, 0), 0);
    EXPECT_TRUE(doc.LiveTimeMeasurement().Samples.empty());
    const int32_t index = doc.AddLiveTimeSample(1000);
    EXPECT_EQ(doc.SetLiveTimeSample(1033, static_cast<uint32_t>(index)), index);
    EXPECT_EQ(doc.LiveTimeMeasurement().Samples.at(static_cast<size_t>(index)).End, 1033u);
    doc.ResetLiveTimeMeasurement();
    EXPECT_TRUE(doc.LiveTimeMeasurement().Samples.empty());
}

TEST(TickSamples, ArmedSeriesTakesElevenTicks)
{
    TestCameraDoc doc;
    uint32_t clock = 500;
    doc.SetWaitContext({[&] { return clock; }, [](const std::function<bool()>& ready, uint32_t) { return ready(); }});
    doc.RecordTickSample(0);
    EXPECT_TRUE(doc.GetTickSamples().empty()) << "not armed";
    doc.RecordTickSample(1);
    for (int i = 0; i < 15; ++i) {
        clock += 10;
        doc.RecordTickSample(0);
    }
    ASSERT_EQ(doc.GetTickSamples().size(), 11u);
    EXPECT_EQ(doc.GetTickSamples().back(), 610u);
}

// The window and the bar as the document reaches them, recording calls.
struct RecordingHost : CameraDocHost {
    bool HasMainFrame() const override { return mainFrame; }
    std::string IniPath() const override { return ini; }
    void UnregisterDoc(CDevCtlDoc&) override { log += "unregister "; }
    void SetClosing(bool on) override
    {
        closing = on;
        log += on ? "closing " : "closed ";
    }
    bool CloseCheck() override
    {
        log += "check ";
        return allowClose;
    }
    void CloseAllDocuments() override { log += "close-all "; }
    void EnableSysMenuClose() override { log += "sysmenu "; }
    bool mainFrame = true;
    bool allowClose = true;
    bool closing = false;
    std::string ini;
    std::string log;
};

TEST(FileClose, RefusedCheckClosesNothing)
{
    auto host = std::make_shared<RecordingHost>();
    host->allowClose = false;
    TestCameraDoc doc;
    doc.SetHost(host);
    EXPECT_TRUE(doc.OnCommand(kCmdFileClose));
    EXPECT_EQ(host->log, "closing check closed ");
    EXPECT_FALSE(host->closing);

    host->allowClose = true;
    host->log.clear();
    doc.OnCommand(kCmdFileClose);
    EXPECT_EQ(host->log, "closing check close-all sysmenu closed ");

    ui::CommandUpdate menu(kCmdFileClose, true);
    EXPECT_TRUE(doc.OnUpdate(menu));
    EXPECT_TRUE(menu.Removed());
}

TEST(CloseDocument, LeavesTheBarAndKeepsTheCompositeEntryOnlyWithTheWindow)
{
    testing_support::TempDir dir;
    auto host = std::make_shared<RecordingHost>();
    host->ini = (dir.path() / "VARIR.ini").string();
    TestCameraDoc doc;
    doc.SetHost(host);
    doc.TableEntry().DevType = "bz5 ";
    doc.TableEntry().Cid = "0012";
    doc.TableEntry().ImagePath = "/pictures/back.bmp";
    doc.TableEntry().FitByHeight = true;
    doc.OnCloseDocument();
    EXPECT_EQ(host->log, "unregister ");
    std::ifstream ini(host->ini);
    const std::string written((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find("/pictures/back.bmp,Height"), std::string::npos) << written;

    auto windowless = std::make_shared<RecordingHost>();
    windowless->mainFrame = false;
    TestCameraDoc other;
    other.SetHost(windowless);
    other.OnCloseDocument();
    EXPECT_EQ(windowless->log, "");
}

TEST(TempTvrsName, NodeNameFirstThenTheFirstFreeNumber)
{
    testing_support::TempDir dir;
    const std::string base = (dir.path() / "cam").string();
    const auto touch = [](const std::string& path) { std::ofstream(path) << "x"; };
    TestCameraDoc doc;
    doc.SetNodeNumber(3);
    EXPECT_EQ(doc.MakeTempTvrsName(base), base + "TMP_00000003.tvr");

    touch(base + "TMP_00000003.tvr");
    touch(base + "TMP_00000001.tvr");
    EXPECT_EQ(doc.MakeTempTvrsName(base), base + "TMP_00000002.tvr");

    touch(base + "TMP_00000002.tvr");
    EXPECT_EQ(doc.MakeTempTvrsName(base), base + "TMP_00000003.tvr") << "every tried name is taken";
}

TEST(CameraDocClasses, CreatedByRuntimeClassName)
{
    {
        CameraDocClassRegistration registration("CTestCameraDoc", [] { return std::make_shared<TestCameraDoc>(); });
        ASSERT_TRUE(registration.Registered());
        EXPECT_FALSE(RegisterCameraDocClass("CTestCameraDoc", [] { return std::make_shared<EmptyFamilyDoc>(); }));
        const std::shared_ptr<CDevCtlDoc> doc = CreateCameraDoc("CTestCameraDoc");
        ASSERT_NE(doc, nullptr);
        EXPECT_NE(dynamic_cast<TestCameraDoc*>(doc.get()), nullptr);
        EXPECT_NE(CreateCameraDoc("CTestCameraDoc"), doc) << "each creation makes a new document";
        EXPECT_EQ(CreateCameraDoc("CDevCtlDoc"), nullptr) << "the base is not creatable";
    }
    EXPECT_EQ(CreateCameraDoc("CTestCameraDoc"), nullptr);
    EXPECT_FALSE(RegisterCameraDocClass("", [] { return std::make_shared<TestCameraDoc>(); }));
    EXPECT_FALSE(RegisterCameraDocClass("CNoFactory", nullptr));
}

TEST(CameraDocSource, ProgramListsNoneAndTestsInjectTheirs)
{
    EXPECT_TRUE(CameraDocs().AllCameraDocs().empty());
    struct Listed : CameraDocSource {
        std::vector<std::shared_ptr<CDevCtlDoc>> AllCameraDocs() const override { return docs; }
        std::vector<std::shared_ptr<CDevCtlDoc>> docs;
    };
    auto source = std::make_shared<Listed>();
    auto doc = std::make_shared<TestCameraDoc>();
    source->docs = {doc, nullptr};
    InstallCameraDocSource(source);
    EXPECT_EQ(CameraDocs().DocsOfKind(9), std::vector<std::shared_ptr<CDevCtlDoc>>{doc});
    EXPECT_TRUE(CameraDocs().DocsOfKind(13).empty());
    InstallCameraDocSource(nullptr);
    EXPECT_TRUE(CameraDocs().AllCameraDocs().empty());
}

TEST(CameraDocSeams, CommonDialogsAndCalculationsSeeTheDocument)
{
    TestCameraDoc doc;
    doc.connected = true;
    doc.params[1017] = "bz5 ";
    doc.SetNodeNumber(4);
    doc.TableEntry().DevType = "pz7";
    doc.TableEntry().Cid = "0007";

    CameraDocQuery& query = doc.Query();
    EXPECT_TRUE(query.IsConnected());
    EXPECT_TRUE(query.IsPzSeries());
    EXPECT_EQ(query.GetCameraHead(), "0007");
    EXPECT_EQ(query.GetParamText(1017), "bz5 ");
    EXPECT_EQ(query.SetParamText(1017, "x"), 0) << "a family without writes refuses, never throws";

    CameraDocPort& port = doc.Port();
    EXPECT_EQ(port.GetDocType(), 9);
    EXPECT_EQ(port.NodeNumber(), 4);
    EXPECT_EQ(port.GetSegmentCount(), 1);
    EXPECT_EQ(port.GetParamText(1017), "bz5 ");
    EXPECT_EQ(port.ApplyParamText(1017, "x"), 0);
    EXPECT_EQ(port.CameraId(), "0007");
}

TEST(CameraTableEntry, ModelAndKindTestsForwardToTheEntry)
{
    TestCameraDoc doc;
    doc.TableEntry().DevType = "bz5f";
    doc.SetTableKind(3);
    EXPECT_TRUE(doc.IsBzSeries());
    EXPECT_TRUE(doc.IsBz5());
    EXPECT_TRUE(doc.IsN2W2Kind());
    EXPECT_FALSE(doc.IsStandardKind());
    doc.SetTableKind(9);
    EXPECT_EQ(doc.TableEntry().Kind, 5) << "unknown kinds become 5";
    doc.SetTableExtraText("extra");
    EXPECT_EQ(doc.GetTableExtraText(), "extra");
}

TEST(RangesAndMarks, SceneTimesStandForTheRecordingsEnds)
{
    TestCameraDoc doc;
    doc.SetSceneStart(-1073.741824, 2);
    doc.SetSceneEnd(1073.7418235, 3);
    EXPECT_EQ(doc.GetSceneStartFrame(1000, true), BlockFrame(2, INT32_MIN));
    EXPECT_EQ(doc.GetSceneEndFrame(1000, true), BlockFrame(3, INT32_MAX));
    EXPECT_EQ(doc.GetSceneStartFrame(1000, false), BlockFrame(2, -1073742));
    doc.SetSceneStart(0.0125, 1);
    EXPECT_EQ(doc.GetSceneStartFrame(1000, true), BlockFrame(1, 13)) << "rounded half away from zero";

    doc.SetRangeStart(1.5, 4);
    EXPECT_EQ(doc.GetSceneStartTime(), 1.5) << "the scene getters answer the download range";
    EXPECT_EQ(doc.GetSceneStartBlock(), 4);
    doc.SetRangeEnd(2.5, 6);
    EXPECT_EQ(doc.GetSceneEndTime(), 2.5);
    EXPECT_EQ(doc.GetSceneEndBlock(), 6);
    doc.SetFirstMark(BlockFrame(1, 7));
    EXPECT_EQ(doc.GetFirstMark(), BlockFrame(1, 7));
}

// The members the bar's walks and the frames read of any camera.
TEST(MemberTests, BarRecordsModesAndCameraTexts)
{
    struct Doc : TestCameraDoc {
        std::string GetRecModeText() override { return mode; }
        std::string GetCamParam6201Text() override { return gain; }
        int StoreCustomSizeText() override { return ++stored; }
        std::string mode = "linear";
        std::string gain = "12dB";
        int stored = 0;
    } doc;
    EXPECT_TRUE(doc.IsLinearRecMode()) << "any case";
    doc.mode = "LINEAR2";
    EXPECT_FALSE(doc.IsLinearRecMode());

    doc.UpdateNotDashFlag();
    EXPECT_EQ(doc.GetNotDashFlag(), 1);
    doc.gain = "---";
    doc.UpdateNotDashFlag();
    EXPECT_EQ(doc.GetNotDashFlag(), 0);

    EXPECT_EQ(doc.GetV3CommandEndStatus().endedInReady, -1) << "no command end seen yet";
    doc.SetV3CommandEndStatus({1, 2, 3});
    const CCommandEndStatus status = doc.GetV3CommandEndStatus();
    EXPECT_EQ(status.active, 1);
    EXPECT_EQ(status.ended, 2);
    EXPECT_EQ(status.endedInReady, 3);

    doc.ReadSavedCustomSize();
    EXPECT_EQ(doc.stored, 1) << "the custom size is read back through the family's store";
    EXPECT_EQ(doc.GetShutterValue(), doc.GetShutterTable());

    doc.TableEntry().ImagePath = "/pictures/chips.bmp";
    EXPECT_EQ(doc.GetCompositePath(), "/pictures/chips.bmp");

    struct Scenes : CameraDocHost {
        std::string SegmentSceneText(int32_t node, int32_t segment) const override
        {
            return "scene " + std::to_string(node) + "/" + std::to_string(segment);
        }
    };
    doc.SetHost(std::make_shared<Scenes>());
    doc.SetNodeNumber(4);
    EXPECT_EQ(doc.GetSegmentSceneText(), "scene 4/0") << "the base's current segment";
}

} // namespace

namespace {

TEST(MemberTests, TextValidityAndSaveBlock)
{
    struct Doc : TestCameraDoc {
        std::string GetChipTextA() override { return chip; }
        std::string GetRecParam2403Text() override { return text2403; }
        std::string chip = "---";
        std::string text2403 = "---";
    } doc;
    doc.TableEntry().DevType = "bz5";
    doc.TableEntry().Kind = 2;
    doc.TableEntry().HeadId = "10001";
    EXPECT_EQ(doc.RefreshTextValidFlag(), 0) << "a placeholder chip text";
    doc.chip = "G1R4";
    EXPECT_EQ(doc.RefreshTextValidFlag(), 1);
    EXPECT_TRUE(doc.IsN2W2TextValid());
    doc.TableEntry().HeadId = "9999";
    EXPECT_FALSE(doc.IsN2W2TextValid());

    EXPECT_FALSE(doc.IsRecParam2403Set());
    doc.text2403 = "";
    EXPECT_FALSE(doc.IsRecParam2403Set());
    doc.text2403 = "ON";
    EXPECT_TRUE(doc.IsRecParam2403Set());

    doc.SetNoPlayData(false);
    EXPECT_FALSE(doc.IsSaveBlocked());
    auto host = std::make_shared<RecordingHost>();
    struct Busy : RecordingHost {
        bool IsOperationRunning() const override { return true; }
    };
    doc.SetHost(std::make_shared<Busy>());
    EXPECT_TRUE(doc.IsSaveBlocked());
    doc.SetHost(host);
    doc.SetNoPlayData(true);
    EXPECT_TRUE(doc.IsSaveBlocked());

    doc.SetCompositeOn(true);
    doc.SetCompositeFitHeight(true);
    EXPECT_TRUE(doc.IsCompositeOn());
    EXPECT_TRUE(doc.IsCompositeFitHeight());
}

} // namespace
