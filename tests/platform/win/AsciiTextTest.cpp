#include "platform/win/AsciiText.h"

#include <gtest/gtest.h>

namespace {

TEST(AsciiText, CaseOnlyFoldsAsciiLetters)
{
    EXPECT_TRUE(win::EqualsNoCase("SOFTWARE\\zev", "software\\ZEV"));
    EXPECT_FALSE(win::EqualsNoCase("abc", "abcd"));
    EXPECT_FALSE(win::EqualsNoCase("a[", "A{")); // '[' and '{' are 32 apart but not letters
    // UTF-8 "é" and "É" differ in their second byte: compared exactly.
    EXPECT_FALSE(win::EqualsNoCase("\xC3\xA9", "\xC3\x89"));
    EXPECT_TRUE(win::EqualsNoCase("\xC3\xA9x", "\xC3\xA9X"));
    // Texts equal without case hash alike, so a table can key on the hash.
    EXPECT_EQ(win::HashNoCase("SOFTWARE\\zev"), win::HashNoCase("software\\ZEV"));
    EXPECT_NE(win::HashNoCase("a["), win::HashNoCase("A{"));
}

TEST(AsciiText, TrimBlanks)
{
    EXPECT_EQ(win::TrimBlanks(" \t\r\n\v\fkey = v \r\n"), "key = v");
    EXPECT_EQ(win::TrimBlanks(" \t "), "");
    EXPECT_EQ(win::TrimBlanks("\xC2\xA0x"), "\xC2\xA0x"); // a UTF-8 no-break space is text
}

TEST(AsciiText, HexDigits)
{
    struct Case {
        const char* digits;
        bool ok;
        uint64_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"aF", true, 0xAF},
        {"ffffffffffffffff", true, UINT64_MAX},
        {"10000000000000000", false, 0}, // 17 digits do not fit
        {"", false, 0},
        {"1g", false, 0},
        {" 1", false, 0},
        {"-1", false, 0},
    };
    for (const Case& c : cases) {
        uint64_t value = 77;
        EXPECT_EQ(win::ParseHexDigits(c.digits, value), c.ok) << c.digits;
        EXPECT_EQ(value, c.ok ? c.value : 77u) << c.digits << ": a failed read leaves the value";
    }
    EXPECT_EQ(win::HexDigitValue('9'), 9);
    EXPECT_EQ(win::HexDigitValue('f'), 15);
    EXPECT_EQ(win::HexDigitValue(':'), -1);
}

} // namespace
