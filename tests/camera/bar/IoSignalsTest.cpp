// The input/output signal record on all SDK cameras: which sections reach
// which camera and in what words, and how the cameras' answers fold into
// the common record and the sync codes.

#include "BarFixture.h"
#include "camera/docs/CameraDocSource.h"
#include "camera/docs/TestCameraDoc.h"
#include "camparam/IoParam.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A camera whose signal settings the test scripts; every write is logged.
class IoDoc : public camdoctest::TestCameraDoc {
public:
    IoDoc(int kind, const std::string& type, const std::string& head) : kind_(kind), type_(type)
    {
        TableEntry().DevType = type;
        TableEntry().Cid = head;
        connected = true;
        SetStatusText("READY");
    }
    int GetDocType() const override { return kind_; }
    std::string GetDevType() override { return type_; }

    int SetEpoPolarity(const std::string& t) override { return Log("epo " + t); }
    int SetTrigIFRecord(const CTrigIFParam& p) override
    {
        return Log("trigif " + p.Input() + "|" + p.Polarity1() + "|" + p.Polarity2());
    }
    int SetEst(const CESTParam& p) override { return Log("est " + p.Mode() + "|" + p.Polarity1() + "|" + p.Polarity2()); }
    int SetDio(const CDIOParam& p) override
    {
        return Log("dio " + p.Polarity1() + "|" + p.Polarity2() + "|" + p.Polarity3());
    }
    int SetTrigFilter(const std::string& t) override { return Log("trigfilter " + t); }
    int SetEstFilter(const std::string& t) override { return Log("estfilter " + t); }
    int SetTrigFilter2(const std::string& m, const std::string& t) override { return Log("trigfilter2 " + m + " " + t); }
    int SetEstFilter2(const std::string& m, const std::string& t) override { return Log("estfilter2 " + m + " " + t); }
    int SetTrigDetect(const std::string& t) override { return Log("trigdetect " + t); }
    int SetTrigOutMode(const std::string& m) override { return Log("trigoutmode " + m); }
    int SetTrigOut(const std::string& m, const std::string& e) override { return Log("trigout " + m + " " + e); }
    int SetTrigOutEdge(const std::string& e) override { return Log("trigoutedge " + e); }

    int32_t GetCachedTrigOutEnable() override { return trigOutEnable; }
    std::string GetEpoPolarity() override { return epo; }
    CTrigIFParam GetTrigIF() override { return trigIF; }
    std::string GetEstSelText() override { return estSel; }
    CESTParam GetEst() override { return est; }
    CDIOParam GetDio() override { return dio; }
    std::string GetTrigFilter() override { return trigFilter; }
    std::string GetEstFilter() override { return estFilter; }
    int GetTrigFilter2(std::string& mode, std::string& tenths) override
    {
        mode = trig2Mode;
        tenths = "0";
        return 1;
    }
    int GetEstFilter2(std::string& mode, std::string& tenths) override
    {
        mode = est2Mode;
        tenths = "0";
        return 1;
    }
    std::string GetTrigDetect() override { return trigDetect; }
    int GetTrigOut(std::string& mode, std::string& edge) override
    {
        mode = trigOutMode;
        edge = trigOutEdge;
        return 1;
    }
    std::string GetJCamTrigPolarity() override { return jcamPolarity; }
    std::string GetJCamTrigDelay() override { return jcamDelay; }
    std::string GetGTrigger() override { return gTrigger; }
    int32_t GetGTriggerFilter() override { return gFilter; }
    int32_t GetGTriggerLevel(int32_t) override { return gLevel; }
    std::string GetRecEstMode() override { return estText; }
    std::string GetTimeSourceText() override { return timeSource; }
    std::string GetTriggerResetText() override { return triggerReset; }
    std::string GetClockText() override { return clock; }
    std::string GetSyncInputText() override { return syncInput; }

    std::vector<std::string> writes;
    int32_t trigOutEnable = 0;
    std::string epo = "---";
    CTrigIFParam trigIF;
    std::string estSel = "---";
    CESTParam est;
    CDIOParam dio;
    std::string trigFilter = "---";
    std::string estFilter = "---";
    std::string trig2Mode = "---";
    std::string est2Mode = "---";
    std::string trigDetect = "---";
    std::string trigOutMode = "---";
    std::string trigOutEdge = "---";
    std::string jcamPolarity = "---";
    std::string jcamDelay = "---";
    std::string gTrigger = "---";
    int32_t gFilter = -1;
    int32_t gLevel = -1;
    std::string estText = "---";
    std::string timeSource = "---";
    std::string triggerReset = "---";
    std::string clock = "---";
    std::string syncInput = "---";

private:
    int Log(const std::string& text)
    {
        writes.push_back(text);
        return 1;
    }
    int kind_;
    std::string type_;
};

using Listed = bartest::ListedDocs;

CTrigIFParam TrigIF(const std::string& input, const std::string& j1, const std::string& j3)
{
    CTrigIFParam p;
    p.SetInput(input);
    p.SetPolarity1(j1);
    p.SetPolarity2(j3);
    return p;
}

CESTParam Est(const std::string& mode, const std::string& j1, const std::string& j3)
{
    CESTParam p;
    p.SetMode(mode);
    p.SetPolarity1(j1);
    p.SetPolarity2(j3);
    return p;
}

// Every section given.
CIoParamVer3 FullRecord()
{
    CIoParamVer3 r;
    r.Epo = 2;
    r.TrigSel = 3; // ANY
    r.TrigJ1 = 2;
    r.TrigJ3 = 1;
    r.EstSel = 2; // EST1
    r.EstJ1 = 2;
    r.EstJ3 = 2;
    r.ArmCommand = 2;
    r.ArmStatus = 1;
    r.FaultStatus = 1;
    r.TriggerFilter = "1.5";
    r.EstFilter = "0.3";
    r.Trigger2Filter = "2.0";
    r.Est2Filter = "0.0";
    r.TrigFilterSame = 1;
    r.EstFilterSame = 0;
    r.TrigDetect = "EDGE";
    r.TrigOutMode = 1;
    r.TrigOutPol = 2;
    return r;
}

class IoSignals : public ::testing::Test, public bartest::BarFixture {
protected:
    IoSignals()
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        InstallCameraDocSource(source);
    }
    ~IoSignals() override { InstallCameraDocSource(nullptr); }
    IoDoc& Add(int kind, const std::string& type, const std::string& head)
    {
        auto doc = std::make_shared<IoDoc>(kind, type, head);
        source->docs.push_back(doc);
        return *doc;
    }
    CIoParamVer3 Common(int32_t estOffDiffers = 0)
    {
        CIoParamVer3 out;
        bar->IoSignals().GetCommonIoParam(out, estOffDiffers);
        return out;
    }
    std::shared_ptr<Listed> source = std::make_shared<Listed>();
};

using Writes = std::vector<std::string>;

// ---- the whole record ----------------------------------------------------------

TEST_F(IoSignals, TheWholeRecordReachesEachReadyOrViewingCameraOnceInItsOwnWords)
{
    IoDoc& bz8 = Add(9, "bz8", "H1");
    bz8.trigOutEnable = 1;
    IoDoc& twin = Add(9, "bz8", "H1");
    IoDoc& v6 = Add(13, "sa5", "H2");
    v6.SetStatusText("VIEW");
    IoDoc& pz = Add(15, "pz1", "H3");
    IoDoc& recording = Add(13, "sa5", "H4");
    recording.SetStatusText("REC");
    IoDoc& offline = Add(15, "l1v", "H5");
    offline.connected = false;

    EXPECT_EQ(bar->IoSignals().SetIoParamAll(FullRecord()), 1);

    const Writes common = {"epo POSITIVE",       "est EST1|POSI|POSI", "dio POSI|NEGA|NEGA", "trigfilter 15",
                           "estfilter 3",        "trigfilter2 SAME 20", "estfilter2 ON 0",   "trigdetect EDGE"};
    auto with = [&](const std::string& trigIF, const std::vector<std::string>& tail) {
        Writes w = common;
        w.insert(w.begin() + 1, trigIF);
        w.insert(w.end(), tail.begin(), tail.end());
        return w;
    };
    // "ANY" only where the camera offers it; the trigger output only where
    // it is enabled.
    EXPECT_EQ(bz8.writes, with("trigif ANY|POSI|NEGA", {"trigout ON POSI"}));
    EXPECT_EQ(pz.writes, with("trigif ANY|POSI|NEGA", {}));
    EXPECT_EQ(v6.writes, with("trigif |POSI|NEGA", {}));
    EXPECT_TRUE(twin.writes.empty());
    EXPECT_TRUE(recording.writes.empty());
    EXPECT_TRUE(offline.writes.empty());
}

TEST_F(IoSignals, UnsetFieldsLeaveTheirSectionOut)
{
    struct Case {
        const char* name;
        std::function<void(CIoParamVer3&)> change;
        Writes present;
        Writes absent;
    };
    const Case cases[] = {
        {"no polarity", [](CIoParamVer3& r) { r.Epo = -2; }, {}, {"epo POSITIVE"}},
        {"differing polarity", [](CIoParamVer3& r) { r.Epo = -1; }, {}, {"epo POSITIVE", "epo ---"}},
        {"no selection", [](CIoParamVer3& r) { r.TrigSel = -2; }, {}, {"trigif ANY|POSI|NEGA"}},
        {"differing selection", [](CIoParamVer3& r) { r.TrigSel = -1; }, {"trigif |POSI|NEGA"}, {}},
        {"no EST", [](CIoParamVer3& r) { r.EstSel = -2; }, {}, {"est EST1|POSI|POSI"}},
        {"no arm command", [](CIoParamVer3& r) { r.ArmCommand = -2; }, {}, {"dio POSI|NEGA|NEGA"}},
        {"differing trigger filter", [](CIoParamVer3& r) { r.TriggerFilter = "---"; }, {}, {"trigfilter 15"}},
        {"empty EST filter", [](CIoParamVer3& r) { r.EstFilter.clear(); }, {}, {"estfilter 3"}},
        // Tenths are truncated, but a decimal tenth is never lost to the
        // binary form of the number.
        {"filter 2.3", [](CIoParamVer3& r) { r.TriggerFilter = "2.3"; }, {"trigfilter 23"}, {}},
        {"filter 1.59", [](CIoParamVer3& r) { r.TriggerFilter = "1.59"; }, {"trigfilter 15"}, {}},
        {"no detection", [](CIoParamVer3& r) { r.TrigDetect = "---"; }, {}, {"trigdetect EDGE", "trigdetect ---"}},
        {"edge only", [](CIoParamVer3& r) { r.TrigOutMode = -2; }, {"trigoutedge POSI"}, {"trigout ON POSI"}},
        {"mode only", [](CIoParamVer3& r) { r.TrigOutPol = -1; }, {"trigoutmode ON"}, {"trigout ON POSI"}},
        {"neither",
         [](CIoParamVer3& r) {
             r.TrigOutMode = -1;
             r.TrigOutPol = -2;
         },
         {},
         {"trigout ON POSI", "trigoutmode ---"}},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        IoDoc& doc = Add(9, "bz8", "H1");
        doc.trigOutEnable = 1;
        CIoParamVer3 record = FullRecord();
        c.change(record);
        bar->IoSignals().SetIoParamAll(record);
        for (const std::string& w : c.present)
            EXPECT_NE(std::find(doc.writes.begin(), doc.writes.end(), w), doc.writes.end()) << c.name << ": " << w;
        for (const std::string& w : c.absent)
            EXPECT_EQ(std::find(doc.writes.begin(), doc.writes.end(), w), doc.writes.end()) << c.name << ": " << w;
    }
}

// ---- one section -----------------------------------------------------------------

TEST_F(IoSignals, SectionAppliersKeepTheCamerasWordsTheRecordLeavesEmpty)
{
    IoDoc& doc = Add(9, "sa4", "H1");
    doc.trigIF = TrigIF("TRIG1", "NEGA", "NEGA");
    doc.est = Est("EST1", "NEGA", "POSI");
    CIoParamVer3 record = FullRecord();
    record.TrigJ1 = -1;
    record.TrigSel = 2; // TRIG2
    record.EstJ1 = -2;
    record.EstJ3 = 1;

    bar->IoSignals().SetIoTrigIFAll(record);
    bar->IoSignals().SetIoEstModeAll(record, 6);
    EXPECT_EQ(doc.writes, (Writes {"trigif TRIG2|NEGA|NEGA", "est SYNC1K|NEGA|NEGA"}));
}

TEST_F(IoSignals, TheEstModeComesFromTheKindTheCameraOrTheRecord)
{
    struct Case {
        int32_t kind;
        const char* own;    // the camera's EST text
        const char* selText; // the camera's EST selection
        int32_t estSel;     // the record's
        const char* mode;   // written; empty: nothing written
    };
    const Case cases[] = {
        {1, "EST1", "EST1", 2, "OFF"},       {6, "OFF", "OFF", -2, "SYNC1K"},   {7, "OFF", "OFF", 2, "PERIOD"},
        {-1, "SYNC1K", "SYNC1K", 2, "SYNC1K"}, {-1, "EST1", "EST1", 3, "EST2"}, {0, "OFF", "OFF", 2, "EST1"},
        // "---" in the record: the camera's own selection.
        {0, "EST2", "EST2", -1, "EST2"},      {0, "OFF", "OFF", -2, ""},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        IoDoc& doc = Add(13, "sa5", "H1");
        doc.estText = c.own;
        doc.estSel = c.selText;
        doc.est = Est(c.own, "POSI", "POSI");
        CIoParamVer3 record;
        record.Clear();
        record.EstSel = c.estSel;
        bar->IoSignals().SetIoEstModeAll(record, c.kind);
        const Writes expected = *c.mode ? Writes {std::string("est ") + c.mode + "|POSI|POSI"} : Writes {};
        EXPECT_EQ(doc.writes, expected) << "kind " << c.kind << " own " << c.own << " record " << c.estSel;
    }
}

TEST_F(IoSignals, SectionAppliersGoByStatusAloneAndDigitalIoSkipsTheSeventhGeneration)
{
    IoDoc& v5 = Add(9, "sa4", "H1");
    v5.connected = false; // READY still
    IoDoc& v6 = Add(13, "sa5", "H2");
    IoDoc& v7 = Add(16, "l1v", "H3");
    IoDoc& armed = Add(13, "sa5", "H4");
    armed.SetStatusText("ARM");
    bar->IoSignals().SetIoDioAll(FullRecord());
    bar->IoSignals().SetIoPolarityAll(FullRecord());
    EXPECT_EQ(v5.writes, (Writes {"dio POSI|NEGA|NEGA", "epo POSITIVE"}));
    EXPECT_EQ(v6.writes, (Writes {"dio POSI|NEGA|NEGA", "epo POSITIVE"}));
    EXPECT_EQ(v7.writes, (Writes {"epo POSITIVE"}));
    EXPECT_TRUE(armed.writes.empty());
}

TEST_F(IoSignals, EstAndFilterSectionsReachEveryReadySdkCamera)
{
    IoDoc& v5 = Add(9, "sa4", "H1");
    IoDoc& v6 = Add(13, "sa5", "H2");
    IoDoc& v7 = Add(16, "l1v", "H3");
    IoDoc& armed = Add(13, "sa5", "H4");
    armed.SetStatusText("ARM");
    const struct {
        const char* name;
        void (CameraIoSignals::*apply)(const CIoParamVer3&);
        std::function<void(CIoParamVer3&)> change;
        Writes expected;
    } cases[] = {
        {"Est", &CameraIoSignals::SetIoEstAll, [](CIoParamVer3&) {}, {"est EST1|POSI|POSI"}},
        {"EstUnset", &CameraIoSignals::SetIoEstAll, [](CIoParamVer3& r) { r.EstSel = -2; }, {}},
        {"Filters", &CameraIoSignals::SetIoFilterAll, [](CIoParamVer3&) {},
         {"trigfilter 15", "estfilter 3", "trigfilter2 SAME 20", "estfilter2 ON 0"}},
        {"OnlyTheGivenFilters", &CameraIoSignals::SetIoFilterAll,
         [](CIoParamVer3& r) {
             r.TriggerFilter.clear();
             r.Est2Filter.clear();
         },
         {"estfilter 3", "trigfilter2 SAME 20"}},
    };
    for (const auto& c : cases) {
        for (IoDoc* doc : {&v5, &v6, &v7, &armed})
            doc->writes.clear();
        CIoParamVer3 record = FullRecord();
        c.change(record);
        (bar->IoSignals().*c.apply)(record);
        for (IoDoc* doc : {&v5, &v6, &v7})
            EXPECT_EQ(doc->writes, c.expected) << c.name;
        EXPECT_TRUE(armed.writes.empty()) << c.name;
    }
}

// ---- the common record -------------------------------------------------------------

TEST_F(IoSignals, CameraValuesFoldToTheCommonValueOrTheDifferenceMark)
{
    struct Case {
        const char* name;
        std::function<void(IoDoc&, IoDoc&)> script;
        int32_t estOffDiffers;
        std::function<void(const CIoParamVer3&)> check;
    };
    const Case cases[] = {
        {"filters 15 and 15",
         [](IoDoc& a, IoDoc& b) { a.trigFilter = b.trigFilter = "15"; },
         0,
         [](const CIoParamVer3& r) {
             EXPECT_EQ(r.TriggerFilter, "1.5");
             EXPECT_EQ(r.EstFilter, "");
         }},
        {"filters 15 and 20",
         [](IoDoc& a, IoDoc& b) {
             a.trigFilter = "15";
             b.trigFilter = "20";
         },
         0, [](const CIoParamVer3& r) { EXPECT_EQ(r.TriggerFilter, "---"); }},
        {"one filter unknown",
         [](IoDoc& a, IoDoc&) { a.estFilter = "5"; },
         0, [](const CIoParamVer3& r) { EXPECT_EQ(r.EstFilter, "0.5"); }},
        {"polarities differ",
         [](IoDoc& a, IoDoc& b) {
             a.epo = "POSITIVE";
             b.epo = "NEGATIVE";
         },
         0, [](const CIoParamVer3& r) { EXPECT_EQ(r.Epo, -1); }},
        {"polarity of one camera",
         [](IoDoc& a, IoDoc&) { a.epo = "NEGATIVE"; },
         0, [](const CIoParamVer3& r) { EXPECT_EQ(r.Epo, 1); }},
        {"selection from parameter 1105 on BZ8",
         [](IoDoc& a, IoDoc& b) {
             a.params[1105] = " TRIG2 POSI NEGA ";
             a.trigIF = TrigIF("TRIG1", "NEGA", "NEGA"); // not read on a BZ8 camera
             b.trigIF = TrigIF("TRIG2", "POSI", "POSI");
         },
         0,
         [](const CIoParamVer3& r) {
             EXPECT_EQ(r.TrigSel, 2);
             EXPECT_EQ(r.TrigJ1, 2);
             EXPECT_EQ(r.TrigJ3, -1);
         }},
        {"EST alike", [](IoDoc& a, IoDoc& b) { a.estSel = b.estSel = "EST2"; }, 0,
         [](const CIoParamVer3& r) { EXPECT_EQ(r.EstSel, 3); }},
        {"EST off alike", [](IoDoc& a, IoDoc& b) { a.estSel = b.estSel = "OFF"; }, 0,
         [](const CIoParamVer3& r) { EXPECT_EQ(r.EstSel, 0); }},
        {"EST off counted as differing", [](IoDoc& a, IoDoc& b) { a.estSel = b.estSel = "OFF"; }, 1,
         [](const CIoParamVer3& r) { EXPECT_EQ(r.EstSel, -1); }},
        {"EST1 then off",
         [](IoDoc& a, IoDoc& b) {
             a.estSel = "EST1";
             b.estSel = "OFF";
         },
         0, [](const CIoParamVer3& r) { EXPECT_EQ(r.EstSel, -1); }},
        {"off then PERIOD",
         [](IoDoc& a, IoDoc& b) {
             a.estSel = "OFF";
             b.estSel = "PERIOD";
         },
         0, [](const CIoParamVer3& r) { EXPECT_EQ(r.EstSel, -1); }},
        {"detection and trigger output",
         [](IoDoc& a, IoDoc& b) {
             a.trigDetect = b.trigDetect = "LEVEL";
             a.trigOutEnable = b.trigOutEnable = 1;
             a.trigOutMode = "ON";
             b.trigOutMode = "OFF";
             a.trigOutEdge = b.trigOutEdge = "NEGA";
         },
         0,
         [](const CIoParamVer3& r) {
             EXPECT_EQ(r.TrigDetect, "LEVEL");
             EXPECT_EQ(r.TrigOutMode, -1);
             EXPECT_EQ(r.TrigOutPol, 1);
         }},
        {"trigger output of a camera without it",
         [](IoDoc& a, IoDoc&) { a.trigOutMode = "ON"; },
         0, [](const CIoParamVer3& r) { EXPECT_EQ(r.TrigOutMode, -2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        source->docs.clear();
        IoDoc& a = Add(9, "bz8", "H1");
        IoDoc& b = Add(13, "sa5", "H2");
        Add(9, "bz8", "H1").trigFilter = "99"; // a twin is not read
        IoDoc& offline = Add(15, "l1v", "H3");
        offline.connected = false;
        offline.epo = offline.estSel = "---";
        offline.trigFilter = "99";
        c.script(a, b);
        c.check(Common(c.estOffDiffers));
    }
}

TEST_F(IoSignals, SecondFiltersCopyTheFirstWithFifthGenerationCamerasOnly)
{
    IoDoc& a = Add(9, "sa4", "H1");
    a.trigFilter = "15";
    a.estFilter = "3";
    CIoParamVer3 r = Common();
    EXPECT_EQ(r.TrigFilterSame, 1);
    EXPECT_EQ(r.EstFilterSame, 1);
    EXPECT_EQ(r.Trigger2Filter, "1.5");
    EXPECT_EQ(r.Est2Filter, "0.3");

    // With a sixth-generation camera the mode words decide; a filter is
    // "SAME" only when every camera that told says so.
    IoDoc& b = Add(13, "sa5", "H2");
    a.trig2Mode = b.trig2Mode = "SAME";
    a.est2Mode = "SAME";
    b.est2Mode = "ON";
    r = Common();
    EXPECT_EQ(r.TrigFilterSame, 1);
    EXPECT_EQ(r.EstFilterSame, 0);
    EXPECT_EQ(r.Trigger2Filter, "");
    EXPECT_EQ(r.Est2Filter, "");
}

TEST_F(IoSignals, JCamAndGTriggerValuesFoldApartFromTheSdkCameras)
{
    IoDoc& j1 = Add(8, "jcam", "J1");
    IoDoc& j2 = Add(8, "jcam", "J2");
    j1.jcamPolarity = j2.jcamPolarity = "POSI";
    j1.jcamDelay = "1.5";
    j2.jcamDelay = "---";
    IoDoc& l1 = Add(15, "l1v", "H1");
    IoDoc& l2 = Add(17, "l5v", "H2");
    l1.gTrigger = l2.gTrigger = "ON";
    l1.gFilter = 3;
    l2.gFilter = 4;
    l1.gLevel = 100;
    CIoParamVer3 r = Common();
    EXPECT_EQ(r.JcamTrig1, 2);
    EXPECT_EQ(r.JcamTrigDelay, "1.5");
    EXPECT_EQ(r.GTrigger, "ON");
    EXPECT_EQ(r.GTriggerFilter, -1);
    EXPECT_EQ(r.GTriggerLevel, 100);

    j2.jcamDelay = "2.0";
    l2.gTrigger = "OFF";
    r = Common();
    EXPECT_EQ(r.JcamTrigDelay, "---");
    EXPECT_EQ(r.GTrigger, "---");

    // Nothing told: the fields stay unset.
    source->docs.clear();
    r = Common();
    EXPECT_EQ(r.JcamTrigDelay, "");
    EXPECT_EQ(r.GTriggerFilter, -2);
    EXPECT_EQ(r.Epo, -2);
}

// ---- the sync codes ------------------------------------------------------------------

TEST_F(IoSignals, SyncTextsBecomeTheApplicationsCodes)
{
    struct Cam {
        const char* type;
        const char* time;
        const char* reset;
        const char* est;
        const char* clock;
        const char* input;
    };
    struct Case {
        std::vector<Cam> cams;
        int32_t time, est, input;
    };
    const Case cases[] = {
        {{{"sa4", "Internal Sync Time", "---", "OFF", "---", "INT"}}, 1, 1, 1},
        {{{"sa4", "BZ-HUB Time", "---", "EST1", "CLK", "EST"}}, 2, 5, 4},
        {{{"sa4", "IRIG/T-HUB Time", "---", "ON", "---", "---"}}, 3, 4, -2},
        // Trigger reset counts only on BZ8 and PZ cameras.
        {{{"bz8", "Internal Sync Time", "ON", "SYNC1K", "---", "INT"}}, 4, 6, 1},
        {{{"sa4", "Internal Sync Time", "ON", "PERIOD", "---", "INT"}}, 1, 7, 1},
        // The clock of any camera makes EST a clocked one.
        {{{"sa4", "---", "---", "EST2", "---", "INT"}, {"sa5", "---", "---", "EST2", "CLK", "INT"}}, -2, 5, 1},
        {{{"sa4", "Internal Sync Time", "---", "OFF", "---", "INT"},
          {"sa5", "BZ-HUB Time", "---", "EST1", "---", "EST"}},
         -1, -1, -1},
        {{}, -2, -2, -2},
    };
    for (const Case& c : cases) {
        source->docs.clear();
        int head = 0;
        for (const Cam& cam : c.cams) {
            IoDoc& doc = Add(9, cam.type, "H" + std::to_string(++head));
            doc.timeSource = cam.time;
            doc.triggerReset = cam.reset;
            doc.estText = cam.est;
            doc.clock = cam.clock;
            doc.syncInput = cam.input;
        }
        int32_t time = 0, est = 0, input = 0;
        EXPECT_EQ(bar->IoSignals().GetCommonSyncCodes(time, est, input), 1);
        EXPECT_EQ(time, c.time) << c.cams.size();
        EXPECT_EQ(est, c.est) << c.cams.size();
        EXPECT_EQ(input, c.input) << c.cams.size();
    }
}

} // namespace
