// Settings sent to every camera of a family: which document of each camera
// takes them (the first that passes the state gate), what each camera is
// sent and in which order, the refusals that are told, the stored I/O
// settings after a connection and the SDK-v7 link value.

#include "AllCamerasFixture.h"
#include "camera/docs/CDazeDoc.h"
#include "camera/sdk/V7SearchRecords.h"
#include "camparam/IoParam.h"
#include "outside/camsim/SimulatedSarnCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

using namespace camerabar;
using bartest::CallLog;

namespace {

// A camera whose setters log "<name> <parameter> <text>" and answer the
// scripted result of their parameter (1 unless told).
class SettingDoc : public bartest::ScriptedDoc {
public:
    SettingDoc(CallLog& log, int kind, const std::string& name) : ScriptedDoc(log, kind, name), log_(log) {}

    int SetCamParam1554Text(const std::string& t) override { return Log("1554", t); }
    int SetCamParam1081Text(const std::string& t) override { return Log("1081", t); }
    int SetCamParam1804(const std::string& t) override { return Log("1804", t); }
    int SetCamParam1052Text(const std::string& t) override { return Log("1052", t); }
    int SetCamParam1024Text(const std::string& t) override { return Log("1024", t); }
    int SetCamParam1098Text(const std::string& t) override { return Log("1098", t); }
    int SetFrameRelativeTime(const std::string& t) override { return Log("1102", t); }
    int SetCamParam1087(const std::string& t) override { return Log("1087", t); }
    int SetCamParam1087Bits(const std::vector<int32_t>& bits) override
    {
        std::string text;
        for (int32_t bit : bits)
            text += std::to_string(bit);
        return Log("bits", text);
    }
    int SetCamParam2060(const std::string& t) override { return Log("2060", t); }
    int SetTimeSourceFromDisplay(const std::string& t) override { return Log("time", t); }
    int SetRecEstMode(const std::string& t) override { return Log("est", t); }
    int SetEstView(const std::string& t) override { return Log("input", t); }
    int SetEstOnOffText(const std::string& t) override { return Log("onoff", t); }
    std::string GetPcLockText() override { return pcLock; }
    int SetPcLockText(const std::string& t) override { return Log("lock", t); }

    std::map<std::string, int> results;
    std::string pcLock = "OFF";

private:
    int Log(const std::string& what, const std::string& text)
    {
        log_.push_back(name + " " + what + " " + text);
        const auto found = results.find(what);
        return found == results.end() ? 1 : found->second;
    }
    CallLog& log_;
};

// The host's records: a display record and an I/O record the test sets.
struct RecordsHost : bartest::RecordingHost {
    OsdParam osd;
    CIoParamVer3 io;
    bool distributes = true;
    OsdParam OsdSettings() const override { return osd; }
    CIoParamVer3 CurrentIoSignals() const override { return io; }
    bool DistributesSyncSettings() const override { return distributes; }
};

class Appliers : public ::testing::Test, public bartest::AllCamerasFixture {
protected:
    Appliers()
    {
        records = std::make_shared<RecordsHost>();
        host = records;
        bar = std::make_unique<CSarnBar>(host, Context());
        bar->CreateBarWindow(window);
    }

    // A connected READY camera of the family, with its own camera head.
    std::shared_ptr<SettingDoc> Camera(CameraFamily family, int32_t node, const std::string& name,
                                       const std::string& head, const std::string& status = "READY")
    {
        auto doc = std::make_shared<SettingDoc>(log, bartest::KindOf(family), name);
        doc->head = head;
        doc->SetStatus(status);
        doc->SetNodeNumber(node);
        source->docs.push_back(doc);
        bar->SetNodeEntry(family, node, doc.get(), nullptr);
        return doc;
    }

    std::shared_ptr<RecordsHost> records;
};

TEST_F(Appliers, EachCameraIsServedOnceThroughItsFirstDocumentThatPassesTheGate)
{
    // offA shows camera A but is not connected, so a (listed after it) is
    // A's document; a2 is a second document of A. arm and view pass only
    // the gates that take their status.
    auto offA = Camera(kFamilyV5, 1, "offA", "A");
    offA->connected = false;
    Camera(kFamilyV5, 2, "a", "A");
    Camera(kFamilyV5, 3, "a2", "A");
    Camera(kFamilyV5, 4, "view", "B", "VIEW");
    Camera(kFamilyV5, 5, "arm", "C", "ARM");
    Camera(kFamilyV6, 1, "pz", "P");
    Camera(kFamilyV6, 2, "pzArm", "Q", "ARM");

    struct Case {
        const char* name;
        std::function<int32_t()> apply;
        int32_t result;
        CallLog sent;
    };
    const std::vector<Case> cases{
        {"1554 to the connected", [&] { return bar->Appliers().SetParam1554Kind9("ON"); }, 1,
         {"a 1554 ON", "view 1554 ON", "arm 1554 ON"}},
        {"1554 lower case refused", [&] { return bar->Appliers().SetParam1554Kind9("on"); }, 0, {}},
        {"1554 of the PZ family", [&] { return bar->Appliers().SetParam1554Kind13("OFF"); }, 1, {"pz 1554 OFF", "pzArm 1554 OFF"}},
        {"warning display", [&] { return bar->Appliers().SetWarningDispKind9(28); }, 1,
         {"a 1087 28", "view 1087 28", "arm 1087 28"}},
        {"warning flags to VIEW and READY", [&] { return bar->Appliers().SetWarningFlagsKind9({1, 0, 2}); }, 1,
         {"a bits 102", "view bits 102"}},
        {"no warning flag", [&] { return bar->Appliers().SetWarningFlagsKind13({}); }, 0, {}},
        {"time stamp to VIEW and READY", [&] { return bar->Appliers().SetTimeStampKind9("OFF"); }, 1,
         {"a 2060 OFF", "view 2060 OFF"}},
        {"time stamp of the PZ family", [&] { return bar->Appliers().SetTimeStampKind13("OFF"); }, 1,
         {"pz 2060 OFF"}},
        {"time stamp over the node map",
         [&] {
             bar->Appliers().SetTimeStampMapKind9("ON");
             return 1;
         },
         1, {"a 2060 ON", "view 2060 ON", "arm 2060 ON"}},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(c.apply(), c.result) << c.name;
        EXPECT_EQ(log, c.sent) << c.name;
    }
}

TEST_F(Appliers, TheTimeStampAnswersWhetherEveryCameraTookIt)
{
    EXPECT_EQ(bar->Appliers().SetTimeStampKind9("ON"), 1) << "no camera";
    Camera(kFamilyV5, 1, "arm", "A", "ARM");
    EXPECT_EQ(bar->Appliers().SetTimeStampKind9("ON"), 1) << "no camera in VIEW or READY";
    EXPECT_TRUE(log.empty());
    auto a = Camera(kFamilyV5, 2, "a", "B");
    Camera(kFamilyV5, 3, "b", "C");
    a->results["2060"] = 0;
    EXPECT_EQ(bar->Appliers().SetTimeStampKind9("ON"), 0);
    EXPECT_EQ(log, (CallLog{"a 2060 ON", "b 2060 ON"})) << "a refusal does not stop the walk";
}

TEST_F(Appliers, TheDisplaySettingsAndTheirWarnings)
{
    Camera(kFamilyV5, 1, "a", "A", "ARM");
    auto twin = Camera(kFamilyV6, 1, "twin", "A"); // the same camera key as a
    auto p = Camera(kFamilyV6, 2, "p", "P");
    Camera(kFamilyV6, 3, "rec", "R", "REC");
    OsdParam all; // the defaults: ALL, ALWAYS, C, OFF, TRIG, FRAME
    OsdParam unknown;
    unknown.SetUnknown();
    OsdParam dateOnly = unknown;
    dateOnly.IboxDateTime = "CRNT";
    OsdParam oddTexts;
    oddTexts.Clear();
    oddTexts.IboxDateTime = "NOW";
    oddTexts.RelTime = 7; // neither FRAME nor TRIG: no text

    struct Case {
        const char* name;
        const OsdParam& osd;
        int families; // 9, 13 or 22 (both)
        CallLog sent;
    };
    const Case cases[] = {
        {"every setting, in order",
         all,
         9,
         {"a 1081 OFF", "a 1804 ALWAYS", "a 1052 ALL", "a 1024 C", "a 1098 TRIG", "a 1102 FRAME"}},
        {"\"---\" everywhere sends nothing", unknown, 9, {}},
        {"only a date-time it knows", dateOnly, 13, {"twin 1098 CRNT", "p 1098 CRNT"}},
        {"empty texts and odd values", oddTexts, 13, {}},
        {"both families share one key check", dateOnly, 22, {"a 1098 CRNT", "p 1098 CRNT"}},
    };
    for (const Case& c : cases) {
        log.clear();
        const int32_t result = c.families == 9    ? bar->Appliers().SetOsdSettingKind9(c.osd, 1)
                               : c.families == 13 ? bar->Appliers().SetOsdSettingKind13(c.osd, 1)
                                                  : bar->Appliers().SetOsdSettingKind9And13(c.osd, 1);
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_EQ(log, c.sent) << c.name;
    }
    EXPECT_TRUE(boxes.Asked().empty()) << "nothing refused";

    // Refusals are told after the walk, date-time first, only when asked.
    twin->results["1098"] = 0;
    p->results["1102"] = 0;
    log.clear();
    bar->Appliers().SetOsdSettingKind13(all, 0);
    EXPECT_TRUE(boxes.Asked().empty()) << "the connection's setup asks for no warning";
    EXPECT_EQ(log.size(), 12u) << "a refusal does not stop the walk";
    bar->Appliers().SetOsdSettingKind13(all, 1);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[0].text, "It fails in the setting of the DATETIME Display when recording. ");
    EXPECT_EQ(boxes.Asked()[1].text, "It fails in the setting of the Standard at frame relative time.");
    EXPECT_EQ(boxes.Asked()[1].type, ui::MB_ICONWARNING | ui::MB_OK);
}

TEST_F(Appliers, TheSyncSettingTextsByCode)
{
    records->io.EstSel = 2; // "EST1" as the current record's mode
    Camera(kFamilyV5, 1, "v5", "A");
    Camera(kFamilyV6, 1, "v6", "B", "VIEW");
    Camera(kFamilyV7, 1, "v7", "C");
    Camera(kFamilyV5, 2, "arm", "D", "ARM");
    struct Case {
        int32_t time, est, input;
        const char* time_text;
        const char* est_text;
        const char* input_text;
    };
    const Case cases[] = {
        {0, 0, 0, nullptr, nullptr, nullptr},
        {1, 1, 1, "Internal Sync Time", "INT", "INT"},
        {2, 2, 4, "BZ-HUB Time", "EST1", "EST"},
        {3, 3, 2, "IRIG/T-HUB Time", "EST2", nullptr},
        {4, 4, 0, "Trigger Reset", "EST1", nullptr},
        {5, 5, 3, nullptr, nullptr, nullptr},
        {0, 6, 0, nullptr, "SYNC1K", nullptr},
        {0, 7, 0, nullptr, "PERIOD", nullptr},
    };
    for (const Case& c : cases) {
        log.clear();
        EXPECT_EQ(bar->Appliers().SetSyncSettingAll(c.time, c.est, c.input), 0);
        CallLog expected;
        for (const char* name : {"v5", "v6", "v7"}) {
            if (c.time_text != nullptr)
                expected.push_back(std::string(name) + " time " + c.time_text);
            if (c.est_text != nullptr)
                expected.push_back(std::string(name) + " est " + c.est_text);
            if (c.input_text != nullptr)
                expected.push_back(std::string(name) + " input " + c.input_text);
        }
        EXPECT_EQ(log, expected) << c.time << " " << c.est << " " << c.input;
    }
}

TEST_F(Appliers, TheStoredIoSettingsAfterAConnection)
{
    Camera(kFamilyV5, 1, "v5", "A");
    Camera(kFamilyV3, 1, "v3", "K");
    host->settings.sarn.bzSyncTime = 3; // IRIG: the V3 cameras' EST is "ON"
    host->settings.sarn.bzSyncSignal = 2;
    host->settings.sarn.bzSyncTimeEstView = 4;

    host->settings.option.connectParamSet = 0;
    EXPECT_EQ(bar->ApplyStoredIoSettings(), 1);
    EXPECT_TRUE(log.empty()) << "without the connect-parameter set only the message shows";
    EXPECT_EQ(host->messageDlgTexts, (std::vector<std::string>{"Input signal,Sync Signal is being set..."}));

    host->settings.option.connectParamSet = 1;
    records->distributes = false;
    log.clear();
    EXPECT_EQ(bar->ApplyStoredIoSettings(), 1);
    EXPECT_EQ(log, (CallLog{"v3 onoff ON"})) << "the V3 cameras' switch goes without the distribution";

    records->distributes = true;
    log.clear();
    EXPECT_EQ(bar->ApplyStoredIoSettings(), 1);
    const CallLog sync{"v5 time IRIG/T-HUB Time", "v5 est EST1", "v5 input EST"};
    for (const std::string& line : sync)
        EXPECT_EQ(std::count(log.begin(), log.end(), line), 1) << line;
    EXPECT_EQ(log.back(), "v3 onoff ON");
}

TEST_F(Appliers, TheSetupOfAnSdkFamilyPushesTheOptionsInOrder)
{
    host->settings.option.warningDisp = 28;
    host->settings.option.timeStamp = "OFF";
    records->osd.SetUnknown();
    records->osd.IboxDateTime = "TRIG";
    auto locked = Camera(kFamilyV5, 1, "locked", "A");
    locked->pcLock = "PC";
    Camera(kFamilyV5, 2, "b", "B");
    boxes.Push(ui::IDYES);
    bar->OnV5Connected(2);
    ASSERT_FALSE(boxes.Asked().empty());
    EXPECT_NE(boxes.Asked()[0].text.find("locked"), std::string::npos) << "the locked camera is named";
    const CallLog wanted{"locked lock PCULK", "locked 1098 TRIG", "locked 1087 28", "locked 2060 OFF",
                         "locked 1554 OFF", "b 1554 OFF"};
    CallLog seen;
    for (const std::string& line : log) {
        if (std::find(wanted.begin(), wanted.end(), line) != wanted.end())
            seen.push_back(line);
    }
    EXPECT_EQ(seen, wanted);
    EXPECT_EQ(std::count(log.begin(), log.end(), "b 1098 TRIG"), 1);

    // Without the connect-parameter set only 1554 goes.
    host->settings.option.connectParamSet = 0;
    log.clear();
    bar->OnV5Connected(0);
    EXPECT_EQ(log, (CallLog{"locked 1554 OFF", "b 1554 OFF"}));
}

// ---- the link value of the SDK-v7 cameras ----

// An L camera whose link value the test scripts; its device record comes
// from the bar's control by its node.
class LinkedLDoc : public CLCamBaseDoc {
public:
    int32_t GetMaxFrameWidth() override { return 1280; }
    int32_t GetMaxFrameHeight() override { return 1024; }
    int ApplyDefaultFrameSize() override { return 1; }
    int ApplyDefaultBitDepth() override { return 1; }
    bool IsWithinSpeedLimit() override { return true; }
    int GetDocType() const override { return 15; }
    bool OnNewDocument() override { return true; }
    bool OnOpenDocument(const std::string&) override { return true; }

    uint32_t GetLinkValue() override { return value; }
    int SetLinkValue(uint32_t v) override
    {
        sets.push_back(v);
        value = v;
        return 1;
    }
    bool HasLinkOption() override { return option; }
    bool IsSpreadBlocked() override { return busy; }

    uint32_t value = 0;
    bool option = true;
    bool busy = false;
    std::vector<uint32_t> sets;
};

camsdk::CSarnV7Device Unit(const std::string& type, int16_t number, int32_t unit)
{
    return camsdk::CSarnV7Device(type, number, "127.0.0.1", "00 11 22 33 44 55", unit, 0, unit > 0 ? 2 : 1,
                                 unit > 0 ? 1000 + unit : -1);
}

TEST_F(Appliers, TheLinkValueOfTheOtherLCameras)
{
    camsim::SimulatedCameraInstaller sim{camsdk::SarnGeneration::V7};
    CSarnBar withV7(host, Context());
    ASSERT_EQ(withV7.CreateBarWindow(std::make_shared<ui::MessageQueue>()), 0);
    // Nodes 1 and 2: two units of one camera; 3, 4 and 5 cameras of their own.
    std::vector<camsdk::CSarnV7Device> devices{Unit("l5v ", 7, 1), Unit("l5v ", 7, 2), Unit("k7  ", 9, -1),
                                               Unit("k7  ", 10, -1), Unit("k7  ", 11, -1)};
    camsdk::V7ConnectionMap entries;
    for (const char* key : {"127.0.0.1,l5v ,7", "127.0.0.1,k7  ,9", "127.0.0.1,k7  ,10", "127.0.0.1,k7  ,11"})
        entries.emplace(key, std::vector<std::byte>(camsdk::kV7ExtendedRecordSize, std::byte{0}));
    ASSERT_EQ(withV7.GetV7Control()->V7Manager().Connect(devices, entries, false), 1);

    struct LCamera {
        int32_t node;
        uint32_t value;
        bool option;
        bool busy;
    };
    // unit2 shares node 1's camera; twin is a second document of node 3.
    const LCamera cameras[] = {{1, 3, true, false}, {2, 3, true, false}, {3, 3, true, false},
                              {3, 3, true, false}, {4, 0, true, false}, {5, 3, false, false}};
    std::vector<std::shared_ptr<LinkedLDoc>> docs;
    for (const LCamera& c : cameras) {
        auto doc = std::make_shared<LinkedLDoc>();
        doc->SetControl(withV7.GetV7Control());
        doc->SetNodeNumber(c.node);
        doc->value = c.value;
        doc->option = c.option;
        doc->busy = c.busy;
        source->docs.push_back(doc);
        docs.push_back(doc);
    }
    const auto sets = [&] {
        std::vector<std::vector<uint32_t>> all;
        for (auto& doc : docs)
            all.push_back(std::exchange(doc->sets, {}));
        return all;
    };

    withV7.Appliers().SetFamilyRangeKind15to17(5, 1);
    EXPECT_EQ(sets(), (std::vector<std::vector<uint32_t>>{{}, {}, {5}, {}, {}, {}}))
        << "node 1's camera, the twin, a camera without a value and one without the option are left";

    docs[2]->value = 3;
    docs[5]->value = 2;
    docs[5]->busy = true;
    docs[5]->option = true;
    withV7.Appliers().SetFamilyRangeKind15to17(3, 0);
    EXPECT_EQ(sets(), (std::vector<std::vector<uint32_t>>{{}, {}, {}, {}, {}, {}}))
        << "equal values are not written; a busy camera takes no value";

    for (auto& doc : docs)
        doc->AddLiveTimeSample(10);
    withV7.Appliers().SetFamilyRangeKind15to17(0, 0);
    EXPECT_EQ(sets(), (std::vector<std::vector<uint32_t>>{{0}, {}, {0}, {}, {}, {0}}))
        << "0 goes to every camera with a value, busy or without the option";
    for (auto& doc : docs)
        EXPECT_EQ(doc->AddLiveTimeSample(10), 0) << "the live timing restarted";

    // The family dispatcher: kind 4 gives the L cameras the value, another
    // family's kind the neutral 0.
    docs[2]->value = 3;
    withV7.SetFamilyRanges(6, 0, 4);
    withV7.SetFamilyRanges(6, 0, 1);
    EXPECT_EQ(docs[2]->sets, (std::vector<uint32_t>{6, 0}));
}

} // namespace
