#include "foundation/FlatJsonMap.h"

#include <gtest/gtest.h>

namespace {

TEST(FlatJsonMap, ValuesRoundTripThroughAddGetAndText)
{
    const std::string values[] = {
        "plain", "", "x\"y", "\"\"", "&amp;quot;", "a & b", "&", "back\\slash", "line\nbreak",
        "\xE6\x97\xA5\xE6\x9C\xAC", "{\"k\":\"v\"}", "&amp;",
    };
    FlatJsonMap map;
    int n = 0;
    for (const std::string& v : values)
        ASSERT_TRUE(map.Add("k" + std::to_string(n++), v));

    FlatJsonMap reread;
    ASSERT_TRUE(reread.Parse(map.ToText()));
    n = 0;
    for (const std::string& v : values) {
        const std::string key = "k" + std::to_string(n++);
        EXPECT_EQ(map.Get(key), v);
        EXPECT_EQ(reread.Get(key), v);
    }
    EXPECT_EQ(reread.ToText(), map.ToText());
}

// Only the double quote is substituted: an ampersand is stored as it stands,
// so texts written by earlier versions (which never escaped it) read back the
// same, and a value that already held the six characters &quot; comes back
// with a double quote in their place.
TEST(FlatJsonMap, OnlyTheDoubleQuoteIsSubstituted)
{
    struct Case {
        const char* added;
        const char* text;
        const char* got;
    };
    const Case cases[] = {
        {"a & b", R"({"k":"a & b"})", "a & b"},
        {"&amp;", R"({"k":"&amp;"})", "&amp;"},
        {"x\"y", R"({"k":"x&quot;y"})", "x\"y"},
        {"&quot;", R"({"k":"&quot;"})", "\""},
        {"&&quot;&", R"({"k":"&&quot;&"})", "&\"&"},
    };
    for (const Case& c : cases) {
        FlatJsonMap map;
        ASSERT_TRUE(map.Add("k", c.added));
        EXPECT_EQ(map.ToText(), c.text) << c.added;
        EXPECT_EQ(map.Get("k"), c.got) << c.added;
        FlatJsonMap reread;
        ASSERT_TRUE(reread.Parse(c.text));
        EXPECT_EQ(reread.Get("k"), c.got) << c.added;
    }
}

TEST(FlatJsonMap, TextForm)
{
    FlatJsonMap map;
    EXPECT_EQ(map.ToText(), "{}");
    map.Add("a", "1");
    map.Add("b", "2");
    EXPECT_EQ(map.ToText(), R"({"a":"1","b":"2"})");
    map.Add("q", "x\"y");
    EXPECT_EQ(map.ToText(), R"({"a":"1","b":"2","q":"x&quot;y"})");
}

TEST(FlatJsonMap, RefusedKeys)
{
    FlatJsonMap map;
    EXPECT_TRUE(map.Add("a", "first"));
    EXPECT_FALSE(map.Add("a", "second"));
    EXPECT_FALSE(map.Add("", "x"));
    EXPECT_FALSE(map.Add("k\"ey", "x"));
    EXPECT_TRUE(map.Add("A", "case counts"));
    EXPECT_EQ(map.Get("a"), "first");
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"a", "A"}));
    EXPECT_FALSE(map.Contains("missing"));
    EXPECT_EQ(map.Get("missing"), "");
}

TEST(FlatJsonMap, ParsePairsQuotedStringsWhateverStandsBetween)
{
    struct Case {
        const char* text;
        bool result;
        std::vector<std::pair<std::string, std::string>> pairs;
    };
    const Case cases[] = {
        {R"({"a":"1","b":"2"})", true, {{"a", "1"}, {"b", "2"}}},
        {"junk \"a\"\n;;\"1\" [ \"b\" \t \"2\"", true, {{"a", "1"}, {"b", "2"}}},
        {R"({"a":"1","b"})", true, {{"a", "1"}}},
        {R"({"a":"1","a":"2","":"3","c":"4"})", true, {{"a", "1"}, {"c", "4"}}},
        {R"({"a":"x&quot;y & z"})", true, {{"a", "x\"y & z"}}},
        {R"({"a":"1)", true, {}},
        {"{}", false, {}},
        {"", false, {}},
        {"abc", true, {}},
    };
    for (const Case& c : cases) {
        FlatJsonMap map;
        EXPECT_EQ(map.Parse(c.text), c.result) << c.text;
        ASSERT_EQ(map.Keys().size(), c.pairs.size()) << c.text;
        for (const auto& [key, value] : c.pairs)
            EXPECT_EQ(map.Get(key), value) << c.text;
    }
}

TEST(FlatJsonMap, ParseAddsToWhatTheMapHolds)
{
    FlatJsonMap map;
    map.Add("a", "kept");
    map.Parse(R"({"a":"new","b":"2"})");
    EXPECT_EQ(map.Get("a"), "kept");
    EXPECT_EQ(map.Get("b"), "2");
}

} // namespace

// A record of many keys (a hand-edited or damaged settings value) keeps the
// first of each key and the order they came in, late repeats included.
TEST(FlatJsonMap, ManyKeysKeepTheFirstOfEachInOrder)
{
    std::string text = "{";
    for (int i = 0; i < 5000; ++i)
        text += "\"k" + std::to_string(i) + "\":\"" + std::to_string(i) + "\",";
    text += "\"k0\":\"late\",\"k4999\":\"late\",\"new\":\"1\"}";
    FlatJsonMap map;
    ASSERT_TRUE(map.Parse(text));
    ASSERT_EQ(map.Keys().size(), 5001u);
    EXPECT_EQ(map.Keys().front(), "k0");
    EXPECT_EQ(map.Keys()[4999], "k4999");
    EXPECT_EQ(map.Keys().back(), "new");
    EXPECT_EQ(map.Get("k0"), "0");
    EXPECT_EQ(map.Get("k4999"), "4999");
    EXPECT_EQ(map.Get("k2500"), "2500");
    EXPECT_FALSE(map.Contains("k5000"));
    EXPECT_FALSE(map.Add("k17", "again"));
    EXPECT_TRUE(map.Add("k5000", "x"));
    EXPECT_EQ(map.Get("k5000"), "x");
}
