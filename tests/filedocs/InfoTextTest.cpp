#include "filedocs/InfoText.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/RegularFile.h"

#include "support/CaseName.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;
const std::string kMarker = "; File Information ------------------------";

TEST(InfoTextTest, ValueComesFromTheFirstLineThatBeginsWithTheKeyAndHasARest)
{
    const Lines lines{"Note Frame_Rate: 9", "Frame_Rate:   ", "Frame_Rate:  500 ", "Frame_Rate: 250"};
    EXPECT_EQ(FindInfoValue(lines, "Frame_Rate:"), "500");
    EXPECT_EQ(FindInfoValue(lines, "Missing:"), "");
}

struct TextCase {
    const char* name;
    std::string value;
    std::string expected;
};

class ShutterTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ShutterTextTest, ExposureTextStandsBetweenTheParentheses)
{
    EXPECT_EQ(ShutterExposureText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, ShutterTextTest,
                         testing::Values(TextCase{"microseconds in parentheses", "1/1000 (1000us)", "1000us"},
                                         TextCase{"open shutter", "OPEN (OPEN)", "OPEN"},
                                         TextCase{"no opening parenthesis", "250us)", "250us"},
                                         TextCase{"no closing parenthesis", "1/1000 (1000us", ""}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

class TriggerTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(TriggerTextTest, TriggerTimeStandsBetweenTheSecondAndThirdComma)
{
    EXPECT_EQ(TriggerFrameTimeText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, TriggerTextTest,
                         testing::Values(TextCase{"three commas", "0,12,2026/12/17 12:00:00.5,x", "2026/12/17 12:00:00.5"},
                                         TextCase{"one comma", "12:00,rest", "12:00"},
                                         TextCase{"two commas only", "0,12,time", ""},
                                         TextCase{"no comma", "time", ""}),
                         [](const auto& info) { return testing_support::CaseName(info.param.name); });

TEST(InfoTextTest, TriggerOffsetNeedsTriggerRecordingAndExposureTexts)
{
    EXPECT_EQ(TriggerOffsetFromLines({}, 1000), -10.0);
    EXPECT_EQ(TriggerOffsetFromLines({"Trigger Frame: 0,12,x", "Rec_Time: t"}, 1000), -10.0);
}

TEST(InfoTextTest, KeyTableHasTheSixGroupsInOrder)
{
    const std::vector<AviInfoKey> keys = BuildAviInfoKeys();
    ASSERT_EQ(keys.size(), 3u + 63 + 1 + 1 + 63 + 6 + 64 + 64);
    EXPECT_EQ(keys[0].key, "File Type");
    EXPECT_EQ(keys[3].key, "Conversion Range2");
    EXPECT_EQ(keys[67].key, "File T0");
    EXPECT_EQ(keys[67].preference, 1);
    EXPECT_EQ(keys.back().key, "Event(64)");
}

TEST(InfoTextTest, MergeTakesEitherTextAloneWhenTheOtherIsEmpty)
{
    const Lines a{"A: 1"};
    const Lines b{"B: 2"};
    EXPECT_EQ(MergeInfoLines(a, {}, BuildAviInfoKeys()), a);
    EXPECT_EQ(MergeInfoLines({}, b, BuildAviInfoKeys()), b);
    // Embedded lines without marker or "File Type": the sidecar wins.
    EXPECT_EQ(MergeInfoLines(a, b, BuildAviInfoKeys()), b);
}

TEST(InfoTextTest, MergeTakesEachKeyFromItsPreferredText)
{
    const Lines embedded{"Type: CAM",  "File Type : AVI",      "Frame_Rate: 500",  "Trigger Frame: 0,1,embedded,",
                         "Block(1): e", "Video codec : MJPG", "Video quality : 90"};
    const Lines sidecar{kMarker, "File Type : TVR", "Frame_Rate: 250", "Trigger Frame: 0,1,sidecar,", "Block(1): s",
                        "Event(2): s"};
    const Lines merged = MergeInfoLines(embedded, sidecar, BuildAviInfoKeys());
    // The marker goes in before "File Type"; the lines before it stay.
    const Lines expected{"Type: CAM",
                         kMarker,
                         "File Type : AVI",
                         "Frame_Rate: 500",
                         "Trigger Frame: 0,1,sidecar,",
                         "Block(1): s",
                         "Event(2): s",
                         "Video codec : MJPG",
                         "Video quality : 90"};
    EXPECT_EQ(merged, expected);
}

TEST(InfoTextTest, UnnumberedConversionRangeTakesTheFirstLineThatBeginsWithIt)
{
    const Lines embedded{kMarker, "Conversion Range2 : 5", "Conversion Range : 1"};
    const Lines sidecar{kMarker};
    const Lines merged = MergeInfoLines(embedded, sidecar, BuildAviInfoKeys());
    const Lines expected{kMarker, "Conversion Range2 : 5", "Conversion Range2 : 5"};
    EXPECT_EQ(merged, expected);
}

} // namespace

// The sidecar is read in one bounded read: its non-empty lines without
// their carriage returns; a FIFO, /dev/zero, a folder or a sparse file past
// the bound is not read (the last named with the bound in the debug
// output), and a file of the bound's size exactly is read.
TEST(InfoTextTest, TheSidecarIsReadBoundedAndOnlyFromARegularFile)
{
    testing_support::TempDir dir;
    const std::string good = dir.write("movie_avi.txt", "Frame_Rate: 500\r\n\r\nType: X\nlast").string();
    Lines lines{"kept"};
    ASSERT_TRUE(ReadInfoTextLines(good, lines));
    EXPECT_EQ(lines, (Lines{"kept", "Frame_Rate: 500", "Type: X", "last"}));
    for (const testing_support::HostileFile& file : testing_support::MakeHostileFiles(dir, kMaxInfoTextFileBytes)) {
        std::vector<std::string> traced;
        win::InstallDebugSink([&traced](const std::string& text) { traced.push_back(text); });
        Lines read;
        const bool ok = ReadInfoTextLines(file.path.string(), read);
        win::RemoveDebugSink();
        EXPECT_EQ(ok, file.atLimit) << file.kind;
        if (file.atLimit) {
            // One line: "1" and NULs up to the bound.
            ASSERT_EQ(read.size(), 1u) << file.kind;
            EXPECT_EQ(read.front().size(), kMaxInfoTextFileBytes) << file.kind;
            EXPECT_EQ(read.front().front(), '1') << file.kind;
        }
        const std::string named = win::FileTooLargeText(file.path.string(), kMaxInfoTextFileBytes, "information text");
        const bool pastTheBound = std::string(file.kind) == "SparsePastTheLimit";
        EXPECT_EQ(std::count(traced.begin(), traced.end(), named), pastTheBound ? 1 : 0) << file.kind;
        EXPECT_NE(named.find(std::to_string(kMaxInfoTextFileBytes)), std::string::npos);
    }
}
