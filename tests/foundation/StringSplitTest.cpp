#include "foundation/StringSplit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TEST(SplitCStringTest, Cases)
{
    struct Case {
        std::string text;
        bool trim;
        Texts expected;
    };
    const Case cases[] = {
        {",,a,,b,", false, {"a", "b"}},
        {",,,", false, {}},
        {"", false, {}},
        {" a , b ,c", true, {"a", "b", "c"}},
        {" a , b ,c", false, {" a ", " b ", "c"}},
        {"a,  ,b", true, {"a", "", "b"}}, // a blank piece still counts once trimmed
    };
    for (const Case& c : cases) {
        Texts out{"stale"};
        EXPECT_EQ(SplitCString(c.text, ',', out, c.trim), !c.expected.empty()) << c.text;
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(SplitCStringTest, ToIntsReadsLeadingDigits)
{
    std::vector<int> out;
    EXPECT_TRUE(SplitCStringToInts("10, -3,x,7y", ',', out, true));
    EXPECT_EQ(out, (std::vector<int>{10, -3, 0, 7}));
}

TEST(SplitCStringToArrayTest, Cases)
{
    struct Case {
        std::string text;
        Texts expected;
    };
    const Case cases[] = {
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {"", {}},
        {"\xE6\x97\xA5,\xE6\x9C\xAC", {"\xE6\x97\xA5", "\xE6\x9C\xAC"}}, // UTF-8 pieces stay whole
    };
    for (const Case& c : cases) {
        Texts out{"stale"};
        EXPECT_TRUE(SplitCStringToArray(c.text, ',', out));
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST(TokenizeStringTest, Cases)
{
    struct Case {
        const char* text;
        char terminator;
        bool skipBlanks;
        Texts expected;
    };
    const Case cases[] = {
        {"", '\0', false, {}},
        {"a,,b", '\0', false, {"a", "", "b"}},
        {"a,b,", '\0', false, {"a", "b", ""}},
        {" a b ,c", '\0', true, {"ab", "c"}},
        {" ", '\0', true, {""}},
        {"\tab", '\0', false, {"ab"}},          // control character before a token is dropped
        {"a\tb", '\0', false, {"a\tb"}},        // inside a token it is kept
        {"\xC3\xA9x,y", '\0', false, {"x", "y"}}, // bytes >= 128 cannot start a token
        {"a,b;c,d", ';', false, {"a", "b"}},
    };
    for (const Case& c : cases) {
        Texts out;
        TokenizeString(out, c.text, ',', c.terminator, c.skipBlanks);
        EXPECT_EQ(out, c.expected) << '"' << c.text << '"';
    }
}

TEST(TokenizeStringTest, ExKeepsDelimiterAndDropsEmptyLast)
{
    Texts out;
    TokenizeStringEx(out, "a,,b,", ',', '\0', false, false, 32, 126);
    EXPECT_EQ(out, (Texts{"a,", ",", "b,"}));

    out.clear();
    TokenizeStringEx(out, "a,,b,", ',', '\0', false, true, 32, 126);
    EXPECT_EQ(out, (Texts{"a", "", "b"}));

    out.clear();
    TokenizeStringEx(out, "1a,b,x2", ',', '\0', false, true, '0', '9');
    EXPECT_EQ(out, (Texts{"1a", "", "2"})); // a token starts only inside the byte range
}

TEST(HexTextParsingTest, ValuesAndKeyMap)
{
    std::vector<int> values{99};
    ParseHexValues("1:FF-2:10-3-4:a:b", values);
    EXPECT_EQ(values, (std::vector<int>{99, 0xFF, 0x10, 0xA}));

    std::map<int, int> map;
    ParseKeyHexMap("1:FF-2:10-1:20", map);
    EXPECT_EQ(map, (std::map<int, int>{{1, 255}, {2, 16}}));
}

TEST(SizeAndRangeTextTest, Cases)
{
    int32_t w = -1, h = -1;
    EXPECT_FALSE(ParseSizeText("", w, h));
    EXPECT_FALSE(ParseSizeText("640*480", w, h));
    EXPECT_TRUE(ParseSizeText("640x480", w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_TRUE(ParseSizeText("320xabc", w, h));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 480); // unread field keeps its value

    struct Case {
        std::string text;
        int count;
        int32_t first;
        int32_t last;
    };
    const Case ranges[] = {
        {"12  -> 345", 2, 12, 345},
        {"12->345", 2, 12, 345},
        {"-5 -> -1", 2, -5, -1},
        {"12 to 345", 1, 12, 0},
        {"x", 0, 0, 0},
        {"", -1, 0, 0},
    };
    for (const Case& c : ranges) {
        int32_t first = 0, last = 0;
        EXPECT_EQ(ParseRangeText(c.text, first, last), c.count) << c.text;
        EXPECT_EQ(first, c.first) << c.text;
        EXPECT_EQ(last, c.last) << c.text;
    }
}

} // namespace
