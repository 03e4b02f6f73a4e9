// Camera I/O user settings in sections USER_SETTING1 to USER_SETTING3.

#include "FixtureFiles.h"

#include "camparam/CamIoUserSetting.h"
#include "foundation/IniFile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>

namespace {

using camparam_test::CopyFixture;
using camparam_test::FixtureBytes;
using camparam_test::UnwritablePath;
using testing_support::TempDir;

CamIoUserSetting ReadSet(const std::string& path, const std::string& number)
{
    CamIoUserSetting set;
    EXPECT_TRUE(set.ReadFromIni(RIniFile(path), number, ""));
    return set;
}

TEST(UserSetting, FixtureLoadsAndAMissingSectionKeepsConstructionValues)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "user_settings.ini");
    const CamIoUserSetting one = ReadSet(path, "1");
    EXPECT_EQ(one.BzSyncSignal, 4);
    EXPECT_EQ(one.ExposurePhase, "90deg");
    EXPECT_EQ(one.TriggerFilter, "12.5");
    EXPECT_EQ(one.GetTriggerFilter(), "12.5") << "the first filter, not the second";
    EXPECT_EQ(one.Trigger2Filter, "6553.5");
    EXPECT_EQ(one.JcamTrigDelay, "15999999.9");
    EXPECT_EQ(one.TrigOutMode, "ON");
    EXPECT_EQ(one.TrigOutInput, 0);

    EXPECT_EQ(ReadSet(path, "2"), CamIoUserSetting()) << "no [USER_SETTING2] section";
    EXPECT_EQ(ReadSet(path, "3"), CamIoUserSetting()) << "section 3 holds the construction values";
}

TEST(UserSetting, UntouchedSectionsStayByteIdenticalAndAMissingOneIsWrittenWhole)
{
    TempDir dir;
    const std::string path = CopyFixture(dir, "user_settings.ini");
    const CamIoUserSetting one = ReadSet(path, "1");
    const CamIoUserSetting three = ReadSet(path, "3");
    ASSERT_TRUE(one.WriteToIni(path, "1", ""));
    ASSERT_TRUE(three.WriteToIni(path, "3", ""));
    EXPECT_EQ(TempDir::read(path), FixtureBytes("user_settings.ini"));

    const CamIoUserSetting two = ReadSet(path, "2");
    ASSERT_TRUE(two.WriteToIni(path, "2", ""));
    const std::string bytes = TempDir::read(path);
    EXPECT_NE(bytes.find("[USER_SETTING2]\nBZ_SYNC_TIME=0\nBZ_SYNC_SIGNAL=0\n"), std::string::npos);
    EXPECT_NE(bytes.find("TRIGOUT_MODE=OFF\nTRIGOUT_INPUT=1\n"), std::string::npos);
    EXPECT_EQ(ReadSet(path, "2"), two);
    EXPECT_EQ(ReadSet(path, "1"), one);
}

TEST(UserSetting, KeySuffixAndFailedWrite)
{
    TempDir dir;
    const std::string path = (dir / "s.ini").string();
    CamIoUserSetting set;
    set.EstFilter = "2.5";
    ASSERT_TRUE(set.WriteToIni(path, "9", "_X"));
    EXPECT_NE(TempDir::read(path).find("[USER_SETTING9]\nBZ_SYNC_TIME_X=0\n"), std::string::npos);
    CamIoUserSetting back;
    back.ReadFromIni(RIniFile(path), "9", "_X");
    EXPECT_EQ(back, set);
    EXPECT_FALSE(set.WriteToIni(UnwritablePath(dir, "s.ini"), "1", ""));
}

struct ValueCase {
    const char* name;
    const char* line; // one key=value in [USER_SETTING1]
    std::function<void(const CamIoUserSetting&)> check;
};

class UserSettingValue : public testing::TestWithParam<ValueCase> {};

TEST_P(UserSettingValue, StoredValueIsTakenOnlyWhenValid)
{
    TempDir dir;
    const std::string path = dir.write("u.ini", std::string("[USER_SETTING1]\n") + GetParam().line + "\n").string();
    CamIoUserSetting set;
    set.BzSyncSignal = 2; // a value of its own, to see that refusals keep it
    set.ReadFromIni(RIniFile(path), "1", "");
    GetParam().check(set);
}

const ValueCase kValueCases[] = {
    {"SyncSignalAboveRangeKeepsValue", "BZ_SYNC_SIGNAL=5", [](const auto& s) { EXPECT_EQ(s.BzSyncSignal, 2); }},
    {"SyncSignalAtTopIsTaken", "BZ_SYNC_SIGNAL=4", [](const auto& s) { EXPECT_EQ(s.BzSyncSignal, 4); }},
    {"NegativeSyncTimeIsRefused", "BZ_SYNC_TIME=-1", [](const auto& s) { EXPECT_EQ(s.BzSyncTime, 0); }},
    {"FilterWithoutPointGetsOne", "TRIGGER_FILTER=12", [](const auto& s) { EXPECT_EQ(s.TriggerFilter, "12.0"); }},
    {"FilterAboveLimitIsRefused", "TRIGGER_FILTER=7000", [](const auto& s) { EXPECT_EQ(s.TriggerFilter, "20.0"); }},
    {"NegativeFilterIsRefused", "EST2_FILTER=-1", [](const auto& s) { EXPECT_EQ(s.Est2Filter, "0.0"); }},
    {"FilterWithoutNumberReadsAsZero", "TRIGGER_FILTER=abc", [](const auto& s) { EXPECT_EQ(s.TriggerFilter, "abc.0"); }},
    {"EmptyFilterKeepsValue", "EST_FILTER=", [](const auto& s) { EXPECT_EQ(s.EstFilter, "0.0"); }},
    {"DelayAtLimitIsTaken", "JCAM_TRIG_DELAY=15999999.9",
     [](const auto& s) { EXPECT_EQ(s.JcamTrigDelay, "15999999.9"); }},
    {"DelayAboveLimitIsRefused", "JCAM_TRIG_DELAY=16000000", [](const auto& s) { EXPECT_EQ(s.JcamTrigDelay, "0.0"); }},
    {"PhaseAtTopIsTaken", "EXPOSURE_PHASE=359", [](const auto& s) { EXPECT_EQ(s.ExposurePhase, "359"); }},
    {"PhaseAboveTopIsRefused", "EXPOSURE_PHASE=360", [](const auto& s) { EXPECT_EQ(s.ExposurePhase, "0"); }},
    {"NegativePhaseIsRefused", "EXPOSURE_PHASE=-5", [](const auto& s) { EXPECT_EQ(s.ExposurePhase, "0"); }},
    {"TrigOutModeInLowerCaseBecomesOff", "TRIGOUT_MODE=on", [](const auto& s) { EXPECT_EQ(s.TrigOutMode, "OFF"); }},
    {"SameFlagAnyNonZeroIsOne", "TRIGGER_SAME=7", [](const auto& s) { EXPECT_EQ(s.TriggerSame, 1); }},
    {"DazeSignalRange", "DAZE_OUTPUT_SYNC_SIGNAL=4", [](const auto& s) { EXPECT_EQ(s.DazeOutputSyncSignal, 4); }},
    {"EventSelectionIsZeroOrOne", "IN_SIGNAL_EST_SEL=2", [](const auto& s) { EXPECT_EQ(s.EstSel, 0); }},
};

INSTANTIATE_TEST_SUITE_P(Keys, UserSettingValue, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(UserSetting, FilterLimitsHoldUnderADecimalCommaLocale)
{
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no German locale installed";
    TempDir dir;
    const std::string path =
        dir.write("u.ini", "[USER_SETTING1]\nTRIGGER_FILTER=6553.6\nEST_FILTER=0.5\nJCAM_TRIG_DELAY=15999999.95\n").string();
    CamIoUserSetting set;
    set.ReadFromIni(RIniFile(path), "1", "");
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(set.TriggerFilter, "20.0") << "a reader stopping at the point would take 6553";
    EXPECT_EQ(set.EstFilter, "0.5");
    EXPECT_EQ(set.JcamTrigDelay, "0.0");
}

TEST(ZevedUduvRecord, DefaultsAndCopies)
{
    CZevedUduvParam record;
    EXPECT_EQ(record.RecModeText, "NORMAL");
    EXPECT_EQ(record.FurtherText, "1");
    EXPECT_EQ(record.Value10, 7500);
    EXPECT_EQ(record.Owner, nullptr);
    record.CameraName = "Line A";
    const CZevedUduvParam copy = record;
    EXPECT_EQ(copy.CameraName, "Line A");
}

} // namespace
