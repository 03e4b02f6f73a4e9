// The information lines of converted files: completing the sections they
// lack, following T=0 changes, and the information text made of them.

#include "docview/InfoSections.h"

#include <gtest/gtest.h>

namespace {

const std::string kRecordingHeader = "; Recording Information -------------------";
const std::string kFileHeader = "; File Information ------------------------";

const InfoSectionTexts kTexts{
    .recordingTable = "Recording Mode: SINGLE\nField, First Frame\nBlock(1), 0, 99\n",
    .rangeTable = "Recording Mode: SINGLE\nField, Range Start\nBlock(1), 10, 20\n",
    .fileT0Lines = {"File T0 : -5"},
};

// A converted file's complete lines.
InfoLines CompleteLines()
{
    return {kRecordingHeader, "Recording Mode: SINGLE", "Block(1), 0, 99", kFileHeader, "File Type : AVI",
            "Conversion Range : 10 -> 20", "File T0 : 0", "Video codec : DIB"};
}

TEST(UpdateInfoSections, CompleteLinesStayAsTheyAre)
{
    InfoLines lines = CompleteLines();
    EXPECT_FALSE(UpdateInfoSections(lines, kTexts));
    EXPECT_EQ(lines, CompleteLines());
}

TEST(UpdateInfoSections, ABracketedConvParamLineHidesTheSectionsAfterIt)
{
    InfoLines lines = CompleteLines();
    lines.insert(lines.begin(), "[CONV_PARAM]");
    EXPECT_TRUE(UpdateInfoSections(lines, kTexts));
    // Every scan stops at that line: the old table rows before "File Type"
    // go and the new section stands before "File Type"; the range table
    // finds no codec line and goes at the end; the file header is there.
    const InfoLines expected{"[CONV_PARAM]",
                             kRecordingHeader,
                             kFileHeader,
                             kRecordingHeader,
                             "Recording Mode: SINGLE",
                             "Field, First Frame",
                             "Block(1), 0, 99",
                             "File Type : AVI",
                             "Conversion Range : 10 -> 20",
                             "File T0 : 0",
                             "Video codec : DIB",
                             "Recording Mode: SINGLE",
                             "Field, Range Start",
                             "Block(1), 10, 20"};
    EXPECT_EQ(lines, expected);
}

TEST(UpdateInfoSections, WithoutAVideoCodecLineTheRangeTableGoesAtTheEnd)
{
    InfoLines lines = CompleteLines();
    lines.pop_back();
    EXPECT_TRUE(UpdateInfoSections(lines, kTexts));
    const InfoLines tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (InfoLines{"Recording Mode: SINGLE", "Field, Range Start", "Block(1), 10, 20"}));
}

TEST(UpdateInfoSections, TheT0LinesFollowTheConversionRangeWhenMissing)
{
    InfoLines lines = CompleteLines();
    lines.erase(lines.begin() + 6); // "File T0 : 0"
    EXPECT_TRUE(UpdateInfoSections(lines, kTexts));
    EXPECT_EQ(lines[5], "Conversion Range : 10 -> 20");
    EXPECT_EQ(lines[6], "File T0 : -5");
    EXPECT_EQ(lines[7], "Video codec : DIB");
}

TEST(UpdateInfoSections, LinesWithoutAFileTypeAreKept)
{
    InfoLines lines{"Type: CAM", "Frame_Rate: 500"};
    EXPECT_TRUE(UpdateInfoSections(lines, kTexts));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Type: CAM");
    EXPECT_EQ(lines[1], "Frame_Rate: 500");
    EXPECT_EQ(lines[2], kRecordingHeader);
}

TEST(UpdateInfoSections, WithoutAFileTypeEndTheFileHeaderGoesBeforeTheSecondRecordingModeLine)
{
    InfoLines lines{"[CONV_PARAM]", "File Type : AVI", "Recording Mode: NORMAL", "Video codec : DIB"};
    EXPECT_TRUE(UpdateInfoSections(lines, kTexts));
    const InfoLines expected{"[CONV_PARAM]",
                             kRecordingHeader,
                             "Recording Mode: SINGLE",
                             "Field, First Frame",
                             "Block(1), 0, 99",
                             "File Type : AVI",
                             kFileHeader,
                             "Recording Mode: NORMAL",
                             "Video codec : DIB",
                             "Recording Mode: SINGLE",
                             "Field, Range Start",
                             "Block(1), 10, 20"};
    EXPECT_EQ(lines, expected);
}

TEST(InfoLinesText, HeadsGetABlankLineAndFineTimesAreHidden)
{
    const InfoLines lines{"Type: CAM", kRecordingHeader, kFileHeader, "BlockInfoUS: 1/0 x", "File Type : AVI"};
    EXPECT_EQ(BuildInfoLinesText(lines, false),
              "Type: CAM\n\n" + kRecordingHeader + "\n\n" + kFileHeader + "\nFile Type : AVI\n\n");
    EXPECT_NE(BuildInfoLinesText(lines, true).find("BlockInfoUS: 1/0 x\n"), std::string::npos);
    EXPECT_EQ(BuildInfoLinesText({}, false), "");
}

TEST(InfoLinesText, AKeyAloneIsNoHead)
{
    EXPECT_TRUE(IsInfoSectionHead("IIGate: ON"));
    EXPECT_FALSE(IsInfoSectionHead("IIGate: "));
    EXPECT_TRUE(InfoLineHasKey("x CONV_PARAM]", "CONV_PARAM"));
    EXPECT_FALSE(InfoLineHasKey("anything", ""));
}

TEST(SetInfoLine, ReplacesOnlyWithinTheSection)
{
    InfoLines lines{"File T0 : 1", kFileHeader, "File T0 : 2"};
    SetInfoLine(lines, "File T0 :", "File T0 : 9", "File Information");
    EXPECT_EQ(lines, (InfoLines{"File T0 : 1", kFileHeader, "File T0 : 9"}));
    SetInfoLine(lines, "File T0 :", "never", "Missing Section");
    SetInfoLine(lines, "Absent :", "never", "File Information");
    EXPECT_EQ(lines, (InfoLines{"File T0 : 1", kFileHeader, "File T0 : 9"}));
}

TEST(FileT0Lines, AreRewrittenWithNegatedOffsetsAndReadBack)
{
    InfoLines lines{kFileHeader, "File T0 : 0", "File T0 3 : 0"};
    RewriteFileT0Lines(lines, {{0, 12}, {1, 4}, {2, -7}});
    // Block 1 has no line and gets none.
    EXPECT_EQ(lines, (InfoLines{kFileHeader, "File T0 : -12", "File T0 3 : 7"}));
    EXPECT_EQ(ReadFileT0Lines(lines), (std::map<int16_t, int32_t>{{0, 12}, {2, -7}}));
}

TEST(RangeTableLines, RowsFromTheThirdAreMatchedByTheirFieldName)
{
    InfoLines lines{kFileHeader, "Field, old", "Block(1), 0, 5", "Block(2), 6, 9"};
    RewriteRangeTableLines(lines, "Mode\nField, new\nBlock(2), 7, 8\nno comma\n", "File Information");
    EXPECT_EQ(lines, (InfoLines{kFileHeader, "Field, old", "Block(1), 0, 5", "Block(2), 7, 8"}));
}

struct NameCase {
    const char* name;
    std::string displayName;
    std::string extension;
    std::string expected;
};

class InfoTextNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(InfoTextNameTest, BuildsTheSidecarName)
{
    EXPECT_EQ(InfoTextFileName(GetParam().displayName, GetParam().extension), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, InfoTextNameTest,
                         testing::Values(NameCase{"PlainExtension", "run01", "avi", "run01_avi.txt"},
                                         NameCase{"NameEndingInUnderscore", "run01_", "avi", "run01_avi.txt"},
                                         NameCase{"ExtensionWithDot", "run01", ".avi", "run01_avi.txt"},
                                         NameCase{"DotsBecomeUnderscores", "seq_", ".b.c", "seq_b_c.txt"}),
                         [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

struct SecondsCase {
    const char* name;
    char sign;
    int64_t seconds;
    int32_t ms;
    int32_t us;
    int decimals;
    std::string expected;
};

class SecondsTextTest : public testing::TestWithParam<SecondsCase> {};

TEST_P(SecondsTextTest, Formats)
{
    const SecondsCase& c = GetParam();
    EXPECT_EQ(SecondsText(c.sign, c.seconds, c.ms, c.us, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Times, SecondsTextTest,
    testing::Values(SecondsCase{"Milliseconds", '+', 1, 5, 250, 3, "1.005"},
                    SecondsCase{"Microseconds", '+', 0, 12, 34, 6, "0.012034"},
                    SecondsCase{"Negative", '-', 2, 500, 0, 1, "-2.5"},
                    SecondsCase{"NoDecimalsKeepsOneDigit", '+', 3, 999, 0, 0, "3.0"},
                    SecondsCase{"TooManyDecimalsGiveNothing", '+', 3, 0, 0, 7, ""}),
    [](const testing::TestParamInfo<SecondsCase>& info) { return info.param.name; });

TEST(DropLeadingFrame, DropsOnlyAFirstFrameAtTheStart)
{
    EXPECT_EQ(DropLeadingFrame(100, "100 250"), "250");
    EXPECT_EQ(DropLeadingFrame(100, "90 100 250 "), "90 100 250");
    EXPECT_EQ(DropLeadingFrame(100, ""), "");
}

} // namespace
