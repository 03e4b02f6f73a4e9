#include "app/SettingsValues.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorText, HexadecimalOnlyAfterALowerCase0x)
{
    const struct {
        const char* text;
        bool reads;
        win::COLORREF color;
    } cases[] = {
        {"0x00FF00", true, 0x00FF00}, {"65280", true, 65280},      {"0xabcdef", true, 0xABCDEF},
        {"0X10", true, 0},            {"0x", false, 7},            {"green", false, 7},
        {"", false, 7},               {"  42", true, 42},          {"-1", true, 0xFFFFFFFF},
        {"12abc", true, 12},          {"0x1FFFFFFFF", true, 0xFFFFFFFF}, {"0x0x10", true, 0x10},
    };
    for (const auto& c : cases) {
        win::COLORREF color = 7;
        EXPECT_EQ(ParseColorText(c.text, color), c.reads) << c.text;
        EXPECT_EQ(color, c.color) << c.text;
    }
}

TEST(ColorText, MarkColoursWithSixDigits)
{
    EXPECT_EQ(FormatMarkColor(0x0014EB), "0x0014EB");
    EXPECT_EQ(FormatMarkColor(0), "0x000000");
    EXPECT_EQ(FormatMarkColor(0x1234567), "0x1234567");
}

} // namespace
