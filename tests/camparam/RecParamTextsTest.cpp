// Recording-parameter code words and their display texts in both languages.

#include "camparam/RecParamTexts.h"

#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

namespace {

struct ConverterCase {
    const char* name;
    std::string (*toText)(const std::string&);
    std::string (*toCode)(const std::string&);
    const char* code;
    const char* english;
    const char* japanese;
};

void PrintTo(const ConverterCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecParamTexts : public testing::TestWithParam<ConverterCase> {
protected:
    void TearDown() override { win::SetStringLanguage(win::LANG_ENGLISH_US); }
};

TEST_P(RecParamTexts, CodeToTextAndBack)
{
    const ConverterCase& c = GetParam();
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    EXPECT_EQ(c.toText(c.code), c.english);
    EXPECT_EQ(c.toCode(c.english), c.code);
    win::SetStringLanguage(win::LANG_JAPANESE);
    EXPECT_EQ(c.toText(c.code), c.japanese);
    EXPECT_EQ(c.toCode(c.japanese), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RecParamTexts,
    testing::Values(ConverterCase{"TimeDisplayAbs", TimeDisplayText, TimeDisplayCode, "A", "ABS.TIME", "絶対時刻"},
                    ConverterCase{"TimeDisplayMemory", TimeDisplayText, TimeDisplayCode, "P", "MEMORY%", "メモリー％"},
                    ConverterCase{"DisplayRangeAll", DisplayRangeText, DisplayRangeCode, "ALL", "ALL", "すべて表示"},
                    ConverterCase{"OverlayOff", OverlayColorText, OverlayColorCode, "OFF", "OFF", "OFF"},
                    ConverterCase{"OverlayBlack", OverlayColorText, OverlayColorCode, "BLK", "BLACK", "黒"},
                    ConverterCase{"DisplayTimingStop", DisplayTimingText, DisplayTimingCode, "STOP", "STOP", "STOPで表示"},
                    ConverterCase{"TriggerTimeSignal", TriggerTimeText, TriggerTimeCode, "TRIG", "Trigger signal time",
                                  "ﾄﾘｶﾞ信号検出時刻"},
                    ConverterCase{"TimeBaseCurrent", TimeBaseText, TimeBaseCode, "CRNT", "Current", "Current"},
                    ConverterCase{"OutputSync1k", OutputSignalText, OutputSignalCode, "SYNC1K", "1kHz Sync Output",
                                  "1kHz出力"},
                    ConverterCase{"OutputArm", OutputSignalText, OutputSignalCode, "ARM", "ARM Status Output",
                                  "ARMステータス出力"},
                    ConverterCase{"SyncModeEst", SyncModeText, SyncModeCode, "EST", "ON (EST/A-EST)", "ON (EST/A-EST)"},
                    ConverterCase{"SyncSwitchOff", SyncSwitchText, SyncSwitchCode, "OFF", "Internal Sync", "内部同期"},
                    ConverterCase{"PriorityQuality", PriorityText, PriorityCode, "QUALITY", "Image Quality", "画質優先"},
                    ConverterCase{"TriggerModeExposure", TriggerModeDisplayText, TriggerModeCode, "EXPOSURE", "Exposure",
                                  "露光時刻"},
                    ConverterCase{"EdgeNega", EdgeText, EdgeCode, "NEGA", "Nega", "負極性"},
                    ConverterCase{"EdgeLongPositive", EdgeTextLong, EdgeCodeLong, "POSITIVE", "Posi", "正極性"},
                    ConverterCase{"CurrentEdgeOn", CurrentEdgeText, CurrentEdgeCode, "POSI", "CRNT ON", "電流ON"},
                    ConverterCase{"FollowModeFollow", FollowModeText, FollowModeCode, "FOLLOW", "追従", "追従"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecParamTextsEdges, OutsideTheTables)
{
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    EXPECT_EQ(OutputSignalCode("1kHz出力"), "1kHz出力") << "Japanese text while the interface is English";
    EXPECT_EQ(PriorityText("NONE"), "---");
    EXPECT_EQ(PriorityCode("Speed"), "");
    EXPECT_EQ(DisplayTimingText("always"), "always") << "code words are case-sensitive";
    EXPECT_EQ(EdgeCode("posi"), "posi");
    EXPECT_EQ(SyncSwitchCode("A-EST Sync(High accuracy)"), "ON");
    EXPECT_EQ(SyncSwitchText("ON"), "EST Sync");
    // "N" shows as the text of "C"; the range word "NONE" reads back as "C".
    EXPECT_EQ(TimeDisplayText("N"), "FRAME");
    EXPECT_EQ(TimeDisplayCode("NONE"), "C");
    EXPECT_EQ(TimeDisplayCode("FRAME"), "C");

    EXPECT_EQ(OutputSignalNewCode("OFF"), "IRIG");
    EXPECT_EQ(OutputSignalNewCode("ON"), "EPO");
    EXPECT_EQ(OutputSignalNewCode("THROUGH"), "THROUGH");
    EXPECT_EQ(SyncModeToSwitch("INT"), "OFF");
    EXPECT_EQ(SyncModeToSwitch("EST"), "ON");
    EXPECT_EQ(SyncModeToSwitch("SYNC1K"), "SYNC1K");
}

TEST(RecParamTextsEdges, Hundredths)
{
    EXPECT_EQ(ParseHundredths("1.5"), 150);
    EXPECT_EQ(ParseHundredths("-2.25x"), -225);
    EXPECT_EQ(ParseHundredths("abc"), 0);
    EXPECT_EQ(ParseHundredths("1e300"), INT32_MAX) << "saturates";
    EXPECT_EQ(FormatHundredths(150), "1.50");
    EXPECT_EQ(FormatHundredths(-5), "-0.05");
    EXPECT_EQ(FormatHundredths(0), "0.00");
}

} // namespace
