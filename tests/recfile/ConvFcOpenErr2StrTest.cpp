#include "foundation/SystemError.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/StringTable.h"
#include "recfile/ConvFcOpenErr2Str.h"
#include "recfile/TvrsOpenErrMsgList.h"

#include <gtest/gtest.h>

namespace {

struct CodeCase {
    int32_t code;
    uint32_t id; // 0: no message
    const char* text;
};

// The converter's error codes and their messages.
const CodeCase kCodes[] = {
    {1, 4314, "file open error"},
    {2, 4315, "file seek error"},
    {3, 4316, "file read error"},
    {4, 4317, "CRC error"},
    {5, 4337, "TVRS tag error"},
    {6, 4338, "TVRS tag not found"},
    {7, 4339, "TVRS Header write error"},
    {8, 4340, "Section data read error"},
    {9, 4341, "Frame data read error"},
    {100, 4318, "RGB matrix not support error"},
    {205, 4319, "TVRS/KOF format error"},
    {206, 4320, "file device type not support"},
    {207, 0, ""},
    {208, 0, ""},
    {209, 4321, "file access unknown exception"},
    {210, 4322, "%s.dll load error"},
    {211, 4323, "%s init error[0x%08x]"},
    {212, 4324, "%s open error[0x%08x]"},
    {213, 4325, "not support device type"},
    {214, 4326, "not support operation"},
    {215, 4327, "FC illiegal operation"},
    {216, 4328, "FC not enough resources"},
    {217, 4329, "ZADAvi not support operation"},
    {218, 4330, "RMJLib not support operation"},
    {219, 4331, "FC unknown exception"},
    {220, 4332, "CUDA no memory"},
    {221, 4333, "CUDA runtime error"},
    {222, 0, ""},
    {223, 0, ""},
    {224, 4335, "FC no memory"},
    {225, 4336, "pack pixel error"},
    {226, 5810, "The file is truncated: it is shorter than its header and index say."},
    {0, 0, ""},
    {-1, 0, ""},
};

class ErrorMessages : public ::testing::Test {
protected:
    void SetUp() override { win::SetStringLanguage(1033); }
    CConvFcOpenErr2Str messages_;
};

TEST_F(ErrorMessages, EveryCodeHasItsStringAndEnglishText)
{
    for (const CodeCase& c : kCodes) {
        EXPECT_EQ(messages_.StringIdOf(c.code), c.id) << "code " << c.code;
        if (c.id != 0) {
            EXPECT_EQ(win::LoadStringText(c.id), c.text) << "code " << c.code;
        }
    }
}

TEST_F(ErrorMessages, LinesOfPlainCodes)
{
    EXPECT_EQ(messages_.GetMessage("/data/a.tvr", 5, 0, 0, "", 2), "/data/a.tvr, FcErrNo:005, TVRS tag error");
    EXPECT_EQ(messages_.GetMessage("/data/a.tvr", 224, 0, 0, "", 2), "/data/a.tvr, FcErrNo:224, FC no memory");
    EXPECT_EQ(messages_.GetMessage("/data/a.tvr", 207, 0, 0, "", 2), "/data/a.tvr") << "no message: the path";
    EXPECT_EQ(messages_.GetMessage("/data/a.tvr", 223, 5, 0, "", 2), "/data/a.tvr");
}

TEST_F(ErrorMessages, OperatingSystemErrorAddsItsTextWithoutLineBreak)
{
    std::string system;
    ASSERT_TRUE(FormatSystemError(2, system));
    const std::string line = messages_.GetMessage("/data/a.tvr", 2, 2, 0, "", 2);
    const std::string head = "/data/a.tvr, FcErrNo:002, file seek error, OsErrNo:2, ";
    ASSERT_EQ(line.rfind(head, 0), 0u) << line;
    EXPECT_GT(line.size(), head.size()) << "the system text follows";
    EXPECT_NE(line.back(), '\n');
    EXPECT_NE(line.back(), ' ');
}

TEST_F(ErrorMessages, LibraryNameFollowsTheConversionMethod)
{
    for (int32_t method : {2, 5, 6, 9})
        EXPECT_EQ(messages_.GetMessage("p", 210, 0, 0, "", method), "p, FcErrNo:210, ZADAvi.dll load error") << method;
    for (int32_t method : {0, 1, 3, 4, 7, 8, 10})
        EXPECT_EQ(messages_.GetMessage("p", 210, 0, 0, "", method), "p, FcErrNo:210, RMJLib.dll load error") << method;
}

TEST_F(ErrorMessages, LibraryStatusTakesThreeLettersAndEightHexDigits)
{
    EXPECT_EQ(messages_.GetMessage("p", 211, 0, 31, "ABCDEF", 2), "p, FcErrNo:211, ABC init error[0x0000001f]");
    EXPECT_EQ(messages_.GetMessage("p", 212, 0, 0xDEADBEEF, "AB", 2), "p, FcErrNo:212, AB open error[0xdeadbeef]");
}

TEST_F(ErrorMessages, RecordsNeverShowPlaceholdersAsFormats)
{
    ConverterErrorRecord plain{211, 0, 0, ""};
    EXPECT_EQ(messages_.GetMessageOf("p", plain, 2), "p, FcErrNo:211, ? init error[0x?]");
    ConverterErrorRecord load{210, 0, 0, ""};
    EXPECT_EQ(messages_.GetMessageOf("p", load, 1), "p, FcErrNo:210, RMJLib.dll load error");
    EXPECT_EQ(messages_.GetMessageOfRecord("p", load), "p, FcErrNo:210, ?.dll load error");
    ConverterErrorRecord detailed{212, 0, 31, "XYZW"};
    EXPECT_EQ(messages_.GetMessageOfRecord("p", detailed), "p, FcErrNo:212, XYZ open error[0x0000001f]");
    ConverterErrorRecord unknown{207, 0, 0, ""};
    EXPECT_EQ(messages_.GetMessageOf("p", unknown, 2), "p, FcErrNo:207, ");
    EXPECT_EQ(messages_.GetMessageOfRecord("p", unknown), "p, FcErrNo:207, ");
    ConverterErrorRecord crc{4, 0, 0, ""};
    EXPECT_EQ(messages_.GetMessageOfRecord("p", crc), "p, FcErrNo:004, CRC error");
}

TEST_F(ErrorMessages, PathWithPercentSignsIsNoFormat)
{
    EXPECT_EQ(messages_.GetMessage("/data/%s%n.tvr", 1, 0, 0, "", 2), "/data/%s%n.tvr, FcErrNo:001, file open error");
}

TEST(FillPlaceholdersText, ConversionsBecomeTheFillAndPercentStays)
{
    EXPECT_EQ(FillPlaceholders("%s init error[0x%08x] 100%%", "?"), "? init error[0x?] 100%");
    EXPECT_EQ(FillPlaceholders("trailing %", "?"), "trailing ?");
    EXPECT_EQ(FillPlaceholders("%-5ld|%.3f", "#"), "#|#");
}

TEST(CollectedMessages, JoinedUnderTheHeadingAndShownOnlyWhenThereAreAny)
{
    ui::MessageBoxAnswers boxes;
    CTvrsOpenErrMsgList list;
    list.ShowMessages("Failed to reset the image quality.");
    EXPECT_TRUE(boxes.Asked().empty());
    list.push_back("a.tvr, FcErrNo:001, file open error");
    list.push_back("b.tvr, FcErrNo:004, CRC error");
    list.ShowMessages("Failed to reset the image quality.");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text,
              "Failed to reset the image quality.\na.tvr, FcErrNo:001, file open error\nb.tvr, FcErrNo:004, CRC error");
}

} // namespace
