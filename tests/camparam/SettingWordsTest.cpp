// Sync codes, setting words and display texts in both interface languages,
// multi-mode words and firmware version order.

#include "camparam/SettingWords.h"

#include "platform/win/StringTable.h"

#include <gtest/gtest.h>

namespace {

class SettingWords : public testing::Test {
protected:
    void TearDown() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        SetEstModeWordSource(nullptr);
    }
};

TEST_F(SettingWords, SyncCodesToWords)
{
    SetEstModeWordSource([] { return std::string("EST2"); });
    const char* modeWords[] = {"", "INT", "EST1", "EST2", "EST2", "", "SYNC1K", "PERIOD", ""};
    for (int32_t code = 0; code <= 8; ++code)
        EXPECT_EQ(SyncCodeToModeWord(code), modeWords[code]) << code;
    SetEstModeWordSource(nullptr);
    EXPECT_EQ(SyncCodeToModeWord(4), "") << "no settings installed yet";

    EXPECT_EQ(SyncCodeToSyncWord(1), "INT");
    EXPECT_EQ(SyncCodeToSyncWord(4), "EST");
    EXPECT_EQ(SyncCodeToSyncWord(2), "");
}

TEST_F(SettingWords, SyncDisplayTextsBothWays)
{
    struct Case {
        win::WORD language;
        int32_t code;
        const char* text;
        const char* modeWord;
        int32_t backToCode;
    };
    for (const Case c : {Case{win::LANG_ENGLISH_US, 1, "Internal Sync", "OFF", 1},
                         Case{win::LANG_ENGLISH_US, 3, "EST Sync", "EST1", 4},
                         Case{win::LANG_ENGLISH_US, 6, "1kHz Sync Input", "SYNC1K", 6},
                         Case{win::LANG_ENGLISH_US, 7, "Periodic Sync Input", "PERIOD", 7},
                         Case{win::LANG_JAPANESE, 1, "内部同期", "OFF", 1},
                         Case{win::LANG_JAPANESE, 2, "EST同期", "EST1", 4},
                         Case{win::LANG_JAPANESE, 7, "連続パルス同期", "PERIOD", 7},
                         Case{win::LANG_ENGLISH_US, 5, "", "", 0}}) {
        win::SetStringLanguage(c.language);
        EXPECT_EQ(SyncCodeToDisplayText(c.code), c.text) << c.language << "/" << c.code;
        EXPECT_EQ(SyncDisplayTextToModeWord(c.text), c.modeWord) << c.text;
        EXPECT_EQ(SyncDisplayTextToCode(c.text), c.backToCode) << c.text;
    }
    win::SetStringLanguage(win::LANG_ENGLISH_US);
    EXPECT_EQ(SyncDisplayTextToCode("A-EST Sync(High accuracy)"), 5);
    EXPECT_EQ(SyncDisplayTextToModeWord("A-EST Sync(High accuracy)"), "");
    EXPECT_EQ(SyncDisplayTextToCode("内部同期"), 0) << "the other language's text is not known";
}

TEST_F(SettingWords, TimeSourceKeepsCodeForOtherTexts)
{
    int32_t code = -2;
    TimeSourceTextToCode("Somewhere", code);
    EXPECT_EQ(code, -2);
    TimeSourceTextToCode("IRIG/T-HUB Time", code);
    EXPECT_EQ(code, 3);
    win::SetStringLanguage(win::LANG_JAPANESE);
    TimeSourceTextToCode("トリガリセット", code);
    EXPECT_EQ(code, 4);
}

TEST_F(SettingWords, OtherWordPairs)
{
    EXPECT_EQ(OnOffToTrigOutWord("OFF"), "STATUS");
    EXPECT_EQ(OnOffToTrigOutWord("ON"), "TRIGOUT");
    EXPECT_EQ(OnOffToTrigOutWord("on"), "on");
    EXPECT_EQ(TrigOutWordToOnOff("TRIGOUT"), "ON");
    EXPECT_EQ(TrigOutWordToOnOff("X"), "X");

    EXPECT_EQ(EdgeWordToDisplayText("LEVEL"), "OFF(level)");
    EXPECT_EQ(EdgeWordToDisplayText("OFF"), "OFF");
    EXPECT_EQ(EdgeDisplayTextToWord("ON(edge)"), "EDGE");
    win::SetStringLanguage(win::LANG_JAPANESE);
    EXPECT_EQ(EdgeWordToDisplayText("EDGE"), "ON(ｴｯｼﾞ)");
    EXPECT_EQ(EdgeDisplayTextToWord("OFF(ﾚﾍﾞﾙ)"), "LEVEL");
    EXPECT_EQ(SaveFormatTextToWord("AVI (未圧縮) File (*.avi)"), "AVI");
    EXPECT_EQ(SaveFormatTextToWord("Tvrs File (*.tvr)"), "TVRS");
    EXPECT_EQ(SaveFormatTextToWord("AVI (uncompress) File (*.avi)"), "");
}

TEST_F(SettingWords, MultiModeWords)
{
    EXPECT_EQ(NormalizeMultiModeText("MULTIM2(C)"), "MULTI2(C)");
    EXPECT_EQ(NormalizeMultiModeText("MULTI2(C)"), "MULTI2(C)");
    EXPECT_EQ(NormalizeMultiModeText("MULTIM4(A)"), "MULTIM4(A)");
    EXPECT_EQ(ToMultiMModeText("MULTI3(A)"), "MULTIM3(A)");
    EXPECT_EQ(ToMultiMModeText("NORMAL"), "NORMAL");
}

TEST_F(SettingWords, VersionOrder)
{
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    for (const Case c : {Case{"1.08", "1.08", 0}, Case{"1.09", "1.08", 1}, Case{"1.07", "1.08", -1},
                         Case{"2.00", "1.08", 1}, Case{"0.99", "1.08", -1}, Case{"1", "1", 0}, Case{"1", "1.00", -1},
                         Case{"1.10", "1.9", -1}, Case{"1.10", "1.09", 1}, Case{"10.0", "9.9", 1},
                         Case{".1.5", "1.4", 1}, Case{"1.08.3", "1.08.1", 0}, Case{"", "0", 0},
                         Case{"x.1", "0.1", 0}}) {
        EXPECT_EQ(CompareVersionText(c.a, c.b), c.result) << c.a << " vs " << c.b;
    }
}

TEST_F(SettingWords, LargestIsMultiple)
{
    int32_t largest = 0;
    EXPECT_TRUE(CheckLargestIsMultiple({2, 4, 8}, largest));
    EXPECT_EQ(largest, 8);
    EXPECT_FALSE(CheckLargestIsMultiple({3, 4}, largest));
    EXPECT_EQ(largest, 4);
    EXPECT_TRUE(CheckLargestIsMultiple({5}, largest));
    EXPECT_EQ(largest, 5);
    largest = 77;
    EXPECT_FALSE(CheckLargestIsMultiple({}, largest));
    EXPECT_FALSE(CheckLargestIsMultiple({0, 4}, largest));
    EXPECT_EQ(largest, 77);
}

} // namespace
