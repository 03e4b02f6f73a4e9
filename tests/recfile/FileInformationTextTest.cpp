#include "recfile/FileInformationText.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <initializer_list>

namespace {

const char* kThreeBlocks =
    "3/0 200101120000 000 000 0.9/1 200101120001 000 000 20.29/2 200101120002 000 000 40.49";

SBILIST WithRanges(int32_t mode, const char* info, std::initializer_list<std::array<int32_t, 4>> ranges)
{
    SBILIST list(mode, info, 1);
    int i = 0;
    for (const auto& r : ranges) {
        SbiBlock& block = list.GetBlock(i++);
        block.rangeStart = r[0];
        block.rangeStartSet = r[1];
        block.rangeEnd = r[2];
        block.rangeEndSet = r[3];
    }
    return list;
}

TEST(FileInformationText, RecordingKind)
{
    struct Case {
        const char* name;
        int32_t mode;
        const char* recMode;
        const char* kind;
    };
    const Case cases[] = {
        {"burst inside a longer word", 1, "XBURSTY", "Burst"},
        {"linear in lower case", 2, "linear", "Linear"},
        {"linear inside a word is not linear", 2, "LINEARX", "Multi-Trigger"},
        {"burst in lower case", 2, "burst", "Multi-Trigger"},
        {"event anywhere", 0, "NOEVENTS", "Event"},
        {"event needs mode 0", 2, "EVENT", "Multi-Trigger"},
        {"normal", 0, "NORMAL", "Normal"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordingKindOf(c.mode, c.recMode).kind, c.kind) << c.name;
    EXPECT_EQ(RecordingKindOf(2, "linear").header, RecordingKindOf(1, "BURST").header);
    EXPECT_EQ(RecordingKindOf(0, "EVENT").header, "Frame No.,Absolute Time,Relative Time,Event Time");
}

TEST(FileInformationText, AwbAndFourCc)
{
    EXPECT_EQ(GetAwbFrameText(INT_MAX), "AWB_FRMNO : ");
    EXPECT_EQ(GetAwbFrameText(INT_MIN), "AWB_FRMNO : ");
    EXPECT_EQ(GetAwbFrameText(-7), "AWB_FRMNO : -7");
    EXPECT_EQ(FourCcText(0), "");
    EXPECT_EQ(FourCcText('M' | 'J' << 8 | 'P' << 16 | 'G' << 24), "MJPG");
    EXPECT_EQ(FourCcText('X' | 0 << 8 | 'P' << 16 | 'G' << 24), "X");
    EXPECT_EQ(FourCcText(static_cast<int32_t>(0xE4u | 'b' << 8)), "\xE4" "b");
}

// A list holding one block whose last frame lies below its first.
SBILIST NoValidBlock()
{
    SBILIST list(0, "1/0 200101120000 000 000 0.9", 1);
    list.GetBlock(0).first = 9;
    list.GetBlock(0).last = 0;
    return list;
}

TEST(FileInformationText, RangeAndT0Lines)
{
    struct Case {
        const char* name;
        SBILIST list;
        const char* ranges;
        const char* t0s;
    };
    const Case cases[] = {
        {"mode 2, the second range not valid",
         WithRanges(2, kThreeBlocks, {{2, 1, 8, 1}, {5, 1, 4, 1}, {41, 1, 45, 0}}),
         "Conversion Range : 2  -> 8\nConversion Range3 : 41  -> \n", "File T0 :0\nFile T0 3 :0\n"},
        {"mode 2, neither range end set", WithRanges(2, kThreeBlocks, {{3, 0, 5, 0}, {0, 0, -1, 0}, {41, 1, 45, 0}}),
         "Conversion Range :   -> \nConversion Range3 : 41  -> \n", "File T0 :0\nFile T0 3 :0\n"},
        {"one block takes the valid span", SBILIST(0, "1/0 200101120000 000 000 -5.9", 1),
         "Conversion Range : -5  -> 9\n", "File T0 :0\n"},
        {"no valid block keeps 0 and -1", NoValidBlock(),
         "Conversion Range : 0  -> -1\n", "File T0 :0\n"},
        {"list not valid gives nothing", SBILIST(), "", ""},
    };
    for (const Case& c : cases) {
        std::string ranges = "old";
        std::string t0s = "old";
        ConversionRangeLines(c.list, ranges, t0s);
        EXPECT_EQ(ranges, c.ranges) << c.name;
        EXPECT_EQ(t0s, c.t0s) << c.name;
    }
}

FileInformationInput MultiBlockInput()
{
    FileInformationInput in;
    in.blocks = WithRanges(2, kThreeBlocks, {{2, 1, 8, 1}, {0, 0, -1, 0}, {41, 1, 45, 1}});
    in.fileType = "AVI";
    in.effectiveRate = 1000;
    in.sceneRanges = "1:2-8 3:41-45";
    in.recModeText = "TRIGGER";
    in.body = "Block(1),+2,a\nBlock(3),+41,b\n";
    in.codecName = "Motion JPEG";
    in.fourCC = 'M' | 'J' << 8 | 'P' << 16 | 'G' << 24;
    in.quality = 85;
    in.awbFrame = INT_MAX;
    in.shutterText = "1/2000";
    return in;
}

TEST(FileInformationText, TextFileGolden)
{
    EXPECT_EQ(FileInformationText(MultiBlockInput()),
              "; File Information ------------------------\n"
              "File Type : AVI\n"
              "Frame_Rate: 1000\n"
              "Conversion Range : 2  -> 8\n"
              "Conversion Range3 : 41  -> 45\n"
              "ConversionBlockInfo :1:2-8 3:41-45\n"
              "File T0 :0\n"
              "File T0 3 :0\n"
              "Recording Mode: Multi-Trigger\n"
              "Field,Top Frame,Top Time,Bottom Frame,Bottom Time,Trigger Time,Trigger Interval,T0 Time,"
              "Trigger Frame Time\n"
              "Block(1),+2,a\n"
              "Block(3),+41,b\n"
              "\n"
              "Video codec : Motion JPEG\n"
              "FCC HANDLER : MJPG\n"
              "QUALITY : 85\n"
              "AWB_FRMNO : \n"
              "ShutterSpeed : 1/2000\n");
}

TEST(FileInformationText, MovieCopyLeavesOutT0AndBody)
{
    FileInformationInput in = MultiBlockInput();
    in.flag = 0;
    in.fileType = "%s%n"; // a value is never read as a format
    const std::string text = FileInformationText(in);
    EXPECT_EQ(text.find("File T0"), std::string::npos);
    EXPECT_EQ(text.find("Block(1)"), std::string::npos);
    EXPECT_NE(text.find("File Type : %s%n\n"), std::string::npos);
    EXPECT_NE(text.find("Recording Mode: Multi-Trigger\nField,Top Frame"), std::string::npos);
    EXPECT_NE(text.find("Trigger Frame Time\nVideo codec : "), std::string::npos);
}

TEST(FileInformationText, InvalidListStillWritesBlockInfo)
{
    FileInformationInput in = MultiBlockInput();
    in.blocks = SBILIST();
    in.sceneRanges.clear();
    const std::string text = FileInformationText(in);
    EXPECT_EQ(text.find("Conversion Range"), std::string::npos);
    EXPECT_EQ(text.find("File T0"), std::string::npos);
    EXPECT_NE(text.find("Frame_Rate: 1000\nConversionBlockInfo :\nRecording Mode: Normal\n"), std::string::npos);
}

} // namespace
