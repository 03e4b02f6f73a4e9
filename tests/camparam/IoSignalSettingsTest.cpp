// I/O signal settings and on-screen display settings in the program's ini file.

#include "FixtureFiles.h"

#include "camparam/BzIOSignalParam.h"
#include "camparam/OsdParam.h"
#include "strings/StringIds.h"
#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <tuple>
#include <utility>

namespace {

using camparam_test::CopyFixture;
using camparam_test::FixtureBytes;
using camparam_test::UnwritablePath;
using testing_support::TempDir;

std::string Text(win::UINT id)
{
    return win::LoadStringText(id);
}

TEST(IoSignalSettings, FixtureLoadsIntoTheThreeSetsAndTheChoice)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "io_settings.ini");
    CBzIOSignalParam holder;
    ASSERT_TRUE(holder.Load(path));

    EXPECT_EQ(holder.GetSelection(), 1) << "IN_SIGNAL_SETTING=1 picks the user set";
    const CIoParamVer3& legacy = holder.GetIoParam(2);
    EXPECT_EQ(legacy.Epo, 2);
    EXPECT_EQ(legacy.TrigSel, 3);
    EXPECT_EQ(legacy.EstSel, 3);
    EXPECT_EQ(legacy.TriggerFilter, "12.50") << "a value with a point is taken as written";
    EXPECT_EQ(legacy.Est2Filter, "0.5");
    EXPECT_EQ(legacy.TrigFilterSame, 1);
    EXPECT_EQ(legacy.TrigDetect, Text(camparam::IDS_EDGE_EDGE));
    EXPECT_EQ(legacy.JcamTrig1, 2);
    EXPECT_EQ(legacy.JcamTrigDelay, "12.5");
    EXPECT_EQ(legacy.GTrigger, "ON");
    EXPECT_EQ(legacy.GTriggerFilter, 100);
    EXPECT_EQ(legacy.GTriggerLevel, 2000);

    const CIoParamVer3& user = holder.GetIoParam(1);
    EXPECT_EQ(user.TrigSel, 4);
    EXPECT_EQ(user.EstFilterSame, 1);
    EXPECT_EQ(user.TrigDetect, Text(camparam::IDS_EDGE_LEVEL));
    EXPECT_EQ(&holder.GetCurrentParam(), &user);
    EXPECT_EQ(holder.GetCurrentTrigInputText(), "BOTH");
    EXPECT_EQ(holder.GetCurrentArmStatusWord(), "POSI");
    EXPECT_EQ(holder.GetCurrentEstModeText(), "EST1");

    const CIoParamVer3& system = holder.GetIoParam(0);
    EXPECT_EQ(system.Epo, 1) << "the system set has no keys in the file";
    EXPECT_EQ(system.TriggerFilter, "20.0");
    EXPECT_EQ(system.GTrigger, "OFF");
    EXPECT_EQ(system.GTriggerLevel, 4095);
}

TEST(IoSignalSettings, UntouchedFileStaysByteIdenticalThroughLoadAndSave)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "io_settings.ini");
    CBzIOSignalParam holder;
    ASSERT_TRUE(holder.Load(path));
    ASSERT_TRUE(holder.Save(path));
    EXPECT_EQ(TempDir::read(path), FixtureBytes("io_settings.ini"));

    OsdParam osd;
    ASSERT_TRUE(osd.Load(path));
    ASSERT_TRUE(osd.Save(path));
    EXPECT_EQ(TempDir::read(path), FixtureBytes("io_settings.ini"));
}

TEST(IoSignalSettings, SaveWritesUserAndUnsuffixedSetsOnlyAndReadsBack)
{
    TempDir dir;
    const std::string path = (dir / "new.ini").string();
    CBzIOSignalParam holder;
    ASSERT_TRUE(holder.Load(dir.write("start.ini", "").string())) << "a fresh file gives every field its stored form";
    holder.GetIoParam(0).Epo = 2; // never written
    holder.GetIoParam(1).TrigDetect = Text(camparam::IDS_EDGE_EDGE);
    holder.GetIoParam(1).TriggerFilter = "3.5";
    holder.GetIoParam(2).GTrigger = "ON";
    holder.SetSelection(2);
    ASSERT_TRUE(holder.Save(path));

    const std::string bytes = TempDir::read(path);
    EXPECT_NE(bytes.find("IN_SIGNAL_TRIGDETECT_USER=EDGE"), std::string::npos);
    EXPECT_EQ(bytes.find("_SYS"), std::string::npos);
    EXPECT_NE(bytes.find("IN_SIGNAL_SETTING=2"), std::string::npos);

    CBzIOSignalParam back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_TRUE(back.GetIoParam(1).IsEqualVer3(holder.GetIoParam(1)));
    EXPECT_TRUE(back.GetIoParam(2).IsEqualVer3(holder.GetIoParam(2)));
    EXPECT_EQ(back.GetIoParam(0).Epo, 1);
    EXPECT_EQ(back.GetSelection(), 2);
}

TEST(IoSignalSettings, FailedOrImpossibleWritesAreReported)
{
    TempDir dir;
    CBzIOSignalParam holder;
    EXPECT_FALSE(holder.Save(""));
    EXPECT_FALSE(holder.Load(""));
    EXPECT_FALSE(holder.Save(UnwritablePath(dir, "a.ini")));

    // A line break would split the value into a line of its own.
    const std::string path = CopyFixture(dir, "io_settings.ini");
    ASSERT_TRUE(holder.Load(path));
    holder.GetIoParam(1).TriggerFilter = "1.0\n[OPTION]";
    EXPECT_FALSE(holder.Save(path));
    EXPECT_EQ(TempDir::read(path), FixtureBytes("io_settings.ini"));

    OsdParam osd;
    EXPECT_FALSE(osd.Save(UnwritablePath(dir, "b.ini")));
}

struct LoadCase {
    const char* name;
    const char* ini;
    std::function<void(const CBzIOSignalParam&)> check;
};

class IoSignalLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(IoSignalLoad, StoredValuesAreValidatedFieldByField)
{
    TempDir dir;
    const std::string path = dir.write("s.ini", GetParam().ini).string();
    CBzIOSignalParam holder;
    ASSERT_TRUE(holder.Load(path));
    GetParam().check(holder);
}

const LoadCase kLoadCases[] = {
    {"FreshFileKeepsDefaults", "",
     [](const CBzIOSignalParam& h) {
         EXPECT_EQ(h.GetSelection(), 0);
         EXPECT_EQ(h.GetIoParam(2).TrigJ3, 2);
         EXPECT_EQ(h.GetIoParam(2).TriggerFilter, "20.0");
         EXPECT_EQ(h.GetIoParam(2).GTrigger, "OFF");
         EXPECT_EQ(h.GetIoParam(2).GTriggerLevel, 4095);
     }},
    {"OnlyUnsuffixedEpoSelectsThatSet", "[OPTION]\nIN_SIGNAL_EPO=2\n",
     [](const CBzIOSignalParam& h) {
         EXPECT_EQ(h.GetIoParam(2).Epo, 2);
         EXPECT_EQ(h.GetSelection(), 2);
     }},
    {"SettingOutOfRangeFallsBackToEpoRule", "[OPTION]\nIN_SIGNAL_SETTING=5\n",
     [](const CBzIOSignalParam& h) { EXPECT_EQ(h.GetSelection(), 0); }},
    {"SyncSignalStandsInForEstSelOfUnsuffixedSetOnly", "[SARN]\nBZ_SYNC_SIGNAL=3\n",
     [](const CBzIOSignalParam& h) {
         EXPECT_EQ(h.GetIoParam(2).EstSel, 3);
         EXPECT_EQ(h.GetIoParam(1).EstSel, 2);
         EXPECT_EQ(h.GetIoParam(0).EstSel, 2);
     }},
    {"FilterWithoutPointGetsOne", "[SARN]\nTRIGGER_FILTER=20\nEST_FILTER_USER=6553.5\n",
     [](const CBzIOSignalParam& h) {
         EXPECT_EQ(h.GetIoParam(2).TriggerFilter, "20.0");
         EXPECT_EQ(h.GetIoParam(1).EstFilter, "6553.5");
     }},
    {"FilterOutOfRangeOrEmptyKeepsValue", "[SARN]\nTRIGGER_FILTER=6553.6\nEST_FILTER=\nTRIGGER2_FILTER=-1\n",
     [](const CBzIOSignalParam& h) {
         EXPECT_EQ(h.GetIoParam(2).TriggerFilter, "20.0");
         EXPECT_EQ(h.GetIoParam(2).EstFilter, "0.0");
         EXPECT_EQ(h.GetIoParam(2).Trigger2Filter, "20.0");
     }},
    {"SignalLevelTriggerReplacements",
     "[OPTION]\nIN_SIGNAL_GTRIGGER=on\nIN_SIGNAL_GTRIGGER_LEVEL=5000\nIN_SIGNAL_GTRIGGER_FILTER=-3\n",
     [](const CBzIOSignalParam& h) {
         EXPECT_EQ(h.GetIoParam(2).GTrigger, "OFF");
         EXPECT_EQ(h.GetIoParam(2).GTriggerLevel, 4095);
         EXPECT_EQ(h.GetIoParam(2).GTriggerFilter, 0);
     }},
    {"InvalidCodesKeepPreviousValues",
     "[OPTION]\nIN_SIGNAL_EPO=3\nIN_SIGNAL_TRIG_SEL=0\nIN_SIGNAL_TRIG_OUT_MODE=2\nIN_SIGNAL_TRIGDETECT=edge\n"
     "IN_SIGNAL_JCAM_TRIG_DELAY=16000000\n",
     [](const CBzIOSignalParam& h) {
         EXPECT_EQ(h.GetIoParam(2).Epo, 1);
         EXPECT_EQ(h.GetIoParam(2).TrigSel, 1);
         EXPECT_EQ(h.GetIoParam(2).TrigOutMode, 0);
         EXPECT_EQ(h.GetIoParam(2).TrigDetect, Text(camparam::IDS_EDGE_LEVEL));
         EXPECT_EQ(h.GetIoParam(2).JcamTrigDelay, "0.0");
         EXPECT_EQ(h.GetSelection(), 2) << "an EPO key, even an invalid one, marks the unsuffixed set";
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, IoSignalLoad, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(IoSignalSettings, TextFormsAndReaders)
{
    CIoParamVer3 p;
    p.SetEstSelFromText("EST");
    EXPECT_EQ(p.EstSel, 3);
    EXPECT_EQ(p.GetEstText(), "EST2");
    p.EstSel = 1;
    EXPECT_EQ(p.GetEstModeText(), "EST2");
    p.EstSel = 6;
    EXPECT_EQ(p.GetEstModeText(), "");
    p.SetEstSelFromText("est1");
    EXPECT_EQ(p.EstSel, -1);

    p.SetTrigInputFromText("ANY");
    EXPECT_EQ(TrigInputText(p), "ANY");
    p.SetTrigInputFromText("any");
    EXPECT_EQ(p.TrigSel, -2);
    p.SetTrigOutModeFromText("TRIGOUT");
    EXPECT_EQ(TrigOutModeText(p), "TRIGOUT");
    EXPECT_EQ(p.GetOnOffText(), "ON");
    p.SetOnOffFromText("---");
    EXPECT_EQ(TrigOutModeText(p), "---");

    EXPECT_EQ(PolarityFromText("POSITIVE"), 2);
    EXPECT_EQ(PolarityFromText("NEGA"), 1);
    EXPECT_EQ(PolarityFromText("posi"), -2);
    EXPECT_EQ(PolarityText(3), "");
    for (const auto& [epo, label] : {std::pair<int32_t, std::string>{2, Text(camparam::IDS_EDGE_POSI)},
                                     {1, Text(camparam::IDS_EDGE_NEGA)},
                                     {0, ""},
                                     {-1, ""}}) {
        p.Epo = epo;
        EXPECT_EQ(p.GetPolarityLabel(), label) << "output polarity " << epo;
    }
    EXPECT_EQ(PolarityFromDisplayText(PolarityDisplayText(1)), 1);
    EXPECT_EQ(CurrentFromDisplayText(CurrentDisplayText(2)), 2);
    EXPECT_EQ(CurrentFromDisplayText("CRNT"), -2);

    p.SetJcamTrig1FromDisplayText(Text(camparam::IDS_EDGE_NEGA));
    EXPECT_EQ(p.GetJcamTrig1(), 1);
    CIoParam base;
    base.SetJcamTrig1(2);
    EXPECT_EQ(base.GetJcamTrig1(), -2) << "the first record has no j-Cam fields";
}

TEST(IoSignalSettings, UnknownClearAndComparisons)
{
    CIoParamVer3 a;
    CIoParamVer3 b;
    a.SetUnknown();
    b.SetUnknown();
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_EQ(a.GetPolarityText(), "---");
    a.Clear();
    EXPECT_EQ(a.GetPolarityText(), "");
    EXPECT_EQ(a.GetGTriggerLevel(), -2);

    CIoParamVer3 x;
    CIoParamVer3 y;
    y.EstSel = 3;
    EXPECT_FALSE(x.IsEqualAs(y));
    EXPECT_TRUE(x.Compare(y, true, 1)) << "the EST selection may differ";
    EXPECT_FALSE(x.Compare(y, false, 1));
    y = x;
    y.EstJ3 = 2;
    EXPECT_TRUE(x.Compare(y, false, 2)) << "bit 0 clear: the common fields are not compared";
    EXPECT_FALSE(x.Compare(y, false, 3));
    y = x;
    y.JcamTrigDelay = "1.0";
    EXPECT_FALSE(x.Compare(y, false, 2));
    EXPECT_FALSE(x.IsEqualExceptEstSel(y)) << "the j-Cam fields belong to the second record's equality";
    y = x;
    y.GTriggerLevel = 7;
    EXPECT_TRUE(x.Compare(y, false, 2));
    EXPECT_FALSE(x.Compare(y, false, 4));
    EXPECT_FALSE(x.IsEqualAs(y));
    EXPECT_TRUE(x.Compare(y, false, 0)) << "no bits: nothing compared";

    CIoParamVer3 target;
    target.Assign(y);
    EXPECT_TRUE(target.IsEqualVer3(y));

    CBzIOSignalParam h1;
    h1.GetIoParam(1).Epo = 2;
    h1.SetSelection(1);
    CBzIOSignalParam h2(h1);
    EXPECT_EQ(h2.GetIoParam(1).Epo, 2);
    EXPECT_NE(&h2.GetIoParam(1), &h1.GetIoParam(1)) << "copies own their records";
    h2 = h2;
    EXPECT_EQ(h2.GetSelection(), 1);
}

// The readers of the set in force read their own field of the chosen set:
// the six polarity codes take every order of the three codes over the three
// sets, so a reader of another field or another set reads another word.
struct CurrentReaderCase {
    const char* name;
    std::string (CBzIOSignalParam::*read)() const;
    std::array<const char*, 3> bySelection; // system, user, unsuffixed
};

TEST(IoSignalSettings, CurrentReadersReadTheirFieldOfTheChosenSet)
{
    CBzIOSignalParam holder;
    const std::array<std::array<int32_t, 6>, 3> codes = {{
        // TrigJ1, TrigJ3, EstJ1, EstJ3, ArmCommand, FaultStatus
        {2, 1, 0, 2, 1, 0},
        {1, 0, 2, 0, 2, 1},
        {0, 2, 1, 1, 0, 2},
    }};
    for (int which = 0; which < 3; ++which) {
        CIoParamVer3& p = holder.GetIoParam(which);
        const auto& c = codes[static_cast<size_t>(which)];
        std::tie(p.TrigJ1, p.TrigJ3, p.EstJ1, p.EstJ3, p.ArmCommand, p.FaultStatus) =
            std::tuple(c[0], c[1], c[2], c[3], c[4], c[5]);
        p.Epo = which == 0 ? 2 : which == 1 ? 1 : -1;
        p.TriggerFilter = std::to_string(which + 1) + ".0";
        p.EstFilter = std::to_string(which + 4) + ".0";
    }
    const CurrentReaderCase cases[] = {
        {"TrigJ1Word", &CBzIOSignalParam::GetCurrentTrigJ1Word, {"POSI", "NEGA", ""}},
        {"TrigJ3Word", &CBzIOSignalParam::GetCurrentTrigJ3Word, {"NEGA", "", "POSI"}},
        {"EstJ1Word", &CBzIOSignalParam::GetCurrentEstJ1Word, {"", "POSI", "NEGA"}},
        {"EstJ3Word", &CBzIOSignalParam::GetCurrentEstJ3Word, {"POSI", "", "NEGA"}},
        {"ArmCommandWord", &CBzIOSignalParam::GetCurrentArmCommandWord, {"NEGA", "POSI", ""}},
        {"FaultStatusWord", &CBzIOSignalParam::GetCurrentFaultStatusWord, {"", "NEGA", "POSI"}},
        {"EpoText", &CBzIOSignalParam::GetCurrentEpoText, {"POSITIVE", "NEGATIVE", "---"}},
        {"TriggerFilter", &CBzIOSignalParam::GetCurrentTriggerFilter, {"1.0", "2.0", "3.0"}},
        {"EstFilter", &CBzIOSignalParam::GetCurrentEstFilter, {"4.0", "5.0", "6.0"}},
    };
    for (int selection = 0; selection < 3; ++selection) {
        holder.SetSelection(selection);
        for (const CurrentReaderCase& c : cases)
            EXPECT_EQ((holder.*c.read)(), c.bySelection[static_cast<size_t>(selection)])
                << c.name << ", selection " << selection;
    }
    holder.SetSelection(7);
    EXPECT_EQ(holder.GetCurrentTrigJ1Word(), "POSI") << "an unknown choice reads the system set";
}

// The j-Cam and signal-level trigger fields through the first record's
// interface: a record without the field takes no value and reads the empty
// answer.
TEST(IoSignalSettings, LaterFieldsOnlyInTheRecordsThatHaveThem)
{
    CIoParam first;
    CIoParamVer2 second;
    CIoParamVer3 third;
    const struct {
        const char* name;
        CIoParam* record;
        const char* delay;
        std::string trig1Text;
        int32_t filter;
        int32_t level;
    } cases[] = {
        {"First", &first, "", "", -2, -2},
        {"Second", &second, "12.5", Text(camparam::IDS_EDGE_POSI), -2, -2},
        {"Third", &third, "12.5", Text(camparam::IDS_EDGE_POSI), 100, 2000},
    };
    for (const auto& c : cases) {
        CIoParam& r = *c.record;
        r.SetJcamTrigDelay("12.5");
        r.SetJcamTrig1(2);
        r.SetGTriggerFilter(100);
        r.SetGTriggerLevel(2000);
        EXPECT_EQ(r.GetJcamTrigDelay(), c.delay) << c.name;
        EXPECT_EQ(r.GetJcamTrig1DisplayText(), c.trig1Text) << c.name;
        EXPECT_EQ(r.GetGTriggerFilter(), c.filter) << c.name;
        EXPECT_EQ(r.GetGTriggerLevel(), c.level) << c.name;
    }
    third.SetJcamTrig1(1);
    EXPECT_EQ(third.GetJcamTrig1DisplayText(), Text(camparam::IDS_EDGE_NEGA));
    third.SetJcamTrig1(0);
    EXPECT_EQ(third.GetJcamTrig1DisplayText(), "") << "a code with no text";
}

TEST(DisplaySettings, FixtureAndDefaults)
{
    TempDir dir;
    OsdParam osd;
    ASSERT_TRUE(osd.Load(CopyFixture(dir, "io_settings.ini")));
    EXPECT_EQ(osd.Disp, "TIME");
    EXPECT_EQ(osd.DispMode, "STOP");
    EXPECT_EQ(osd.IboxDateTime, "CRNT");
    EXPECT_EQ(osd.RelTime, 1);
    EXPECT_EQ(osd.GetRelTimeText(), "TRIG");

    CCS_BZODSParam fresh;
    ASSERT_TRUE(fresh.Load(dir.write("empty.ini", "[SARN]\nBZ_IBOX_DATE_TIME=trig\n").string()));
    EXPECT_EQ(fresh.GetSection(), "OPTION");
    EXPECT_EQ(fresh.Disp, "ALL");
    EXPECT_EQ(fresh.FrameCount, "C");
    EXPECT_EQ(fresh.IboxDateTime, "TRIG") << "only the exact words are taken";
    EXPECT_FALSE(fresh.Load(""));
}

TEST(DisplaySettings, SaveAndLoadRoundTripInAnotherSection)
{
    TempDir dir;
    const std::string path = (dir / "osd.ini").string();
    OsdParam osd;
    osd.SetSection("OSD2");
    osd.Disp = "NONE";
    osd.Cafm = "ON";
    osd.IboxDateTime = "CRNT";
    osd.RelTime = -1;
    ASSERT_TRUE(osd.Save(path));
    EXPECT_EQ(TempDir::read(path).find("Section"), std::string::npos);

    OsdParam back;
    back.SetSection("OSD2");
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(back.Disp, "NONE");
    EXPECT_EQ(back.Cafm, "ON");
    EXPECT_EQ(back.IboxDateTime, "CRNT");
    EXPECT_EQ(back.RelTime, -1);

    back.SetRelTimeFromText("trig");
    EXPECT_EQ(back.RelTime, -2);
    EXPECT_EQ(back.GetRelTimeText(), "");
    back.SetUnknown();
    EXPECT_EQ(back.GetRelTimeText(), "---");
    EXPECT_EQ(back.FrameCount, "---");
    back.Clear();
    EXPECT_EQ(back.Disp, "");
    EXPECT_EQ(back.Section, "OSD2");
}

} // namespace
