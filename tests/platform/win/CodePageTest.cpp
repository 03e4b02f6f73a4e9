#include "platform/win/CodePage.h"

#include <gtest/gtest.h>

using namespace win;

TEST(CodePage, Cp932RoundTrip)
{
    const std::string utf8 = "\xe9\x8c\xb2\xe7\x94\xbb\xe7\xaf\x84\xe5\x9b\xb2 A1"; // 録画範囲 A1
    bool lossless = false;
    const std::string cp932 = Utf8ToCp932(utf8, &lossless);
    EXPECT_TRUE(lossless);
    EXPECT_EQ(cp932, "\x98\x5e\x89\xe6\x94\xcd\x88\xcd A1");
    EXPECT_FALSE(IsValidUtf8(cp932));
    EXPECT_EQ(AnsiToUtf8(cp932), utf8);
    EXPECT_EQ(TextToUtf8(cp932), utf8);
    EXPECT_EQ(TextToUtf8(utf8), utf8);
}

TEST(CodePage, BadBytesNeverStopTheConversion)
{
    EXPECT_EQ(AnsiToUtf8("a\x81"), "a\xEF\xBF\xBD");              // cut double-byte character
    bool lossless = true;
    EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80" "b", &lossless), "a?b"); // no CP932 form
    EXPECT_FALSE(lossless);
    EXPECT_EQ(Utf8ToCp932("a\xFF" "b", &lossless), "a?b");           // not UTF-8 at all
}

TEST(CodePage, Utf8Validation)
{
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_FALSE(IsValidUtf8("\xC0\x80"));         // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));     // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE3\x81"));         // cut
}
