// The interlocks of the extended recording settings and their warnings.

#include "FakeCameraDoc.h"

#include "camparam/BZ8ExParam.h"

#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

namespace {

using S = BZ8ExParam::Setting;

// A camera with every setting off or plain.
FakeCameraDoc PlainCamera(bool pz)
{
    FakeCameraDoc doc;
    doc.pzSeries = pz;
    doc.texts = {{"est", "OFF"},     {"reset", "OFF"},    {"trigger", "START"}, {"vfr", "OFF"},
                 {"straddling", "OFF"}, {"clock", "LINE"}, {"timing", "STANDARD"}, {"signal", "EXT"},
                 {"irig", "ON"},     {"ae", "OFF FULL"},  {"imageTrigger", "OFF"}, {"dres", "OFF"},
                 {"phase", "0"},     {"stamp", "ON"},     {"lineNoise", "OFF"},  {"sensitivity", "QUALITY"},
                 {"version", "1.10"}};
    return doc;
}

struct RuleCase {
    const char* name;
    bool pz;
    std::map<std::string, std::string> changes; // camera texts that differ from the plain camera
    std::vector<std::pair<S, const char*>> resolved;
    std::vector<std::pair<int, int32_t>> causes; // slot, cause; every other slot stays 0
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class Interlocks : public testing::TestWithParam<RuleCase> {};

TEST_P(Interlocks, ResolvedValuesAndCauses)
{
    const RuleCase& c = GetParam();
    FakeCameraDoc doc = PlainCamera(c.pz);
    for (const auto& [k, v] : c.changes)
        doc.texts[k] = v;
    BZ8ExCtrl ctrl(doc);
    ctrl.Resolve();
    for (const auto& [setting, value] : c.resolved)
        EXPECT_EQ(ctrl.GetEdited().Get(setting), value) << "setting " << setting;
    std::map<int, int32_t> expected(c.causes.begin(), c.causes.end());
    for (int slot = 0; slot < BZ8ExCtrl::kSlots; ++slot)
        EXPECT_EQ(ctrl.Cause(slot), expected.count(slot) ? expected[slot] : 0) << "slot " << slot;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Interlocks,
    testing::Values(
        RuleCase{"PlainBzCameraOnlyExternalSignal", false, {}, {{S::Irig, "ON"}}, {}},
        RuleCase{"BzEst2OnClockWithLegacyTiming",
                 false,
                 {{"est", "EST2"}, {"clock", "CLK"}, {"reset", "ON"}, {"timing", "LEGACY1"}, {"phase", "5"}},
                 {{S::TriggerReset, "OFF"}, {S::ExposureTiming, "STANDARD"}, {S::ExposurePhase, "5"}},
                 {{1, 2}, {7, 19}}},
        RuleCase{"BzTriggerResetForcesInternalSync",
                 false,
                 {{"reset", "ON"}, {"straddling", "ON"}, {"phase", "3"}},
                 {{S::FrameStraddling, "OFF"}, {S::SyncSignal, "INT"}, {S::Irig, "OFF"}, {S::TimeStamp, "OFF"}},
                 {{4, 3}, {8, 7}, {9, 22}, {13, 6}, {14, 8}}},
        RuleCase{"BzStraddlingForcesClockAndAutoExposureOff",
                 false,
                 {{"straddling", "ON"}, {"ae", "ON FULL"}, {"dres", "ON"}, {"timing", "LEGACY2"}},
                 {{S::SyncClock, "CLK"}, {S::AutoExposure, "OFF"}, {S::ExposureTiming, "STANDARD"}},
                 {{5, 14}, {6, 13}, {10, 15}, {12, 16}}},
        RuleCase{"BzBurstStopsVariableRateAndOddClockStays",
                 false,
                 {{"trigger", "BURST"}, {"vfr", "ON"}, {"clock", "ODD"}},
                 {{S::VariableFrameRate, "OFF"}, {S::SyncClock, "ODD"}},
                 {{3, 9}}},
        RuleCase{"BzAutoExposureStopsImageTrigger",
                 false,
                 {{"ae", "ON CENTER"}, {"imageTrigger", "ON HIGH"}},
                 {{S::ImageTrigger, "OFF"}},
                 {{11, 23}}},
        RuleCase{"PzOldFirmwareWithEstRunsOnClock",
                 true,
                 {{"est", "ON"}, {"version", "1.08"}, {"clock", "ODD"}},
                 {{S::SyncClock, "CLK"}, {S::AutoExposure, "OFF"}},
                 {}},
        RuleCase{"PzNewFirmwareWithEstKeepsLine", true, {{"est", "ON"}}, {{S::SyncClock, "LINE"}}, {}},
        RuleCase{"PzMulti1",
                 true,
                 {{"trigger", "MULTI1(C)"}, {"est", "EST1"}, {"reset", "ON"}, {"signal", "EXT"}},
                 {{S::EstSync, "OFF"}, {S::TriggerReset, "OFF"}, {S::SyncSignal, "INT"}, {S::Irig, "OFF"}},
                 {{0, 36}, {1, 35}, {8, 37}, {9, 22}}},
        RuleCase{"PzExternalSignalStopsTriggerReset", true, {{"reset", "ON"}}, {{S::TriggerReset, "OFF"}}, {{1, 26}}},
        RuleCase{"PzDualStopsStraddling",
                 true,
                 {{"trigger", "DUAL"}, {"straddling", "ON"}},
                 {{S::FrameStraddling, "OFF"}},
                 {{4, 32}}},
        RuleCase{"PzStraddlingMovesLineNoiseToClock",
                 true,
                 {{"straddling", "ON"}, {"lineNoise", "ON"}},
                 {{S::ShutterLineNoiseCorrect, "CLK"}},
                 {{15, 13}}},
        RuleCase{"PzLineNoiseOnStaysOn", true, {{"lineNoise", "ON"}}, {{S::ShutterLineNoiseCorrect, "ON"}}, {}},
        RuleCase{"PzWindowModeAndSensitive",
                 true,
                 {{"sensitivity", "SENSITIVE"}, {"dres", "ON"}},
                 {{S::SensitivityMode, "SENSITIVE"}, {S::DresMode, "OFF"}},
                 {{12, 42}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interlocks, WindowModeForcesQuality)
{
    FakeCameraDoc doc = PlainCamera(true);
    doc.windowMode = 1;
    doc.texts["sensitivity"] = "SENSITIVE";
    BZ8ExCtrl ctrl(doc);
    ctrl.Resolve();
    EXPECT_EQ(ctrl.GetEdited().Get(S::SensitivityMode), "QUALITY");
    EXPECT_EQ(ctrl.Cause(16), 42);
}

TEST(Interlocks, AssumedValuesAndResolvingAgain)
{
    FakeCameraDoc doc = PlainCamera(false);
    BZ8ExCtrl ctrl(doc);
    ctrl.GetCurrent().SetFrameStraddling("ON");
    ctrl.Resolve();
    EXPECT_TRUE(ctrl.GetEdited().IsFrameStraddlingOn());
    EXPECT_FALSE(ctrl.IsStandardSync());
    ctrl.GetCurrent().SetFrameStraddling("OFF");
    ctrl.Resolve();
    EXPECT_EQ(ctrl.Cause(5), 0) << "resolving starts again from the current settings";
    EXPECT_FALSE(ctrl.IsStandardSync()) << "auto exposure off without line-noise correction";
    EXPECT_FALSE(IsFrameStraddlingResolved(doc));
    EXPECT_FALSE(IsTriggerResetResolved(doc));

    doc.texts["ae"] = "ON FULL";
    EXPECT_TRUE(IsBz8StandardSync(doc));
}

TEST(Interlocks, WarningTexts)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    EXPECT_EQ(BZ8ExCtrl::GetWarningText(1, 2),
              "The setting of Daze, PZ, BZ Camera Time : Trigger Reset is invalid because of Daze, PZ, BZ Camera "
              "Synchronous = A-EST Synchronous\n");
    EXPECT_EQ(BZ8ExCtrl::GetWarningText(7, 13),
              "The setting of Daze, PZ, BZ Exposure Timing : Y3 Compatible is invalid because of Sync Signal = INT "
              "Operates in BZNative\n");
    EXPECT_EQ(BZ8ExCtrl::GetWarningText(16, 1),
              "The setting of Daze, PZ, BZ Camera Synchronous = EST Synchronous is invalid because of Daze, PZ, BZ "
              "Camera Synchronous = EST Synchronous\n");
    EXPECT_EQ(BZ8ExCtrl::GetWarningText(3, 0), "");
    EXPECT_EQ(BZ8ExCtrl::GetWarningText(9, 22), "IRIG:OFF\n") << "a later rule still names the setting";

    win::SetStringLanguage(win::LANG_JAPANESE);
    EXPECT_EQ(BZ8ExCtrl::GetWarningText(4, 7), "フレームストラドリング : ONは、録画速度可変 = ONのため無効です。\n");
    EXPECT_EQ(BZ8ExCtrl::GetWarningText(6, 8),
              "Daze, PZ, BZ露光タイミング : Y4互換は、フレームストラドリング = ONのため無効です。 "
              "BZネイティブで動作します。\n");
    win::SetStringLanguage(win::LANG_ENGLISH_US);
}

TEST(Interlocks, WarningListsAndSettingAccessor)
{
    FakeCameraDoc doc = PlainCamera(false);
    doc.texts["reset"] = "ON";
    doc.texts["timing"] = "LEGACY2";
    BZ8ExCtrl ctrl(doc);
    ctrl.Resolve();
    std::vector<std::string> all;
    std::vector<std::string> main;
    // Slots 6 (timing), 8 (signal), 9 (IRIG), 14 (stamp); 6 and 14 are main warnings.
    EXPECT_EQ(ctrl.GetWarnings(all), 4);
    EXPECT_EQ(ctrl.GetMainWarnings(main), 2);
    EXPECT_EQ(main[0], BZ8ExCtrl::GetWarningText(6, 5));

    std::string message = "unchanged";
    EXPECT_EQ(ctrl.GetSettingWithWarning(7, 5, message), "STANDARD");
    EXPECT_EQ(message, "unchanged") << "the resolved timing is no legacy timing";
    EXPECT_EQ(ctrl.GetSettingWithWarning(8, 7, message), "INT");
    EXPECT_EQ(message, BZ8ExCtrl::GetWarningText(8, 7));
    EXPECT_EQ(ctrl.GetSettingWithWarning(15, 1, message), "");
}

// Each setter writes its own setting and no other; each test reads its own
// setting and word.
struct AccessorCase {
    const char* name;
    void (BZ8ExParam::*set)(const std::string&);
    S setting;
    const char* value;
    bool (BZ8ExParam::*is)() const; // none for a setting without a test
    bool expected;
};

void PrintTo(const AccessorCase& c, std::ostream* os)
{
    *os << c.name;
}

class SettingAccessors : public testing::TestWithParam<AccessorCase> {};

TEST_P(SettingAccessors, WriteTheirSettingAndReadTheirWord)
{
    const AccessorCase& c = GetParam();
    BZ8ExParam p;
    (p.*c.set)(c.value);
    for (int s = 0; s < S::SettingCount; ++s)
        EXPECT_EQ(p.Get(static_cast<S>(s)), s == c.setting ? c.value : "") << "setting " << s;
    if (c.is) {
        EXPECT_EQ((p.*c.is)(), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingAccessors,
    testing::Values(
        AccessorCase{"RecTriggerBurst", &BZ8ExParam::SetRecTriggerMethod, S::RecTriggerMethod, "BURST",
                     &BZ8ExParam::IsBurst, true},
        AccessorCase{"RecTriggerMulti3C", &BZ8ExParam::SetRecTriggerMethod, S::RecTriggerMethod, "MULTI3(C)",
                     &BZ8ExParam::IsMulti3, true},
        AccessorCase{"RecTriggerStartIsNoBurst", &BZ8ExParam::SetRecTriggerMethod, S::RecTriggerMethod, "START",
                     &BZ8ExParam::IsBurst, false},
        AccessorCase{"StandardTiming", &BZ8ExParam::SetExposureTiming, S::ExposureTiming, "STANDARD",
                     &BZ8ExParam::IsStandardTiming, true},
        AccessorCase{"LegacyTimingIsNotStandard", &BZ8ExParam::SetExposureTiming, S::ExposureTiming, "LEGACY1",
                     &BZ8ExParam::IsStandardTiming, false},
        AccessorCase{"InternalSignal", &BZ8ExParam::SetSyncSignal, S::SyncSignal, "INT",
                     &BZ8ExParam::IsSyncSignalInt, true},
        AccessorCase{"ExternalSignal", &BZ8ExParam::SetSyncSignal, S::SyncSignal, "EXT",
                     &BZ8ExParam::IsSyncSignalInt, false},
        AccessorCase{"IrigOn", &BZ8ExParam::SetIrig, S::Irig, "ON", &BZ8ExParam::IsIrigOn, true},
        AccessorCase{"IrigOff", &BZ8ExParam::SetIrig, S::Irig, "OFF", &BZ8ExParam::IsIrigOn, false},
        AccessorCase{"IrigLowerCaseIsNotOn", &BZ8ExParam::SetIrig, S::Irig, "on", &BZ8ExParam::IsIrigOn, false},
        AccessorCase{"ImageTriggerOff", &BZ8ExParam::SetImageTrigger, S::ImageTrigger, "OFF",
                     &BZ8ExParam::IsImageTriggerUsed, false},
        AccessorCase{"ImageTriggerHigh", &BZ8ExParam::SetImageTrigger, S::ImageTrigger, "ON HIGH",
                     &BZ8ExParam::IsImageTriggerUsed, true},
        AccessorCase{"ImageTriggerUnreadIsUsed", &BZ8ExParam::SetImageTrigger, S::ImageTrigger, "",
                     &BZ8ExParam::IsImageTriggerUsed, true},
        AccessorCase{"DresOn", &BZ8ExParam::SetDresMode, S::DresMode, "ON", &BZ8ExParam::IsDresModeOn, true},
        AccessorCase{"DresOff", &BZ8ExParam::SetDresMode, S::DresMode, "OFF", &BZ8ExParam::IsDresModeOn, false},
        AccessorCase{"ExposurePhase", &BZ8ExParam::SetExposurePhase, S::ExposurePhase, "5", nullptr, false},
        AccessorCase{"TimeStampOn", &BZ8ExParam::SetTimeStamp, S::TimeStamp, "ON", &BZ8ExParam::IsTimeStampOn,
                     true},
        AccessorCase{"TimeStampOff", &BZ8ExParam::SetTimeStamp, S::TimeStamp, "OFF", &BZ8ExParam::IsTimeStampOn,
                     false},
        AccessorCase{"Sensitive", &BZ8ExParam::SetSensitivityMode, S::SensitivityMode, "SENSITIVE",
                     &BZ8ExParam::IsSensitive, true},
        AccessorCase{"Quality", &BZ8ExParam::SetSensitivityMode, S::SensitivityMode, "QUALITY",
                     &BZ8ExParam::IsSensitive, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
