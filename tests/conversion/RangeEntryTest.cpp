#include "conversion/FormatConvTexts.h"
#include "conversion/JobRecords.h"
#include "conversion/RangeEntry.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace conversion;

namespace {

struct NumberCase {
    const char* words;
    const char* text;
    bool timeMode;
    uint32_t errorId; // 0: accepted with value
    double value;
};

class TypedNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TypedNumber, GivesTheValueOrTheMessageOfItsFault)
{
    const NumberCase& c = GetParam();
    const RangeNumber n = ParseRangeNumber(c.text, -7.0, c.timeMode);
    EXPECT_EQ(n.ok, c.errorId == 0);
    EXPECT_EQ(n.errorId, c.errorId);
    if (c.errorId == 0) {
        EXPECT_EQ(n.value, c.value);
    }
}

const std::string kHugeDigits = "1" + std::string(400, '0');

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumber,
    ::testing::Values(NumberCase{"a signed decimal is accepted", "+12.5", false, 0, 12.5},
                      NumberCase{"times move away from zero", "0.2", true, 0, 0.2 + kTypedTimeNudge},
                      NumberCase{"negative times move down", "-0.2", true, 0, -0.2 - kTypedTimeNudge},
                      NumberCase{"zero stays zero", "0", true, 0, 0},
                      NumberCase{"frames are not nudged", "0.2", false, 0, 0.2},
                      NumberCase{"dashes stand for the default", "---", true, 0, -7.0},
                      NumberCase{"a lone sign reads as zero", "-", false, 0, 0},
                      NumberCase{"a lone dot reads as zero", ".", false, 0, 0},
                      NumberCase{"a plus inside", "1+2", false, IDS_PLUS_POSITION, 0},
                      NumberCase{"a minus inside", "1-2", false, IDS_MINUS_POSITION, 0},
                      NumberCase{"two dots", "1.2.3", false, IDS_TWO_DOTS, 0},
                      NumberCase{"two leading dots", "..5", false, IDS_TWO_DOTS, 0},
                      NumberCase{"a letter", "12a", false, IDS_NOT_NUMBER, 0},
                      NumberCase{"an exponent", "1e5", false, IDS_NOT_NUMBER, 0},
                      NumberCase{"a blank", "1 2", false, IDS_NOT_NUMBER, 0},
                      NumberCase{"garbage bytes", "\xff\xfe", false, IDS_NOT_NUMBER, 0}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(TypedNumber, DigitsBeyondADoubleReadAsInfinityNotGarbage)
{
    const RangeNumber n = ParseRangeNumber(kHugeDigits, 0, true);
    ASSERT_TRUE(n.ok);
    EXPECT_TRUE(std::isinf(n.value));
    EXPECT_GT(n.value, 0);
    EXPECT_EQ(ParseRangeNumber("0." + std::string(400, '0') + "1", 0, false).value, 0);
}

struct EntryCase {
    const char* words;
    const char* start;
    const char* end;
    bool timeMode;
    uint32_t messageId; // 0: accepted
    const char* field;  // the field the message names
};

class RangeEntryCheck : public ::testing::TestWithParam<EntryCase> {};

// The recording spans -1..10 s, or frames -1..10.
TEST_P(RangeEntryCheck, AcceptsInclusiveLimitsAndNamesTheFieldAtFault)
{
    const EntryCase& c = GetParam();
    const RangeEntry r = CheckRangeEntry(c.start, c.end, c.timeMode, -1, 10);
    EXPECT_EQ(r.ok, c.messageId == 0) << r.message;
    if (c.messageId == 0)
        return;
    // A piece of the message's own words, after its first field.
    const std::string text = win::LoadStringText(c.messageId);
    const size_t field = text.find("%s");
    std::string words = text.substr(field == std::string::npos ? 0 : field + 2, 12);
    words = words.substr(0, words.find('%'));
    EXPECT_NE(r.message.find(words), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(win::LoadStringText(std::stoul(c.field))), std::string::npos) << r.message;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RangeEntryCheck,
    ::testing::Values(
        EntryCase{"the recording's own limits", "-1", "10", true, 0, ""},
        EntryCase{"dashes give the recording", "---", "---", true, 0, ""},
        EntryCase{"frames within", "0", "10", false, 0, ""},
        EntryCase{"empty start", "", "3", true, IDS_PLEASE_INPUT, "4081"},
        EntryCase{"empty end in frames", "3", "", false, IDS_PLEASE_INPUT, "4084"},
        EntryCase{"reversed", "5", "3", true, IDS_RANGE_ORDER, "4082"},
        EntryCase{"start before the recording", "-1.5", "3", true, IDS_OUT_OF_RANGE, "4081"},
        EntryCase{"end after the recording", "1", "10.001", true, IDS_OUT_OF_RANGE, "4082"},
        EntryCase{"end beyond any int", "1", "99999999999", false, IDS_OUT_OF_RANGE, "4084"},
        EntryCase{"start beyond a double", kHugeDigits.c_str(), "3", true, IDS_OUT_OF_RANGE, "4081"},
        EntryCase{"garbage start", "abc", "3", true, IDS_FORM_ERROR, "595"}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(RangeEntryCheck, DashesInTheStartGiveTheRecordingsStart)
{
    const RangeEntry r = CheckRangeEntry("---", "5", true, -1, 10);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.start, -1);
    EXPECT_EQ(r.end, 5 + kTypedTimeNudge);
}

TEST(RangeValueText, FramesShowWholeNumbersAndDashesForUnsetEnds)
{
    EXPECT_EQ(RangeValueText(0.4, false, false), "0");
    EXPECT_EQ(RangeValueText(-0.9, false, false), "0");
    EXPECT_EQ(RangeValueText(kNoEndTime, false, false), "---");
    EXPECT_EQ(RangeValueText(kNoBeginTime, false, false), "---");
    EXPECT_EQ(RangeValueText(-30, false, false), "-30");
    EXPECT_EQ(RangeValueText(kNoBeginTime, true, false), "---");
}

struct NameCase {
    const char* words;
    const char* text;
    const char* ext;
    uint32_t messageId; // 0: accepted
    const char* stored;
};

class TypedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(TypedName, IsStoredOrRefusedWithItsMessage)
{
    const NameCase& c = GetParam();
    const NameEntry e = CheckConvFileNameEntry(c.text, c.ext);
    EXPECT_EQ(e.ok, c.messageId == 0) << e.message;
    if (c.messageId == 0) {
        EXPECT_EQ(e.name, c.stored);
        return;
    }
    const std::string text = win::LoadStringText(c.messageId);
    if (c.messageId == IDS_BAD_EXTENSION) {
        EXPECT_NE(e.message.find(std::string("\"") + c.ext + "\""), std::string::npos) << e.message;
    } else {
        EXPECT_EQ(e.message, text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedName,
    ::testing::Values(NameCase{"a container name gets its extension", "Run1", "avi", 0, "Run1.avi"},
                      NameCase{"its own extension stays", "Run1.avi", "avi", 0, "Run1.avi"},
                      NameCase{"a glued extension stays as typed", "Run1avi", "avi", 0, "Run1avi"},
                      NameCase{"a sequence name stays", "Run1", "tif", 0, "Run1"},
                      NameCase{"a recording name gets its extension", "Run1", "tvr", 0, "Run1.tvr"},
                      NameCase{"upper case extension", "Run1.AVI", "avi", IDS_BAD_EXTENSION, ""},
                      NameCase{"another extension", "Run1.mov", "avi", IDS_BAD_EXTENSION, ""},
                      NameCase{"an extension alone", ".avi", "avi", IDS_BAD_NAME_CHARS, ""},
                      NameCase{"a device name", "COM3", "avi", IDS_BAD_NAME_CHARS, ""},
                      NameCase{"a path", "../up", "tif", IDS_BAD_NAME_CHARS, ""},
                      NameCase{"a percent sign passes as text", "100%s", "tif", 0, "100%s"},
                      NameCase{"nothing", "", "avi", IDS_EMPTY_NAME, ""}),
    [](const auto& info) { return testing_support::CaseName(info.param.words); });

TEST(TypedName, BasesCompareWithoutCaseNumberOrAngleSuffix)
{
    const std::vector<std::string> names{"Run1.avi", "Other-A.avi"};
    EXPECT_FALSE(IsFileNameUnique(names, 1, "Run1-N002.avi"));
    EXPECT_FALSE(IsFileNameUnique(names, 1, "run1.avi"));
    EXPECT_FALSE(IsFileNameUnique(names, 0, "other.avi"));
    EXPECT_TRUE(IsFileNameUnique(names, 0, "Run1.avi")); // its own row
    EXPECT_TRUE(IsFileNameUnique(names, 1, "Run2.avi"));
    EXPECT_EQ(GetOutputBaseName("A-N12"), "A");
    EXPECT_EQ(GetOutputBaseName("A-N"), "A-N");
}

TEST(OutputTypeText, QualityInPercentAndTheRateTablesText)
{
    FCTypeParam avi;
    avi.type = 1;
    avi.compStr = "MJ%sPG";
    avi.quality = 7500;
    avi.fpsScale = 7;
    avi.fpsRate = 13;
    EXPECT_EQ(GetOutputTypeText(avi), "AVI,  <Codec>MJ%sPG,  <Quality>75,  <PlayRate>30");
    avi.fpsScale = 100;
    avi.fpsRate = 2997;
    EXPECT_EQ(GetOutputTypeText(avi), "AVI,  <Codec>MJ%sPG,  <Quality>75,  <PlayRate>29.97");
    FCTypeParam tiff;
    tiff.type = 10;
    EXPECT_EQ(GetOutputTypeText(tiff), "TIFF48 (48bit color)");
}

TEST(CompressionRatio, OnlyCheckedCompressedOutputsNeedOne)
{
    std::vector<FCParam> jobs(2);
    jobs[0].typeParam.type = 1;
    jobs[0].typeParam.compStr = win::LoadStringText(IDS_UNCOMPRESSED);
    jobs[1].typeParam.type = 4;
    jobs[1].enabled = 0;
    EXPECT_FALSE(NeedsCompressionRatio(jobs));
    jobs[1].enabled = 1;
    EXPECT_TRUE(NeedsCompressionRatio(jobs));
}

} // namespace
